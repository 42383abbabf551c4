// The module's names for the core's curve projections, parameter range and
// shortness test, forwarded unchanged.
#include "gr_geometry/gr_CurveEntries.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_Length.h"
#include "geometry_core/nw_LocalProjection.h"

namespace gr_CurveEntries_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/gr_geometry/gr_CurveEntries";
}  // namespace gr_CurveEntries_cpp

int gr_cvprp0(const double* pdTol, double dPrjTol, NW_CURVE* pzCurve, const double* pdPnt,
              double* pdParam, double* pdFoot, double* pdDist) {
  return gn_cvprp0(pdTol, dPrjTol, pzCurve, pdPnt, pdParam, pdFoot, pdDist);
}

int gr_cvprp1(const double* pdTol, double dFitTol, NW_CURVE* pzCurve, const double* pdPnt,
              double dT0, double* pdParam, double* pdFoot, double* pdDist) {
  return gn_cvprp1(pdTol, dFitTol, pzCurve, pdPnt, dT0, pdParam, pdFoot, pdDist);
}

int gr_cvprp1_2(const double* pdTol, double dFitTol, double dDistTol, NW_CURVE* pzCurve,
                const double* pdPnt, double dT0, double* pdParam, double* pdFoot, double* pdDist) {
  return gn_cvprp1_2(pdTol, dFitTol, dDistTol, pzCurve, pdPnt, dT0, pdParam, pdFoot, pdDist);
}

int gr_GetCurveParamRange(const NW_CURVE* pzCurve, double* pdT0, double* pdT1) {
  return ac_GetNbcParamRange(pzCurve, pdT0, pdT1);
}

int gr_IsShortCurve(const double* pdTol, double dThreshold, const NW_CURVE* pzCurve,
                    int32_t bWhole, double dT0, double dT1, int32_t bPrecise, int32_t* pbShort,
                    double* pdLength, int32_t* pbPrecise) {
  return nwIsShortCurve2(pdTol, dThreshold, pzCurve, bWhole, dT0, dT1, bPrecise, pbShort, pdLength,
                         pbPrecise);
}
