// Boxes of surfaces: the whole control net with a margin, the per-patch cache
// read by span, one patch, and parameter rectangles whose bounds sit on or
// just past a knot or collapse to an iso curve.
#include "geometry_core/nf_PatchBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nf_PatchBox_test {

/// Bicubic, 7 × 4 points (i, j, 0): four patches in u (spans 3 to 6), one in v.
test::SurfacePtr Grid() {
  return test::MakeSurface(
      4, 4, 7, 4, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.0, 1.0}; },
      test::ClampedKnots(4, 7), test::ClampedKnots(4, 4));
}

struct SurfaceBox : ::testing::Test {
  test::ScopedErrorRecord record;
  double lo[3] = {}, hi[3] = {};
};

TEST_F(SurfaceBox, ControlNetBoxWithMargin) {
  const test::SurfacePtr s = Grid();
  double box[6];
  ASSERT_EQ(nfGet3DBoxFromCpt(1e-12, 0.0, s.get(), box), 0);
  const double exact[6] = {0, 0, 0, 6, 3, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(box[i], exact[i]);
  ASSERT_EQ(nfGet3DBoxFromCpt(1e-12, 0.5, s.get(), box), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(box[i], exact[i] + (i < 3 ? -0.5 : 0.5));
  s->cpnt[4 * 5 + 3] = 0.0;
  EXPECT_EQ(nfGet3DBoxFromCpt(1e-12, 0.0, s.get(), box), 3);
  EXPECT_EQ(test::PopAllMessages(), (std::vector<std::string>{"nfBoxNbf2_2|1|weight is zero",
                                                              "nfGet3DBoxFromCpt|3|nfBoxNbf2_2"}));
}

TEST_F(SurfaceBox, CachedPatchBoxesAreReadBySpan) {
  const test::SurfacePtr s = Grid();
  EXPECT_EQ(nfSfGetMMB(s.get(), 3, 3, lo, hi), 4);
  ASSERT_EQ(nfPrepareNbfMmb(test::kTol, s.get()), 0);
  for (int32_t span = 3; span <= 6; ++span) {
    SCOPED_TRACE(span);
    ASSERT_EQ(nfSfGetMMB(s.get(), span, 3, lo, hi), 0);
    double plo[3], phi[3];
    ASSERT_EQ(nfBx1Seg(test::kTol, span, 3, s.get(), plo, phi), 0);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(lo[c], plo[c]);
      EXPECT_EQ(hi[c], phi[c]);
    }
    EXPECT_EQ(lo[0], span - 3.0);
  }
  EXPECT_EQ(nfSfGetMMB(s.get(), 2, 3, lo, hi), 5);
  EXPECT_EQ(nfSfGetMMB(s.get(), 7, 3, lo, hi), 5);
  EXPECT_EQ(nfSfGetMMB(s.get(), 3, 4, lo, hi), 6);
  EXPECT_EQ(test::PopAllMessages(),
            (std::vector<std::string>{"nfSfGetMMB|4|no minmax box data",
                                      "nfSfGetMMB|5|illlegal segment number",
                                      "nfSfGetMMB|5|illlegal segment number",
                                      "nfSfGetMMB|6|illlegal segment number"}));
}

TEST_F(SurfaceBox, OnePatchStopsAtAZeroWeightAndRefusesForeignSpans) {
  const test::SurfacePtr s = Grid();
  s->uratflg = 1;
  s->cpnt[3] = 0.0;
  EXPECT_EQ(nfBx1Seg(test::kTol, 3, 3, s.get(), lo, hi), 1);
  EXPECT_EQ(nfBx1Seg(test::kTol, 7, 3, s.get(), lo, hi), 2);
  EXPECT_EQ(nfBx1Seg(test::kTol, 3, 2, s.get(), lo, hi), 2);
  EXPECT_EQ(test::PopAllMessages(),
            (std::vector<std::string>{"nfBx1Seg|1|weight of control point was zero",
                                      "nfBx1Seg|2|illegal inputs", "nfBx1Seg|2|illegal inputs"}));
}

TEST_F(SurfaceBox, RectangleBoundOnAKnotLeavesOutTheNextPatch) {
  const test::SurfacePtr s = Grid();
  ASSERT_EQ(nfBoxSeg2(test::kTol, s.get(), 0.0, 0.25, 0.0, 1.0, lo, hi), 0);
  EXPECT_EQ(hi[0], 3.0);  // u indices 0 to 3 only
  ASSERT_EQ(nfBoxSeg2(test::kTol, s.get(), 0.0, 0.251, 0.0, 1.0, lo, hi), 0);
  EXPECT_EQ(hi[0], 4.0);
  ASSERT_EQ(nfBoxSeg2(test::kTol, s.get(), 0.1, 0.9, 0.5, 0.5, lo, hi), 0);
  EXPECT_NEAR(lo[1], 1.5, 1e-12);  // the u-direction iso curve at v = 0.5
  EXPECT_NEAR(hi[1], 1.5, 1e-12);
  EXPECT_GT(lo[0], 0.0);
  EXPECT_LT(hi[0], 6.0);
  EXPECT_EQ(nfBoxSeg2(test::kTol, s.get(), 0.0, 2.0, 0.0, 1.0, lo, hi), 1);
  EXPECT_EQ(test::PopAllMessages().back(), "nfBoxSeg2|1|err in st_GetNbfPatchId()");
}

TEST_F(SurfaceBox, RefinedRectangleBoxIsTighterAndStillHoldsTheSurface) {
  const test::SurfacePtr s = Grid();
  double loose[2][3];
  ASSERT_EQ(nfBoxSeg2(test::kTol, s.get(), 0.05, 0.2, 0.3, 0.6, loose[0], loose[1]), 0);
  ASSERT_EQ(nfBoxSeg(test::kTol, s.get(), 0.05, 0.2, 0.3, 0.6, lo, hi), 0);
  EXPECT_GT(lo[0], loose[0][0] + 0.1);
  EXPECT_LT(hi[0], loose[1][0] - 0.1);
  EXPECT_GT(lo[1], loose[0][1] + 0.1);
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 8; ++j) {
      double p[3];
      ASSERT_EQ(nfGtPtVc(test::kTol, 0, 0.05 + 0.15 * i / 8, 0.3 + 0.3 * j / 8, s.get(), p, nullptr,
                         nullptr), 0);
      for (int c = 0; c < 3; ++c) {
        EXPECT_GE(p[c], lo[c] - 1e-12);
        EXPECT_LE(p[c], hi[c] + 1e-12);
      }
    }
  }
  EXPECT_EQ(nfBoxSeg(test::kTol, nullptr, 0, 1, 0, 1, lo, hi), 1);
}

}  // namespace nf_PatchBox_test
