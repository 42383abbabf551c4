// The module's names for core evaluations.
#include "gr_geometry/gr_ThinEntries.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nw_CurveEval.h"

namespace gr_ThinEntries_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/gr_geometry/gr_ThinEntries";
}  // namespace gr_ThinEntries_cpp

int gr_gtptvc(const double* pdTol, int32_t lNumDeriv, double dParam, const NW_CURVE* pzCurve,
              double* pdPnt, double* pdD1, double* pdD2) {
  // nwCvDiff gives true second derivatives; nwGtPtVc would give the normal.
  return nwCvDiff(pdTol, lNumDeriv, dParam, pzCurve, pdPnt, pdD1, pdD2);
}

int gr_sfvect(const double* pdTol, int32_t lDeriv, double dU, double dV, NF_SURFACE* pzSurf,
              double* pdPnt, double* pdDu, double* pdDv) {
  return gn_sfvect2(pdTol, lDeriv, dU, dV, pzSurf, pdPnt, pdDu, pdDv);
}

int gr_GetSurfParamRange(const NF_SURFACE* pzSurf, double* pdU0, double* pdU1, double* pdV0,
                         double* pdV1) {
  return gn_GetSurfParamRange(pzSurf, pdU0, pdU1, pdV0, pdV1);
}

int gr_SfPrp1(NF_SURFACE* pzSurf, const double* pdPnt, double dU0, double dV0, double* pdFoot,
              double* pdU, double* pdV, double* pdDist, int32_t* plBnd) {
  const int iStatus =
      nfSfPrp1_3(pzSurf, pdPnt, dU0, dV0, 1, nullptr, pdFoot, pdU, pdV, pdDist, plBnd, nullptr, nullptr);
  // A search stopped on its limit still leaves a usable foot.
  return iStatus < 0 ? 0 : iStatus;
}

int gr_SfPrp1_2(NF_SURFACE* pzSurf, const double* pdPnt, double dU0, double dV0, int32_t lUseStart,
                const double adStart[6][3], double* pdFoot, double* pdU, double* pdV, double* pdDist,
                int32_t* plBnd, double adRecord[6][3]) {
  const int iStatus = nfSfPrp1_2(pzSurf, pdPnt, dU0, dV0, lUseStart != 0 ? 1 : 0, adStart, pdFoot, pdU, pdV,
                                 pdDist, plBnd, nullptr, adRecord);
  return iStatus < 0 ? 0 : iStatus;
}

int32_t gr_IsLess(double dA, double dB) { return dA < dB ? 1 : 0; }
int32_t gr_IsGreater(double dA, double dB) { return dA > dB ? 1 : 0; }
