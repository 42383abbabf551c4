// The check-log line of the SurfaceSmallArea category.
#include "zuk_check/ck_WriteLogSurfaceSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmallArea.h"
#include "zuk_check/ck_SurfaceDefectLocation.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceSmallArea";
constexpr const char* kName = "ck_WriteLogSurfaceSmallArea";
}  // namespace ck_WriteLogSurfaceSmallArea_cpp

int ck_WriteLogSurfaceSmallArea(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceSmallArea_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    double dArea = 0.0;
    if (const int iStatus = ck_GetErrorInfoSurfaceSmallArea(pzAttr, &pzTSur, &dArea); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceSmallArea", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &lId); iStatus != 0) return iStatus;
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 13;
    }
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 6601, 1, "   Surface ID[%ld], Area = (%lf)\n", lId, dArea);
      return 0;
    }
    char acIdent[kCkIdentificationSize] = {};
    if (iMode == 1) {
      ck_GetIdentificationText(pzTSur, acIdent);
      kfx_fprintf(pzFile, ",,%ld,%s,%lf\n", lId, acIdent, dArea);
      return 0;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ck_GetSurfaceDefectName(kName, kSrc, pzTSur, 20, adTol, acIdent); iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_GetSurfaceMidPoint(kName, kSrc, pzSurf, adTol, 22, 23, adPoint); iStatus != 0)
      return iStatus;
    kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Area: %lf [mm^2]\n", acIdent, adPoint[0], adPoint[1], adPoint[2],
                dArea);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceSmallArea_cpp::kName, ck_WriteLogSurfaceSmallArea_cpp::kSrc)
}
