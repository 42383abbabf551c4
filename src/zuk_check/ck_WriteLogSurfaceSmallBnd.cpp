// The check-log line of the SurfaceSmallBnd category.
#include "zuk_check/ck_WriteLogSurfaceSmallBnd.h"

#include <string>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmallBnd.h"
#include "zuk_check/ck_SmallBoundarySideText.h"
#include "zuk_check/ck_SurfaceDefectLocation.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceSmallBnd_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceSmallBnd";
constexpr const char* kName = "ck_WriteLogSurfaceSmallBnd";
}  // namespace ck_WriteLogSurfaceSmallBnd_cpp

int ck_WriteLogSurfaceSmallBnd(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceSmallBnd_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int iUFlags = 0;
    int iVFlags = 0;
    if (const int iStatus = ck_GetErrorInfoSurfaceSmallBnd(pzAttr, &pzTSur, &iUFlags, &iVFlags, nullptr);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceSmallBnd", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &lId); iStatus != 0) return iStatus;
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 13;
    }
    const std::string strSide = ck_SmallBoundarySideText(iUFlags, iVFlags);
    char acIdent[kCkIdentificationSize] = {};
    switch (ch_GetFlagWriteIdentification()) {
      case 0:
        ck_WriteLogLine(pzFile, 6802, 1, "    Tsur ID[%ld] Edge Info. = %s\n", lId, strSide.c_str());
        return 0;
      case 1:
        ck_GetIdentificationText(pzTSur, acIdent);
        kfx_fprintf(pzFile, ",,%ld,%s,%s\n", lId, acIdent, strSide.c_str());
        return 0;
      case 2: {
        double adTol[3] = {0.0, 0.0, 0.0};
        double adPoint[3] = {0.0, 0.0, 0.0};
        if (const int iStatus = ck_GetSurfaceDefectName(kName, kSrc, pzTSur, 20, adTol, acIdent); iStatus != 0)
          return iStatus;
        if (const int iStatus = ck_GetSurfaceMidPoint(kName, kSrc, pzSurf, adTol, 22, 28, adPoint); iStatus != 0)
          return iStatus;
        kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
        kfx_fprintf(pzFile, "Small boundary: %s", strSide.c_str());
        kfx_fprintf(pzFile, "\n");
        return 0;
      }
      default:
        return 0;
    }
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceSmallBnd_cpp::kName, ck_WriteLogSurfaceSmallBnd_cpp::kSrc)
}
