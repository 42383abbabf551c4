// The check-log line of the VertexNonManifold category.
#include "zuk_check/ck_WriteLogVertexNonManifold.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoVertexNonManifold.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogVertexNonManifold_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogVertexNonManifold";
constexpr const char* kName = "ck_WriteLogVertexNonManifold";
}  // namespace ck_WriteLogVertexNonManifold_cpp

int ck_WriteLogVertexNonManifold(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogVertexNonManifold_cpp;
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VERTEX* pzVertex = nullptr;
    if (const int iStatus = ck_GetErrorInfoVertexNonManifold(pzAttr, &pzVertex); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoVertexNonManifold", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVertex, 12, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 11701, 1, ",,%ld\n", lId);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogVertexNonManifold_cpp::kName, ck_WriteLogVertexNonManifold_cpp::kSrc)
}
