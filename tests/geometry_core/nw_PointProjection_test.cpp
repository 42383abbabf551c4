#include "geometry_core/nw_PointProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/nw_CurveEval.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_PointProjection_test {

using test::CurvePtr;
using test::ErEntryCopy;
using test::kTol;

double Dist(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

void PointAt(const NW_CURVE* c, double t, double out[3]) {
  ASSERT_EQ(nwGtPtVc(kTol, 0, t, c, out, nullptr, nullptr), 0);
}

struct Nearest {
  double t;
  double dist;
};

/// Brute force: the closest of n + 1 evenly spaced curve points.
Nearest DenseNearest(const NW_CURVE* c, const double P[3], int n) {
  const double t0 = c->knot[c->mord - 1];
  const double t1 = c->knot[c->ncpnt];
  Nearest best{t0, 1e300};
  for (int k = 0; k <= n; ++k) {
    const double t = t0 + (t1 - t0) * k / n;
    double p[3];
    PointAt(c, t, p);
    const double d = Dist(P, p);
    if (d < best.dist) best = {t, d};
  }
  return best;
}

struct nw_PointProjectionTest : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

TEST_F(nw_PointProjectionTest, HelixAgreesWithDenseSampling) {
  const CurvePtr helix = test::MakeHelixCurve(6, 40);
  // Points on the curve, near its axis (many feet of perpendiculars), off it
  // on either side, and beyond both ends.
  std::vector<std::vector<double>> points;
  for (double t : {0.0, 0.137, 0.5, 0.8123, 1.0}) {
    double p[3];
    PointAt(helix.get(), t, p);
    points.push_back({p[0], p[1], p[2]});
  }
  for (int k = 0; k < 12; ++k) {
    const double a = 0.7 * k;
    points.push_back({0.05 * std::cos(a), 0.05 * std::sin(a), 0.3 * k});
    points.push_back({1.6 * std::cos(a + 0.3), 1.6 * std::sin(a + 0.3), 0.33 * k - 0.2});
    points.push_back({0.4 * std::cos(a), 0.4 * std::sin(a), 0.3 * k + 0.5});
  }
  points.push_back({1.0, -0.5, -2.0});
  points.push_back({-3.0, 0.0, 7.0});
  for (const std::vector<double>& P : points) {
    SCOPED_TRACE(testing::Message() << "P = (" << P[0] << ", " << P[1] << ", " << P[2] << ")");
    double foot[3];
    double t = -1.0;
    double d = -1.0;
    int32_t flag = -1;
    ASSERT_EQ(nwCvPrp0WithTol(kTol, -1.0, helix.get(), P.data(), foot, &t, &d, &flag), 0);
    const Nearest dense = DenseNearest(helix.get(), P.data(), 10000);
    // The dense minimum can only lie above the true one, by the sampling error;
    // the foot is taken as found once |cosine| < 1e-4, which leaves the
    // distance high by a second-order amount.
    EXPECT_LE(d, dense.dist + 1e-6);
    EXPECT_GT(d, dense.dist - 1e-4);
    EXPECT_NEAR(t, dense.t, 1e-3);
    EXPECT_NEAR(d, Dist(P.data(), foot), 1e-12);
    double q[3];
    PointAt(helix.get(), t, q);
    EXPECT_LT(Dist(q, foot), 1e-9);
    EXPECT_EQ(flag, t == 0.0 ? 1 : (t == 1.0 ? 2 : 0));
  }
}

TEST_F(nw_PointProjectionTest, EndsAndEarlyStops) {
  const CurvePtr helix = test::MakeHelixCurve(4, 9);
  double start[3];
  double end[3];
  PointAt(helix.get(), 0.0, start);
  PointAt(helix.get(), 1.0, end);
  double beyondEnd[3];
  double tangent[3];
  ASSERT_EQ(nwGtPtVc(kTol, 1, 1.0, helix.get(), beyondEnd, tangent, nullptr), 0);
  for (int c = 0; c < 3; ++c) beyondEnd[c] += 0.5 * tangent[c];
  double beforeStart[3];
  ASSERT_EQ(nwGtPtVc(kTol, 1, 0.0, helix.get(), beforeStart, tangent, nullptr), 0);
  for (int c = 0; c < 3; ++c) beforeStart[c] -= 0.5 * tangent[c];

  struct Case {
    const char* what;
    const double* P;
    double dtol;
    double t;
    int32_t flag;
  };
  const Case cases[] = {
      {"beyond the end", beyondEnd, -1.0, 1.0, 2},
      {"before the start", beforeStart, -1.0, 0.0, 1},
      {"dtol beyond the first sample's distance", beyondEnd, 100.0, 0.0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double foot[3];
    double t = -1.0;
    double d = -1.0;
    int32_t flag = -1;
    ASSERT_EQ(nwCvPrp0WithTol(kTol, k.dtol, helix.get(), k.P, foot, &t, &d, &flag), 0);
    EXPECT_EQ(t, k.t);
    EXPECT_EQ(flag, k.flag);
    EXPECT_LT(Dist(foot, k.t == 0.0 ? start : end), 1e-12);
  }
  // Outputs are optional; null tolerances take the thread's.
  EXPECT_EQ(nwCvPrp0WithTol(nullptr, -1.0, helix.get(), beyondEnd, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(nw_PointProjectionTest, StraightSegmentFootInTheMiddle) {
  // Unevenly parametrised straight cubic: Newton has to do real work.
  const CurvePtr line = test::MakeCurve(4, {0, 0, 0, 1, 0.2, 0, 0, 1, 3, 0, 0, 1, 4, 0, 0, 1},
                                        {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  const double P[3] = {1.3, 2.0, -1.0};
  double foot[3];
  double t = 0.0;
  double d = 0.0;
  int32_t flag = -1;
  // Perpendicular means |cosine| < 1e-4: the foot may lie 1e-4·|P - foot| aside.
  const double footTol = 1e-4 * std::sqrt(5.0);
  ASSERT_EQ(nwCvPrp0WithTol(kTol, -1.0, line.get(), P, foot, &t, &d, &flag), 0);
  EXPECT_NEAR(foot[0], 1.3, footTol);
  EXPECT_NEAR(foot[1], 0.0, 1e-12);
  EXPECT_NEAR(d, std::sqrt(5.0), 1e-7);
  EXPECT_EQ(flag, 0);

  // The local searches alone, both modes.
  ASSERT_EQ(nwPrpSrch(kTol, line.get(), P, 0.0, 1.0, foot, &t, &d), 0);
  EXPECT_NEAR(foot[0], 1.3, footTol);
  int32_t found = -1;
  ASSERT_EQ(st_NwPrpSrch(kTol, 2.3, 0, line.get(), P, 0.0, 1.0, nullptr, nullptr, nullptr, &found), 0);
  EXPECT_EQ(found, 1);
  ASSERT_EQ(st_NwPrpSrch(kTol, 2.2, 0, line.get(), P, 0.0, 1.0, nullptr, nullptr, nullptr, &found), 0);
  EXPECT_EQ(found, 0);
  ASSERT_EQ(nwBisrch(line.get(), P, 0.0, 1.0, 1.0, -1.0, foot, &t, &d), 0);
  EXPECT_NEAR(foot[0], 1.3, footTol);
}

TEST_F(nw_PointProjectionTest, CosineStepsOffASingularPoint) {
  // P0 = P1 = P2: first and second derivative both vanish at t = 0.
  const CurvePtr cusp = test::MakeCurve(4, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1},
                                        {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  const double P[3] = {2.0, 0.0, 0.0};
  double point[3];
  double tangent[3];
  double cosine = 0.0;
  int32_t on = -1;
  EXPECT_EQ(stDotSin2(cusp.get(), P, 0.0, point, tangent, &cosine, &on), -1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"stDotSin2", -1, "singular point on curve"}));
  ASSERT_EQ(nwDotSin2(cusp.get(), P, 0.0, point, tangent, &cosine, &on), 0);
  int32_t n = -1;
  erGetNumEntry(&n);
  EXPECT_EQ(n, 0);
  // The curve leaves the cusp along (1, 1, 0): cos 45° towards P.
  EXPECT_NEAR(cosine, std::sqrt(0.5), 1e-6);
  EXPECT_EQ(on, 0);

  // P on the curve point: cosine 0, on-curve flag.
  const double onCurve[3] = {0.0, 0.0, 0.0};
  ASSERT_EQ(nwDotSin(cusp.get(), onCurve, 0.0, point, &cosine, &on), 0);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(cosine, 0.0);
}

TEST_F(nw_PointProjectionTest, Statuses) {
  const CurvePtr c = test::MakeHelixCurve(4, 6);
  const double P[3] = {1, 2, 3};
  double foot[3];
  double t = 0.0;
  double d = 0.0;
  int32_t found = 0;
  EXPECT_EQ(nwCvPrp0WithTol(kTol, -1.0, nullptr, P, foot, &t, &d, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCvPrp0", 1, "illegal inputs ( crvp == NULL )"}));
  EXPECT_EQ(st_NewtonSrch(kTol, 0.0, 1, c.get(), P, 0.5, 0.5, foot, &t, &d, nullptr), 3);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"st_NewtonSrch", 3, "Illegal Range"}));
  EXPECT_EQ(st_NwPrpSrch(kTol, 0.0, 1, c.get(), P, 0.0, 1.0, nullptr, &t, &d, nullptr), 1);
  EXPECT_EQ(st_NwPrpSrch(kTol, 0.0, 0, c.get(), P, 0.0, 1.0, foot, &t, &d, nullptr), 2);
  EXPECT_EQ(st_NwPrpSrch(kTol, 0.0, 1, c.get(), P, 0.7, 0.2, foot, &t, &d, nullptr), 15);
  EXPECT_EQ(nwBisrch(c.get(), P, 0.6, 0.6, 0, 0, foot, &t, &d), 3);
  EXPECT_EQ(nwBisrch2(1.0, c.get(), P, 0.0, 1.0, 0, 0, nullptr), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwBisrch", 2, "illegal inputs (from nwBisrch2)"}));
  EXPECT_EQ(nwDotSin(nullptr, P, 0.5, foot, &d, &found), 1);
  EXPECT_EQ(nwDotSin2(c.get(), P, 7.0, foot, foot, &d, &found), 2);
}

}  // namespace nw_PointProjection_test
