// The check-log line of the VerticesConcentrated category.
#include "zuk_check/ck_WriteLogVerticesConcentrated.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoVerticesConcentrated.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogVerticesConcentrated_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogVerticesConcentrated";
constexpr const char* kHead = ",,%ld";
constexpr const char* kVertex = ",%ld";
constexpr const char* kLastVertex = ",%ld\n";
}  // namespace ck_WriteLogVerticesConcentrated_cpp

int ck_WriteLogVerticesConcentrated(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogVerticesConcentrated_cpp;
  constexpr const char* kName = "ck_WriteLogVerticesConcentrated";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nVertex = 0;
    KutAutoPtr<_AX_VERTEX*> zVertices;
    if (const int iStatus = ck_GetErrorInfoVerticesConcentrated(pzAttr, &nVertex, &zVertices.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoVerticesConcentrated", kSrc, __LINE__);
      return 2;
    }
    ck_WriteLogLine(pzFile, 2701, 0, kHead, static_cast<long>(nVertex));
    for (int i = 0; i < nVertex; ++i) {
      long iId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zVertices.Get()[i], 12, &iId); iStatus != 0)
        return iStatus;
      if (i + 1 < nVertex)
        ck_WriteLogLine(pzFile, 2702, 0, kVertex, iId);
      else
        ck_WriteLogLine(pzFile, 2702, 1, kLastVertex, iId);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
