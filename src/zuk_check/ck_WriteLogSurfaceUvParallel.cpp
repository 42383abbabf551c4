// The check-log lines of the SurfaceUvParallel category.
#include "zuk_check/ck_WriteLogSurfaceUvParallel.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceUvParallel.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceUvParallel_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceUvParallel";
constexpr const char* kName = "ck_WriteLogSurfaceUvParallel";

int st_WriteByIdentification(std::FILE* pzFile, _AX_TSUR* pzTSur, int nPoint, const double* adPoint,
                             const double* adAngle) {
  if (nPoint <= 0) {
    kfx_fprintf(pzFile, ",,,,,,,\n");
    return 0;
  }
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
    return 20;
  }
  void* pFace = nullptr;
  if (const int iStatus = ax_GetTSurFirstFace(pzTSur, &pFace); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetTSurFirstFace", kSrc, __LINE__);
    return 21;
  }
  char acFace[kCkIdentificationSize] = {};
  if (pFace != nullptr) ck_GetIdentificationText(pFace, acFace);
  NF_SURFACE* pzSurf = nullptr;
  if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
    ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
    return 22;
  }
  double adXyz[3] = {0.0, 0.0, 0.0};
  ax_sfvect(adTol, 0, adPoint[0], adPoint[1], pzSurf, adXyz, nullptr, nullptr);  // a failed point stays at the origin
  kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Angle: %lf [deg].\n", acFace, adXyz[0], adXyz[1], adXyz[2],
              adAngle[0]);
  return 0;
}
}  // namespace ck_WriteLogSurfaceUvParallel_cpp

int ck_WriteLogSurfaceUvParallel(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceUvParallel_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nPoint = 0;
    KutAutoPtr<double> zPoint;
    KutAutoPtr<double> zAngle;
    if (const int iStatus = ck_GetErrorInfoSurfaceUvParallel(pzAttr, &pzTSur, &nPoint, &zPoint.Ref(), &zAngle.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceUvParallel", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    if (iMode == 2) return st_WriteByIdentification(pzFile, pzTSur, nPoint, zPoint.Get(), zAngle.Get());
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 1701, 0, "    TSur ID[%ld], Number of singular point [%ld]\n", iId,
                      static_cast<long>(nPoint));
      for (int i = 0; i < nPoint; ++i)
        ck_WriteLogLine(pzFile, i == 0 ? 1702 : 1703, 1, "        (u,v) = (%lf,%lf)\n", zPoint.Get()[2 * i],
                        zPoint.Get()[2 * i + 1]);
      return 0;
    }
    char acTSur[kCkIdentificationSize];
    ck_GetIdentificationText(pzTSur, acTSur);
    kfx_fprintf(pzFile, ",,%ld,%s", iId, acTSur);
    for (int i = 0; i < nPoint; ++i) kfx_fprintf(pzFile, ",%lf,%lf", zPoint.Get()[2 * i], zPoint.Get()[2 * i + 1]);
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceUvParallel_cpp::kName, ck_WriteLogSurfaceUvParallel_cpp::kSrc)
}
