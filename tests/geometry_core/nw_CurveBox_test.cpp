// Boxes of curve pieces: a point-sized range, a piece inside one span, a piece
// ending exactly on a knot, a range covering no span, and the control-point box
// with a margin.
#include "geometry_core/nw_CurveBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_CurveBox_test {

/// Order mord, 7 points zigzagging in y and climbing in z, clamped on [0, 1].
test::CurvePtr Zigzag(int32_t mord) {
  std::vector<double> xyzw;
  for (int i = 0; i < 7; ++i) xyzw.insert(xyzw.end(), {1.0 * i, (i % 2) * 2.0, 0.1 * i * i, 1.0});
  return test::MakeCurve(mord, xyzw, test::ClampedKnots(mord, 7), 3, 0);
}

struct CurveBox : ::testing::Test {
  test::ScopedErrorRecord record;
  double lo[3] = {}, hi[3] = {};

  void ExpectHoldsCurve(const NW_CURVE* c, double t0, double t1) {
    for (int i = 0; i <= 32; ++i) {
      double p[3];
      ASSERT_EQ(nwGtPtVc(test::kTol, 0, t0 + (t1 - t0) * i / 32, c, p, nullptr, nullptr), 0);
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(p[k], lo[k] - 1e-12);
        EXPECT_LE(p[k], hi[k] + 1e-12);
      }
    }
  }
};

TEST_F(CurveBox, PieceBoxesHoldTheCurveAndStopAtKnots) {
  for (const int32_t mord : {3, 4, 5}) {
    SCOPED_TRACE(mord);
    const test::CurvePtr c = Zigzag(mord);
    ASSERT_EQ(nwBoxSeg2(test::kTol, c.get(), 0.1, 0.85, lo, hi), 0);
    ExpectHoldsCurve(c.get(), 0.1, 0.85);
    EXPECT_LT(hi[0], 6.0);  // tighter than the control points
  }
  // Order 4, knots 0 0 0 0 .25 .5 .75 1 1 1 1: [0.3, 0.5] lies in span 4 and
  // ends on the knot that starts span 5, which adds nothing.
  const test::CurvePtr c = Zigzag(4);
  double spanLo[3], spanHi[3];
  ASSERT_EQ(nwBoxSeg(test::kTol, 4, 0.3, 0.5, c.get(), spanLo, spanHi), 0);
  ASSERT_EQ(nwBoxSeg2(test::kTol, c.get(), 0.3, 0.5, lo, hi), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(lo[k], spanLo[k]);
    EXPECT_EQ(hi[k], spanHi[k]);
  }
  ExpectHoldsCurve(c.get(), 0.3, 0.5);
}

TEST_F(CurveBox, DegenerateRangesAndFailures) {
  const test::CurvePtr c = Zigzag(4);
  ASSERT_EQ(nwBoxSeg2(test::kTol, c.get(), 0.4, 0.4 + 1e-13, lo, hi), 0);
  double p[3];
  ASSERT_EQ(nwGtPtVc(test::kTol, 0, 0.4, c.get(), p, nullptr, nullptr), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(lo[k], p[k]);
    EXPECT_EQ(hi[k], p[k]);
  }
  EXPECT_EQ(nwBoxSeg2(test::kTol, c.get(), 0.6, 0.3, lo, hi), 99);
  EXPECT_EQ(nwBoxSeg2(test::kTol, c.get(), 0.3, 1.5, lo, hi), 3);
  EXPECT_EQ(test::PopAllMessages().front(), "nwBoxSeg2|99|not calculated");
}

TEST_F(CurveBox, ControlPointBoxWithMargin) {
  const test::CurvePtr c = test::MakeCurve(3, {0, 0, 0, 1, 2, 1, 0, 2, 4, 0, 1, 1}, {0, 0, 0, 1, 1, 1});
  double box[6];
  ASSERT_EQ(nwGet3DBoxFromCpt(1e-12, 0.0, c.get(), box), 0);
  const double exact[6] = {0, 0, 0, 4, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(box[i], exact[i]);
  ASSERT_EQ(nwGet3DBoxFromCpt(1e-12, 0.25, c.get(), box), 0);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(box[i], exact[i] + (i < 3 ? -0.25 : 0.25));
  c->cpnt[4 + 3] = 0.0;  // the middle weight
  EXPECT_EQ(nwGet3DBoxFromCpt(1e-12, 0.0, c.get(), box), 3);
  EXPECT_EQ(test::PopAllMessages(), (std::vector<std::string>{"nwBoxNbs2_2|1|zero weight",
                                                              "nwGet3DBoxFromCpt|3|nwBoxNbs2_2"}));
}

}  // namespace nw_CurveBox_test
