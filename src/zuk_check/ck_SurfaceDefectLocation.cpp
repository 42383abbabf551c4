// Where the mode-2 log lines of the small-surface categories place a defect.
#include "zuk_check/ck_SurfaceDefectLocation.h"

#include <climits>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfEval.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SurfaceDefectLocation_cpp {
int st_Evaluate(const char* acName, const char* acSrc, const NF_SURFACE* pzSurf, const double* adTol, double dU,
                double dV, int iEvalCode, double* adPoint) {
  if (const int iStatus = nfGtPtVc(adTol, 0, dU, dV, pzSurf, adPoint, nullptr, nullptr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "nfGtPtVc", acSrc, __LINE__);
    return iEvalCode;
  }
  return 0;
}
}  // namespace ck_SurfaceDefectLocation_cpp

int ck_GetSurfaceDefectName(const char* acName, const char* acSrc, _AX_TSUR* pzTSur, int iTolCode, double* adTol,
                            char* acIdent) {
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTol", acSrc, __LINE__);
    return iTolCode;
  }
  void* pFace = nullptr;
  if (const int iStatus = ax_GetTSurFirstFace(pzTSur, &pFace); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTSurFirstFace", acSrc, __LINE__);
    return iTolCode + 1;
  }
  acIdent[0] = '\0';
  if (pFace != nullptr) ck_GetIdentificationText(pFace, acIdent);
  return 0;
}

int ck_GetSurfaceMidPoint(const char* acName, const char* acSrc, const NF_SURFACE* pzSurf, const double* adTol,
                          int iRangeCode, int iEvalCode, double* adPoint) {
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
  if (const int iStatus = gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1); iStatus != 0) {
    ax_ReportError(acName, iStatus, "gm_GetSurfParamRange", acSrc, __LINE__);
    return iRangeCode;
  }
  return ck_SurfaceDefectLocation_cpp::st_Evaluate(acName, acSrc, pzSurf, adTol, (dU0 + dU1) * 0.5, (dV0 + dV1) * 0.5,
                                                   iEvalCode, adPoint);
}

int ck_GetPatchKnots(const char* acName, const char* acSrc, const NF_SURFACE* pzSurf, int iU, int iV,
                     const int* aiKnotCode, double* adKnot) {
  // Stored indices come from model files: iU + 1 must not overflow.
  if (iU == INT_MAX || iV == INT_MAX) {
    ax_ReportError(acName, 0, "ac_GetNbfKnot", acSrc, __LINE__);
    return aiKnotCode[iU == INT_MAX ? 1 : 3];
  }
  const int aaiKnot[4][2] = {{0, iU}, {0, iU + 1}, {1, iV}, {1, iV + 1}};
  for (int k = 0; k < 4; ++k)
    if (const int iStatus = ac_GetNbfKnot(pzSurf, aaiKnot[k][0], aaiKnot[k][1], &adKnot[k]); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ac_GetNbfKnot", acSrc, __LINE__);
      return aiKnotCode[k];
    }
  return 0;
}

int ck_GetPatchMidPoint(const char* acName, const char* acSrc, const NF_SURFACE* pzSurf, const double* adTol, int iU,
                        int iV, const int* aiKnotCode, int iEvalCode, double* adPoint) {
  double adKnot[4] = {0.0, 0.0, 0.0, 0.0};
  if (const int iStatus = ck_GetPatchKnots(acName, acSrc, pzSurf, iU, iV, aiKnotCode, adKnot); iStatus != 0)
    return iStatus;
  return ck_SurfaceDefectLocation_cpp::st_Evaluate(acName, acSrc, pzSurf, adTol, (adKnot[0] + adKnot[1]) * 0.5,
                                                   (adKnot[2] + adKnot[3]) * 0.5, iEvalCode, adPoint);
}
