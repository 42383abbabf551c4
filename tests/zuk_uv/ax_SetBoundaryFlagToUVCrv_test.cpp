// Boundary flags of UV curves: computed from the 2D curve's samples, kept or
// re-tested when already set, partial flags between opposite sides, and whole
// side or part of it.
#include "zuk_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <gtest/gtest.h>

#include <array>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CheckPointsOnBoundary.h"

namespace ax_SetBoundaryFlagToUVCrv_test {

using test::BrepWorld;

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(ax_CheckBoundaryFullPart, WholeOrPartOfTheSide) {
  BrepWorld w;
  // On the unit plane: the bottom edge covers half of v-min, the left edge
  // (running downward) all of u-min, the top edge half of v-max backwards.
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  struct Case {
    const char* acWhat;
    int k;
    int32_t iFlag;
    int32_t iExpect;
  };
  const Case cases[] = {
      {"half of v-min, set whole", 0, 1, 11},
      {"half of v-min, set part", 0, 11, 11},
      {"whole u-min, reversed", 3, 13, 3},
      {"half of v-max", 2, 2, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    sq.aUvcs[c.k]->SetBoundaryFlag(c.iFlag);
    int32_t iOut = -7;
    EXPECT_EQ(ax_CheckBoundaryFullPart(kTol, BrepWorld::Handle(sq.aUvcs[c.k]), &iOut), 0);
    EXPECT_EQ(iOut, c.iExpect);
    EXPECT_EQ(sq.aUvcs[c.k]->GetBoundaryFlag(), c.iFlag) << "the curve keeps its flag";
  }
  for (const int32_t iFlag : {-1, 0, 5, 6, 15}) {
    SCOPED_TRACE(iFlag);
    sq.aUvcs[0]->SetBoundaryFlag(iFlag);
    int32_t iOut = -7;
    EXPECT_EQ(ax_CheckBoundaryFullPart(kTol, BrepWorld::Handle(sq.aUvcs[0]), &iOut), 2);
    EXPECT_EQ(iOut, -7);
  }
  EXPECT_EQ(ax_CheckBoundaryFullPart(kTol, BrepWorld::Handle(sq.aUvcs[0]), nullptr), 1);
  erClear();
}

/// A square face on the unit plane z = 0 (u = x, v = y) in the current body;
/// each UV curve's 2D line runs with its edge, its flag undetermined.
struct FlagWorld : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    ax_InitializeModelTolerance(ax_GetModel());
  }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
  }
  /// The 2D line of UV curve k from a to b (u, v).
  void SetUv(const BrepWorld::Square& sq, int k, BrepWorld::Xyz a, BrepWorld::Xyz b) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(a, b));
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(1);
  }
  BrepWorld::Square Square(const std::array<BrepWorld::Xyz, 4>& aCorners, NF_SURFACE* pzSurf) {
    const BrepWorld::Square sq = w.MakeSquare(aCorners);
    sq.pzTSur->GetSurface()->ModifySurface().Attach(pzSurf);
    for (int k = 0; k < 4; ++k) {
      SetUv(sq, k, aCorners[k], aCorners[(k + 1) % 4]);
      sq.aUvcs[k]->SetBoundaryFlag(-1);
    }
    return sq;
  }
  static BrepWorld::Xyz Uv(const BrepWorld::Ptr<kfc::KxmBrepTEdge>& pzUvc, double t) {
    BrepWorld::Xyz p{9, 9, 9};
    const double adTol[2] = {1e-10, 1e-14};
    EXPECT_EQ(nwGtPtVc(adTol, 0, t, pzUvc->GetUVGeom()->GetCurve(0).Get(), p.data(), nullptr, nullptr), 0);
    return p;
  }

  test::SwitchTableGuard zSwitches;
  BrepWorld w;
};

TEST_F(FlagWorld, EachSideOfAPlaneFaceGetsItsFlag) {
  const auto sq = Square({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, test::UnitPlaneSurface());
  // The bottom line lies just above v = 0, within the distance tolerance: it
  // is flagged and replaced by the straight line on the side.
  SetUv(sq, 0, {0, 5e-5, 0}, {1, 5e-5, 0});
  ASSERT_EQ(ax_SetBoundaryFlagToLoop(kTol, BrepWorld::Handle(sq.pzLoop)), 0);
  const int32_t aiExpect[4] = {1, 4, 2, 3};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), aiExpect[k]) << "curve " << k;
  EXPECT_EQ(Uv(sq.aUvcs[0], 0.0)[1], 0.0);
  EXPECT_EQ(Uv(sq.aUvcs[0], 1.0)[1], 0.0);
  EXPECT_EQ(Uv(sq.aUvcs[0], 1.0)[0], 1.0);
}

TEST_F(FlagWorld, PartsOfSidesAndInnerCurves) {
  // On the unit plane: half of v-min, an inner vertical line at u = 0.5
  // (flag 0), half of v-max running backwards, the whole u-min side.
  const auto sq = Square({{{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}}, test::UnitPlaneSurface());
  ASSERT_EQ(ax_SetBoundaryFlagToLoop2(kTol, -1.0, 0, BrepWorld::Handle(sq.pzLoop)), 0);
  const int32_t aiExpect[4] = {11, 0, 12, 3};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), aiExpect[k]) << "curve " << k;
  EXPECT_EQ(Uv(sq.aUvcs[2], 0.0)[0], 0.5) << "the straight line keeps the curve's direction";
  EXPECT_EQ(Uv(sq.aUvcs[2], 1.0)[0], 0.0);
  // A flag 0 is not looked at again, even on a curve moved onto a side.
  sq.aUvcs[1]->SetBoundaryFlag(0);
  SetUv(sq, 1, {1, 0, 0}, {1, 1, 0});
  EXPECT_EQ(ax_SetBoundaryFlagToUVCrv(kTol, BrepWorld::Handle(sq.aUvcs[1])), 0);
  EXPECT_EQ(sq.aUvcs[1]->GetBoundaryFlag(), 0);
}

TEST_F(FlagWorld, PartialFlagBetweenOppositeSidesCoversTheWholeSide) {
  const auto sq = Square({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, test::UnitPlaneSurface());
  // Loop order: bottom, right, top, left. Preset flags are kept by the
  // per-curve pass; only the neighbour pass changes them.
  struct Case {
    const char* acWhat;
    std::array<int32_t, 4> aiIn;
    std::array<int32_t, 4> aiOut;
  };
  const Case cases[] = {
      {"every side partial between its opposite pair", {11, 14, 12, 13}, {1, 4, 2, 3}},
      {"u side between v-min and v-max", {1, 14, 2, 0}, {1, 4, 2, 0}},
      {"a neighbour on no side", {11, 0, 2, 3}, {11, 0, 2, 3}},
      {"both neighbours on the same u side", {11, 3, 2, 3}, {11, 3, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    for (int k = 0; k < 4; ++k) sq.aUvcs[k]->SetBoundaryFlag(c.aiIn[k]);
    ASSERT_EQ(ax_SetBoundaryFlagToLoop(kTol, BrepWorld::Handle(sq.pzLoop)), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), c.aiOut[k]) << "curve " << k;
  }
}

TEST_F(FlagWorld, SetFlagsAreRetestedOnlyOnRequestAndSeamFlagsFollowTheSurface) {
  const auto sq = Square({{{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}}, test::UnitPlaneSurface());
  sq.aUvcs[0]->SetBoundaryFlag(1);
  EXPECT_EQ(ax_SetBoundaryFlagToUVCrv(kTol, BrepWorld::Handle(sq.aUvcs[0])), 0);
  EXPECT_EQ(sq.aUvcs[0]->GetBoundaryFlag(), 1) << "kept without NO_PRT_BND_CHK_ORG";
  ax_SetSwitchValue(zuk::NO_PRT_BND_CHK_ORG, 1);
  EXPECT_EQ(ax_SetBoundaryFlagToUVCrv(kTol, BrepWorld::Handle(sq.aUvcs[0])), 0);
  EXPECT_EQ(sq.aUvcs[0]->GetBoundaryFlag(), 11);
  // A seam flag on a plane (open both ways) is computed anew.
  sq.aUvcs[3]->SetBoundaryFlag(6);
  EXPECT_EQ(ax_SetBoundaryFlagToUVCrv(kTol, BrepWorld::Handle(sq.aUvcs[3])), 0);
  EXPECT_EQ(sq.aUvcs[3]->GetBoundaryFlag(), 3);
}

TEST_F(FlagWorld, SeamFlagStaysOnASurfaceClosedThatWay) {
  // The prism is closed in u: its seam runs along u = 0 (and u = 1).
  const auto sq = Square({{{0, 0, 0}, {0.25, 0, 0}, {0.25, 1, 0}, {0, 1, 0}}}, test::ClosedSquarePrism());
  sq.aUvcs[3]->SetBoundaryFlag(6);
  sq.aUvcs[1]->SetBoundaryFlag(5);
  EXPECT_EQ(ax_SetBoundaryFlagToUVCrv2(kTol, -1.0, 0, BrepWorld::Handle(sq.aUvcs[3])), 0);
  EXPECT_EQ(sq.aUvcs[3]->GetBoundaryFlag(), 6);
  // Not closed in v: the 5 is computed anew; the line u = 0.25 is on no side.
  EXPECT_EQ(ax_SetBoundaryFlagToUVCrv2(kTol, -1.0, 0, BrepWorld::Handle(sq.aUvcs[1])), 0);
  EXPECT_EQ(sq.aUvcs[1]->GetBoundaryFlag(), 0);
}

TEST_F(FlagWorld, CurvesWithoutUvGeometryAreTestedIn3D) {
  const auto sq = w.MakeSquare({{{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  for (int k = 0; k < 4; ++k) sq.aUvcs[k]->SetBoundaryFlag(-1);
  ASSERT_EQ(ax_SetBoundaryFlagToLoop(kTol, BrepWorld::Handle(sq.pzLoop)), 0);
  const int32_t aiExpect[4] = {11, 0, 12, 3};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), aiExpect[k]) << "curve " << k;

  // On the prism closed in u, an edge along u = 0 is the seam.
  const auto pr = w.MakeSquare({{{1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 0, 1}}});
  pr.pzTSur->GetSurface()->ModifySurface().Attach(test::ClosedSquarePrism());
  pr.aUvcs[3]->SetBoundaryFlag(-1);
  ASSERT_EQ(ax_SetBoundaryFlagToUVCrv2(kTol, -1.0, 0, BrepWorld::Handle(pr.aUvcs[3])), 0);
  EXPECT_EQ(pr.aUvcs[3]->GetBoundaryFlag(), 6);
}

TEST(ax_GetSamplesOnUV, SamplesAreClampedIntoTheSurfaceRange) {
  NF_SURFACE* pzSurf = test::UnitPlaneSurface();
  NW_CURVE* pzLine = BrepWorld::Line({-0.5, 0.5, 0}, {0.5, 0.5, 0});
  int32_t n = 0;
  double* pdSample = nullptr;
  double* pdParam = nullptr;
  int32_t bOut = -1;
  ASSERT_EQ(ax_GetSamplesOnUV(kTol, pzLine, pzSurf, &n, &pdSample, &pdParam, &bOut), 0);
  // Order 2, one span: the start and four steps.
  ASSERT_EQ(n, 5);
  EXPECT_EQ(bOut, 1);
  EXPECT_EQ(pdSample[0], 0.0);
  EXPECT_EQ(pdSample[3], 0.0);
  EXPECT_DOUBLE_EQ(pdSample[6], 0.0);
  EXPECT_DOUBLE_EQ(pdSample[9], 0.25);
  EXPECT_DOUBLE_EQ(pdParam[4], 1.0);
  ax_free(&pdSample);
  ax_free(&pdParam);
  int32_t iFlag = -7;
  EXPECT_EQ(ax_CalcBoundaryFlagBy2DCrv(kTol, 1e-4, 1, 0, pzLine, pzSurf, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ax_CalcBoundaryFlagBy2DCrv(kTol, 1e-4, 1, 0, pzLine, pzSurf, &iFlag, nullptr, nullptr), 0);
  EXPECT_EQ(iFlag, 0);
  nwFreNbs(&pzLine);
  nfFreNbf(&pzSurf);
  erClear();
}

}  // namespace ax_SetBoundaryFlagToUVCrv_test
