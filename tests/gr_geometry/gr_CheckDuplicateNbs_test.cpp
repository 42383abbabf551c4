// Whether one curve lies on another: a piece on a longer curve (and not the
// reverse), a reversed copy, an end outside the reference's box, a near miss.
#include "gr_geometry/gr_CheckDuplicateNbs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_geometry/gm_CheckOnNbs.h"

namespace gr_CheckDuplicateNbs_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};
// Model length on these unit-sized curves.
constexpr double kOnTol = 1e-6;

using Pnt = std::array<double, 3>;

NwCurvePtr Curve(int32_t lOrder, const std::vector<Pnt>& vecPnts) {
  const auto n = static_cast<int32_t>(vecPnts.size());
  std::vector<double> vecKnots(static_cast<size_t>(lOrder), 0.0);
  for (int32_t i = 1; i < n - lOrder + 1; ++i) vecKnots.push_back(static_cast<double>(i) / (n - lOrder + 1));
  vecKnots.insert(vecKnots.end(), static_cast<size_t>(lOrder), 1.0);
  std::vector<double> vecCpnt;
  for (const Pnt& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], p[2], 1.0});
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(lOrder, n, vecCpnt.data(), vecKnots.data(), 3, 0, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

struct OnCurve : ::testing::Test {
  void TearDown() override { erClear(); }
  // A planar cubic arch from (0,0,0) to (1,0,0) and its middle piece.
  NwCurvePtr pzArch = Curve(4, {{0, 0, 0}, {0.3, 0.6, 0}, {0.7, 0.6, 0}, {1, 0, 0}});
};

TEST_F(OnCurve, PieceLiesOnTheWholeButNotTheReverse) {
  // The piece of the line (0,0,0)-(1,0,0) over x in [0.25, 0.75].
  const NwCurvePtr pzLine = Curve(2, {{0, 0, 0}, {1, 0, 0}});
  const NwCurvePtr pzPiece = Curve(2, {{0.25, 0, 0}, {0.75, 0, 0}});
  int32_t bOn = -1;
  double dStart = 0, dEnd = 0, dMax = 0, adRange[2] = {};
  ASSERT_EQ(gm_CheckOnNbs4(kTol, kOnTol, pzPiece.get(), pzLine.get(), nullptr, &bOn, &dStart, &dEnd, &dMax, adRange,
                           nullptr),
            0);
  EXPECT_EQ(bOn, 1);
  EXPECT_NEAR(adRange[0], 0.25, 1e-9);
  EXPECT_NEAR(adRange[1], 0.75, 1e-9);
  EXPECT_NEAR(dStart, 0.25, 1e-9);
  EXPECT_NEAR(dEnd, 0.75, 1e-9);
  EXPECT_LE(dMax, kOnTol);

  double dFail = -1;
  ASSERT_EQ(gm_CheckOnNbs4(kTol, kOnTol, pzLine.get(), pzPiece.get(), nullptr, &bOn, nullptr, nullptr, nullptr,
                           nullptr, &dFail),
            0);
  EXPECT_EQ(bOn, 0);
  EXPECT_EQ(dFail, 0.0);  // the start of the line lies outside the piece's box
}

TEST_F(OnCurve, ReversedCopyLiesOnTheCurve) {
  const NwCurvePtr pzReversed = Curve(4, {{1, 0, 0}, {0.7, 0.6, 0}, {0.3, 0.6, 0}, {0, 0, 0}});
  int32_t bOn = -1;
  double dStart = -1, dEnd = -1;
  ASSERT_EQ(gm_CheckOnNbs4(kTol, kOnTol, pzReversed.get(), pzArch.get(), nullptr, &bOn, &dStart, &dEnd, nullptr,
                           nullptr, nullptr),
            0);
  EXPECT_EQ(bOn, 1);
  EXPECT_NEAR(dStart, 1.0, 1e-9);
  EXPECT_NEAR(dEnd, 0.0, 1e-9);
}

TEST_F(OnCurve, NearMissAndRefusals) {
  // Same ends and box, but the arch bulges less: the middle samples miss.
  const NwCurvePtr pzFlatter = Curve(4, {{0, 0, 0}, {0.3, 0.5, 0}, {0.7, 0.5, 0}, {1, 0, 0}});
  int32_t bOn = -1;
  double dFail = -1;
  ASSERT_EQ(gm_CheckOnNbs4(kTol, kOnTol, pzFlatter.get(), pzArch.get(), nullptr, &bOn, nullptr, nullptr, nullptr,
                           nullptr, &dFail),
            0);
  EXPECT_EQ(bOn, 0);
  EXPECT_GT(dFail, 0.0);
  EXPECT_LT(dFail, 1.0);
  // Within a looser distance it lies on it.
  ASSERT_EQ(gm_CheckOnNbs(kTol, 0.1, pzFlatter.get(), pzArch.get(), &bOn), 0);
  EXPECT_EQ(bOn, 1);
  EXPECT_EQ(gm_CheckOnNbs(kTol, kOnTol, pzFlatter.get(), pzArch.get(), nullptr), 1);
}

}  // namespace gr_CheckDuplicateNbs_test
