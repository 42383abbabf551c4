// The check-log lines of the SurfaceCrease category.
#include "zuk_check/ck_WriteLogSurfaceCrease.h"

#include "geometry_core/nf_SurfEval.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceCrease.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceCrease_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceCrease";
constexpr const char* kName = "ck_WriteLogSurfaceCrease";

struct Creases {
  int nU = 0;
  int nV = 0;
  KutAutoPtr<double> zUParam, zUAngle, zVParam, zVAngle;
};

int st_WriteByIdentification(std::FILE* pzFile, _AX_TSUR* pzTSur, const Creases& z) {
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
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (z.nU > 0 || z.nV > 0) {
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 22;
    }
    double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
    if (const int iStatus = gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1); iStatus != 0) {
      ax_ReportError(kName, iStatus, "gm_GetSurfParamRange", kSrc, __LINE__);
      return 23;
    }
    const double dU = z.nU > 0 ? z.zUParam.Get()[0] : dU0;
    const double dV = z.nV > 0 ? z.zVParam.Get()[0] : dV0;
    if (const int iStatus = nfGtPtVc(adTol, 0, dU, dV, pzSurf, adPoint, nullptr, nullptr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "nfGtPtVc", kSrc, __LINE__);
      return 24;
    }
  }
  kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acFace, adPoint[0], adPoint[1], adPoint[2]);
  if (z.nU > 0 && z.zUAngle.Get()[0] >= 0.0)
    kfx_fprintf(pzFile, "%ld crease(s) in U ( %lf deg, ... ) ", static_cast<long>(z.nU), z.zUAngle.Get()[0]);
  if (z.nV > 0 && z.zVAngle.Get()[0] >= 0.0)
    kfx_fprintf(pzFile, "%ld crease(s) in V ( %lf deg, ... ) ", static_cast<long>(z.nV), z.zVAngle.Get()[0]);
  kfx_fprintf(pzFile, "\n");
  return 0;
}
}  // namespace ck_WriteLogSurfaceCrease_cpp

int ck_WriteLogSurfaceCrease(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceCrease_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    Creases z;
    if (const int iStatus = ck_GetErrorInfoSurfaceCrease(pzAttr, &pzTSur, &z.nU, &z.zUParam.Ref(), &z.zUAngle.Ref(),
                                                         &z.nV, &z.zVParam.Ref(), &z.zVAngle.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceCrease", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    if (iMode == 2) return st_WriteByIdentification(pzFile, pzTSur, z);
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 1601, 0, ",,%ld,%ld,%ld", iId, static_cast<long>(z.nU), static_cast<long>(z.nV));
    } else {
      char acTSur[kCkIdentificationSize];
      ck_GetIdentificationText(pzTSur, acTSur);
      kfx_fprintf(pzFile, ",,%ld,%s,%ld,%ld\n", iId, acTSur, static_cast<long>(z.nU), static_cast<long>(z.nV));
    }
    for (int i = 0; i < z.nU; ++i)
      ck_WriteLogLine(pzFile, i == 0 ? 1602 : 1604, 1, ",%lf,%lf", z.zUParam.Get()[i], z.zUAngle.Get()[i]);
    for (int i = 0; i < z.nV; ++i)
      ck_WriteLogLine(pzFile, i == 0 && z.nU == 0 ? 1603 : 1605, 1, ",%lf,%lf", z.zVParam.Get()[i],
                      z.zVAngle.Get()[i]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceCrease_cpp::kName, ck_WriteLogSurfaceCrease_cpp::kSrc)
}
