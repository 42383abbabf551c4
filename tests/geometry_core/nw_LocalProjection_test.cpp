#include "geometry_core/nw_LocalProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_WholeCurve.h"
#include "support/ErTestSupport.h"

namespace nw_LocalProjection_test {

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct Nearest {
  double t;
  double dist;
};

/// The nearest of 20001 samples of the curve over [t0, t1].
Nearest BruteForce(const NW_CURVE* c, const double p[3], double t0 = 0.0, double t1 = 1.0) {
  Nearest best{t0, 1e300};
  for (int i = 0; i <= 20000; ++i) {
    const double t = t0 + (t1 - t0) * i / 20000.0;
    double q[3];
    nwGtPtVc(test::kTol, 0, t, c, q, nullptr, nullptr);
    if (Dist(p, q) < best.dist) best = {t, Dist(p, q)};
  }
  return best;
}

/// Sets the thread's curve-projection variant and puts the old one back.
class ScopedVariant {
 public:
  explicit ScopedVariant(int32_t flag) : m_iSaved(nwGetUseNewPrp()) { nwSetUseNewPrp(flag); }
  ~ScopedVariant() { nwSetUseNewPrp(m_iSaved); }
  ScopedVariant(const ScopedVariant&) = delete;
  ScopedVariant& operator=(const ScopedVariant&) = delete;

 private:
  int32_t m_iSaved;
};

TEST(nwCvPrp1, FindsTheNearestPointOfASmoothArcFromAnyStart) {
  test::ScopedTolerance tolerance;
  EXPECT_EQ(nwGetUseNewPrp(), 1);
  // Less than a turn of the helix: a point near it has one foot.
  const test::CurvePtr helix = test::MakeHelixCurve(4, 8);
  const double points[][3] = {{1.0, 0.3, 0.2}, {0.3, 1.05, 0.35}, {-0.7, 0.6, 0.5}, {0.9, 0.0, -0.1}};
  for (const int32_t variant : {1, 0}) {
    const ScopedVariant scoped(variant);
    for (const auto& p : points) {
      const Nearest expect = BruteForce(helix.get(), p);
      for (const double t0 : {0.0, 0.3, 0.4, 0.77, 1.0}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant << ", point (" << p[0] << ", "
                                        << p[1] << ", " << p[2] << ") from " << t0);
        double foot[3], t = -1, d = -1;
        int32_t endflg = -1;
        ASSERT_EQ(nwCvPrp1(helix.get(), p, t0, foot, &t, &d, &endflg), 0);
        EXPECT_NEAR(t, expect.t, 2e-4);
        EXPECT_NEAR(d, expect.dist, 1e-8);
        EXPECT_NEAR(d, Dist(p, foot), 1e-12);
        EXPECT_EQ(endflg, t == 0.0 ? 1 : t == 1.0 ? 2 : 0);
      }
    }
  }
}

TEST(nwCvPrp1, EndsAndStartParameters) {
  test::ScopedTolerance tolerance;
  // Straight cubic from (0, 0, 0) to (4, 8, 12) over [0, 1], knots 0, .5, 1.
  const test::CurvePtr line = test::MakeCubic(5);
  double start[3], end[3];
  nwGtPtVc(test::kTol, 0, 0.0, line.get(), start, nullptr, nullptr);
  nwGtPtVc(test::kTol, 0, 1.0, line.get(), end, nullptr, nullptr);
  struct Case {
    const char* what;
    double p[3];
    double t0;
    double t;
    int32_t endflg;
  };
  const Case cases[] = {
      {"beyond the start, searched backward", {-1, -2, -3}, 0.8, 0.0, 1},
      {"beyond the end, from the start", {5, 10, 15}, 0.0, 1.0, 2},
      {"on the curve at the start parameter", {2, 4, 6}, 0.5, 0.5, 0},
      {"between h and t0", {2.15, 4.05, 6.15}, 0.52, -1.0, 0},
      {"t0 on the inner knot, point ahead", {3.1, 5.95, 9}, 0.5, -1.0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double foot[3], t = -1, d = -1;
    int32_t endflg = -1;
    ASSERT_EQ(nwCvPrp1(line.get(), k.p, k.t0, foot, &t, &d, &endflg), 0);
    const Nearest expect = BruteForce(line.get(), k.p);
    if (k.t >= 0.0) {
      EXPECT_EQ(t, k.t);  // exactly: the snap sets the range end
    } else {
      EXPECT_NEAR(t, expect.t, 2e-4);
    }
    // Never farther than the best sample, and no nearer than the sampling allows.
    EXPECT_LE(d, expect.dist + 1e-12);
    EXPECT_NEAR(d, expect.dist, 1e-6);
    EXPECT_EQ(endflg, k.endflg);
  }

  test::ScopedErrorRecord record;
  const double p[3] = {1, 1, 1};
  double t = -7;
  EXPECT_EQ(nwCvPrp1(line.get(), p, 1.0 + 1e-9, nullptr, &t, nullptr, nullptr), 2);
  EXPECT_EQ(t, -7);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwCvPrp1", 2, "nwGetIs"}));
  EXPECT_EQ(nwCvPrp1(nullptr, p, 0.0, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwCvPrp1", 1, "NULL_Input"}));
}

TEST(nwCvPrp1, FirstFootInTheDirectionPastACusp) {
  test::ScopedTolerance tolerance;
  // Out to x = 1 and back along the x axis; the tangent reverses at t = 0.5.
  const test::CurvePtr hairpin =
      test::MakeCurve(3, {0, 0, 0, 1, 2, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 1, 1, 1}, 3, 0);
  const double p[3] = {0.5, 0.2, 0.0};
  // x(t) = 4t(1 - t) = 0.5 on either leg.
  const double first = 0.5 - std::sqrt(0.125);
  const double second = 0.5 + std::sqrt(0.125);
  struct Case {
    double t0;
    double t;
  };
  for (const Case& k : {Case{0.0, first}, Case{0.3, first}, Case{0.6, second}, Case{1.0, second}}) {
    SCOPED_TRACE(k.t0);
    double t = -1, d = -1;
    ASSERT_EQ(nwCvPrp1(hairpin.get(), p, k.t0, nullptr, &t, &d, nullptr), 0);
    // A cosine below 1e-4 ends the search: about 1e-4 × 0.2 along the curve.
    EXPECT_NEAR(t, k.t, 1e-5);
    EXPECT_NEAR(d, 0.2, 1e-9);
  }
}

TEST(nwCvPrp1WithTol, StopsWithinTheDistanceTolerance) {
  test::ScopedTolerance tolerance;
  const test::CurvePtr helix = test::MakeHelixCurve(4, 8);
  const double p[3] = {0.3, 1.05, 0.35};
  const Nearest exact = BruteForce(helix.get(), p);
  const double dtol = exact.dist + 0.05;
  double t = -1, d = -1;
  ASSERT_EQ(nwCvPrp1WithTol(nullptr, dtol, helix.get(), p, 0.0, nullptr, &t, &d, nullptr), 0);
  EXPECT_LT(d, dtol);
  EXPECT_GE(d, exact.dist - 1e-9);
}

TEST(gn_cvprp1_2, CallerTolerancesDegenerateLineAndRestore) {
  test::ScopedTolerance tolerance;
  const NhThreadPrivate before = *nhGetThreadPrivateBlock();
  const auto same = [&before] {
    const NhThreadPrivate& now = *nhGetThreadPrivateBlock();
    return now.dCoincidentTol == before.dCoincidentTol && now.dUnderflowTol == before.dUnderflowTol &&
           now.dFitTol == before.dFitTol && now.dPoleTol == before.dPoleTol &&
           now.dParamTol == before.dParamTol;
  };
  const double tiny[2] = {1e-9, 1e-16};  // below 1e-6: worked with 1e-6
  const double p[3] = {1, 2, 3};

  // A straight two-point curve whose points coincide: its first point at t0.
  test::CurvePtr dot = test::MakeCurve(2, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1});
  double t = -1, foot[3], d = -1;
  EXPECT_EQ(gn_cvprp1_2(tiny, 1e-3, -1, dot.get(), p, 0.25, &t, foot, &d), 0);
  EXPECT_EQ(t, 0.25);
  EXPECT_EQ(std::vector<double>(foot, foot + 3), (std::vector<double>{1, 1, 1}));
  EXPECT_NEAR(d, std::sqrt(5.0), 1e-15);
  EXPECT_TRUE(same());

  test::CurvePtr line = test::MakeCubic(5);
  EXPECT_EQ(gn_cvprp1(tiny, 1e-3, line.get(), p, 0.0, &t, foot, &d), 0);
  EXPECT_NEAR(t, BruteForce(line.get(), p).t, 2e-4);
  EXPECT_NE(line->plcurv, nullptr);  // it got its polynomial form
  EXPECT_TRUE(same());

  test::ScopedErrorRecord record;
  EXPECT_EQ(gn_cvprp1_2(tiny, 1e-3, -1, nullptr, p, 0.0, &t, foot, &d), 1);
  const double bad[2] = {1e-3, 1e-3};  // underflow above coincident squared
  EXPECT_EQ(gn_cvprp1_2(bad, 1e-3, -1, line.get(), p, 0.0, &t, foot, &d), 2);
  EXPECT_TRUE(same());
}

TEST(ap_cvprp1, FootOnAPatchSide) {
  test::ScopedTolerance tolerance;
  test::SurfacePtr cyl = test::MakeQuarterCylinder(2.0, 3.0);
  struct Case {
    const char* what;
    int32_t edgflg;
    double p[3];
    double u, v;  // expected; -1: from the brute force along the side
  };
  const Case cases[] = {
      {"v = 0.2: the arc at height 0.6", 3, {3, 3, 0.6}, -1, 0.2},
      {"u = 0.1: a line along z", 1, {2.5, 0.3, 1.2}, 0.1, -1},
      {"u = 0.1 beyond the patch's v end", 1, {2.5, 0.3, 9.0}, 0.1, 0.9},
  };
  for (const Case& k : cases) {
    for (const bool attached : {true, false}) {
      SCOPED_TRACE(testing::Message() << k.what << (attached ? " (ap)" : " (apc)"));
      double foot[3], u = -1, v = -1, d = -1;
      const int rc =
          attached ? ap_cvprp1(k.p, cyl.get(), k.edgflg, 0.1, 0.8, 0.2, 0.9, 0.5, 0.5, foot, &u, &v, &d)
                   : apc_cvprp1(k.p, cyl.get(), k.edgflg, 0.1, 0.8, 0.2, 0.9, 0.5, 0.5, foot, &u, &v, &d);
      ASSERT_EQ(rc, 0);
      double q[3];
      ASSERT_EQ(nfGtPtVc(test::kTol, 0, u, v, cyl.get(), q, nullptr, nullptr), 0);
      EXPECT_NEAR(Dist(q, foot), 0.0, 1e-9);
      EXPECT_NEAR(d, Dist(k.p, foot), 1e-12);
      if (k.u >= 0) {
        EXPECT_NEAR(u, k.u, 1e-9);
      }
      if (k.v >= 0) {
        EXPECT_NEAR(v, k.v, 1e-9);
      }
      // No other point of the side is nearer.
      for (int i = 0; i <= 200; ++i) {
        const double s = (k.edgflg <= 2 ? 0.2 : 0.1) + (k.edgflg <= 2 ? 0.7 : 0.7) * i / 200.0;
        double r[3];
        nfGtPtVc(test::kTol, 0, k.edgflg <= 2 ? k.u : s, k.edgflg <= 2 ? s : k.v, cyl.get(), r,
                 nullptr, nullptr);
        EXPECT_GE(Dist(k.p, r), d - 1e-9);
      }
    }
  }
  EXPECT_NE(cyl->deBoorCox, nullptr);

  test::ScopedErrorRecord record;
  double foot[3], u, v, d;
  const double p[3] = {0, 0, 0};
  EXPECT_EQ(ap_cvprp1(p, cyl.get(), 5, 0, 1, 0, 1, 0, 0, foot, &u, &v, &d), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"ap_cvprp1", 1, "invalid edgflg"}));
}

TEST(ap_cvprp1, ASideShorterThanTheToleranceAnswersItsStart) {
  test::ScopedTolerance tolerance;
  test::SurfacePtr sphere = test::MakeSphereQuarter();
  // u = 0 is the south pole: every point of that side is (0, 0, -1).
  const double p[3] = {0.5, 0.5, 0.0};
  double foot[3], u = -1, v = -1, d = -1;
  ASSERT_EQ(apc_cvprp1(p, sphere.get(), 1, 0.0, 1.0, 0.25, 0.75, 0.0, 0.5, foot, &u, &v, &d), 0);
  EXPECT_NEAR(foot[2], -1.0, 1e-12);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.25);
  EXPECT_NEAR(d, std::sqrt(1.5), 1e-12);
}

TEST(apStEPST, StepOfTheCoincidentToleranceAlongASpan) {
  // The straight cubic runs at |(4, 8, 12)| per unit parameter, span [0, 0.5].
  const test::CurvePtr line = test::MakeCubic(5);
  double step = 0;
  ASSERT_EQ(apStEPST(test::kTol, 3, line.get(), &step), 0);
  EXPECT_NEAR(step, 0.5 * test::kTol[0] / (1.1 * 0.5 * std::sqrt(224.0)), 1e-18);
  // Three points that (nearly) coincide: no length to measure.
  const test::CurvePtr dot = test::MakeCurve(2, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1});
  ASSERT_EQ(apStEPST(test::kTol, 1, dot.get(), &step), 0);
  EXPECT_EQ(step, 1000.0);
  test::ScopedErrorRecord record;
  EXPECT_EQ(apStEPST(test::kTol, 5, line.get(), &step), 4);
}

TEST(apCalCos, CosineThroughTheAttachedWorkArea) {
  test::CurvePtr line = test::MakeCubic(5);  // along (1, 2, 3)
  const double u = 1.0 / std::sqrt(14.0);
  struct Case {
    const char* what;
    double p[3];
    double cosine;
  };
  const Case cases[] = {
      {"on the curve", {2, 4, 6}, 0.0},
      {"ahead along the tangent", {3, 6, 9}, 1.0},
      {"behind it", {1, 2, 3}, -1.0},
      {"across the tangent", {2 + 3 * u, 4, 6 - u}, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double q[3], c = -9;
    ASSERT_EQ(apCalCos(test::kTol, k.p, 4, 0.5, line.get(), q, &c), 0);
    EXPECT_NEAR(c, k.cosine, 1e-12);
    EXPECT_NEAR(q[0], 2.0, 1e-12);
  }
  EXPECT_NE(line->deBoorCox, nullptr);
}

TEST(ap_CheckOpnCls, ClosedWhenTheEndsMeetOrOverlapInTheRightThirds) {
  test::ScopedTolerance tolerance;
  const double w = std::sqrt(0.5);
  const std::vector<double> circleKnots{0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1};
  const std::vector<double> circle{1, 0, 0, 1,  1,  1,  0, w, 0, 1,  0, 1, -1, 1, 0, w, -1, 0,
                                   0, 1, -1, -1, 0, w, 0, -1, 0, 1, 1, -1, 0, w, 1,  0, 0, 1};
  // The same circle rising by 0.001 per quarter: the ends lie 0.004 apart.
  std::vector<double> spiral = circle;
  for (int i = 0; i < 9; ++i) spiral[i * 4 + 2] = 0.0005 * i;
  // Cubic through points 0.5 rad apart round the unit circle, 7 rad in all:
  // its ends overlap, about 0.05 apart where the interior runs inside the points.
  const auto curl = [] {
    std::vector<double> xyzw;
    for (int i = 0; i < 15; ++i) xyzw.insert(xyzw.end(), {std::cos(0.5 * i), std::sin(0.5 * i), 0, 1});
    return test::MakeCurve(4, xyzw, test::ClampedKnots(4, 15), 3, 0);
  };
  struct Case {
    const char* what;
    test::CurvePtr c;
    double dtol;
    int32_t closed;
  };
  Case cases[] = {
      {"full circle", test::MakeCurve(3, circle, circleKnots), 1e-3, 1},
      {"rising circle, gap within dtol", test::MakeCurve(3, spiral, circleKnots), 1e-2, 1},
      {"rising circle, ends overlapping in the right thirds", test::MakeCurve(3, spiral, circleKnots), 1e-3, 0},
      {"half circle", test::MakeCurve(3, std::vector<double>(circle.begin(), circle.begin() + 20),
                                      {0, 0, 0, .5, .5, 1, 1, 1}), 1e-3, 0},
      {"overlapping ends, each projecting into the other's third", curl(), 0.06, 1},
      {"the same with dtol below the overlap's distance", curl(), 0.01, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.c, nullptr);
    int32_t closed = -1;
    EXPECT_EQ(ap_CheckOpnCls(test::kTol, k.dtol, k.c.get(), &closed), 0);
    EXPECT_EQ(closed, k.closed);
  }
  test::ScopedErrorRecord record;
  EXPECT_EQ(ap_CheckOpnCls(test::kTol, 1e-3, nullptr, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"ap_CheckOpnCls", 1, "nwGetNbcKnots"}));
}

}  // namespace nw_LocalProjection_test
