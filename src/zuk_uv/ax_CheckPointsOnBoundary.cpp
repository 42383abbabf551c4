// Boundary tests for UV samples: sampling a 2D curve clamped into the surface
// range, and the side of the surface along which the sampled curve runs.
#include "zuk_uv/ax_CheckPointsOnBoundary.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_CurveEval.h"
#include "gr_geometry/ax_gtptvc.h"
#include "gr_geometry/gr_CurveEntries.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_geometry/mcchkbnd.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_CheckPointsOnBoundary_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CheckPointsOnBoundary";
constexpr int32_t kMinSteps = 4;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
int Callee(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}


struct Range {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

/// Raises or lowers (u, v) into the range, noting per side (u-min, u-max,
/// v-min, v-max) that it was out and by how much at most.
void st_ClampSampleToSurfRange(const Range& r, double* pdUv, int32_t aiSide[4], double adOver[4]) {
  const auto clamp = [&](double& x, double lo, double hi, int kLo) {
    if (x < lo) {
      aiSide[kLo] = 1;
      adOver[kLo] = std::max(adOver[kLo], lo - x);
      x = lo;
    } else if (x > hi) {
      aiSide[kLo + 1] = 1;
      adOver[kLo + 1] = std::max(adOver[kLo + 1], x - hi);
      x = hi;
    }
  };
  clamp(pdUv[0], r.u0, r.u1, 0);
  clamp(pdUv[1], r.v0, r.v1, 2);
}

int st_GetSamplesOnUV(const double* pdTol, const NW_CURVE* pzCurve, const NF_SURFACE* pzSurf, int32_t* pnSample,
                      double** ppdSample, double** ppdParam, int32_t aiSide[4], double adOver[4]) {
  constexpr const char* kName = "st_GetSamplesOnUV";
  if (pdTol == nullptr || pzCurve == nullptr || pzSurf == nullptr || pnSample == nullptr || ppdSample == nullptr)
    return Fail(kName, 1, "NULL input", __LINE__);
  std::fill(aiSide, aiSide + 4, 0);
  std::fill(adOver, adOver + 4, 0.0);
  int32_t k = 0, n = 0, nKnot = 0;
  if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || k < 1 || n < k) return Callee(kName, 11, "nwGetInt", __LINE__);
  const int32_t m = std::max(k, kMinSteps);
  const size_t nRoom = static_cast<size_t>(n - k + 1) * static_cast<size_t>(m) + 1;
  double* pdSample = nullptr;
  double* pdParam = nullptr;
  if (ax_calloc(nRoom * 3, sizeof(double), &pdSample) != 0 || ax_calloc(nRoom, sizeof(double), &pdParam) != 0) {
    ax_free(&pdSample);
    return Callee(kName, 12, "ax_calloc", __LINE__);
  }
  const auto fail = [&](int iCode, const char* acCallee, int iLine) {
    ax_free(&pdSample);
    ax_free(&pdParam);
    return Callee(kName, iCode, acCallee, iLine);
  };
  Range r;
  if (gm_GetSurfParamRange(pzSurf, &r.u0, &r.u1, &r.v0, &r.v1) != 0) return fail(13, "gm_GetSurfParamRange", __LINE__);
  int32_t nSample = 0;
  const auto add = [&](double t) {
    double adPnt[3] = {0.0, 0.0, 0.0};
    if (ax_gtptvc(pdTol, 0, t, pzCurve, adPnt, nullptr, nullptr) != 0) return false;
    double* const pdUv = pdSample + 3 * nSample;
    std::copy(adPnt, adPnt + 3, pdUv);
    st_ClampSampleToSurfRange(r, pdUv, aiSide, adOver);
    pdParam[nSample++] = t;
    return true;
  };
  double t0 = 0.0;
  if (ac_GetNbcKnot(pzCurve, k - 1, &t0) != 0) return fail(21, "ac_GetNbcKnot", __LINE__);
  if (!add(t0)) return fail(22, "ax_gtptvc", __LINE__);
  for (int32_t i = k; i <= n; ++i) {
    double a = 0.0, b = 0.0;
    if (ac_GetNbcKnot(pzCurve, i - 1, &a) != 0 || ac_GetNbcKnot(pzCurve, i, &b) != 0)
      return fail(31, "ac_GetNbcKnot", __LINE__);
    if (b - a < pdTol[1]) continue;
    for (int32_t j = 1; j <= m; ++j) {
      const double t = j == m ? b : a + (b - a) * j / m;
      if (!add(t)) return fail(32, "ax_gtptvc", __LINE__);
    }
  }
  *pnSample = nSample;
  *ppdSample = pdSample;
  if (ppdParam != nullptr)
    *ppdParam = pdParam;
  else
    ax_free(&pdParam);
  return 0;
}

/// Boundary flag of a side (1 u-min, 2 u-max, 3 v-min, 4 v-max) for a hit on
/// a part (1) or along the whole side (2).
int32_t st_ConvertBoundaryFlag(int32_t iSide, int32_t iFullPart) {
  constexpr int32_t aiWhole[5] = {0, 3, 4, 1, 2};
  return iFullPart == 2 ? aiWhole[iSide] : aiWhole[iSide] + 10;
}

/// All samples within dDist of one degenerate point of the surface: that
/// point's flag into *piFlag (else 0), with the first and last sample's
/// parameter along the degenerate side.
int st_CheckUVForDegen(const double* pdTol, double dDist, int32_t iKeepOption, int32_t nSample,
                       const double* pdSample, const std::vector<double>& vecPnt, NF_SURFACE* pzSurf,
                       int32_t* piFlag, double* pdStart, double* pdEnd) {
  constexpr const char* kName = "st_CheckUVForDegen";
  if (piFlag == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *piFlag = 0;
  int32_t lPoleU = 0, lPoleV = 0;
  if (ac_GetNbfPoleFlag(pzSurf, 0, &lPoleU) != 0) return Callee(kName, 11, "ac_GetNbfPoleFlag", __LINE__);
  if (ac_GetNbfPoleFlag(pzSurf, 1, &lPoleV) != 0) return Callee(kName, 12, "ac_GetNbfPoleFlag", __LINE__);
  if (lPoleU <= 0 && lPoleV <= 0) return 0;
  int32_t nPoint = 0;
  int32_t aiCode[4] = {0, 0, 0, 0};
  double adPoint[4][3] = {};
  if (ax_GetSurfaceDegenPoints2(pdTol, pzSurf, lPoleU, lPoleV, iKeepOption, &nPoint, aiCode, adPoint) != 0)
    return Callee(kName, 13, "ax_GetSurfaceDegenPoints2", __LINE__);
  for (int32_t p = 0; p < nPoint && p < 4; ++p) {
    bool bAll = true;
    for (int32_t s = 0; s < nSample && bAll; ++s) {
      const double* q = &vecPnt[static_cast<size_t>(3 * s)];
      bAll = std::hypot(q[0] - adPoint[p][0], q[1] - adPoint[p][1], q[2] - adPoint[p][2]) <= dDist;
    }
    if (!bAll) continue;
    *piFlag = aiCode[p];
    // Along a v side the running coordinate is u, along a u side v.
    const int c = (aiCode[p] % 10 == 1 || aiCode[p] % 10 == 2) ? 0 : 1;
    if (pdStart != nullptr) *pdStart = pdSample[c];
    if (pdEnd != nullptr) *pdEnd = pdSample[3 * (nSample - 1) + c];
    return 0;
  }
  return 0;
}

/// On a surface closed or periodic in the side's direction only the side
/// whose half of the range holds the first sample is tried.
int st_CheckSeamBndToBeSkipped(int32_t iSide, const double* pdFirst, NF_SURFACE* pzSurf,
                               const Range& r, bool* pbSkip) {
  constexpr const char* kName = "st_CheckSeamBndToBeSkipped";
  *pbSkip = false;
  const int32_t iDir = iSide <= 2 ? 0 : 1;
  int32_t lCls = -1;
  if (ac_GetNbfOpnCls(pzSurf, iDir, &lCls) != 0) return Callee(kName, 11 + iDir, "ac_GetNbfOpnCls", __LINE__);
  if (lCls == -1) return Fail(kName, 13, "close flag is not set", __LINE__);
  if (lCls != 1 && lCls != 2) return 0;
  const double x = pdFirst[iDir];
  const double mid = iDir == 0 ? (r.u0 + r.u1) / 2 : (r.v0 + r.v1) / 2;
  *pbSkip = (iSide % 2 == 1) ? x > mid : x <= mid;
  return 0;
}

bool st_CheckPoleBndToBeSkipped(int32_t iSide, int32_t lPoleU, int32_t lPoleV) {
  const int32_t lPole = iSide <= 2 ? lPoleU : lPoleV;
  const int32_t lBit = iSide % 2 == 1 ? 1 : 2;
  return lPole == lBit || lPole == 3;
}

bool st_CheckParameterRangeRough(int32_t iSide, int32_t nSample, const double* pdSample, const Range& r) {
  const int32_t c = iSide <= 2 ? 0 : 1;
  const double mid = c == 0 ? (r.u0 + r.u1) / 2 : (r.v0 + r.v1) / 2;
  for (int32_t s = 0; s < nSample; ++s) {
    const double x = pdSample[3 * s + c];
    if (iSide % 2 == 1 ? x < mid : x > mid) return false;
  }
  return true;
}

/// Whether all 3D points lie within dDist of the boundary curve: 0 not, 1 on a
/// part of it, 2 along all of it; with the boundary parameters of the first
/// and last projection and the largest distance.
int st_CheckPointsOnCurve(const double* pdTol, double dDist, NW_CURVE* pzCurve, int32_t nSample,
                          const std::vector<double>& vecPnt, int32_t iCoord, const double* pdSample,
                          int32_t* piFullPart, double* pdFirst, double* pdLast, double* pdMax) {
  constexpr const char* kName = "st_CheckPointsOnCurve";
  *piFullPart = 0;
  *pdMax = 0.0;
  double dParam = 0.0, dDistance = 0.0;
  if (gr_cvprp1(pdTol, pdTol[2], pzCurve, &vecPnt[0], pdSample[iCoord], &dParam, nullptr, &dDistance) != 0)
    return Callee(kName, 11, "ax_cvprp1", __LINE__);
  if (dDistance > dDist) return 0;
  *pdFirst = *pdLast = dParam;
  *pdMax = dDistance;
  for (int32_t s = 1; s < nSample; ++s) {
    const double* q = &vecPnt[static_cast<size_t>(3 * s)];
    if (gr_cvprp1(pdTol, pdTol[2], pzCurve, q, pdSample[3 * s + iCoord], &dParam, nullptr, &dDistance) != 0)
      return Callee(kName, 12, "ax_cvprp1", __LINE__);
    if (dDistance > dDist) {
      if (gr_cvprp0(pdTol, pdTol[2], pzCurve, q, &dParam, nullptr, &dDistance) != 0)
        return Callee(kName, 13, "ax_cvprp0", __LINE__);
      if (dDistance >= dDist) return 0;
    }
    *pdLast = dParam;
    *pdMax = std::max(*pdMax, dDistance);
  }
  double c0 = 0.0, c1 = 0.0;
  if (ac_GetNbcParamRange(pzCurve, &c0, &c1) != 0) return Callee(kName, 21, "gm_GetCurveParamRange", __LINE__);
  double adB0[3], adB1[3], adFirst[3], adLast[3];
  if (nwGtPtVc(pdTol, 0, c0, pzCurve, adB0, nullptr, nullptr) != 0 ||
      nwGtPtVc(pdTol, 0, c1, pzCurve, adB1, nullptr, nullptr) != 0 ||
      nwGtPtVc(pdTol, 0, *pdFirst, pzCurve, adFirst, nullptr, nullptr) != 0 ||
      nwGtPtVc(pdTol, 0, *pdLast, pzCurve, adLast, nullptr, nullptr) != 0)
    return Callee(kName, 22, "nwGtPtVc", __LINE__);
  const bool bForward = pdSample[iCoord] < pdSample[3 * (nSample - 1) + iCoord];
  const double* pdBs = bForward ? adB0 : adB1;
  const double* pdBe = bForward ? adB1 : adB0;
  const auto near = [dDist](const double* a, const double* b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) <= dDist;
  };
  *piFullPart = near(adFirst, pdBs) && near(adLast, pdBe) ? 2 : 1;
  return 0;
}
}  // namespace ax_CheckPointsOnBoundary_cpp

int ax_GetSamplesOnUV(const double* pdTol, const NW_CURVE* pzCurve2D, const NF_SURFACE* pzSurf, int32_t* pnSample,
                      double** ppdSample, double** ppdParam, int32_t* pbOut) {
  using namespace ax_CheckPointsOnBoundary_cpp;
  int32_t aiSide[4];
  double adOver[4];
  if (st_GetSamplesOnUV(pdTol, pzCurve2D, pzSurf, pnSample, ppdSample, ppdParam, aiSide, adOver) != 0)
    return Callee("ax_GetSamplesOnUV", 11, "st_GetSamplesOnUV", __LINE__);
  if (pbOut != nullptr) *pbOut = (aiSide[0] | aiSide[1] | aiSide[2] | aiSide[3]) != 0 ? 1 : 0;
  return 0;
}

int ax_CheckPointsOnBoundary(const double* pdTol, double dDist, int32_t iSelect, int32_t iKeepOption,
                             int32_t nSample, const double* pdSample, NF_SURFACE* pzSurf, int32_t* piFlag,
                             double* pdStart, double* pdEnd) {
  using namespace ax_CheckPointsOnBoundary_cpp;
  constexpr const char* kName = "ax_CheckPointsOnBoundary";
  if (pdTol == nullptr || pdSample == nullptr || pzSurf == nullptr || piFlag == nullptr || nSample < 1)
    return Fail(kName, 1, "NULL pointer", __LINE__);
  std::vector<double> vecPnt;
  try {
    vecPnt.resize(static_cast<size_t>(3 * nSample));
  } catch (...) {
    return Fail(kName, 2, "allocation", __LINE__);
  }
  for (int32_t s = 0; s < nSample; ++s)
    if (nfGtPtVc(pdTol, 0, pdSample[3 * s], pdSample[3 * s + 1], pzSurf, &vecPnt[static_cast<size_t>(3 * s)],
                 nullptr, nullptr) != 0)
      return Callee(kName, 3, "nfGtPtVc", __LINE__);
  if (st_CheckUVForDegen(pdTol, dDist, iKeepOption, nSample, pdSample, vecPnt, pzSurf, piFlag, pdStart, pdEnd) != 0)
    return Callee(kName, 4, "st_CheckUVForDegen", __LINE__);
  if (*piFlag != 0) return 0;

  Range r;
  int32_t lPoleU = 0, lPoleV = 0;
  if (gm_GetSurfParamRange(pzSurf, &r.u0, &r.u1, &r.v0, &r.v1) != 0 || ac_GetNbfPoleFlag(pzSurf, 0, &lPoleU) != 0 ||
      ac_GetNbfPoleFlag(pzSurf, 1, &lPoleV) != 0)
    return Callee(kName, 11, "st_CheckPoleBndToBeSkipped", __LINE__);
  int32_t iBest = 0;
  double dBest = 0.0, dBestStart = 0.0, dBestEnd = 0.0;
  for (int32_t iSide = 1; iSide <= 4; ++iSide) {
    bool bSkip = false;
    if (st_CheckSeamBndToBeSkipped(iSide, pdSample, pzSurf, r, &bSkip) != 0)
      return Callee(kName, 11, "st_CheckSeamBndToBeSkipped", __LINE__);
    if (bSkip || st_CheckPoleBndToBeSkipped(iSide, lPoleU, lPoleV) ||
        st_CheckParameterRangeRough(iSide, nSample, pdSample, r))
      continue;
    NW_CURVE* pzRaw = nullptr;
    int32_t bDegen = 0;
    const int rcBnd = nfcEdgeCv(pzSurf, iSide, &pzRaw, &bDegen);
    const NwCurvePtr pzBnd(pzRaw);
    if (rcBnd != 0 || pzBnd == nullptr) return Callee(kName, 12, "ac_GetNbfPolDbl", __LINE__);
    if (bDegen != 0) continue;
    int32_t iFullPart = 0;
    double dFirst = 0.0, dLast = 0.0, dMax = 0.0;
    if (st_CheckPointsOnCurve(pdTol, dDist, pzBnd.get(), nSample, vecPnt, iSide <= 2 ? 1 : 0, pdSample, &iFullPart,
                              &dFirst, &dLast, &dMax) != 0)
      return Callee(kName, 13, "st_CheckPointsOnCurve", __LINE__);
    if (iFullPart == 0) continue;
    if (iBest == 0 || dMax < dBest) {
      iBest = st_ConvertBoundaryFlag(iSide, iFullPart);
      dBest = dMax;
      dBestStart = dFirst;
      dBestEnd = dLast;
    }
    if (iSelect == 0) break;
  }
  *piFlag = iBest;
  if (iBest != 0) {
    if (pdStart != nullptr) *pdStart = dBestStart;
    if (pdEnd != nullptr) *pdEnd = dBestEnd;
  }
  return 0;
}

int ax_CheckPointsOnBoundary(const double* pdTol, double dDist, int32_t iSelect, int32_t nSample,
                             const double* pdSample, NF_SURFACE* pzSurf, int32_t* piFlag, double* pdStart,
                             double* pdEnd) {
  return ax_CheckPointsOnBoundary(pdTol, dDist, iSelect, 0, nSample, pdSample, pzSurf, piFlag, pdStart, pdEnd);
}
