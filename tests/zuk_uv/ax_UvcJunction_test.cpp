// Junctions of consecutive UV curves: closed loops, open junctions, and the
// straight UV segment that an uncalculated short edge gets from its neighbours.
#include "zuk_uv/ax_UvcJunction.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/TestUvMaker.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_uv/UvSquareFaces.h"
#include "zuk_uv/ax_stfcpu.h"

namespace ax_UvcJunction_test {

using test::BrepWorld;

struct Junction : ::testing::Test {
  void SetUp() override {
    sq = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
  }
  void TearDown() override { erClear(); }
  double adTol[3] = {0, 0, 0};
  BrepWorld w;
  BrepWorld::Square sq;
};

TEST_F(Junction, ClosedAndOpenLoops) {
  test::RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6, 1);
  int bClosed = 0;
  _AX_UVCRV* pzGap = nullptr;
  ASSERT_EQ(ax_IsClosedLoopInUvSpace(adTol, 1e-3, BrepWorld::Handle(sq.pzLoop), &bClosed, &pzGap), 0);
  EXPECT_EQ(bClosed, 1);
  EXPECT_EQ(pzGap, nullptr);

  // Curve 2 moved up by 0.05 (0.5 in space): the junctions before it and after it open.
  const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(BrepWorld::Line({0.7, 0.35, 0}, {0.2, 0.65, 0}));
  sq.aUvcs[2]->SetUVGeom(pzUvg);
  ASSERT_EQ(ax_IsClosedLoopInUvSpace(adTol, 1e-3, BrepWorld::Handle(sq.pzLoop), &bClosed, &pzGap), 0);
  EXPECT_EQ(bClosed, 0);
  EXPECT_EQ(pzGap, BrepWorld::Handle(sq.aUvcs[2]));

  // Half the range apart is a large gap even where the surface points agree.
  int bConnected = 1, bLarge = 0;
  ASSERT_EQ(st_IsUvcConnectedWithPreviousUvc(adTol, 1e-3, BrepWorld::Handle(sq.aUvcs[2]), 1, &bConnected, &bLarge), 0);
  EXPECT_EQ(bConnected, 0);
  EXPECT_EQ(bLarge, 0);
}

TEST_F(Junction, CoincidentUvPoints) {
  NfSurfacePtr pzPole(test::Bilinear({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}));
  struct Case {
    const char* what;
    double adUv1[2], adUv2[2];
    int iExpected;
  };
  const Case cases[] = {
      {"closer than the parameter tolerance", {0.5, 0.5}, {0.5, 0.5}, 1},
      {"two ends of the pole side", {0.0, 0.0}, {0.0, 1.0}, 1},
      {"apart in space", {0.5, 0.0}, {0.5, 0.2}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int bCoincident = -1;
    ASSERT_EQ(st_IsCoincidentUv(adTol, 1e-3, pzPole.get(), k.adUv1, k.adUv2, nullptr, &bCoincident), 0);
    EXPECT_EQ(bCoincident, k.iExpected);
  }
}

TEST(JunctionShortEdge, UncalculatedShortEdgeGetsAStraightSegment) {
  test::Script().Reset();
  BrepWorld w;  // makes its own current model
  ax_SetFncUvCalc(ax_GetModel(), reinterpret_cast<AxFncUvCalc>(reinterpret_cast<void (*)()>(test::UvMakerFunc())));
  double adTol[3];
  ASSERT_EQ(ax_GetModelCalcTolerances(ax_GetModel(), adTol), 0);
  // A pentagon whose last edge, back to the start, is shorter than c0.
  const double dTiny = 0.1 * adTol[0];
  const BrepWorld::Xyz aCorner[5] = {{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}, {2, 3 + dTiny, 0}};
  std::array<BrepWorld::Ptr<kfc::KxmBrepVertex>, 5> aV;
  for (int k = 0; k < 5; ++k) aV[k] = w.AddVertex(aCorner[k]);
  const auto pzTSur = w.AddTSur();
  pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
  const auto pzFace = w.AddFace(pzTSur);
  const auto pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
  std::array<BrepWorld::Ptr<kfc::KxmBrepTEdge>, 5> aUvc;
  for (int k = 0; k < 5; ++k) aUvc[k] = w.AddUvc(pzLoop, w.AddEdge(aV[k], aV[(k + 1) % 5]), 1);

  ASSERT_EQ(ax_stfcpu(BrepWorld::Handle(pzFace)), 0);
  EXPECT_EQ(test::Script().nCall.load(), 4);
  ASSERT_EQ(aUvc[4]->GetGeometryStatus(), 1);
  double adPnt[8];
  ASSERT_EQ(nwGetDbl(aUvc[4]->GetUVGeom()->ModifyCurve(0).Get(), adPnt, nullptr), 0);
  EXPECT_NEAR(adPnt[0], 0.2, 1e-12);
  EXPECT_NEAR(adPnt[1], 0.3 + dTiny / 10, 1e-12);
  EXPECT_NEAR(adPnt[4], 0.2, 1e-12);
  EXPECT_NEAR(adPnt[5], 0.3, 1e-12);
  ax_SetFncUvCalc(ax_GetModel(), nullptr);
  erClear();
}

}  // namespace ax_UvcJunction_test
