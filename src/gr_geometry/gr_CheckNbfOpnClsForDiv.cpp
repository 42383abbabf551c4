// Closed-for-division test of a NURBS surface.
#include "gr_geometry/gr_CheckNbfOpnClsForDiv.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "gr_geometry/gr_CheckNbcOpnClsForDiv.h"
#include "gr_geometry/gr_CheckNbfOpnClsKeepPeriodic.h"
#include "gr_geometry/gr_CheckNbfPole.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckNbfOpnClsForDiv_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbfOpnClsForDiv";
constexpr const char* kName = "gr_CheckNbfOpnClsForDiv_opt";
constexpr int32_t kPlane = 1;

int st_Fail(const char* acName, int iCode, int iReport, const char* acCallee, int iLine) {
  grLog(acName, iReport, acCallee, kSrc, iLine);
  return iCode;
}

bool st_IsClosed(int32_t lFlag) { return lFlag == 1 || lFlag == 2; }

/// *pbPlane := whether the surface is a plane by its type.
int st_SurfIsAnalytic(const NF_SURFACE* pzSurf, bool* pbPlane) {
  int32_t lType = 0;
  if (const int rc = ac_GetNbfType(pzSurf, &lType); rc != 0)
    return st_Fail("st_SurfIsAnalytic", rc, rc, "ac_GetNbfType", __LINE__);
  *pbPlane = lType == kPlane;
  return 0;
}

/// Closed-for-division results of the boundary curves: boundaries 1 and 2
/// (along v) decide v, 3 and 4 (along u) decide u; -1 when none decides.
int st_CheckBoundaryCurve(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, NF_SURFACE* pzSurf,
                          int32_t bNoStorePole, int32_t* plU, int32_t* plV) {
  constexpr const char* kBnd = "st_CheckBoundaryCurve";
  if (plU == nullptr || plV == nullptr) return st_Fail(kBnd, 1, 1, "NULL poiter", __LINE__);
  *plU = -1;
  *plV = -1;
  const double dTolCoincOrg = pzCtx != nullptr ? pzCtx->dTolCoincOrg2 : 0.0;
  const double dT = std::max({pdTol[2], dTolIdx0, dTolCoincOrg});
  int32_t lPoleU = 0, lPoleV = 0;
  if (const int rc = gr_CheckNbfPole2(pdTol, pzSurf, bNoStorePole, &lPoleU, &lPoleV); rc != 0)
    return st_Fail(kBnd, 4, rc, "gr_CheckNbfPole2", __LINE__);
  const bool abSkip[5] = {false, lPoleU == 1 || lPoleU == 3, lPoleU == 2 || lPoleU == 3, lPoleV == 1 || lPoleV == 3,
                          lPoleV == 2 || lPoleV == 3};
  for (int32_t lSide = 1; lSide <= 4; ++lSide) {
    if (abSkip[lSide]) continue;
    NW_CURVE* pzBnd = nullptr;
    if (ac_GetNbfBndCrv(pzSurf, lSide, &pzBnd) != 0) return st_Fail(kBnd, 12, 12, "ac_GetNbfBndCrv", __LINE__);
    if (gr_IsNbcCollapsed(pdTol[0], pdTol[1], pzBnd)) continue;
    if (ac_SetNbcOpnCls(pzBnd, -1) != 0) return st_Fail(kBnd, 13, 13, "ac_SetNbcOpnCls", __LINE__);
    int32_t lFlag = 0;
    if (gr_CheckNbcOpnClsForDiv(pzCtx, pdTol, dT, pzBnd, &lFlag) != 0)
      return st_Fail(kBnd, 14, 14, "gr_CheckNbcOpnClsForDiv", __LINE__);
    if (st_IsClosed(lFlag)) *(lSide <= 2 ? plV : plU) = lFlag;
  }
  return 0;
}
}  // namespace gr_CheckNbfOpnClsForDiv_cpp

bool gr_IsNbcCollapsed(double dTol, double dTolW, const NW_CURVE* pzCurve) {
  int32_t n = 0;
  double p0[3] = {};
  if (ac_GetNbcNumCpt(pzCurve, &n) != 0 || ac_GetNbcCptOrd(dTolW, pzCurve, 0, p0) != 0) return false;
  for (int32_t i = 1; i < n; ++i) {
    double p[3] = {};
    if (ac_GetNbcCptOrd(dTolW, pzCurve, i, p) != 0) return false;
    if (std::hypot(p[0] - p0[0], p[1] - p0[1], p[2] - p0[2]) > dTol) return false;
  }
  return true;
}

int gr_CheckNbfOpnClsForDiv_opt(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0,
                                double dTolIdx3, NF_SURFACE* pzSurf, int32_t bNoStorePole, int32_t* plClsU,
                                int32_t* plClsV) {
  using namespace gr_CheckNbfOpnClsForDiv_cpp;
  (void)dTolIdx3;  // the angle of the analytic attachment, below
  if (pdTol == nullptr || pzSurf == nullptr || plClsU == nullptr || plClsV == nullptr)
    return st_Fail(kName, 1, 1, "NULL poiter", __LINE__);
  if (gr_CheckNbfOpnClsKeepPeriodic(pdTol, pdTol[2], pzSurf, plClsU, plClsV) != 0)
    return st_Fail(kName, 11, 11, "gr_CheckNbfOpnClsKeepPeriodic", __LINE__);
  if (st_IsClosed(*plClsU) || st_IsClosed(*plClsV)) return 0;
  bool bPlane = false;
  if (st_SurfIsAnalytic(pzSurf, &bPlane) != 0) return st_Fail(kName, 12, 12, "st_SurfIsAnalytic", __LINE__);
  if (bPlane) {
    *plClsU = 0;
    *plClsV = 0;
    return 0;
  }
  // The full turn of a revolved analytic surface (its analytic form attached
  // with dTolIdx3) is not in this kernel yet; its boundary curves decide.
  int32_t lU = -1, lV = -1;
  if (st_CheckBoundaryCurve(pzCtx, pdTol, dTolIdx0, pzSurf, bNoStorePole, &lU, &lV) != 0)
    return st_Fail(kName, 21, 21, "st_CheckBoundaryCurve", __LINE__);
  if (st_IsClosed(lU)) *plClsU = lU;
  if (st_IsClosed(lV)) *plClsV = lV;
  return 0;
}
