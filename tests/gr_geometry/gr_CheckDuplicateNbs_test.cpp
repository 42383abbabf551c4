// Whether one curve lies on another: a piece on a longer curve (and not the
// reverse), a reversed copy, an end outside the reference's box, a near miss.
// Whether two curves are duplicates: equal, reversed, reparametrised, refined
// and different curves, straight segments with small end gaps.
#include "gr_geometry/gr_CheckDuplicateNbs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_KnotInsert.h"
#include "gr_geometry/gr_Compare2NbcArray.h"
#include "support/CurveFixtures.h"
#include "zuk_geometry/gm_CheckOnNbs.h"

namespace gr_CheckDuplicateNbs_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};
// Model length on these unit-sized curves.
constexpr double kOnTol = 1e-6;

using Pnt = std::array<double, 3>;

using test::ClampedCurve;

struct OnCurve : ::testing::Test {
  void TearDown() override { erClear(); }
  // A planar cubic arch from (0,0,0) to (1,0,0) and its middle piece.
  NwCurvePtr pzArch = ClampedCurve(4, {{0, 0, 0}, {0.3, 0.6, 0}, {0.7, 0.6, 0}, {1, 0, 0}});
};

TEST_F(OnCurve, PieceLiesOnTheWholeButNotTheReverse) {
  // The piece of the line (0,0,0)-(1,0,0) over x in [0.25, 0.75].
  const NwCurvePtr pzLine = ClampedCurve(2, {{0, 0, 0}, {1, 0, 0}});
  const NwCurvePtr pzPiece = ClampedCurve(2, {{0.25, 0, 0}, {0.75, 0, 0}});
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
  const NwCurvePtr pzReversed = ClampedCurve(4, {{1, 0, 0}, {0.7, 0.6, 0}, {0.3, 0.6, 0}, {0, 0, 0}});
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
  const NwCurvePtr pzFlatter = ClampedCurve(4, {{0, 0, 0}, {0.3, 0.5, 0}, {0.7, 0.5, 0}, {1, 0, 0}});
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

NwCurvePtr ClampedCurve(int32_t lOrder, const std::vector<Pnt>& vecPnts, const std::vector<double>& vecKnots) {
  std::vector<double> vecCpnt;
  for (const Pnt& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], p[2], 1.0});
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(lOrder, static_cast<int32_t>(vecPnts.size()), vecCpnt.data(), vecKnots.data(), 3, 0, &pzRaw),
            0);
  return NwCurvePtr(pzRaw);
}

/// The same curve run backwards: control points reversed, knots mirrored.
NwCurvePtr Reverse(const NW_CURVE* pzCrv) {
  int32_t lOrder = 0, n = 0, nKnot = 0;
  EXPECT_EQ(nwGetInt(pzCrv, &lOrder, &n, &nKnot), 0);
  std::vector<double> vecCpnt(4 * static_cast<size_t>(n)), vecKnot(static_cast<size_t>(nKnot));
  EXPECT_EQ(nwGetDbl(pzCrv, vecCpnt.data(), vecKnot.data()), 0);
  std::vector<Pnt> vecPnts;
  for (int32_t i = n - 1; i >= 0; --i) vecPnts.push_back({vecCpnt[4 * i], vecCpnt[4 * i + 1], vecCpnt[4 * i + 2]});
  std::vector<double> vecMirror;
  for (int32_t i = nKnot - 1; i >= 0; --i) vecMirror.push_back(vecKnot[0] + vecKnot[nKnot - 1] - vecKnot[i]);
  return ClampedCurve(lOrder, vecPnts, vecMirror);
}

TEST_F(OnCurve, DuplicatesBothWays) {
  const std::vector<Pnt> vecArch = {{0, 0, 0}, {0.3, 0.6, 0}, {0.7, 0.6, 0}, {1, 0, 0}};
  const std::vector<Pnt> vecArchReversed(vecArch.rbegin(), vecArch.rend());
  NW_CURVE* pzRaw = nullptr;
  ASSERT_EQ(nwInsNts(kTol, 0.3, 1, pzArch.get(), &pzRaw), 0);
  const NwCurvePtr pzRefined(pzRaw);
  // A quadratic with a short first span, and the same polygon read backwards
  // over the same knots: index by index the definitions match reversed, yet
  // the curves differ (the true reverse has its short span at the end).
  const std::vector<Pnt> vecHook = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  const NwCurvePtr pzHook = ClampedCurve(3, vecHook, {0, 0, 0, 0.2, 1, 1, 1});
  struct Case {
    const char* what;
    NwCurvePtr pzOther;
    double dTol;
    int32_t bDup;
  };
  Case cases[] = {
      {"equal", ClampedCurve(4, vecArch), kOnTol, 1},
      {"reversed", ClampedCurve(4, vecArchReversed), kOnTol, 1},
      {"reparametrised to [0, 2]", ClampedCurve(4, vecArch, {0, 0, 0, 0, 2, 2, 2, 2}), kOnTol, 1},
      {"extra knot, reversed", Reverse(pzRefined.get()), kOnTol, 1},
      {"flatter arch, same ends", ClampedCurve(4, {{0, 0, 0}, {0.3, 0.5, 0}, {0.7, 0.5, 0}, {1, 0, 0}}), kOnTol, 0},
      {"a straight chord", ClampedCurve(2, {{0, 0, 0}, {1, 0, 0}}), kOnTol, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const bool bSwap : {false, true}) {
      NW_CURVE* const pzA = bSwap ? k.pzOther.get() : pzArch.get();
      NW_CURVE* const pzB = bSwap ? pzArch.get() : k.pzOther.get();
      int32_t bDup = -1;
      ASSERT_EQ(gr_CheckDuplicateNbs2(kTol, k.dTol, pzA, pzB, &bDup), 0);
      EXPECT_EQ(bDup, k.bDup);
    }
  }
  {
    SCOPED_TRACE("extra knot");
    int32_t bDup = -1;
    ASSERT_EQ(gm_CheckDuplicateNbs2(kTol, kOnTol, pzRefined.get(), pzArch.get(), &bDup), 0);
    EXPECT_EQ(bDup, 1);
    ASSERT_EQ(gm_CheckDuplicateNbs2(kTol, kOnTol, pzArch.get(), pzRefined.get(), &bDup), 0);
    EXPECT_EQ(bDup, 1);
  }
  {
    SCOPED_TRACE("polygon reversed over asymmetric knots");
    const NwCurvePtr pzBackwards = ClampedCurve(3, {vecHook.rbegin(), vecHook.rend()}, {0, 0, 0, 0.2, 1, 1, 1});
    int32_t bSame = -1, lOrient = 0;
    ASSERT_EQ(gr_AreCompletelySameNbc(kTol, kOnTol, 1, pzHook.get(), pzBackwards.get(), &bSame, &lOrient), 0);
    ASSERT_EQ(bSame, 1);  // the definitions alone would call them duplicates
    ASSERT_EQ(lOrient, -1);
    int32_t bDup = -1;
    ASSERT_EQ(gr_CheckDuplicateNbs2(kTol, kOnTol, pzHook.get(), pzBackwards.get(), &bDup), 0);
    EXPECT_EQ(bDup, 0);
    // Its true reverse mirrors the knots too.
    const NwCurvePtr pzTrueReverse = ClampedCurve(3, {vecHook.rbegin(), vecHook.rend()}, {0, 0, 0, 0.8, 1, 1, 1});
    ASSERT_EQ(gr_CheckDuplicateNbs2(kTol, kOnTol, pzHook.get(), pzTrueReverse.get(), &bDup), 0);
    EXPECT_EQ(bDup, 1);
  }
  int32_t* const pbNull = nullptr;
  EXPECT_EQ(gr_CheckDuplicateNbs2(kTol, kOnTol, pzArch.get(), pzArch.get(), pbNull), 1);
}

TEST_F(OnCurve, StraightSegmentsWithEndGaps) {
  // Model length: the duplicate distance of the segment cases.
  constexpr double kGapTol = 0.01;
  const NwCurvePtr pzLine = ClampedCurve(2, {{0, 0, 0}, {1, 0, 0}});
  struct Case {
    const char* what;
    NwCurvePtr pzOther;
    int32_t bDup;
  };
  Case cases[] = {
      {"end gaps within the distance", ClampedCurve(2, {{0, 0.004, 0}, {1, -0.004, 0}}), 1},
      {"reversed, bent a little", ClampedCurve(3, {{1, 0.003, 0}, {0.5, 0.006, 0}, {0, 0.003, 0}}), 1},
      {"one end gap beyond the distance", ClampedCurve(2, {{0, 0, 0}, {1, 0.02, 0}}), 0},
      {"a piece of the line", ClampedCurve(2, {{0.25, 0, 0}, {0.75, 0, 0}}), 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bDup = -1;
    ASSERT_EQ(gr_CheckDuplicateNbs2(kTol, kGapTol, pzLine.get(), k.pzOther.get(), &bDup), 0);
    EXPECT_EQ(bDup, k.bDup);
  }
}

TEST_F(OnCurve, OneDirectionEntries) {
  // A piece lies on the whole, but the full test refuses it: its ends are not
  // the whole's ends.
  const NwCurvePtr pzLine = ClampedCurve(2, {{0, 0, 0}, {1, 0, 0}});
  const NwCurvePtr pzMiddle = ClampedCurve(2, {{0.25, 0, 0}, {0.75, 0, 0}});
  int32_t bOn = -1;
  double dStart = -1, dEnd = -1;
  ASSERT_EQ(gr_CheckOnNbs2(kTol, kOnTol, pzMiddle.get(), pzLine.get(), &bOn, &dStart, &dEnd), 0);
  EXPECT_EQ(bOn, 1);
  EXPECT_NEAR(dStart, 0.25, 1e-9);
  EXPECT_NEAR(dEnd, 0.75, 1e-9);
  ASSERT_EQ(gr_CheckDuplicateNbs(kTol, kOnTol, pzMiddle.get(), pzLine.get(), &bOn), 0);
  EXPECT_EQ(bOn, 0);
  ASSERT_EQ(gr_CheckDuplicateNbs(kTol, kOnTol, pzArch.get(), pzArch.get(), &bOn), 0);
  EXPECT_EQ(bOn, 1);
}

}  // namespace gr_CheckDuplicateNbs_test
