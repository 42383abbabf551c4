// Polylines of curves and the point-against-polyline-loop test: tolerance,
// division limits, and points inside, outside and on an L-shaped loop.
#include "zuk_geometry/gm_xwApxPyl.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_CurveEval.h"
#include "zuk_geometry/gm_xwLioChk.h"

namespace gm_xwApxPyl_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};
using Xy = std::array<double, 2>;

NwCurvePtr Curve(int32_t iOrder, const std::vector<Xy>& vecPnt, const std::vector<double>& vecKnot) {
  std::vector<double> vecCpnt;
  for (const Xy& p : vecPnt) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], 0.0, 1.0});
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(iOrder, static_cast<int32_t>(vecPnt.size()), vecCpnt.data(), vecKnot.data(), 2, 0, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

/// One closed order-2 polyline through the points (the first repeated at the end).
NwCurvePtr ClosedPolyline(std::vector<Xy> vecPnt) {
  vecPnt.push_back(vecPnt.front());
  std::vector<double> vecKnot = {0.0};
  for (size_t i = 0; i < vecPnt.size(); ++i) vecKnot.push_back(static_cast<double>(i));
  vecKnot.push_back(static_cast<double>(vecPnt.size() - 1));
  return Curve(2, vecPnt, vecKnot);
}

TEST(gm_xwLioChk, PointsAgainstAnLShapedLoop) {
  // (0,0) (2,0) (2,1) (1,1) (1,2) (0,2): the square [1,2]x[1,2] is the notch.
  const NwCurvePtr pzL = ClosedPolyline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  NW_CURVE* const apEdge[1] = {pzL.get()};
  const double adTol[2] = {1e-6, 1e-12};
  const struct {
    Xy uv;
    int32_t iExpected;
  } aCase[] = {
      {{0.5, 0.5}, -1}, {{1.5, 0.5}, -1}, {{0.5, 1.5}, -1},
      {{1.5, 1.5}, 1},   // in the notch
      {{-1.0, 0.5}, 1},  {{3.0, 0.5}, 1}, {{0.5, 3.0}, 1},
      {{0.5, 1.0}, -1},  // the ray runs along the edge (1,1)-(2,1)
      {{0.5, 2e-6}, -1}, {{1.0, 1.0}, 0}, {{1.5, 1.0}, 0}, {{0.0, 1.3}, 0},
      {{1.5, 1.0 + 5e-7}, 0},  // within the point tolerance of an edge
  };
  for (const auto& c : aCase) {
    int32_t iPos = 7;
    EXPECT_EQ(gm_xwLioChk(adTol, c.uv.data(), 1, apEdge, &iPos), 0);
    EXPECT_EQ(iPos, c.iExpected) << c.uv[0] << ", " << c.uv[1];
  }
  // The same loop split into two polylines counts the same way.
  const NwCurvePtr pzA = Curve(2, {{0, 0}, {2, 0}, {2, 1}, {1, 1}}, {0, 0, 1, 2, 3, 3});
  const NwCurvePtr pzB = Curve(2, {{1, 1}, {1, 2}, {0, 2}, {0, 0}}, {0, 0, 1, 2, 3, 3});
  NW_CURVE* const apTwo[2] = {pzA.get(), pzB.get()};
  for (const auto& c : aCase) {
    int32_t iPos = 7;
    EXPECT_EQ(gm_xwLioChk(adTol, c.uv.data(), 2, apTwo, &iPos), 0);
    EXPECT_EQ(iPos, c.iExpected) << c.uv[0] << ", " << c.uv[1];
  }
}

TEST(gm_xwLioChk, RejectsNoEdgesAndCurvedEdges) {
  const double adTol[2] = {1e-6, 1e-12}, adUv[2] = {0.5, 0.5};
  int32_t iPos = 7;
  EXPECT_EQ(gm_xwLioChk(adTol, adUv, 0, nullptr, &iPos), 1);
  const NwCurvePtr pzArc = Curve(3, {{0, 0}, {1, 1}, {2, 0}}, {0, 0, 0, 1, 1, 1});
  NW_CURVE* const apEdge[1] = {pzArc.get()};
  EXPECT_EQ(gm_xwLioChk(adTol, adUv, 1, apEdge, &iPos), 2);
  EXPECT_EQ(iPos, 7);
  erClear();
}

/// Largest distance of the curve from the polyline, by dense sampling of both.
double Deviation(const NW_CURVE* pzCurve, const NW_CURVE* pzPoly) {
  int32_t nCpt = 0;
  EXPECT_EQ(ac_GetNbcNumCpt(pzPoly, &nCpt), 0);
  std::vector<std::array<double, 3>> vecV(static_cast<size_t>(nCpt));
  for (int32_t i = 0; i < nCpt; ++i) EXPECT_EQ(ac_GetNbcCptOrd(1e-12, pzPoly, i, vecV[i].data()), 0);
  double dWorst = 0.0;
  for (int k = 0; k <= 2000; ++k) {
    double adP[3] = {};
    EXPECT_EQ(nwGtPtVc(kTol, 0, k / 2000.0, pzCurve, adP, nullptr, nullptr), 0);
    double dBest = 1e300;
    for (int32_t i = 0; i + 1 < nCpt; ++i) {
      const double dx = vecV[i + 1][0] - vecV[i][0], dy = vecV[i + 1][1] - vecV[i][1];
      const double dd = dx * dx + dy * dy;
      double t = dd > 0 ? ((adP[0] - vecV[i][0]) * dx + (adP[1] - vecV[i][1]) * dy) / dd : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      dBest = std::min(dBest, std::hypot(adP[0] - vecV[i][0] - t * dx, adP[1] - vecV[i][1] - t * dy));
    }
    dWorst = std::max(dWorst, dBest);
  }
  return dWorst;
}

TEST(gm_xwApxPyl, ParabolaStaysWithinTheToleranceAndKeepsItsEnds) {
  const NwCurvePtr pzArc = Curve(3, {{0, 0}, {0.5, 1}, {1, 0}}, {0, 0, 0, 1, 1, 1});
  for (const double dTol : {1e-2, 1e-4}) {
    NW_CURVE* pzPoly = nullptr;
    ASSERT_EQ(gm_xwApxPyl2D(kTol, dTol, 0, -1.0, nullptr, pzArc.get(), 10000, &pzPoly), 0);
    const NwCurvePtr pzOwned(pzPoly);
    int32_t iOrder = 0, nCpt = 0;
    EXPECT_EQ(ac_GetNbcOrder(pzPoly, &iOrder), 0);
    EXPECT_EQ(ac_GetNbcNumCpt(pzPoly, &nCpt), 0);
    EXPECT_EQ(iOrder, 2);
    EXPECT_GT(nCpt, dTol < 1e-3 ? 20 : 4);
    // Only interior sample points are checked, so the chord may exceed the
    // tolerance by the parabola's 9/8 between its third and its middle.
    EXPECT_LT(Deviation(pzArc.get(), pzPoly), 1.13 * dTol);
    double adEnd[3] = {};
    EXPECT_EQ(ac_GetNbcCptOrd(1e-12, pzPoly, nCpt - 1, adEnd), 0);
    EXPECT_NEAR(adEnd[0], 1.0, 1e-12);
    EXPECT_NEAR(adEnd[1], 0.0, 1e-12);
    double dKnot = 0.0;
    EXPECT_EQ(ac_GetNbcKnot(pzPoly, nCpt + 1, &dKnot), 0);
    EXPECT_EQ(dKnot, 1.0);
  }
}

TEST(gm_xwApxPyl, DivisionLimitsAndPolylinesAsTheyAre) {
  const NwCurvePtr pzArc = Curve(3, {{0, 0}, {0.5, 1}, {1, 0}}, {0, 0, 0, 1, 1, 1});
  NW_CURVE* pzPoly = nullptr;
  EXPECT_EQ(gm_xwApxPyl2D(kTol, 1e-6, 0, -1.0, nullptr, pzArc.get(), 3, &pzPoly), -1);
  EXPECT_EQ(pzPoly, nullptr);
  erClear();
  const NwCurvePtr pzLine = Curve(2, {{0, 0}, {0.3, 0.1}, {1, 0}}, {0, 0, 0.5, 1, 1});
  ASSERT_EQ(gm_xwApxPyl(kTol, 1e-9, pzLine.get(), &pzPoly), 0);
  const NwCurvePtr pzCopy(pzPoly);
  int32_t nCpt = 0;
  EXPECT_EQ(ac_GetNbcNumCpt(pzPoly, &nCpt), 0);
  EXPECT_EQ(nCpt, 3);
  EXPECT_NE(pzPoly, pzLine.get());
  EXPECT_EQ(gm_xwApxPyl(kTol, 1e-3, nullptr, &pzPoly), 1);
  // Over the limit: 11, or with force the curve sampled 30 times plus its end.
  EXPECT_EQ(gm_xwApxPyl2(kTol, 1e-6, pzArc.get(), 3, 0, &pzPoly), 11);
  pzPoly = nullptr;
  ASSERT_EQ(gm_xwApxPyl2(kTol, 1e-6, pzArc.get(), 3, 1, &pzPoly), 0);
  const NwCurvePtr pzSampled(pzPoly);
  EXPECT_EQ(ac_GetNbcNumCpt(pzPoly, &nCpt), 0);
  EXPECT_EQ(nCpt, 31);
  erClear();
}

}  // namespace gm_xwApxPyl_test
