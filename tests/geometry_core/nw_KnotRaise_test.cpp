#include "geometry_core/nw_KnotRaise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_KnotRaise_test {

constexpr int kSamples = 200;

/// Largest distance between the two curves over [0, 1].
double CurveDeviation(const NW_CURVE* a, const NW_CURVE* b) {
  double worst = 0.0;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = double(i) / kSamples;
    double p[3], q[3];
    EXPECT_EQ(nwGtPtVc(test::kTol, 0, t, a, p, nullptr, nullptr), 0);
    EXPECT_EQ(nwGtPtVc(test::kTol, 0, t, b, q, nullptr, nullptr), 0);
    worst = std::max(worst, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
  }
  return worst;
}

/// Largest distance between the two surfaces over [0, 1]².
double SurfaceDeviation(const NF_SURFACE* a, const NF_SURFACE* b) {
  constexpr int kGrid = 24;
  double worst = 0.0;
  for (int i = 0; i <= kGrid; ++i) {
    for (int j = 0; j <= kGrid; ++j) {
      const double u = double(i) / kGrid;
      const double v = double(j) / kGrid;
      double p[3], q[3];
      EXPECT_EQ(nfGtPtVc(test::kTol, 0, u, v, a, p, nullptr, nullptr), 0);
      EXPECT_EQ(nfGtPtVc(test::kTol, 0, u, v, b, q, nullptr, nullptr), 0);
      worst = std::max(worst, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
    }
  }
  return worst;
}

/// A rational cubic on seven helix points with varying weights.
test::CurvePtr RationalCubic() {
  std::vector<double> xyzw;
  for (int i = 0; i < 7; ++i) {
    const double s = 0.5 * i;
    xyzw.insert(xyzw.end(), {std::cos(s), std::sin(s), 0.2 * s, 1.0 + 0.3 * (i % 3)});
  }
  return test::MakeCurve(4, xyzw, test::ClampedKnots(4, 7));
}

TEST(nwMdfKnt, RaisesEveryInteriorKnotWithoutChangingTheCurve) {
  const test::CurvePtr original = RationalCubic();
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwCpyNbs(original.get(), &raw), 0);
  test::CurvePtr work(raw);
  NW_CURVE* before = work.get();
  int32_t changed = -1;
  NW_CURVE* pp = work.release();
  ASSERT_EQ(nwMdfKnt(test::kTol, &changed, &pp), 0);
  work.reset(pp);
  EXPECT_EQ(changed, 1);
  EXPECT_NE(work.get(), before);
  EXPECT_EQ(work->ncpnt, 7 + 3 * 2);
  for (double t : {0.25, 0.5, 0.75}) {
    int32_t mult = 0;
    EXPECT_EQ(nwSchMnt(test::kTol, t, work.get(), &mult), 0);
    EXPECT_EQ(mult, 3) << t;
  }
  EXPECT_LT(CurveDeviation(original.get(), work.get()), 1e-12);

  // A curve in Bezier form already is left as it is.
  pp = work.release();
  ASSERT_EQ(nwMdfKnt(test::kTol, &changed, &pp), 0);
  work.reset(pp);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(work->ncpnt, 13);
}

TEST(nwMdfKnt, NullInput) {
  test::ScopedErrorRecord record;
  int32_t changed = -1;
  NW_CURVE* none = nullptr;
  EXPECT_EQ(nwMdfKnt(test::kTol, &changed, &none), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwMdfKnt", 1, "NULL input"}));
}

/// Order uord in u with the given u knots, order 2 with two points in v; the
/// rows follow the helix so that rows at a repeated knot may coincide.
test::SurfacePtr SurfaceWithUKnots(int32_t uord, const std::vector<double>& uknot,
                                   const std::vector<int>& rowOf) {
  const int32_t ucpnt = static_cast<int32_t>(rowOf.size());
  return test::MakeSurface(uord, 2, ucpnt, 2,
                           [&](int i, int j) {
                             const int row = rowOf[static_cast<std::size_t>(i)];
                             const double s = 0.6 * row;
                             return std::vector<double>{std::cos(s), std::sin(s) + j, 0.3 * s * j,
                                                        1.0 + 0.2 * (row % 2)};
                           },
                           uknot, {0, 0, 1, 1});
}

TEST(st_ValidateKnot, DropsTheRowThatEndsTheLeftPieceAtAKnotOfFullMultiplicity) {
  // Quadratic in u with 0.5 three times: rows 2 and 3 meet at the joint.
  const test::SurfacePtr s =
      SurfaceWithUKnots(3, {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1}, {0, 1, 2, 2, 3, 4});
  ASSERT_NE(s, nullptr);
  s->type = 0;
  s->uclsflg = 0;
  s->vratflg = 1;
  int32_t changed = -1;
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(st_ValidateKnot(test::kTol, s.get(), &changed, &raw), 0);
  const test::SurfacePtr result(raw);
  EXPECT_EQ(changed, 1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->ucpnt, 5);
  EXPECT_EQ(std::vector<double>(result->uknot, result->uknot + 8),
            (std::vector<double>{0, 0, 0, 0.5, 0.5, 1, 1, 1}));
  EXPECT_EQ(result->type, 0);
  EXPECT_EQ(result->uclsflg, 0);
  EXPECT_EQ(result->vratflg, 1);
  EXPECT_LT(SurfaceDeviation(s.get(), result.get()), 1e-12);
}

TEST(st_ValidateKnot, MultiplicityAboveTheOrderLosesOneCopyMoreAndNothingElseChanges) {
  const test::SurfacePtr s = SurfaceWithUKnots(2, {0, 0, 0.5, 0.5, 0.5, 1, 1}, {0, 1, 2, 3, 4});
  int32_t changed = -1;
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(st_ValidateKnot(test::kTol, s.get(), &changed, &raw), 0);
  const test::SurfacePtr result(raw);
  EXPECT_EQ(changed, 1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->ucpnt, 3);
  EXPECT_EQ(std::vector<double>(result->uknot, result->uknot + 5),
            (std::vector<double>{0, 0, 0.5, 1, 1}));

  NF_SURFACE* untouched = nullptr;
  ASSERT_EQ(st_ValidateKnot(test::kTol, result.get(), &changed, &untouched), 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(untouched, nullptr);

  test::ScopedErrorRecord record;
  EXPECT_EQ(st_ValidateKnot(test::kTol, nullptr, &changed, &untouched), 11);
  EXPECT_EQ(test::DrainEntries().back(), (test::ErEntryCopy{"st_ValidateKnot", 11, "nfGetInt"}));
}

}  // namespace nw_KnotRaise_test
