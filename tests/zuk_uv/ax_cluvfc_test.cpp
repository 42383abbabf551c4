// Closing the UV geometry of a face: a face whose UV curves all meet passes
// unchanged; a jump across the parameter rectangle is bridged by a degenerate
// edge, cleared, left alone or recomputed, as the vertex and surface allow; a
// UV curve left without 2D geometry makes the whole face fail.
#include "zuk_uv/ax_cluvfc.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/ErTestSupport.h"
#include "support/TestUvMaker.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/UvSquareFaces.h"
#include "zuk_uv/ax_GetUvValue.h"

namespace ax_cluvfc_test {

using test::BrepWorld;

/// The square (2, 3) - (7, 3) - (7, 6) - (2, 6) on the plane x = 10u, y = 10v,
/// with the UV rectangle (0.2, 0.3) - (0.7, 0.6) on its four UV curves.
struct ClosedFace : ::testing::Test {
  void SetUp() override {
    sq = w.MakeSquare({{{2, 3, 0}, {7, 3, 0}, {7, 6, 0}, {2, 6, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    test::RectangleUvs(w, sq, 0.2, 0.3, 0.7, 0.6, 1);
    for (int k = 0; k < 4; ++k) sq.aUvcs[k]->SetBoundaryFlag(0);
    // New edges go into the current body.
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  }
  void TearDown() override {
    ax_ClearCurrentBody();
    ax_SetFncUvCalc(ax_GetModel(), nullptr);
    erClear();
  }
  NF_SURFACE* Surface() { return sq.pzTSur->GetSurface()->ModifySurface().Get(); }
  /// Replaces the 2D line of UV curve k.
  void SetUvLine(int k, const BrepWorld::Xyz& a, const BrepWorld::Xyz& b) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(a, b));
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(1);
  }
  /// The UV curves of the loop in loop order.
  std::vector<_AX_UVCRV*> LoopUvcs() {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(BrepWorld::Handle(sq.pzLoop), 3, &n, &ap), 0);
    std::vector<_AX_UVCRV*> vec;
    for (int i = 0; i < n; ++i) vec.push_back(static_cast<_AX_UVCRV*>(ap[i]));
    ax_free(&ap);
    return vec;
  }
  static std::array<double, 4> UvEnds(_AX_UVCRV* pzUvc) {
    std::array<double, 4> a;
    a.fill(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ax_GetUvValue(pzUvc, 0, &a[0], &a[1]), 0);
    EXPECT_EQ(ax_GetUvValue(pzUvc, 1, &a[2], &a[3]), 0);
    return a;
  }
  BrepWorld w;
  BrepWorld::Square sq;
};

TEST_F(ClosedFace, MeetingCurvesPassUnchanged) {
  std::array<kfc::KxmSmartPtr<kfc::KxmBrepUVGeom>, 4> aBefore;
  for (int k = 0; k < 4; ++k) aBefore[k] = sq.aUvcs[k]->GetUVGeom();
  for (const int bClearOnly : {0, 1}) {
    SCOPED_TRACE(bClearOnly);
    EXPECT_EQ(ax_cluvfc2(BrepWorld::Handle(sq.pzFace), 0, bClearOnly), 0);
    EXPECT_EQ(ax_CloseUvGeomInLoop(BrepWorld::Handle(sq.pzLoop)), 0);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(sq.aUvcs[k]->GetUVGeom(), aBefore[k]);
      EXPECT_EQ(sq.aUvcs[k]->GetGeometryStatus(), 1);
      EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), 0);
    }
  }
}

TEST_F(ClosedFace, CurveWithoutGeometryFailsTheFace) {
  sq.aUvcs[2]->SetGeometryStatus(0);
  EXPECT_EQ(st_Check2DGeometryExistenceOfUvc(BrepWorld::Handle(sq.aUvcs[2])), -1);
  EXPECT_EQ(st_Check2DGeometryExistenceOfUvc(BrepWorld::Handle(sq.aUvcs[1])), 0);
  erSetLogMode(1);
  EXPECT_EQ(ax_cluvfc(BrepWorld::Handle(sq.pzFace)), -1);
  EXPECT_TRUE(test::PopFor("ax_cluvfc", "Cannot calculate closed UV geometry"));
  erSetLogMode(0);
}

// The bottom curve ends on the v-min side at (0.7, 0.3); the right curve,
// flagged on the v-max side, starts at (0.7, 0.9): a jump across the open
// rectangle, at no pole and on no seam.
TEST_F(ClosedFace, JumpAtASharedVertexGetsADegenerateEdge) {
  sq.aUvcs[0]->SetBoundaryFlag(11);
  sq.aUvcs[1]->SetBoundaryFlag(12);
  SetUvLine(1, {0.7, 0.9, 0}, {0.7, 0.6, 0});
  ASSERT_EQ(ax_CloseUvGeomInLoop(BrepWorld::Handle(sq.pzLoop)), 0);
  const std::vector<_AX_UVCRV*> vec = LoopUvcs();
  ASSERT_EQ(vec.size(), 5u);
  EXPECT_EQ(vec[0], BrepWorld::Handle(sq.aUvcs[0]));
  EXPECT_EQ(vec[2], BrepWorld::Handle(sq.aUvcs[1]));
  // Every junction now meets: the inserted line bridges the jump.
  for (size_t i = 0; i < vec.size(); ++i) {
    SCOPED_TRACE(i);
    const auto a = UvEnds(vec[i]);
    const auto b = UvEnds(vec[(i + 1) % vec.size()]);
    EXPECT_NEAR(a[2], b[0], 1e-12);
    EXPECT_NEAR(a[3], b[1], 1e-12);
  }
  // The next pass finds nothing left to do.
  EXPECT_EQ(ax_CloseUvGeomInLoop(BrepWorld::Handle(sq.pzLoop)), 0);
  EXPECT_EQ(LoopUvcs().size(), 5u);
}

TEST_F(ClosedFace, UnclosableJumpIsClearedOrLeftAlone) {
  struct Case {
    const char* what;
    int bClearOnly;
    int32_t iCurDir;   // direction of the right curve's use of its edge
    int iLoopResult;   // ax_CloseUvGeomInLoop
    int iCurStatus;    // geometry status of the right curve afterwards
    int iFaceResult;   // ax_cluvfc2 with the same options
  };
  const Case aCase[] = {
      // Clear only: the gap removes the right curve's geometry and the face
      // fails its final check.
      {"clear only", 1, 1, -1, 0, -1},
      // Used against its edge, the right curve starts at the far vertex: the
      // loop is not closed there in its topology and nothing is done.
      {"vertices differ", 0, -1, 0, 1, 0},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    sq.aUvcs[0]->SetBoundaryFlag(11);
    sq.aUvcs[1]->SetBoundaryFlag(12);
    sq.aUvcs[1]->SetDirectionFlag(k.iCurDir);
    SetUvLine(1, {0.7, 0.9, 0}, {0.7, 0.6, 0});
    const auto pzBefore = sq.aUvcs[1]->GetUVGeom();
    EXPECT_EQ(ax_CloseUvGeomInLoop(BrepWorld::Handle(sq.pzLoop), 0, k.bClearOnly), k.iLoopResult);
    EXPECT_EQ(LoopUvcs().size(), 4u);
    EXPECT_EQ(sq.aUvcs[1]->GetGeometryStatus(), k.iCurStatus);
    if (k.iCurStatus == 1) {
      EXPECT_EQ(sq.aUvcs[1]->GetUVGeom(), pzBefore);
    }

    SetUvLine(1, {0.7, 0.9, 0}, {0.7, 0.6, 0});
    erSetLogMode(1);
    EXPECT_EQ(ax_cluvfc2(BrepWorld::Handle(sq.pzFace), 0, k.bClearOnly), k.iFaceResult);
    if (k.iFaceResult != 0) {
      EXPECT_TRUE(test::PopFor("ax_cluvfc", "Cannot calculate closed UV geometry"));
    }
    erSetLogMode(0);
    erClear();
  }
}

// On a surface closed in u, curves flagged on the two u sides meet with a
// jump: every curve of the loop on a u side becomes an undecided seam curve
// (6) and loses its 2D geometry with that of the curve before it.
TEST_F(ClosedFace, JumpBetweenSeamSidesClearsTheSeamCurves) {
  Surface()->uclsflg = 1;
  Surface()->vclsflg = 0;
  Surface()->upolflg = 0;
  Surface()->vpolflg = 0;
  sq.aUvcs[0]->SetBoundaryFlag(13);
  sq.aUvcs[1]->SetBoundaryFlag(14);
  EXPECT_EQ(ax_CloseUvGeomInLoop(BrepWorld::Handle(sq.pzLoop)), -1);
  const int aFlag[4] = {6, 6, 0, 0};
  const int aStatus[4] = {0, 0, 1, 0};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(sq.aUvcs[k]->GetBoundaryFlag(), aFlag[k]);
    EXPECT_EQ(sq.aUvcs[k]->GetGeometryStatus(), aStatus[k]);
  }
  EXPECT_EQ(LoopUvcs().size(), 4u);
}

// On a surface closed in u, the right curve on the u-max side is followed by
// a top curve that starts at u = 0, the opposite side: the two are reset and
// the recomputation from their edges closes the loop again.
TEST_F(ClosedFace, JumpNextToASeamIsRecomputed) {
  test::Script().Reset();
  ax_SetFncUvCalc(ax_GetModel(), reinterpret_cast<AxFncUvCalc>(reinterpret_cast<void (*)()>(test::UvMakerFunc())));
  Surface()->uclsflg = 1;
  Surface()->vclsflg = 0;
  Surface()->upolflg = 0;
  Surface()->vpolflg = 0;
  sq.aUvcs[1]->SetBoundaryFlag(14);
  SetUvLine(2, {0.0, 0.6, 0}, {0.2, 0.6, 0});
  ASSERT_EQ(ax_cluvfc(BrepWorld::Handle(sq.pzFace)), 0);
  EXPECT_EQ(test::Script().nCall.load(), 2);
  const double aCorner[4][2] = {{0.2, 0.3}, {0.7, 0.3}, {0.7, 0.6}, {0.2, 0.6}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const auto a = UvEnds(BrepWorld::Handle(sq.aUvcs[k]));
    EXPECT_NEAR(a[0], aCorner[k][0], 1e-12);
    EXPECT_NEAR(a[1], aCorner[k][1], 1e-12);
    EXPECT_NEAR(a[2], aCorner[(k + 1) % 4][0], 1e-12);
    EXPECT_NEAR(a[3], aCorner[(k + 1) % 4][1], 1e-12);
  }
  // The reset side flags are what the loop keeps.
  EXPECT_EQ(sq.aUvcs[1]->GetBoundaryFlag(), 0);
  EXPECT_EQ(LoopUvcs().size(), 4u);
}

// A tent closed in u: x = 0 at u = 0 and u = 1 (the seam), x = 5, z = 5 at
// u = 0.5; y = 10v. The last edge of the square runs down the seam.
TEST(ax_cluvfc, CurveOnTheFarSideOfTheSeamIsMovedOntoItsPredecessorsSide) {
  BrepWorld w;
  const BrepWorld::Square sq = w.MakeSquare({{{0, 3, 0}, {5, 3, 5}, {5, 6, 5}, {0, 6, 0}}});
  std::vector<double> vecNet;
  const double adColumn[3][2] = {{0, 0}, {5, 5}, {0, 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {adColumn[i][0], 10.0 * j, adColumn[i][1], 1.0});
  const double adKu[5] = {0, 0, 0.5, 1, 1};
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurf = nullptr;
  ASSERT_EQ(nfStNURB(2, 2, 3, 2, vecNet.data(), adKu, adKv, &pzSurf), 0);
  pzSurf->uclsflg = 1;
  pzSurf->vclsflg = 0;
  pzSurf->upolflg = 0;
  pzSurf->vpolflg = 0;
  sq.pzTSur->GetSurface()->ModifySurface().Attach(pzSurf);
  const BrepWorld::Xyz aUv[5] = {{0, 0.3, 0}, {0.5, 0.3, 0}, {0.5, 0.6, 0}, {1, 0.6, 0}, {0, 0.3, 0}};
  for (int k = 0; k < 4; ++k) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k], aUv[k + 1]));
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(1);
    sq.aUvcs[k]->SetBoundaryFlag(0);
  }
  // The seam curve was computed from u = 0 (the far side from where the top
  // curve ends, u = 1) to u = 1 at its end; it is flagged on v-min, so its
  // predecessor's end at v = 0.6 makes a jump.
  {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line({0, 0.6, 0}, {1, 0.3, 0}));
    sq.aUvcs[3]->SetUVGeom(pzUvg);
    sq.aUvcs[3]->SetBoundaryFlag(11);
  }
  ASSERT_EQ(ax_CloseUvGeomInLoop(BrepWorld::Handle(sq.pzLoop)), 0);
  double adStart[2], adEnd[2];
  ASSERT_EQ(ax_GetUvValue(BrepWorld::Handle(sq.aUvcs[3]), 0, &adStart[0], &adStart[1]), 0);
  ASSERT_EQ(ax_GetUvValue(BrepWorld::Handle(sq.aUvcs[3]), 1, &adEnd[0], &adEnd[1]), 0);
  EXPECT_DOUBLE_EQ(adStart[0], 1.0);
  EXPECT_DOUBLE_EQ(adStart[1], 0.6);
  EXPECT_DOUBLE_EQ(adEnd[0], 1.0);
  EXPECT_DOUBLE_EQ(adEnd[1], 0.3);
  EXPECT_EQ(sq.aUvcs[3]->GetBoundaryFlag(), 14);
  EXPECT_EQ(sq.aUvcs[3]->GetGeometryStatus(), 1);
  erClear();
}

}  // namespace ax_cluvfc_test
