// Polyline approximation of NURBS curves, span by span.
#include "zuk_geometry/gm_xwApxPyl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_geometry/gm_SamplePointsOnCurve.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_xwApxPyl_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_xwApxPyl";
constexpr int32_t kDefaultMaxDiv = 10000;

using Pnt = std::array<double, 3>;

double Dist(const Pnt& a, const Pnt& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

/// Distance of q to the infinite line through a along b - a, and the foot.
double LineDist(const Pnt& q, const Pnt& a, const Pnt& b, Pnt* pzFoot) {
  const Pnt d = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const double t = ((q[0] - a[0]) * d[0] + (q[1] - a[1]) * d[1] + (q[2] - a[2]) * d[2]) / dd;
  const Pnt f = {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]};
  if (pzFoot != nullptr) *pzFoot = f;
  return Dist(q, f);
}

/// The span polyline being refined, with the curve parameter of each vertex.
struct Span {
  std::vector<Pnt> vecPnt;
  std::vector<double> vecParam;
};

/// The settings of one approximation.
struct ApxInput {
  const double* pdTol = nullptr;
  double dTol = 0.0;
  int32_t bUvMode = 0;
  int32_t iCheck3D = 0;
  double dTol3D = -1.0;
  NF_SURFACE* pzSurface = nullptr;
  const NW_CURVE* pzCurve = nullptr;
  int32_t iOrder = 0;
};

int st_CurvePoint(const ApxInput& zIn, double t, Pnt* pzPnt) {
  return nwGtPtVc(zIn.pdTol, 0, t, zIn.pzCurve, pzPnt->data(), nullptr, nullptr);
}

/// j = 1 restarts the span with its chord t0..t1; j >= 2 inserts zPnt (at t)
/// after vertex iIndex. Status: 0; 1 a curve point.
int st_CrtPts(const ApxInput& zIn, double t0, double t1, int32_t j, Span* pzSpan, int32_t iIndex, const Pnt& zPnt,
              double t) {
  if (j == 1) {
    Pnt a{}, b{};
    if (st_CurvePoint(zIn, t0, &a) != 0 || st_CurvePoint(zIn, t1, &b) != 0) return 1;
    pzSpan->vecPnt.assign({a, b});
    pzSpan->vecParam.assign({t0, t1});
    return 0;
  }
  pzSpan->vecPnt.insert(pzSpan->vecPnt.begin() + iIndex + 1, zPnt);
  pzSpan->vecParam.insert(pzSpan->vecParam.begin() + iIndex + 1, t);
  return 0;
}

/// The first segment from *piIndex on with a curve point beyond the
/// tolerance: *pbFound, the segment, its farthest such point and parameter.
/// Distances are taken on the surface when bOnSurface. Status: 0; 1 failure.
int st_Search(const ApxInput& zIn, bool bOnSurface, const Span& zSpan, bool* pbFound, int32_t* piIndex, Pnt* pzPnt,
              double* pdT) {
  const double* const tol = zIn.pdTol;
  const double dLimit = bOnSurface ? zIn.dTol3D : zIn.dTol;
  const int32_t n = static_cast<int32_t>(zSpan.vecPnt.size());
  *pbFound = false;
  if (bOnSurface && (n < 2 || zIn.pzSurface == nullptr || zIn.dTol3D < tol[1])) return 1;
  auto SurfPnt = [&](const Pnt& uv, Pnt* pzOut) {
    return ax_sfvect(tol, 0, uv[0], uv[1], zIn.pzSurface, pzOut->data(), nullptr, nullptr);
  };
  for (int32_t s = *piIndex; s + 1 < n; ++s) {
    const Pnt& a = zSpan.vecPnt[s];
    const Pnt& b = zSpan.vecPnt[s + 1];
    const double ta = zSpan.vecParam[s], tb = zSpan.vecParam[s + 1];
    const double dSeg = bOnSurface ? std::hypot(b[0] - a[0], b[1] - a[1]) : Dist(a, b);
    double dBest = -1.0;
    for (int32_t i = 1; i < zIn.iOrder; ++i) {
      const double t = ta + (tb - ta) * i / zIn.iOrder;
      Pnt q{};
      if (st_CurvePoint(zIn, t, &q) != 0) return 1;
      double d = 0.0;
      if (!bOnSurface) {
        d = dSeg > tol[1] ? LineDist(q, a, b, nullptr) : std::max(Dist(q, a), Dist(q, b));
      } else {
        Pnt sq{};
        if (SurfPnt(q, &sq) != 0) return 1;
        if (dSeg > tol[1]) {
          Pnt f{}, sf{};
          const Pnt q2 = {q[0], q[1], 0.0}, a2 = {a[0], a[1], 0.0}, b2 = {b[0], b[1], 0.0};
          LineDist(q2, a2, b2, &f);
          if (SurfPnt(f, &sf) != 0) return 1;
          d = Dist(sq, sf);
        } else {
          Pnt sa{}, sb{};
          if (SurfPnt(a, &sa) != 0 || SurfPnt(b, &sb) != 0) return 1;
          d = std::max(Dist(sq, sa), Dist(sq, sb));
        }
      }
      if (d > dLimit && d > dBest) {
        dBest = d;
        *pzPnt = q;
        *pdT = t;
        *pbFound = true;
      }
    }
    if (*pbFound) {
      *piIndex = s;
      return 0;
    }
  }
  return 0;
}

/// Appends a span polyline, merging vertices closer than dMerge (the span's
/// last vertex then overwrites the polyline's last one).
void SetAns(double dMerge, const Span& zSpan, std::vector<Pnt>* pvecPoly) {
  const size_t n = zSpan.vecPnt.size();
  size_t iFrom = 0;
  if (pvecPoly->empty()) {
    pvecPoly->push_back(zSpan.vecPnt[0]);
    iFrom = 1;
  }
  for (size_t i = iFrom; i < n; ++i) {
    if (Dist(zSpan.vecPnt[i], pvecPoly->back()) >= dMerge) pvecPoly->push_back(zSpan.vecPnt[i]);
    else if (i + 1 == n) pvecPoly->back() = zSpan.vecPnt[i];
  }
  if (pvecPoly->size() == 1) pvecPoly->insert(pvecPoly->begin(), zSpan.vecPnt[0]);
}

/// Chord-length knots 0, 0, ..., 1, 1. Status: 0; 1 fewer than 2 vertices; 2 a
/// total length below dZero.
int CrtKnt(double dZero, const std::vector<Pnt>& vecPoly, std::vector<double>* pvecKnot) {
  const size_t n = vecPoly.size();
  if (n < 2) return 1;
  pvecKnot->assign(n + 2, 0.0);
  if (n == 2) {
    (*pvecKnot)[2] = (*pvecKnot)[3] = 1.0;
    return 0;
  }
  std::vector<double> vecSum(n, 0.0);
  for (size_t i = 1; i < n; ++i) vecSum[i] = vecSum[i - 1] + Dist(vecPoly[i - 1], vecPoly[i]);
  const double dTotal = vecSum[n - 1];
  if (dTotal < dZero) return 2;
  for (size_t i = 1; i + 1 < n; ++i) (*pvecKnot)[i + 1] = vecSum[i] / dTotal;
  (*pvecKnot)[n] = (*pvecKnot)[n + 1] = 1.0;
  return 0;
}

int Fail(int iCode, const char* acMessage, int iLine) {
  ax_ReportError("st_xwApxPyl", iCode, acMessage, kSrc, iLine);
  return iCode;
}

int st_xwApxPyl(ApxInput zIn, int32_t nMaxDiv, NW_CURVE** ppzOut) {
  constexpr const char* kName = "st_xwApxPyl";
  try {
    if (zIn.pzCurve == nullptr || ppzOut == nullptr || zIn.pdTol == nullptr) {
      ax_ReportError(kName, 0, "NULL Input", kSrc, __LINE__);
      return 1;
    }
    int32_t iOrder = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(zIn.pzCurve, &iOrder, &nCpt, &nKnot) != 0) return Fail(2, "nwGetInt", __LINE__);
    if (iOrder == 2) return nwCpyNbs(zIn.pzCurve, ppzOut) == 0 ? 0 : Fail(3, "nwCpyNbs", __LINE__);
    zIn.iOrder = iOrder;
    std::vector<double> vecKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(zIn.pzCurve, nullptr, vecKnot.data()) != 0) return Fail(8, "nwGetDbl", __LINE__);
    const bool bOnSurface = zIn.bUvMode != 0 && zIn.iCheck3D != 0;
    const double dZero = zIn.pdTol[1];
    const size_t nMaxTotal = static_cast<size_t>(nMaxDiv + 1) * static_cast<size_t>(nCpt);
    std::vector<Pnt> vecPoly;
    for (int32_t i = iOrder - 1; i <= nKnot - 2; ++i) {
      const double t0 = vecKnot[i], t1 = vecKnot[i + 1];
      if (std::fabs(t1 - t0) < dZero) continue;
      Span zSpan;
      int32_t j = 1, iIndex = 0;
      Pnt zPnt{};
      double t = 0.0;
      bool bFound = true;
      while (bFound) {
        if (j > nMaxDiv) {
          ax_ReportError(kName, 0, "Over Maximum Division", kSrc, __LINE__);
          return -1;
        }
        if (st_CrtPts(zIn, t0, t1, j, &zSpan, iIndex, zPnt, t) != 0) return Fail(9, "st_CrtPts", __LINE__);
        ++j;
        if (st_Search(zIn, bOnSurface, zSpan, &bFound, &iIndex, &zPnt, &t) != 0)
          return Fail(bOnSurface ? 10 : 11, bOnSurface ? "st_ChkDst2D" : "st_ChkDst", __LINE__);
      }
      if (vecPoly.size() + zSpan.vecPnt.size() > nMaxTotal) {
        ax_ReportError(kName, 0, "Over Maximum Division", kSrc, __LINE__);
        return -2;
      }
      SetAns(dZero, zSpan, &vecPoly);
    }
    if (zIn.bUvMode != 0 && zIn.pzSurface != nullptr) {
      double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
      if (gm_GetSurfParamRange(zIn.pzSurface, &u0, &u1, &v0, &v1) != 0) return Fail(20, "st_LimitUVRange", __LINE__);
      for (Pnt& p : vecPoly) {
        p[0] = std::clamp(p[0], u0, u1);
        p[1] = std::clamp(p[1], v0, v1);
      }
    }
    std::vector<double> vecKnotOut;
    if (CrtKnt(dZero, vecPoly, &vecKnotOut) != 0) return Fail(13, "CrtKnt", __LINE__);
    std::vector<double> vecCpt;
    vecCpt.reserve(vecPoly.size() * 4);
    for (const Pnt& p : vecPoly) vecCpt.insert(vecCpt.end(), {p[0], p[1], p[2], 1.0});
    int32_t iDim = 3;
    if (ac_GetNbcDimension(zIn.pzCurve, &iDim) != 0) iDim = 3;
    if (nwStNURB2(2, static_cast<int32_t>(vecPoly.size()), vecCpt.data(), vecKnotOut.data(), iDim, 0, ppzOut) != 0)
      return Fail(14, "nwStNURB", __LINE__);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}
/// The curve sampled at 10 (30 when rational) points per span and order, as a
/// polyline with chord-length knots. Status: 0; 1 failure.
int st_ForceToApxNbcToPoly(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzOut) {
  int32_t iOrder = 0, bRational = 0;
  if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || ac_GetNbcRational(pzCurve, &bRational) != 0) return 1;
  int32_t nParam = 0;
  double* pdParam = nullptr;
  const int rc = gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder * (bRational != 0 ? 30 : 10), &nParam, &pdParam);
  std::vector<double> vecParam;
  if (rc == 0 && pdParam != nullptr) vecParam.assign(pdParam, pdParam + nParam);
  bfFreeMem(&pdParam);
  if (rc != 0 || vecParam.size() < 2) return 1;
  std::vector<Pnt> vecPoly(vecParam.size());
  for (size_t i = 0; i < vecParam.size(); ++i)
    if (ax_gtptvc(adTol, 0, vecParam[i], pzCurve, vecPoly[i].data(), nullptr, nullptr) != 0) return 1;
  std::vector<double> vecKnot;
  if (CrtKnt(adTol[1], vecPoly, &vecKnot) != 0) return 1;
  std::vector<double> vecCpt;
  for (const Pnt& p : vecPoly) vecCpt.insert(vecCpt.end(), {p[0], p[1], p[2], 1.0});
  int32_t iDim = 3;
  if (ac_GetNbcDimension(pzCurve, &iDim) != 0) iDim = 3;
  return nwStNURB2(2, static_cast<int32_t>(vecPoly.size()), vecCpt.data(), vecKnot.data(), iDim, 0, ppzOut) == 0 ? 0 : 1;
}
}  // namespace gm_xwApxPyl_cpp

int gm_xwApxPyl(const double adTol[3], double dTol, const NW_CURVE* pzCurve, NW_CURVE** ppzOut) {
  using namespace gm_xwApxPyl_cpp;
  ApxInput zIn;
  zIn.pdTol = adTol;
  zIn.dTol = dTol;
  zIn.pzCurve = pzCurve;
  return st_xwApxPyl(zIn, kDefaultMaxDiv, ppzOut);
}

int gm_xwApxPyl2(const double adTol[3], double dTol, const NW_CURVE* pzCurve, int32_t nMaxDiv, int32_t bForce,
                 NW_CURVE** ppzOut) {
  using namespace gm_xwApxPyl_cpp;
  constexpr const char* kName = "gm_xwApxPyl2";
  try {
    ApxInput zIn;
    zIn.pdTol = adTol;
    zIn.dTol = dTol;
    zIn.pzCurve = pzCurve;
    const int rc = st_xwApxPyl(zIn, nMaxDiv, ppzOut);
    if (rc == 0) return 0;
    if (rc == -1 && bForce != 0) {
      erClear();
      if (st_ForceToApxNbcToPoly(adTol, pzCurve, ppzOut) == 0) return 0;
      ax_ReportError(kName, 21, "st_ForceToApxNbcToPoly", kSrc, __LINE__);
      return 21;
    }
    ax_ReportError(kName, 11, "st_xwApxPyl", kSrc, __LINE__);
    return 11;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int gm_xwApxPyl2D(const double adTol[3], double dTol, int32_t iCheck3D, double dTol3D, NF_SURFACE* pzSurface,
                  const NW_CURVE* pzUvCurve, int32_t nMaxDiv, NW_CURVE** ppzOut) {
  using namespace gm_xwApxPyl_cpp;
  ApxInput zIn;
  zIn.pdTol = adTol;
  zIn.dTol = dTol;
  zIn.bUvMode = 1;
  zIn.iCheck3D = iCheck3D;
  zIn.dTol3D = dTol3D;
  zIn.pzSurface = pzSurface;
  zIn.pzCurve = pzUvCurve;
  return st_xwApxPyl(zIn, nMaxDiv, ppzOut);
}
