// The check-log line of the FaceSmallWithUv3d category.
#include "zuk_check/ck_WriteLogFaceSmallWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallWithUv3d.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceSmallWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceSmallWithUv3d";
constexpr const char* kLine = ",,%ld\n";
}  // namespace ck_WriteLogFaceSmallWithUv3d_cpp

int ck_WriteLogFaceSmallWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceSmallWithUv3d_cpp;
  constexpr const char* kName = "ck_WriteLogFaceSmallWithUv3d";
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ck_GetErrorInfoFaceSmallWithUv3d(pzAttr, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceSmallWithUv3d", kSrc, __LINE__);
      return 11;
    }
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 13, &iMode); iStatus != 0) return iStatus;
    char acIdent[kCkIdentificationSize];
    if (iMode == 2) {
      if (const int iStatus = ck_GetIdentificationText(pzFace, acIdent); iStatus > 0) {
        ax_ReportError(kName, iStatus, "ax_GetIdentification", kSrc, __LINE__);
        return 21;
      }
      kfx_fprintf(pzFile, ",,<*%s>,<->,<->,.\n", acIdent);
      return 0;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 12, &iId); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 9201, 1, kLine, iId);
      return 0;
    }
    ck_GetIdentificationText(pzFace, acIdent);
    kfx_fprintf(pzFile, ",,%ld,%s\n", iId, acIdent);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
