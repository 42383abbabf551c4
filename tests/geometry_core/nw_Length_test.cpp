#include "geometry_core/nw_Length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotInsert.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_Length_test {

using test::CurvePtr;
using test::ErEntryCopy;
using test::kTol;

/// y = x² for x in [0, 1] as one quadratic Bezier segment (x = t).
CurvePtr MakeParabola() { return test::MakeCurve(3, {0, 0, 0, 1, 0.5, 0, 0, 1, 1, 1, 0, 1}, {0, 0, 0, 1, 1, 1}, 3, 0); }

/// Arc length of y = x² from 0 to x.
double ParabolaLength(double x) {
  return 0.5 * x * std::sqrt(1.0 + 4.0 * x * x) + 0.25 * std::asinh(2.0 * x);
}

double Angle(const NW_CURVE* c, double t) {
  double p[3];
  EXPECT_EQ(nwGtPtVc(kTol, 0, t, c, p, nullptr, nullptr), 0);
  return std::atan2(p[1], p[0]);
}

struct nw_LengthTest : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

TEST_F(nw_LengthTest, ClosedForms) {
  constexpr double r = 2.5;
  const CurvePtr arc = test::MakeQuarterCircle(r);
  const CurvePtr parabola = MakeParabola();
  // The parabola with two more spans: the span loop must not change the sum.
  const double params[] = {0.3, 0.7};
  const int32_t counts[] = {1, 2};
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwInsNts3(kTol, 2, params, counts, parabola.get(), &raw), 0);
  const CurvePtr refined(raw);
  // A straight cubic with unevenly spaced control points: speed varies, length does not.
  const CurvePtr line = test::MakeCurve(4, {1, 1, 1, 1, 1.5, 2, 3, 1, 3, 5, 9, 1, 4, 7, 13, 1},
                                        {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  const double lineLength = std::sqrt(9.0 + 36.0 + 144.0);
  // Simpson's rule with 4·mord intervals per span: about 1e-8 relative on
  // polynomial speeds, 1e-7 on the rational arc.
  const double arcTol = 2e-7 * r;

  struct Case {
    const char* what;
    const NW_CURVE* curve;
    double t0, t1;
    double expected;
    double tol;
  };
  const Case cases[] = {
      {"straight cubic", line.get(), 0.0, 1.0, lineLength, 1e-9},
      {"quarter circle", arc.get(), 0.0, 1.0, 0.5 * std::numbers::pi * r, arcTol},
      {"piece of the circle", arc.get(), 0.2, 0.9, r * (Angle(arc.get(), 0.9) - Angle(arc.get(), 0.2)), arcTol},
      {"parabola", parabola.get(), 0.0, 1.0, ParabolaLength(1.0), 2e-8},
      {"parabola piece", parabola.get(), 0.25, 0.8, ParabolaLength(0.8) - ParabolaLength(0.25), 2e-8},
      {"parabola over several spans", refined.get(), 0.1, 0.95, ParabolaLength(0.95) - ParabolaLength(0.1), 2e-8},
      {"empty piece", arc.get(), 0.4, 0.4 + kTol[1] / 2, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double len = -1.0;
    ASSERT_EQ(nwLenNbs(kTol, k.t0, k.t1, k.curve, &len), 0);
    EXPECT_NEAR(len, k.expected, k.tol);
  }
}

TEST_F(nw_LengthTest, PolylineLosesUnderflowAtInteriorKnots) {
  const CurvePtr poly = test::MakeCurve(2, {0, 0, 0, 1, 1, 0, 0, 1, 1, 2, 0, 1}, {0, 0, 0.5, 1, 1}, 3, 0);
  double len = 0.0;
  ASSERT_EQ(nwLenNbs(kTol, 0.0, 1.0, poly.get(), &len), 0);
  // Each span ends eps early: 1 × 2·eps and 2 × 2·eps of speed.
  EXPECT_NEAR(len, 3.0 - 6.0 * kTol[1], 1e-15);
  EXPECT_LT(len, 3.0);
}

TEST_F(nw_LengthTest, CollapsedStartFallsBackToChords) {
  // P'(0) = 0: the speed ratio of the first Simpson interval is far above 10000.
  const CurvePtr cusp = test::MakeCurve(4, {0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1},
                                        {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
  double len = 0.0;
  double chords = 0.0;
  ASSERT_EQ(nwLenNbs(kTol, 0.0, 1.0, cusp.get(), &len), 0);
  ASSERT_EQ(nwLenNbs2(kTol, 0.0, 1.0, cusp.get(), &chords), 0);
  EXPECT_DOUBLE_EQ(len, chords);
}

TEST_F(nw_LengthTest, ParameterAtLength) {
  const CurvePtr parabola = MakeParabola();
  for (double x : {0.05, 0.37, 0.5, 0.81}) {
    SCOPED_TRACE(x);
    double t = -1.0;
    ASSERT_EQ(nwPosLen(kTol, 0.0, ParabolaLength(x), parabola.get(), &t), 0);
    EXPECT_NEAR(t, x, 1e-6);
    // From an inner start the target is the length difference.
    ASSERT_EQ(nwPosLen(kTol, 0.02, ParabolaLength(x) - ParabolaLength(0.02), parabola.get(), &t), 0);
    EXPECT_NEAR(t, x, 1e-6);
  }
  double total = 0.0;
  ASSERT_EQ(nwLenNbs(kTol, 0.0, 1.0, parabola.get(), &total), 0);
  double t = -1.0;
  ASSERT_EQ(nwPosLen(kTol, 0.0, total, parabola.get(), &t), 0);
  EXPECT_EQ(t, 1.0 - kTol[1]);
  ASSERT_EQ(nwPosLen(kTol, 0.3, 0.0, parabola.get(), &t), 0);
  EXPECT_EQ(t, 0.3);

  EXPECT_EQ(nwPosLen(kTol, 0.0, total + 2.0 * kTol[0], parabola.get(), &t), 4);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwPosLen", 4, "illegal inputs ( dlen )"}));
  EXPECT_EQ(nwPosLen(kTol, 0.0, -0.5, parabola.get(), &t), 1);
  EXPECT_EQ(nwPosLen(kTol, 2.0, 0.5, parabola.get(), &t), 2);
}

TEST_F(nw_LengthTest, ShortCurveIntegratesOnlyWhenItMightBeShort) {
  const CurvePtr parabola = MakeParabola();
  const double full = ParabolaLength(1.0);
  struct Case {
    const char* what;
    double threshold;
    int32_t whole;
    double t0, t1;
    int32_t exactFlag;
    int32_t isShort, exact;
  };
  const Case cases[] = {
      {"far longer than the threshold: chords only", 0.5, 1, 0, 0, 0, 0, 0},
      {"longer, but the chords fall short of the threshold", full - 1e-4, 1, 0, 0, 0, 0, 1},
      {"shorter", full + 1e-4, 1, 0, 0, 0, 1, 1},
      {"a short piece", 0.2, 0, 0.4, 0.5, 0, 1, 1},
      {"exact asked", 0.5, 1, 0, 0, 1, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t isShort = -1;
    int32_t exact = -1;
    double len = -1.0;
    ASSERT_EQ(nwIsShortCurve2(kTol, k.threshold, parabola.get(), k.whole, k.t0, k.t1, k.exactFlag,
                              &isShort, &len, &exact),
              0);
    EXPECT_EQ(isShort, k.isShort);
    EXPECT_EQ(exact, k.exact);
    if (k.exact == 1 && k.whole == 1) {
      EXPECT_NEAR(len, full, 2e-8);
    }
  }
  int32_t isShort = 0;
  EXPECT_EQ(nwIsShortCurve(kTol, 1.0, parabola.get(), 1, 0, 0, &isShort, nullptr, nullptr), 0);
  EXPECT_EQ(nwIsShortCurve(kTol, 1.0, parabola.get(), 1, 0, 0, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwIsShortCurve2", 1, "NULL pointer"}));
  EXPECT_EQ(nwIsShortCurve(kTol, 1.0, parabola.get(), 0, 0, 3.0, &isShort, nullptr, nullptr), 12);
}

TEST_F(nw_LengthTest, Statuses) {
  const CurvePtr parabola = MakeParabola();
  double len = -1.0;
  EXPECT_EQ(nwLenNbs(kTol, 0.0, 2.0, parabola.get(), &len), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwLenNbs", 2, "err in nwGetIs()"}));
  EXPECT_EQ(len, 0.0);
  EXPECT_EQ(nwLenNbs(kTol, -1.0, 0.5, parabola.get(), &len), 1);
  EXPECT_EQ(nwLenNbs(kTol, 0.0, 0.5, nullptr, &len), 1);
  EXPECT_EQ(nwLenNbs(kTol, 0.0, 0.5, parabola.get(), nullptr), 4);
  EXPECT_EQ(nwLenSeg(kTol, 7, 0.0, 0.5, parabola.get(), &len), 4);
}

}  // namespace nw_Length_test
