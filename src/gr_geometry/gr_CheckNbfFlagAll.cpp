// Rational flags of a surface and the check of all its classification flags.
#include "gr_geometry/gr_CheckNbfFlagAll.h"

#include <cmath>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nw_RecordFlag.h"
#include "gr_geometry/gr_CheckNbfOpnCls.h"
#include "gr_geometry/gr_CheckNbfPole.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckNbfFlagAll_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbfFlagAll";

int st_Fail(const char* acName, int iCode, int iCallee, const char* acCallee, int iLine) {
  grLog(acName, iCallee, acCallee, kSrc, iLine);
  return iCode;
}

/// A weight that differs from the reference relative to the reference's
/// magnitude (weights are scale-free, so an absolute test would depend on it).
bool st_Differs(double dWeight, double dRef, double dTolW) {
  return std::fabs(dWeight - dRef) > std::fabs(dRef) * dTolW;
}

/// Decides and stores both rational flags from the weights: a direction is
/// rational when the weights vary along it; weights that are all equal but not
/// 1 make both directions rational. Status: 0; 1 control point counts; 2 to 5
/// a control point of the four reading loops.
int st_DecideNbfRationalByWeight(double dTolW, NF_SURFACE* pzSurf) {
  constexpr const char* kName = "st_DecideNbfRationalByWeight";
  int32_t nU = 0;
  int32_t nV = 0;
  if (nfGetInt(pzSurf, nullptr, nullptr, &nU, &nV, nullptr, nullptr) != 0 || nU < 1 || nV < 1)
    return st_Fail(kName, 1, 1, "nfGetInt", __LINE__);
  double adCp[4] = {0, 0, 0, 0};
  if (ac_GetNbfCntrolPoint(pzSurf, 0, 0, adCp) != 0) return st_Fail(kName, 2, 2, "ac_GetNbfCntrolPoint", __LINE__);
  const bool bNonUnit = std::fabs(adCp[3] - 1.0) > dTolW;
  bool bVariesU = false;
  for (int32_t j = 0; j < nV && !bVariesU; ++j) {
    double adRef[4] = {0, 0, 0, 0};
    if (ac_GetNbfCntrolPoint(pzSurf, 0, j, adRef) != 0) return st_Fail(kName, 3, 3, "ac_GetNbfCntrolPoint", __LINE__);
    for (int32_t i = 1; i < nU && !bVariesU; ++i) {
      if (ac_GetNbfCntrolPoint(pzSurf, i, j, adCp) != 0) return st_Fail(kName, 3, 3, "ac_GetNbfCntrolPoint", __LINE__);
      bVariesU = st_Differs(adCp[3], adRef[3], dTolW);
    }
  }
  bool bVariesV = false;
  for (int32_t i = 0; i < nU && !bVariesV; ++i) {
    double adRef[4] = {0, 0, 0, 0};
    if (ac_GetNbfCntrolPoint(pzSurf, i, 0, adRef) != 0) return st_Fail(kName, 4, 4, "ac_GetNbfCntrolPoint", __LINE__);
    for (int32_t j = 1; j < nV && !bVariesV; ++j) {
      if (ac_GetNbfCntrolPoint(pzSurf, i, j, adCp) != 0) return st_Fail(kName, 5, 5, "ac_GetNbfCntrolPoint", __LINE__);
      bVariesV = st_Differs(adCp[3], adRef[3], dTolW);
    }
  }
  const bool bBoth = !bVariesU && !bVariesV && bNonUnit;
  ac_SetNbfRationalFlag(pzSurf, 0, (bVariesU || bBoth) ? 1 : 0);
  ac_SetNbfRationalFlag(pzSurf, 1, (bVariesV || bBoth) ? 1 : 0);
  return 0;
}
}  // namespace gr_CheckNbfFlagAll_cpp

int gr_CheckNbfRational2(const double* pdTol, NF_SURFACE* pzSurf, int32_t lMode, int32_t* plRatU,
                         int32_t* plRatV) {
  using namespace gr_CheckNbfFlagAll_cpp;
  constexpr const char* kName = "gr_CheckNbfRational2";
  int32_t alFlag[2] = {-1, -1};
  for (int32_t d = 0; d < 2; ++d) {
    if (const int rc = ac_GetNbfRational(pzSurf, d, &alFlag[d]); rc != 0)
      return st_Fail(kName, 11 + d, rc, "ac_GetNbfRational", __LINE__);
  }
  if (alFlag[0] == -1 || alFlag[1] == -1) {
    if (pdTol == nullptr) return st_Fail(kName, 13, 1, "NULL pointer", __LINE__);
    const int rc = lMode != 0 ? nfStRatF(pdTol, pzSurf) : st_DecideNbfRationalByWeight(pdTol[1], pzSurf);
    if (rc != 0) return st_Fail(kName, 13, rc, lMode != 0 ? "nfStRatF" : "st_DecideNbfRationalByWeight", __LINE__);
    for (int32_t d = 0; d < 2; ++d) {
      if (const int rc2 = ac_GetNbfRational(pzSurf, d, &alFlag[d]); rc2 != 0)
        return st_Fail(kName, 14 + d, rc2, "ac_GetNbfRational", __LINE__);
    }
  }
  if (plRatU != nullptr) *plRatU = alFlag[0];
  if (plRatV != nullptr) *plRatV = alFlag[1];
  return 0;
}

int gr_CheckNbfRational(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plRatU, int32_t* plRatV) {
  return gr_CheckNbfRational2(pdTol, pzSurf, 1, plRatU, plRatV);
}

int gr_CheckNbfFlagAll(const double* pdTol, double dTol, NF_SURFACE* pzSurf) {
  using namespace gr_CheckNbfFlagAll_cpp;
  constexpr const char* kName = "gr_CheckNbfFlagAll";
  if (const int rc = gr_CheckNbfOpnCls(pdTol, dTol, pzSurf, nullptr, nullptr); rc != 0)
    return st_Fail(kName, 11, rc, "gr_CheckNbfOpnCls", __LINE__);
  if (const int rc = gr_CheckNbfPole2(pdTol, pzSurf, 0, nullptr, nullptr); rc != 0)
    return st_Fail(kName, 12, rc, "gr_CheckNbfPole2", __LINE__);
  if (const int rc = gr_CheckNbfRational2(pdTol, pzSurf, 1, nullptr, nullptr); rc != 0)
    return st_Fail(kName, 13, rc, "gr_CheckNbfRational2", __LINE__);
  return 0;
}
