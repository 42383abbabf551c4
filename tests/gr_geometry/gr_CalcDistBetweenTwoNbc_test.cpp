// Distance between two curves in the minimum and the maximum mode, the short
// curve cases and the early exit; identical curve definitions.
#include "gr_geometry/gr_CalcDistBetweenTwoNbc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_WholeCurve.h"
#include "gr_geometry/gr_Compare2NbcArray.h"
#include "zuk_geometry/gm_CalcDistBetweenTwoNbc3.h"

namespace gr_CalcDistBetweenTwoNbc_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};
// Model length: what the sampled searches must reach on these unit-sized curves.
constexpr double kNear = 1e-6;

using Pnt = std::array<double, 3>;

/// A curve of order lOrder through the control points on the knot vector
/// (clamped on [0, 1] with no inner knot when vecKnots is empty).
NwCurvePtr Curve(int32_t lOrder, const std::vector<Pnt>& vecPnts, std::vector<double> vecKnots = {}) {
  const auto n = static_cast<int32_t>(vecPnts.size());
  if (vecKnots.empty()) {
    vecKnots.assign(static_cast<size_t>(lOrder), 0.0);
    vecKnots.insert(vecKnots.end(), static_cast<size_t>(lOrder), 1.0);
  }
  std::vector<double> vecCpnt;
  for (const Pnt& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], p[2], 1.0});
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(lOrder, n, vecCpnt.data(), vecKnots.data(), 3, 0, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

/// The straight segment a-b as a cubic with evenly spaced control points, so
/// that its parameter runs uniformly along it.
NwCurvePtr Segment(const Pnt& a, const Pnt& b) {
  std::vector<Pnt> vecPnts;
  for (int i = 0; i < 4; ++i) {
    const double s = i / 3.0;
    vecPnts.push_back({a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2])});
  }
  return Curve(4, vecPnts);
}

struct Result {
  int iStatus = -99;
  double dDist = -1.0;
  double dParam0 = -1.0;
  double dParam1 = -1.0;
  double adRange[2] = {-1.0, -1.0};
};

Result Measure(NW_CURVE* pzA, NW_CURVE* pzB, int32_t lMode, double dTol = -1.0, int32_t bEarly = 0) {
  Result r;
  r.iStatus = gm_CalcDistBetweenTwoNbc3(kTol, dTol, bEarly, pzA, pzB, lMode, &r.dDist, &r.dParam0,
                                        &r.dParam1, r.adRange);
  return r;
}

TEST(gr_CalcDistBetweenTwoNbc3, MinimumAndMaximumOfGeneralCurves) {
  // A cubic bump of height 0.75 at its middle over the base line it starts
  // and ends on.
  const NwCurvePtr pzBump = Curve(4, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
  const NwCurvePtr pzBase = Segment({0, 0, 0}, {3, 0, 0});
  const NwCurvePtr pzLifted = Curve(4, {{0, 0, 0.3}, {1, 1, 0.3}, {2, 1, 0.3}, {3, 0, 0.3}});
  const NwCurvePtr pzAcross = Segment({1.5, -2, 0}, {1.5, 2, 0});
  const NwCurvePtr pzAlong = Segment({0, 0, 0}, {3, 0, 0});

  const Result zCross = Measure(pzAlong.get(), pzAcross.get(), 0);
  ASSERT_EQ(zCross.iStatus, 0);
  EXPECT_NEAR(zCross.dDist, 0.0, kNear);
  EXPECT_NEAR(zCross.dParam0, 0.5, kNear);
  EXPECT_NEAR(zCross.dParam1, 0.5, kNear);
  EXPECT_LE(zCross.adRange[0], zCross.adRange[1]);

  const Result zShift = Measure(pzBump.get(), pzLifted.get(), 1);
  ASSERT_EQ(zShift.iStatus, 0);
  EXPECT_NEAR(zShift.dDist, 0.3, kNear);

  const Result zPeak = Measure(pzBump.get(), pzBase.get(), 1);
  ASSERT_EQ(zPeak.iStatus, 0);
  EXPECT_NEAR(zPeak.dDist, 0.75, kNear);
  EXPECT_NEAR(zPeak.dParam0, 0.5, 1e-3);
  EXPECT_NEAR(zPeak.dParam1, 0.5, 1e-3);

  // A lopsided bump peaks between the coarse samples: only the refinement
  // of the bracket finds its height, y(t) = 3t(1 - t)(1.2(1 - t) + 0.3t).
  const NwCurvePtr pzLopsided = Curve(4, {{0, 0, 0}, {1, 1.2, 0}, {2, 0.3, 0}, {3, 0, 0}});
  double dPeak = 0.0;
  double dPeakT = 0.0;
  for (int i = 0; i <= 100000; ++i) {
    const double t = i / 100000.0;
    const double y = 3 * t * (1 - t) * (1.2 * (1 - t) + 0.3 * t);
    if (y > dPeak) {
      dPeak = y;
      dPeakT = t;
    }
  }
  const Result zLopsided = Measure(pzLopsided.get(), pzBase.get(), 1);
  ASSERT_EQ(zLopsided.iStatus, 0);
  EXPECT_NEAR(zLopsided.dDist, dPeak, 1e-4);
  EXPECT_NEAR(zLopsided.dParam0, dPeakT, 0.02);

  // gr_GetDistBetweenTwoNbc has no threshold and measures the whole way.
  Result zGet;
  zGet.iStatus = gr_GetDistBetweenTwoNbc(kTol, pzBump.get(), pzBase.get(), 0, &zGet.dDist,
                                         nullptr, nullptr, nullptr);
  ASSERT_EQ(zGet.iStatus, 0);
  EXPECT_NEAR(zGet.dDist, 0.0, kNear);
}

TEST(gr_CalcDistBetweenTwoNbc3, EarlyExitStopsAtTheFirstDecisiveSample) {
  // The distance from the x axis falls 4, 2, 0, 2, 4 over the samples of A.
  const NwCurvePtr pzA = Segment({0, 0, 4}, {8, 0, -4});
  const NwCurvePtr pzAxis = Segment({-10, 0, 0}, {10, 0, 0});
  const Result zEarly = Measure(pzA.get(), pzAxis.get(), 0, 2.5, 1);
  ASSERT_EQ(zEarly.iStatus, 0);
  EXPECT_NEAR(zEarly.dDist, 2.0, kNear);
  EXPECT_NEAR(zEarly.dParam0, 0.25, kNear);
  const Result zFull = Measure(pzA.get(), pzAxis.get(), 0, 2.5, 0);
  ASSERT_EQ(zFull.iStatus, 0);
  EXPECT_NEAR(zFull.dDist, 0.0, kNear);
  // Maximum mode: a threshold already exceeded at the first sample ends it.
  const Result zMax = Measure(pzA.get(), pzAxis.get(), 1, 3.0, 1);
  ASSERT_EQ(zMax.iStatus, 0);
  EXPECT_NEAR(zMax.dDist, 4.0, kNear);
}

TEST(gr_CalcDistBetweenTwoNbc3, ShortCurvesStandForTheirStartPoint) {
  const NwCurvePtr pzDot = Segment({5, 3, 0}, {5, 3, 1e-8});
  const NwCurvePtr pzDot2 = Segment({5, 3, 4}, {5, 3, 4 + 1e-8});
  const NwCurvePtr pzAxis = Segment({0, 0, 0}, {10, 0, 0});

  const Result zA = Measure(pzDot.get(), pzAxis.get(), 1);
  ASSERT_EQ(zA.iStatus, 0);
  EXPECT_NEAR(zA.dDist, 3.0, kNear);
  EXPECT_NEAR(zA.dParam1, 0.5, kNear);
  EXPECT_DOUBLE_EQ(zA.adRange[0], zA.dParam1);
  EXPECT_DOUBLE_EQ(zA.adRange[1], zA.dParam1);

  const Result zB = Measure(pzAxis.get(), pzDot.get(), 0);
  ASSERT_EQ(zB.iStatus, 0);
  EXPECT_NEAR(zB.dDist, 3.0, kNear);
  EXPECT_NEAR(zB.dParam0, 0.5, kNear);
  EXPECT_DOUBLE_EQ(zB.dParam1, 0.0);
  EXPECT_DOUBLE_EQ(zB.adRange[1], 1.0);

  // In the maximum mode a short B does not shortcut: the far end of the axis counts.
  const Result zBMax = Measure(pzAxis.get(), pzDot.get(), 1);
  ASSERT_EQ(zBMax.iStatus, 0);
  EXPECT_NEAR(zBMax.dDist, std::hypot(5.0, 3.0), kNear);

  const Result zBoth = Measure(pzDot.get(), pzDot2.get(), 0);
  ASSERT_EQ(zBoth.iStatus, 0);
  EXPECT_NEAR(zBoth.dDist, 4.0, kNear);
}

TEST(gr_CalcDistBetweenTwoNbc3, FailureLeavesOutputsUnwritten) {
  const NwCurvePtr pzAxis = Segment({0, 0, 0}, {10, 0, 0});
  Result r = Measure(nullptr, pzAxis.get(), 0);
  EXPECT_EQ(r.iStatus, 1);
  EXPECT_DOUBLE_EQ(r.dDist, -1.0);
}

TEST(gr_AreCompletelySameNbc, OrientationKnotsAndCounts) {
  const NwCurvePtr pzA = Curve(3, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}},
                               {0, 0, 0, 0.5, 1, 1, 1});
  NW_CURVE* pzRawRev = nullptr;
  ASSERT_EQ(nwRevNbs(pzA.get(), &pzRawRev), 0);
  const NwCurvePtr pzRev(pzRawRev);
  const NwCurvePtr pzSkew = Curve(3, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}},
                                  {0, 0, 0, 0.3, 1, 1, 1});
  NW_CURVE* pzRawSkewRev = nullptr;
  ASSERT_EQ(nwRevNbs(pzSkew.get(), &pzRawSkewRev), 0);
  const NwCurvePtr pzSkewRev(pzRawSkewRev);
  const NwCurvePtr pzMore = Curve(3, {{0, 0, 0}, {0.5, 0.5, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}},
                                  {0, 0, 0, 0.25, 0.5, 1, 1, 1});
  struct Case {
    const char* what;
    const NW_CURVE* pzB;
    int32_t bAllowReversed;
    int32_t bSame;
    int32_t lOrient;
  };
  const Case cases[] = {
      {"itself", pzA.get(), 0, 1, 1},
      {"reversed copy, reversal allowed", pzRev.get(), 1, 1, -1},
      {"reversed copy, reversal not allowed", pzRev.get(), 0, 0, 0},
      {"reversed copy on an asymmetric knot vector", pzSkewRev.get(), 1, 0, 0},
      {"different control-point count", pzMore.get(), 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bSame = 9;
    int32_t lOrient = 9;
    ASSERT_EQ(gr_AreCompletelySameNbc(kTol, 1e-6, k.bAllowReversed,
                                      k.pzB == pzSkewRev.get() ? pzSkew.get() : pzA.get(), k.pzB,
                                      &bSame, &lOrient),
              0);
    EXPECT_EQ(bSame, k.bSame);
    EXPECT_EQ(lOrient, k.lOrient);
  }
  EXPECT_EQ(gr_AreCompletelySameNbc(kTol, 1e-6, 1, pzA.get(), pzA.get(), nullptr, nullptr), 1);
}

}  // namespace gr_CalcDistBetweenTwoNbc_test
