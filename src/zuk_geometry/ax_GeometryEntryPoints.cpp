#include "zuk_geometry/ax_GeometryEntryPoints.h"

#include <algorithm>
#include <cstdio>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nw_Length.h"
#include "gr_geometry/ax_gtptvc.h"
#include "gr_geometry/gr_CurveEntries.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GeometryEntryPoints_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ax_GeometryEntryPoints";

/// The first projection tolerance of the mapping, relative to model tolerance 0:
/// tight enough that a found foot is the curve's own point for the surface point.
constexpr double kMapTolFactor = 1e-5;
/// Projections tried, the tolerance growing tenfold after each failure.
constexpr int kMapAttempts = 6;

double st_Clamp(const NF_SURFACE* surface, int32_t uv, double value) {
  double lo = value;
  double hi = value;
  if (ac_GetNbfStartParam(surface, uv, &lo) != 0 || ac_GetNbfEndParam(surface, uv, &hi) != 0) return value;
  return std::clamp(value, std::min(lo, hi), std::max(lo, hi));
}

int st_MapUVToCurve(double t, const NW_CURVE* uvCurve, NF_SURFACE* surface, NW_CURVE* curve,
                    double* pdParam, double adPoint[3], double adSurfPoint[3]) {
  _AX_MODEL* const pzModel = ax_GetModel();
  double dTol0 = 0.0;
  ax_GetModelTolerance(pzModel, 0, &dTol0);
  double e = dTol0 * kMapTolFactor;
  double adPair[2] = {e, e * e};
  double adCalc[3] = {0.0, 0.0, 0.0};
  ax_GetTol(adCalc);

  double adUv[3] = {0.0, 0.0, 0.0};
  if (uvCurve == nullptr || ax_gtptvc(adCalc, 0, t, uvCurve, adUv, nullptr, nullptr) != 0) return 1;
  const double u = st_Clamp(surface, 0, adUv[0]);
  const double v = st_Clamp(surface, 1, adUv[1]);
  double adS[3] = {0.0, 0.0, 0.0};
  if (surface == nullptr || ax_sfvect(adCalc, 0, u, v, surface, adS, nullptr, nullptr) != 0) return 2;
  if (adSurfPoint != nullptr) std::copy(adS, adS + 3, adSurfPoint);

  for (int k = 0; k < kMapAttempts; ++k) {
    double s = 0.0;
    double adFoot[3];
    double d = 0.0;
    if (ax_cvprp0(adPair, e, curve, adS, &s, adFoot, &d) == 0) {
      if (pdParam != nullptr) *pdParam = s;
      if (adPoint != nullptr) std::copy(adFoot, adFoot + 3, adPoint);
      return 0;
    }
    e *= 10.0;
    adPair[0] = e;
    adPair[1] *= 100.0;
  }
  // No foot at all: the parameter curve's own parameter is the best guess.
  if (pdParam != nullptr) *pdParam = t;
  if (adPoint != nullptr) std::copy(adS, adS + 3, adPoint);
  return 0;
}
}  // namespace ax_GeometryEntryPoints_cpp

int gm_SfPrp1(NF_SURFACE* surface, const double point[3], double u0, double v0, double foot[3],
              double* u, double* v, double* dist, int32_t* flag) {
  using namespace ax_GeometryEntryPoints_cpp;
  const int32_t verify = ax_GetFlagToVerify2ndDerivativeOnGmSfPrp1(ax_GetModel());
  const int rc = nfSfPrp1_3(surface, point, u0, v0, verify, nullptr, foot, u, v, dist, flag,
                            nullptr, nullptr);
  // A negative status is the iteration limit: the outputs are written and usable.
  if (rc <= 0) return 0;
  ax_ReportCalleeError("gm_SfPrp1", rc, "nfSfPrp1_3", kSrc, __LINE__);
  return rc;
}

int ax_cvprp0(const double adTol[2], double dTol, NW_CURVE* curve, const double point[3],
              double* param, double foot[3], double* dist) {
  return gr_cvprp0(adTol, dTol, curve, point, param, foot, dist);
}

int ax_cvprp1(const double adTol[2], double dTol, NW_CURVE* curve, const double point[3],
              double t0, double* param, double foot[3], double* dist) {
  return gr_cvprp1(adTol, dTol, curve, point, t0, param, foot, dist);
}

int gm_IsShortCurve(const double adTol[2], double dTol, const NW_CURVE* curve, int32_t bWhole,
                    double t0, double t1, int32_t* pbShort, double* pdLength, int32_t* pbPrecise) {
  return nwIsShortCurve2(adTol, dTol, curve, bWhole, t0, t1, 0, pbShort, pdLength, pbPrecise);
}

int ax_MapUVToCurve(double t, const NW_CURVE* uvCurve, NF_SURFACE* surface, NW_CURVE* curve,
                    double* pdParam, double adPoint[3], double adSurfPoint[3]) {
  using namespace ax_GeometryEntryPoints_cpp;
  const int rc = st_MapUVToCurve(t, uvCurve, surface, curve, pdParam, adPoint, adSurfPoint);
  if (rc != 0 && ax_GetDebugLevel() > 1) {
    char acMessage[64];
    std::snprintf(acMessage, sizeof acMessage, "(Map_UV_TO_Curve) rc = (%ld)\n", static_cast<long>(rc));
    if (ax_GetDebugLevel() > 5) ax_ShowMessageString(3, 6, acMessage);
  }
  return rc;
}
