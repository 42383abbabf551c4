// The check-log line of the EdgeFree category.
#include "zuk_check/ck_WriteLogEdgeFree.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeFree.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeFree_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeFree";
constexpr const char* kLine = ",,%ld\n";
constexpr const char* kLineByIdentification = ",,<*%s>,<->,<->,,,,,,\n";
}  // namespace ck_WriteLogEdgeFree_cpp

int ck_WriteLogEdgeFree(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeFree_cpp;
  constexpr const char* kName = "ck_WriteLogEdgeFree";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ck_GetErrorInfoEdgeFree(pzAttr, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeFree", kSrc, __LINE__);
      return 11;
    }
    return ck_WriteElementLineByMode(kName, kSrc, pzFile, pzEdge, 12, 301, kLine, kLineByIdentification);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
