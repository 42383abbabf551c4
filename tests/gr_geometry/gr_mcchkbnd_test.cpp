// The curve-on-boundary test on small patches: which side a curve lies on,
// whether it covers the side, when a terminal just off the side still counts,
// and the two point tests behind it.
#include "gr_geometry/gr_mcchkbnd.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_TolerancePair.h"
#include "gr_geometry/gr_CheckNbfPole.h"
#include "support/CurveFixtures.h"
#include "support/SurfaceFixtures.h"

namespace gr_mcchkbnd_test {

using Pts = std::vector<std::array<double, 3>>;

struct McCkBdTl2 : ::testing::Test {
  void SetUp() override { ASSERT_EQ(nfSetTol(adSavedPair, dSavedFit), 0); }
  void TearDown() override {
    nfSetTol(adSavedPair, dSavedFit);
    erClear();
  }
  int Code(NF_SURFACE* pzSurf, const Pts& vecPts, int32_t* plResult) {
    const NwCurvePtr pzCurve = test::ClampedCurve(2, vecPts);
    *plResult = 99;
    return mcCkBdTl2(&zCtx, adTol, 1e-4, 1.0, adTol[2], -1.0, pzSurf, pzCurve.get(), 0, plResult);
  }
  double adSavedPair[2] = {1e-6, 1e-13};
  double dSavedFit = 1e-3;
  const double adTol[3] = {1e-4, 1e-8, 1e-2};
  KgrSettingContext zCtx = gr_DefaultSettingContext();
};

TEST_F(McCkBdTl2, SidesOfAPlanePatch) {
  // S(u, v) = (10u, 10v, 0): v start y = 0, v end y = 10, u start x = 0, u end x = 10.
  const NfSurfacePtr pzPlane(test::SquarePlaneSurface(10.0));
  struct Case {
    const char* what;
    Pts pts;
    int32_t code;
  };
  const Case cases[] = {
      {"whole v start", {{0, 0, 0}, {10, 0, 0}}, 1},
      {"whole v end, reversed", {{10, 10, 0}, {0, 10, 0}}, 2},
      {"whole u start", {{0, 0, 0}, {0, 10, 0}}, 3},
      {"whole u end", {{10, 0, 0}, {10, 10, 0}}, 4},
      {"part of v start", {{2, 0, 0}, {7, 0, 0}}, 11},
      {"part of u end", {{10, 7, 0}, {10, 2, 0}}, 14},
      {"inside", {{2, 3, 0}, {7, 3, 0}}, 0},
      {"terminals on v start, middle inside", {{2, 0, 0}, {5, 3, 0}, {8, 0, 0}}, 0},
      {"along v start, then inward", {{2, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 0},
      // Between dTol and the maximum tolerance: counts only beyond the side.
      {"just beyond v start", {{2, -0.05, 0}, {7, -0.05, 0}}, 11},
      {"just inside v start", {{2, 0.05, 0}, {7, 0.05, 0}}, 0},
      {"beyond the maximum tolerance", {{2, -0.5, 0}, {7, -0.5, 0}}, 0},
      // As near to v start as to u start: ambiguous; to u end: u end only compares with u start.
      {"corner of v start and u start", {{0.002, 0.002, 0}, {0.004, 0.004, 0}}, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t lResult = 0;
    ASSERT_EQ(Code(pzPlane.get(), k.pts, &lResult), 0);
    EXPECT_EQ(lResult, k.code);
  }
  int32_t lResult = 0;
  ASSERT_EQ(Code(pzPlane.get(), {{9.998, 0.002, 0}, {9.996, 0.004, 0}}, &lResult), 0);
  EXPECT_TRUE(lResult == 11 || lResult == 14) << lResult;

  // The caller's core tolerances come back.
  double adPair[2], dFit;
  nfGetTol(adPair, &dFit);
  EXPECT_EQ(adPair[0], adSavedPair[0]);
  EXPECT_EQ(dFit, dSavedFit);
}

TEST_F(McCkBdTl2, SeamAndClosedBoundaryOfAPrism) {
  // Closed in u: u start and u end are the same seam line x = 1, y = 0.
  const NfSurfacePtr pzPrism(test::ClosedSquarePrism());
  int32_t lResult = 0;
  ASSERT_EQ(Code(pzPrism.get(), {{1, 0, 0}, {1, 0, 1}}, &lResult), 0);
  EXPECT_EQ(lResult, 3);
  // The whole bottom ring, starting and ending at the ring's start point.
  ASSERT_EQ(Code(pzPrism.get(), {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}, &lResult), 0);
  EXPECT_EQ(lResult, 1);
  ASSERT_EQ(Code(pzPrism.get(), {{0, 1, 0}, {-1, 0, 0}}, &lResult), 0);
  EXPECT_EQ(lResult, 11);
}

TEST_F(McCkBdTl2, PoleBoundaryIsNeverTheAnswer) {
  // u start collapsed to the origin: a fan from (0, 0) to the edge x = 10.
  const double adCpnt[16] = {0, 0, 0, 1, 0, 0, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1};
  const double adKnot[4] = {0, 0, 1, 1};
  NF_SURFACE* pzRaw = nullptr;
  ASSERT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pzRaw), 0);
  const NfSurfacePtr pzFan(pzRaw);
  int32_t lResult = 0;
  ASSERT_EQ(Code(pzFan.get(), {{0, 0, 0}, {0.004, 0, 0}}, &lResult), 0);
  EXPECT_EQ(lResult, 11);
  int32_t bOn = 9;
  double dDist = 0.0;
  const NwCurvePtr pzDot = test::ClampedCurve(2, {{0, 0, 0}, {0, 0.00001, 0}});
  ASSERT_EQ(gr_CrvIsOnSrfBoundary2(&zCtx, adTol, 1e-4, 1.0, 0.01, -1.0, pzDot.get(), 0, nullptr, 0, nullptr, nullptr,
                                   pzFan.get(), 0, 1, nullptr, nullptr, &bOn, &dDist),
            0);
  EXPECT_EQ(bOn, 0);
  EXPECT_EQ(dDist, -1.0);
}

TEST_F(McCkBdTl2, BadInput) {
  const NfSurfacePtr pzPlane(test::SquarePlaneSurface(10.0));
  const NwCurvePtr pzLine = test::ClampedCurve(2, {{0, 0, 0}, {10, 0, 0}});
  int32_t bOn = 9;
  EXPECT_EQ(gr_CrvIsOnSrfBoundary2(&zCtx, adTol, 0, 1, 0.01, -1, pzLine.get(), 0, nullptr, 0, nullptr, nullptr,
                                   pzPlane.get(), 0, 5, nullptr, nullptr, &bOn, nullptr),
            2);
  EXPECT_EQ(gr_CrvIsOnSrfBoundary2(&zCtx, adTol, 0, 1, 0.01, -1, pzLine.get(), 0, nullptr, 0, nullptr, nullptr,
                                   pzPlane.get(), 0, 3, nullptr, nullptr, nullptr, nullptr),
            1);
  // Computed knots and points give the same answer as the entry's own.
  ASSERT_EQ(gr_CrvIsOnSrfBoundary2(&zCtx, adTol, 0, 1, 0.01, -1, pzLine.get(), 0, nullptr, 0, nullptr, nullptr,
                                   pzPlane.get(), 0, 3, nullptr, nullptr, &bOn, nullptr),
            0);
  EXPECT_EQ(bOn, 2);
  int32_t lResult = 0;
  EXPECT_EQ(mcCkBdTl2(&zCtx, adTol, 0, 1, 0.01, -1, pzPlane.get(), nullptr, 0, &lResult), 1);
}

TEST(gr_GetOutGoingVector, SidesAndPole) {
  const double adTol[3] = {1e-4, 1e-8, 1e-2};
  const NfSurfacePtr pzPlane(test::SquarePlaneSurface(10.0));
  struct Case {
    int32_t fBnd;
    double out[3], tan[3];
  };
  const Case cases[] = {{1, {0, -1, 0}, {1, 0, 0}},
                        {2, {0, 1, 0}, {1, 0, 0}},
                        {3, {-1, 0, 0}, {0, 1, 0}},
                        {4, {1, 0, 0}, {0, 1, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fBnd);
    double adOut[3], adTan[3];
    ASSERT_EQ(gr_GetOutGoingVector(adTol, pzPlane.get(), k.fBnd, 0.5, adOut, adTan), 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(adOut[i], k.out[i], 1e-12);
      EXPECT_NEAR(adTan[i], k.tan[i], 1e-12);
    }
  }
  double adOut[3], adTan[3];
  EXPECT_EQ(gr_GetOutGoingVector(adTol, pzPlane.get(), 0, 0.5, adOut, adTan), 2);
  EXPECT_EQ(gr_GetOutGoingVector(adTol, pzPlane.get(), 1, 0.5, nullptr, adTan), 1);
  erClear();

  const double adCpnt[16] = {0, 0, 0, 1, 0, 0, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1};
  const double adKnot[4] = {0, 0, 1, 1};
  NF_SURFACE* pzRaw = nullptr;
  ASSERT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pzRaw), 0);
  const NfSurfacePtr pzFan(pzRaw);
  int32_t lPoleU = 0, lPoleV = 0;
  ASSERT_EQ(gr_CheckNbfPole2(adTol, pzFan.get(), 0, &lPoleU, &lPoleV), 0);
  ASSERT_EQ(lPoleU, 1);
  EXPECT_EQ(gr_GetOutGoingVector(adTol, pzFan.get(), 3, 0.5, adOut, adTan), -11);
  EXPECT_EQ(gr_GetOutGoingVector(adTol, pzFan.get(), 1, 0.0, adOut, adTan), -11);
  EXPECT_EQ(gr_GetOutGoingVector(adTol, pzFan.get(), 1, 0.5, adOut, adTan), 0);
}

TEST(gr_CheckPntOutOfBnd, BeyondInsideAndSeam) {
  const double adTol[3] = {1e-4, 1e-8, 1e-2};
  const KgrSettingContext zCtx = gr_DefaultSettingContext();
  const NfSurfacePtr pzPlane(test::SquarePlaneSurface(10.0));
  const double adFoot[3] = {5, 0, 0};
  struct Case {
    const char* what;
    double pnt[3];
    int32_t flag;
    double dist;
  };
  const Case cases[] = {{"beyond", {5, -1, 0}, 1, 1.0},
                        {"inside", {5, 1, 0}, 0, -1.0},
                        {"inside within dTol", {5, 0.005, 0}, 1, -0.005},
                        {"along the side", {6, 0, 0}, 0, 0.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bFlag = 9;
    double dDist = 9.0;
    ASSERT_EQ(gr_CheckPntOutOfBnd(&zCtx, adTol, 1e-4, 1.0, 0.01, k.pnt, adFoot, 0.5, 1, pzPlane.get(), &bFlag, &dDist),
              0);
    EXPECT_EQ(bFlag, k.flag);
    EXPECT_NEAR(dDist, k.dist, 1e-12);
  }
  // No boundary across the seam of a surface closed in u.
  const NfSurfacePtr pzPrism(test::ClosedSquarePrism());
  const double adSeam[3] = {1, 0, 0.5}, adOff[3] = {1.5, 0.2, 0.5};
  int32_t bFlag = 9;
  ASSERT_EQ(gr_CheckPntOutOfBnd(&zCtx, adTol, 1e-4, 1.0, 0.01, adOff, adSeam, 0.5, 3, pzPrism.get(), &bFlag, nullptr),
            0);
  EXPECT_EQ(bFlag, 0);
}

}  // namespace gr_mcchkbnd_test
