// The parameter-curve wrapper: boundary codes reach the maker as core boundary
// indices, the curve is oriented like the edge, and the thread's tolerances
// come back whatever happens.
#include "gr_geometry/gr_mkuvc2.h"

#include <gtest/gtest.h>

#include "geometry_core/ac_SurfaceCache.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/uv_CalcCrvLen.h"
#include "support/TestUvMaker.h"
#include "zuk_uv/UvSquareFaces.h"

namespace gr_mkuvc2_test {

using test::BrepWorld;

struct Mkuvc2 : ::testing::Test {
  void SetUp() override {
    test::Script().Reset();
    ASSERT_EQ(nfSetTol(adSavedPair, dSavedFit), 0);
    zCtx = gr_DefaultSettingContext();
    zCtx.pfnUvCalc = test::UvMakerFunc();
    pzSurf.reset(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    pzLine.reset(BrepWorld::Line({2, 3, 0}, {7, 3, 0}));
  }
  void TearDown() override {
    nfSetTol(adSavedPair, dSavedFit);
    erClear();
  }
  int Make(int32_t lSense, int32_t lBndCode, NW_CURVE** ppzUvc) {
    double dAccuracy = -1.0;
    int32_t lPole = 0, lSeam = 0;
    return ax_mkuvc2(&zCtx, adTol, 0.02, 0, lSense, lBndCode, pzLine.get(), pzSurf.get(), ppzUvc, &dAccuracy,
                     &lPole, &lSeam);
  }
  void ExpectTolerancesRestored() {
    double adPair[2], dFit;
    nfGetTol(adPair, &dFit);
    EXPECT_EQ(adPair[0], adSavedPair[0]);
    EXPECT_EQ(dFit, dSavedFit);
  }
  double adSavedPair[2] = {1e-6, 1e-13};
  double dSavedFit = 1e-3;
  const double adTol[3] = {1e-4, 1e-8, 1e-2};
  KgrSettingContext zCtx{};
  NfSurfacePtr pzSurf;
  NwCurvePtr pzLine;
};

TEST(gr_MapBoundaryCodeToIndex, Table) {
  const int32_t aiCode[] = {1, 5, 11, 2, 12, 3, 6, 13, 4, 14, 0, 7, 10, -1, 15};
  const int32_t aiIndex[] = {3, 3, 3, 4, 4, 1, 1, 1, 2, 2, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < std::size(aiCode); ++i) EXPECT_EQ(gr_MapBoundaryCodeToIndex(aiCode[i]), aiIndex[i]) << aiCode[i];
}

TEST_F(Mkuvc2, MakerSeesTheEdgeOrientationUnderTheFittingTolerance) {
  for (const int32_t lSense : {1, -1}) {
    SCOPED_TRACE(lSense);
    test::Script().Reset();
    NW_CURVE* pzUvc = nullptr;
    ASSERT_EQ(Make(lSense, 0, &pzUvc), 0);
    const NwCurvePtr pzOwned(pzUvc);
    double adPnt[8];
    ASSERT_EQ(nwGetDbl(pzUvc, adPnt, nullptr), 0);
    // The maker works on the curve oriented like the edge; its result is
    // turned back so that it follows the 3D curve's parameter.
    EXPECT_NEAR(adPnt[0], 0.2, 1e-12);
    EXPECT_NEAR(adPnt[4], 0.7, 1e-12);
    ASSERT_EQ(test::Script().vecCall.size(), 1u);
    EXPECT_EQ(test::Script().vecCall[0].dStartX, lSense == 1 ? 2.0 : 7.0);
    EXPECT_EQ(test::Script().vecCall[0].dFitTol, 0.02);
    ExpectTolerancesRestored();
  }
}

TEST_F(Mkuvc2, FailuresLeaveNoCurve) {
  struct Case {
    const char* what;
    int32_t lSense;
    int iFailCode;
    bool bNoMaker;
    int iExpected;
    int nCalls;
  };
  const Case cases[] = {
      {"direction not determined", 0, 0, false, 13, 0},
      {"maker fails", 1, 5, false, 21, 1},
      {"maker gives up without a curve", 1, -1, false, -1, 1},
      {"no maker installed", 1, 0, true, 21, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::Script().Reset();
    test::Script().iFailCode = k.iFailCode;
    if (k.iFailCode != 0) test::Script().dFailStartX = 2.0;
    zCtx.pfnUvCalc = k.bNoMaker ? nullptr : test::UvMakerFunc();
    NW_CURVE* pzUvc = nullptr;
    EXPECT_EQ(Make(k.lSense, 0, &pzUvc), k.iExpected);
    EXPECT_EQ(pzUvc, nullptr);
    EXPECT_EQ(test::Script().nCall.load(), k.nCalls);
    ExpectTolerancesRestored();
  }
  test::Script().iFailCode = 5;
}

TEST_F(Mkuvc2, BoundaryCodeReachesTheMakerAsCoreIndex) {
  // The bilinear patch has no pole, so a boundary is never dropped.
  const int32_t aiCode[] = {1, 7, 14};
  const int32_t aiIndex[] = {3, 0, 2};
  for (size_t i = 0; i < std::size(aiCode); ++i) {
    test::Script().Reset();
    NW_CURVE* pzUvc = nullptr;
    ASSERT_EQ(Make(1, aiCode[i], &pzUvc), 0);
    nwFreNbs(&pzUvc);
    EXPECT_EQ(test::Script().vecCall.at(0).lBnd, aiIndex[i]) << aiCode[i];
  }
}

TEST_F(Mkuvc2, PoleTestKeepsOnlyCurvesLeavingTheCone) {
  // A triangle-like patch whose u-start side collapses into the origin: the
  // directions at the pole span the quarter x, y >= 0.
  NfSurfacePtr pzPole(test::Bilinear({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 10, 0}));
  NW_CURVE* pzBnd = nullptr;
  ASSERT_EQ(ac_GetNbfBndCrv(pzPole.get(), 1, &pzBnd), 0);
  const NwCurvePtr pzInside(BrepWorld::Line({1, 1, 0}, {2, 3, 0}));
  const NwCurvePtr pzOutside(BrepWorld::Line({1, 1, 0}, {-4, 1, 0}));
  int32_t bOut = 9;
  ASSERT_EQ(st_IsEdgeWithBndFlagOutOfDegenSurf(adTol, 0.01, 1, pzInside.get(), pzBnd, pzPole.get(), &bOut), 0);
  EXPECT_EQ(bOut, 0);
  ASSERT_EQ(st_IsEdgeWithBndFlagOutOfDegenSurf(adTol, 0.01, 1, pzOutside.get(), pzBnd, pzPole.get(), &bOut), 0);
  EXPECT_EQ(bOut, 1);
  EXPECT_EQ(st_IsEdgeWithBndFlagOutOfDegenSurf(adTol, 0.01, 1, pzInside.get(), pzBnd, pzPole.get(), nullptr), 1);
}

TEST_F(Mkuvc2, CurveOnSurfaceRetriesWithTripledTolerance) {
  double dLength = 0.0;
  ASSERT_EQ(uvCalcCrvLen(pzLine.get(), &dLength), 0);
  EXPECT_NEAR(dLength, 5.0, 1e-12);

  // Succeeds only at 27 times the fitting tolerance: the fourth attempt.
  test::Script().dMinFitTol = 0.26;
  NW_CURVE* pzUvc = nullptr;
  ASSERT_EQ(gr_CalculateUvcForNbc(&zCtx, adTol, 0.01, 1.0, pzLine.get(), pzSurf.get(), &pzUvc), 0);
  nwFreNbs(&pzUvc);
  ASSERT_EQ(test::Script().vecCall.size(), 4u);
  EXPECT_NEAR(test::Script().vecCall[3].dFitTol, 27 * adTol[2], 1e-12);

  test::Script().Reset();
  test::Script().dMinFitTol = 1.0;
  EXPECT_EQ(gr_CalculateUvcForNbc(&zCtx, adTol, 0.01, 1.0, pzLine.get(), pzSurf.get(), &pzUvc), 11);
  EXPECT_EQ(pzUvc, nullptr);
  EXPECT_EQ(gr_CalculateUvcForNbc(&zCtx, adTol, 0.01, 1.0, pzLine.get(), pzSurf.get(), nullptr), 1);
}

TEST_F(Mkuvc2, ShortCurveBecomesAPointUnlessOnASide) {
  // Inside the surface: an order-2 line of two equal control points at the
  // start point's parameters, without the maker.
  const NwCurvePtr pzShort(BrepWorld::Line({2, 3, 0}, {2, 3 + 1e-6, 0}));
  NW_CURVE* pzUvc = nullptr;
  ASSERT_EQ(gr_CalculateUvcForNbc(&zCtx, adTol, 0.01, 1.0, pzShort.get(), pzSurf.get(), &pzUvc), 0);
  const NwCurvePtr pzPoint(pzUvc);
  EXPECT_TRUE(test::Script().vecCall.empty());
  int32_t lOrder = 0, lNumCpt = 0;
  ASSERT_EQ(nwGetInt(pzPoint.get(), &lOrder, &lNumCpt, nullptr), 0);
  ASSERT_EQ(lOrder, 2);
  ASSERT_EQ(lNumCpt, 2);
  double adCpt[8], adKnot[4];
  ASSERT_EQ(nwGetDbl(pzPoint.get(), adCpt, adKnot), 0);
  for (const int i : {0, 4}) {
    EXPECT_NEAR(adCpt[i], 0.2, 1e-9);
    EXPECT_NEAR(adCpt[i + 1], 0.3, 1e-9);
  }
  EXPECT_EQ(adKnot[0], 0.0);
  EXPECT_EQ(adKnot[3], 1.0);

  // On the v start side: the maker gets the curve with that side's boundary.
  const NwCurvePtr pzOnSide(BrepWorld::Line({2, 0, 0}, {2 + 5e-5, 0, 0}));
  ASSERT_EQ(gr_CalculateUvcForNbc(&zCtx, adTol, 0.01, 1.0, pzOnSide.get(), pzSurf.get(), &pzUvc), 0);
  nwFreNbs(&pzUvc);
  ASSERT_EQ(test::Script().vecCall.size(), 1u);
  EXPECT_EQ(test::Script().vecCall[0].lBnd, 3);
  ExpectTolerancesRestored();
}

}  // namespace gr_mkuvc2_test
