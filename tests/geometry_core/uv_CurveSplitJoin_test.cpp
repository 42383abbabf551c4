#include "geometry_core/uv_CurveSplitJoin.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "UvFixtures.h"
#include "geometry_core/nw_ControlPoint.h"
#include "support/ErTestSupport.h"

namespace uv_CurveSplitJoin_test {

/// A planar line from (u0, v0) to (u1, v1) over [0, 1].
test::CurvePtr UvLine(double u0, double v0, double u1, double v1) {
  return test::MakeCurve(2, {u0, v0, 0, 1, u1, v1, 0, 1}, {0, 0, 1, 1}, 2, 0);
}

std::vector<double> Knots(const NW_CURVE* c) { return {c->knot, c->knot + c->mord + c->ncpnt}; }

TEST(uvBkKnot, DistinctValuesOfTheWholeVector) {
  test::ScopedTolerance tol;
  const auto c = test::MakeCurve(4, {0, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0, 1, 3, 1, 0, 1, 4, 0, 0, 1, 5, 1, 0, 1},
                                 {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1}, 3, 0);
  int32_t count = 0;
  double* values = nullptr;
  ASSERT_EQ(uvBkKnot(c.get(), &count, &values), 0);
  EXPECT_EQ(std::vector<double>(values, values + count), (std::vector<double>{0, 0.5, 1}));
  std::free(values);
}

TEST(uvPrtCv1, PartsAndRefusals) {
  test::ScopedTolerance tol;
  const auto helix = test::MakeHelixCurve(4, 7);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvPrtCv1(helix.get(), 0.0, 1.0, &raw), 0);
  test::CurvePtr whole(raw);
  EXPECT_EQ(Knots(whole.get()), Knots(helix.get())) << "the whole range is a copy";
  raw = nullptr;
  ASSERT_EQ(uvPrtCv1(helix.get(), 0.2, 0.7, &raw), 0);
  test::CurvePtr part(raw);
  EXPECT_EQ(part->knot[0], 0.2);
  EXPECT_EQ(part->knot[part->mord + part->ncpnt - 1], 0.7);
  EXPECT_LT(test::CurveDeviation(part.get(), helix.get(), 0.2, 0.7), 1e-12);
  struct Case {
    const char* what;
    double a, b;
    int status;
  } cases[] = {{"a above b", 0.7, 0.2, 2}, {"NaN", std::nan(""), 0.2, 2}, {"too narrow", 0.5, 0.5 + 1e-14, 3},
               {"outside", -0.5, 0.5, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedErrorRecord record;
    NW_CURVE* out = nullptr;
    EXPECT_EQ(uvPrtCv1(helix.get(), k.a, k.b, &out), k.status);
    EXPECT_EQ(out, nullptr);
  }
}

TEST(uvConcat, JoinsInOrderAndCopiesASingleCurve) {
  test::ScopedTolerance tol;
  const auto a = UvLine(0, 0, 0.5, 0.5);
  const auto b = UvLine(0.5, 0.5, 1, 0.5);
  const NW_CURVE* both[2] = {a.get(), b.get()};
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvConcat(2, both, &raw), 0);
  test::CurvePtr joined(raw);
  EXPECT_EQ(Knots(joined.get()), (std::vector<double>{0, 0, 1, 2, 2}));
  raw = nullptr;
  ASSERT_EQ(uvConcat(1, both, &raw), 0);
  test::CurvePtr copy(raw);
  EXPECT_NE(copy.get(), a.get());
  EXPECT_EQ(Knots(copy.get()), Knots(a.get()));
  test::ScopedErrorRecord record;
  const NW_CURVE* gap[2] = {a.get(), nullptr};
  raw = nullptr;
  EXPECT_EQ(uvConcat(2, gap, &raw), 5);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(uvConcat(0, both, &raw), 1);
}

TEST(uvIsLinearUVCrv, StraightPiecesBecomeTwoPointLines) {
  test::ScopedTolerance tol;
  auto plane = test::MakeWavyBicubic();
  const double tols[3] = {1e-6, 1e-12, 1e-3};
  struct Case {
    const char* what;
    std::vector<double> xyzw;
    int32_t linear;
  } cases[] = {
      {"on the chord", {0.1, 0.1, 0, 1, 0.2, 0.2, 0, 1, 0.3, 0.3, 0, 1}, 1},
      {"bent", {0.1, 0.1, 0, 1, 0.2, 0.4, 0, 1, 0.3, 0.3, 0, 1}, 0},
      {"closed loop", {0.1, 0.1, 0, 1, 0.5, 0.5, 0, 1, 0.1, 0.1, 0, 1}, 0},
      {"collapsed", {0.1, 0.1, 0, 1, 0.1, 0.1, 0, 1, 0.1, 0.1, 0, 1}, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = test::MakeCurve(2, k.xyzw, {0, 0, 0.5, 1, 1}, 2, 0);
    int32_t linear = -1;
    ASSERT_EQ(uvIsLinearUVCrv(tols, plane.get(), c.get(), &linear, nullptr, nullptr), 0);
    EXPECT_EQ(linear, k.linear);
    NW_CURVE* curve = c.release();
    st_ReplaceByLinearUVCrv(tols, plane.get(), &curve);
    test::CurvePtr after(curve);
    EXPECT_EQ(after->ncpnt, k.linear == 1 ? 2 : 3);
    if (k.linear == 1) EXPECT_EQ(Knots(after.get()), (std::vector<double>{0, 0, 1, 1}));
  }
  // Within 0.01 in the plane, but the surface image leaves the chord's image.
  auto slight = test::MakeCurve(2, {0.1, 0.1, 0, 1, 0.2, 0.209, 0, 1, 0.3, 0.3, 0, 1}, {0, 0, 0.5, 1, 1}, 2, 0);
  int32_t linear = -1;
  ASSERT_EQ(uvIsLinearUVCrv(tols, plane.get(), slight.get(), &linear, nullptr, nullptr), 0);
  EXPECT_EQ(linear, 0);
}

TEST(uvAdjustParamBySurfParamRange, Clamps) {
  auto s = test::MakeWavyBicubic();
  double u = -0.5, v = 1.5;
  ASSERT_EQ(uvAdjustParamBySurfParamRange(s.get(), &u, &v), 0);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 1.0);
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvAdjustParamBySurfParamRange(nullptr, &u, nullptr), 1);
}

TEST(uvUVAlignPartTouch, PiecesMeetingAcrossTheSeam) {
  test::ScopedTolerance tol;
  // Pieces in order, ending and starting on opposite copies of the u seam.
  const auto a = UvLine(0.5, 0.2, 0.999, 0.3);
  const auto b = UvLine(0.001, 0.3, 0.3, 0.4);
  const auto c = UvLine(0.3, 0.4, 0.4, 0.5);
  const auto d = UvLine(0.4, 0.5, 0.5, 0.5);
  struct Case {
    const char* what;
    std::vector<const NW_CURVE*> curves;
    std::vector<int32_t> flags, expected;
  } cases[] = {
      {"whole array, jump", {a.get(), b.get()}, {11, 12}, {13, 12}},
      {"interior run with opposite ends", {d.get(), a.get(), b.get(), c.get()}, {0, 11, 12, 0}, {0, 11, 12, 0}},
      {"no seam", {a.get(), b.get()}, {0, 0}, {0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<int32_t> flags = k.flags;
    ASSERT_EQ(uvUVAlignPartTouch(static_cast<int32_t>(flags.size()), k.curves.data(), flags.data()), 0);
    EXPECT_EQ(flags, k.expected);
  }
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvUVAlignPartTouch(0, nullptr, nullptr), 10);
}

TEST(uvUVAlin, MovesSeamPiecesOntoTheChosenSide) {
  test::ScopedTolerance tol;
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  struct Case {
    const char* what;
    std::vector<int32_t> flags;
    int status;
    std::vector<double> uAfter;  // u of every piece's first point
  } cases[] = {
      {"two seam pieces, then the start side", {13, 13, 11}, 0, {0.0, 0.0, 0.2}},
      {"the end side, then a seam piece", {12, 13}, 0, {0.2, 1.0}},
      {"a seam piece after an ordinary one", {0, 13}, 8, {0.2, 0.999}},
      {"all on the seam", {13, 13}, 0, {0.999, 0.999}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedErrorRecord record;
    std::vector<test::CurvePtr> owned;
    std::vector<NW_CURVE*> curves;
    for (int32_t f : k.flags) {
      owned.push_back(f == 13 ? UvLine(0.999, 0.1, 0.999, 0.4) : UvLine(0.2, 0.4, 0.3, 0.5));
      curves.push_back(owned.back().get());
    }
    ASSERT_EQ(uvUVAlin(static_cast<int32_t>(curves.size()), curves.data(), k.flags.data(), cyl.get()), k.status);
    for (std::size_t i = 0; i < curves.size(); ++i) {
      double h[4];
      nwGtXYZW(curves[i], 0, h);
      EXPECT_EQ(h[0], k.uAfter[i]) << i;
    }
  }
}

}  // namespace uv_CurveSplitJoin_test
