#include "geometry_core/nw_KnotStandard.h"

#include <gtest/gtest.h>

#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_KnotStandard_test {

using test::CurvePtr;

/// A planar curve of order mord on the given knots, points (i, i², 0).
CurvePtr OnKnots(int32_t mord, const std::vector<double>& knot) {
  std::vector<double> xyzw;
  for (std::size_t i = 0; i + mord < knot.size(); ++i) {
    xyzw.insert(xyzw.end(), {double(i), double(i * i), 0, 1});
  }
  return test::MakeCurve(mord, xyzw, knot, 3, 0);
}

TEST(nwStdKnt, MapsTheRangeOntoZeroOne) {
  struct Case {
    const char* what;
    int32_t mord;
    std::vector<double> knot;
    std::vector<double> expect;
  };
  const Case cases[] = {
      {"clamped", 3, {2, 2, 2, 3, 4, 4, 4}, {0, 0, 0, 0.5, 1, 1, 1}},
      {"unclamped keeps its spacing", 4, {0, 1, 2, 3, 4, 5, 6, 7}, {-3, -2, -1, 0, 1, 2, 3, 4}},
      {"end knot within u snaps", 3, {1 - 1e-13, 1, 1, 1.5, 3, 3, 3}, {0, 0, 0, 0.25, 1, 1, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const CurvePtr c = OnKnots(k.mord, k.knot);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(nwStdKnt(test::kTol, c.get()), 0);
    EXPECT_EQ(std::vector<double>(c->knot, c->knot + k.knot.size()), k.expect);
  }
}

TEST(nwStdKnt, DescentLiftedAndShortRangeRefused) {
  // A small descent cannot come from nwStNURB2, so it is written into the record.
  const CurvePtr c = OnKnots(3, {0, 0, 0, 0.5, 0.6, 1, 1, 1});
  c->knot[4] = 0.4999;
  ASSERT_EQ(nwStdKnt(test::kTol, c.get()), 0);
  EXPECT_EQ(c->knot[4], 0.5);

  test::ScopedErrorRecord record;
  const CurvePtr tiny = OnKnots(2, {0, 0, 1e-13, 1e-13});
  EXPECT_EQ(nwStdKnt(test::kTol, tiny.get()), 21);
  EXPECT_EQ(tiny->knot[2], 1e-13);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwStdKnt", 21, "can't derivative"}));
}

}  // namespace nw_KnotStandard_test

namespace nw_KnotStandard_test {

TEST(nwMltTermKnt, UnclampedCurveBecomesItsClampedPiece) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  // A rational planar cubic on the uniform knots 0..7: its range is [3, 4].
  std::vector<double> xyzw;
  for (int i = 0; i < 4; ++i) xyzw.insert(xyzw.end(), {double(i), double(i * i % 3), 0, 1.0 + 0.5 * i});
  CurvePtr in = test::MakeCurve(4, xyzw, {0, 1, 2, 3, 4, 5, 6, 7}, 2, 1);
  ASSERT_NE(in, nullptr);
  in->type = 0;
  in->clsflg = 0;
  int32_t changed = -1;
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwMltTermKnt(in.get(), &changed, &raw), 0);
  CurvePtr out(raw);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(out->ncpnt, 4);
  const std::vector<double> bezier = {0, 0, 0, 0, 1, 1, 1, 1};
  EXPECT_EQ(std::vector<double>(out->knot, out->knot + 8), bezier);
  EXPECT_EQ(out->dim, in->dim);
  EXPECT_EQ(out->ratflg, in->ratflg);
  EXPECT_EQ(out->type, 0);
  EXPECT_EQ(out->clsflg, 0);
  for (int k = 0; k <= 8; ++k) {
    double a[3], b[3];
    ASSERT_EQ(nwGtPtVc(test::kTol, 0, 3.0 + k / 8.0, in.get(), a, nullptr, nullptr), 0);
    ASSERT_EQ(nwGtPtVc(test::kTol, 0, k / 8.0, out.get(), b, nullptr, nullptr), 0);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 1e-12);
  }
}

TEST(nwMltTermKnt, ClampedCurveIsTidiedInPlace) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  const double p = nhGetParamTol();
  CurvePtr in = OnKnots(3, {-0.2 * p, 0, 0, 0.5, 1, 1, 1 + 0.2 * p});
  int32_t changed = -1;
  NW_CURVE* out = nullptr;
  ASSERT_EQ(nwMltTermKnt(in.get(), &changed, &out), 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(in->knot[0], 0.0);
  EXPECT_EQ(in->knot[6], 1.0);
  EXPECT_EQ(nwMltTermKnt(in.get(), nullptr, &out), 1);
}

}  // namespace nw_KnotStandard_test
