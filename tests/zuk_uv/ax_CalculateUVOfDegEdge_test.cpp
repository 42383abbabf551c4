// UV lines of degenerate edges: a pole edge gets the straight line between its
// neighbours' UV ends, put on its own side of the parameter rectangle.
#include "zuk_uv/ax_CalculateUVOfDegEdge.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_uv/UvSquareFaces.h"
#include "zuk_uv/ax_SetPreciseUVCurveToLoop.h"

namespace ax_CalculateUVOfDegEdge_test {

using test::BrepWorld;

/// The patch x = 10u, y = 10uv, collapsed at u = 0 into the origin; its loop
/// runs round the parameter square, starting with the pole edge (flag 3).
struct PoleLoop : ::testing::Test {
  void SetUp() override {
    const auto v0 = w.AddVertex({0, 0, 0});
    const auto v1 = w.AddVertex({10, 0, 0});
    const auto v2 = w.AddVertex({10, 10, 0});
    pzDegen = w.AddEdge(v0, v0);
    pzDegen->GetCurve()->SetDegenerateFlag(1);
    const auto e1 = w.AddEdge(v0, v1);
    const auto e2 = w.AddEdge(v1, v2);
    const auto e3 = w.AddEdge(v2, v0);
    for (const auto& e : {e1, e2, e3}) e->GetCurve()->SetDegenerateFlag(0);
    pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}));
    pzFace = w.AddFace(pzTSur);
    pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    apzUvc[0] = w.AddUvc(pzLoop, pzDegen, 1);
    apzUvc[0]->SetBoundaryFlag(3);
    const BrepWorld::Xyz aUv[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const int32_t aiFlag[3] = {1, 4, 2};
    int k = 1;
    for (const auto& e : {e1, e2, e3}) {
      apzUvc[k] = w.AddUvc(pzLoop, e, 1);
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k - 1], aUv[k % 4]));
      apzUvc[k]->SetUVGeom(pzUvg);
      apzUvc[k]->SetGeometryStatus(1);
      apzUvc[k]->SetBoundaryFlag(aiFlag[k - 1]);
      ++k;
    }
  }
  void TearDown() override { erClear(); }
  void ExpectPoleLine() {
    ASSERT_EQ(apzUvc[0]->GetGeometryStatus(), 1);
    const NW_CURVE* pzLine = apzUvc[0]->GetUVGeom()->ModifyCurve(0).Get();
    double adPnt[8];
    ASSERT_EQ(nwGetDbl(pzLine, adPnt, nullptr), 0);
    EXPECT_NEAR(adPnt[0], 0.0, 1e-12);  // from e3's end (0, 1)
    EXPECT_NEAR(adPnt[1], 1.0, 1e-12);
    EXPECT_NEAR(adPnt[4], 0.0, 1e-12);  // to e1's start (0, 0)
    EXPECT_NEAR(adPnt[5], 0.0, 1e-12);
  }
  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepEdge> pzDegen;
  BrepWorld::Ptr<kfc::KxmBrepTSurface> pzTSur;
  BrepWorld::Ptr<kfc::KxmBrepFace> pzFace;
  BrepWorld::Ptr<kfc::KxmBrepLoop> pzLoop;
  std::array<BrepWorld::Ptr<kfc::KxmBrepTEdge>, 4> apzUvc;
};

TEST_F(PoleLoop, LineBetweenTheNeighboursOnThePoleSide) {
  int bCreated = 0;
  ASSERT_EQ(ax_CalculateUVOfDegEdge2(BrepWorld::Handle(pzLoop), 1, &bCreated), 0);
  EXPECT_EQ(bCreated, 1);
  ExpectPoleLine();
  // A curve that has its line already is left alone.
  ASSERT_EQ(ax_CalculateUVOfDegEdge2(BrepWorld::Handle(pzLoop), 1, &bCreated), 0);
  EXPECT_EQ(bCreated, 0);
}

TEST_F(PoleLoop, NeighbourOnAnUndecidedSeamOrWithoutGeometryLeavesItOpen) {
  apzUvc[1]->SetBoundaryFlag(6);
  int bCreated = 0;
  ASSERT_EQ(ax_CalculateUVOfDegEdge2(BrepWorld::Handle(pzLoop), 1, &bCreated), 0);
  EXPECT_EQ(bCreated, 0);
  apzUvc[1]->SetBoundaryFlag(1);
  apzUvc[3]->SetGeometryStatus(0);
  ASSERT_EQ(ax_CalculateUVOfDegEdge2(BrepWorld::Handle(pzLoop), 1, &bCreated), 0);
  EXPECT_EQ(bCreated, 0);
  EXPECT_EQ(apzUvc[0]->GetGeometryStatus(), 0);
}

TEST_F(PoleLoop, LoopCalculationGivesThePoleEdgeItsLine) {
  double adTol[3];
  ASSERT_EQ(ax_GetTol(adTol), 0);
  int bChanged = 0;
  ASSERT_EQ(ax_SetPreciseUVCurveToLoop3(adTol, adTol[2], 1, 0, BrepWorld::Handle(pzLoop), &bChanged), 0);
  ExpectPoleLine();
  EXPECT_EQ(bChanged, 1);
}

}  // namespace ax_CalculateUVOfDegEdge_test
