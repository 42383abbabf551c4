// Loop reversal, the signed area that tells a loop's sense, and the repair of
// the loop directions of a face.
#include "zuk_uv/ax_AdjustLoopDirection.h"

#include <gtest/gtest.h>

#include <vector>

#include "UvSquareFaces.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetTFaceData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_ckolfc.h"

namespace ax_AdjustLoopDirection_test {

using test::BrepWorld;
template <class T>
using Ptr = kfc::KxmSmartPtr<T>;

/// The unit square of the world's face with 2D lines on its curves, and inner
/// loops added on demand.
struct SquareFace {
  SquareFace() { test::RectangleUvs(w, sq, 0.0, 0.0, 1.0, 1.0); }

  /// A second (inner) loop round [u0, u1] x [v0, v1], its four curves running
  /// counter-clockwise.
  Ptr<kfc::KxmBrepLoop> AddInnerLoop(double u0, double v0, double u1, double v1) {
    const BrepWorld::Xyz a[4] = {{u0, v0, 0}, {u1, v0, 0}, {u1, v1, 0}, {u0, v1, 0}};
    const auto pzLoop = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
    std::array<Ptr<kfc::KxmBrepVertex>, 4> aV;
    for (int k = 0; k < 4; ++k) aV[k] = w.AddVertex(a[k]);
    for (int k = 0; k < 4; ++k) {
      const auto pzUvc = w.AddUvc(pzLoop, w.AddEdge(aV[k], aV[(k + 1) % 4]), 1);
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(a[k], a[(k + 1) % 4]));
      pzUvc->SetUVGeom(pzUvg);
      pzUvc->SetGeometryStatus(1);
    }
    return pzLoop;
  }

  _AX_FACE* Face() const { return BrepWorld::Handle(sq.pzFace); }

  /// The face's (only) use.
  _AX_TFACE* Use() const { return FirstUse(sq.pzFace); }

  static _AX_TFACE* FirstUse(const Ptr<kfc::KxmBrepFace>& pzFace) {
    void* p = nullptr;
    EXPECT_EQ(ax_GetFirstElement(BrepWorld::Handle(pzFace), 5, &p), 0);
    return static_cast<_AX_TFACE*>(p);
  }

  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

/// The loop's curves in loop order with their direction flags.
std::vector<std::pair<void*, int>> Curves(const Ptr<kfc::KxmBrepLoop>& pzLoop) {
  int n = 0;
  void** ap = nullptr;
  EXPECT_EQ(ax_GetAllElement(BrepWorld::Handle(pzLoop), 3, &n, &ap), 0);
  std::vector<std::pair<void*, int>> vec;
  for (int i = 0; i < n; ++i) {
    int iFlag = 9;
    EXPECT_EQ(ax_GetUvcDirectionFlag(static_cast<_AX_UVCRV*>(ap[i]), &iFlag), 0);
    vec.emplace_back(ap[i], iFlag);
  }
  ax_free(&ap);
  return vec;
}

int32_t SenseOf(_AX_TFACE* pzTFace) {
  int32_t iSense = 9;
  EXPECT_EQ(ax_GetTFaceDirection(pzTFace, &iSense), 0);
  return iSense;
}

double Area(const Ptr<kfc::KxmBrepLoop>& pzLoop) {
  double dArea = 0.0;
  EXPECT_EQ(ax_cllpar(2, BrepWorld::Handle(pzLoop), &dArea), 0);
  return dArea;
}

struct LoopDirection : ::testing::Test, SquareFace {
  void TearDown() override { erClear(); }
};

TEST_F(LoopDirection, ReverseLoopTurnsOrderAndFlags) {
  sq.aUvcs[1]->SetDirectionFlag(-1);
  sq.aUvcs[2]->SetDirectionFlag(0);
  ASSERT_EQ(ax_ReverseLoop(BrepWorld::Handle(sq.pzLoop)), 0);
  const auto vec = Curves(sq.pzLoop);
  ASSERT_EQ(vec.size(), 4u);
  const std::pair<void*, int> aWant[4] = {{BrepWorld::Handle(sq.aUvcs[3]), -1},
                                          {BrepWorld::Handle(sq.aUvcs[2]), 0},
                                          {BrepWorld::Handle(sq.aUvcs[1]), 1},
                                          {BrepWorld::Handle(sq.aUvcs[0]), -1}};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(vec[k], aWant[k]) << k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sq.aUvcs[k]->GetEdge(), sq.aEdges[k]) << k;

  const auto pzEmpty = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  EXPECT_EQ(ax_ReverseLoop(BrepWorld::Handle(pzEmpty)), 0);
  EXPECT_NE(ax_ReverseLoop(nullptr), 0);
}

TEST_F(LoopDirection, SignedAreaOfLoops) {
  EXPECT_NEAR(Area(sq.pzLoop), 2.0, 1e-12);
  const auto pzInner = AddInnerLoop(0.25, 0.25, 0.75, 0.5);
  EXPECT_NEAR(Area(pzInner), 0.25, 1e-12);
  ASSERT_EQ(ax_ReverseLoop(BrepWorld::Handle(pzInner)), 0);
  EXPECT_NEAR(Area(pzInner), -0.25, 1e-12);

  // A bulging side of order 3 (integrated by Simpson's rule): the parabolic
  // segment over the chord from (1, 0) to (1, 1) adds 1/6 to the area.
  const double adCpnt[12] = {1, 0, 0, 1, 1.5, 0.5, 0, 1, 1, 1, 0, 1};
  const double adKnot[6] = {0, 0, 0, 1, 1, 1};
  NW_CURVE* pzArc = nullptr;
  ASSERT_EQ(nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pzArc), 0);
  const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(pzArc);
  sq.aUvcs[1]->SetUVGeom(pzUvg);
  EXPECT_NEAR(Area(sq.pzLoop), 2.0 * (1.0 + 1.0 / 6.0), 1e-9);

  sq.aUvcs[2]->RemoveUVGeom();
  sq.aUvcs[2]->SetGeometryStatus(0);
  double dArea = 7.0;
  EXPECT_EQ(ax_cllpar(2, BrepWorld::Handle(sq.pzLoop), &dArea), 1);
}

TEST_F(LoopDirection, ReverseFaceTurnsEveryLoop) {
  const auto pzInner = AddInnerLoop(0.25, 0.25, 0.75, 0.5);
  ASSERT_EQ(ax_ReverseFace(Face()), 0);
  EXPECT_NEAR(Area(sq.pzLoop), -2.0, 1e-12);
  EXPECT_NEAR(Area(pzInner), -0.25, 1e-12);
  EXPECT_EQ(ax_ReverseFace(nullptr), 1);
}

TEST(AdjustLoopDirection, TurnsWrongLoopsOnly) {
  struct Case {
    const char* what;
    bool bOuterClockwise;
    bool bInnerClockwise;
    int32_t iCreateStatus;
    int32_t iMode;
    int status;
    int32_t nReversed;
    int32_t iSenseBefore;
    int32_t iSenseAfter;
  };
  const Case cases[] = {
      {"both right", false, true, 0, 0, 0, 0, 1, 1},
      {"inner wrong: the sense stays", false, false, 0, 1, 0, 1, 1, 1},
      {"both wrong, trimmed faces left alone", true, false, 0, 2, 0, 2, 1, 1},
      {"create status 3 keeps its loops", true, false, 3, 0, 0, 0, 1, 1},
      {"outer wrong, sense reset", true, true, 0, 0, 0, 1, -1, 0},
      {"outer wrong, sense turned", true, true, 0, 1, 0, 1, 1, -1},
      {"outer wrong, sense turned back", true, true, 0, 1, 0, 1, -1, 1},
      {"outer wrong, odd sense turned to 0", true, true, 0, 1, 0, 1, 2, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SquareFace f;
    const auto pzInner = f.AddInnerLoop(0.25, 0.25, 0.75, 0.5);
    if (k.bOuterClockwise) {
      ASSERT_EQ(ax_ReverseLoop(BrepWorld::Handle(f.sq.pzLoop)), 0);
    }
    if (k.bInnerClockwise) {
      ASSERT_EQ(ax_ReverseLoop(BrepWorld::Handle(pzInner)), 0);
    }
    f.sq.pzFace->SetCreateStatus(k.iCreateStatus);
    ASSERT_EQ(ax_SetTFaceDirection(f.Use(), k.iSenseBefore), 0);
    int32_t nReversed = -1;
    EXPECT_EQ(ax_AdjustLoopDirection(f.Face(), k.iMode, &nReversed), k.status);
    EXPECT_EQ(nReversed, k.nReversed);
    EXPECT_EQ(SenseOf(f.Use()), k.iSenseAfter);
    if (k.status == 0 && k.iCreateStatus != 3) {
      EXPECT_GT(Area(f.sq.pzLoop), 0.0);
      EXPECT_LT(Area(pzInner), 0.0);
    }
    erClear();
  }
}

TEST_F(LoopDirection, ZeroAreaLoopIsLeftAlone) {
  const auto pzFlat = AddInnerLoop(0.25, 0.5, 0.75, 0.5);
  const auto vecBefore = Curves(pzFlat);
  int32_t nReversed = -1;
  ASSERT_EQ(ax_AdjustLoopDirection(Face(), 0, &nReversed), 0);
  EXPECT_EQ(nReversed, 0);
  EXPECT_EQ(Curves(pzFlat), vecBefore);
  EXPECT_EQ(ax_AdjustLoopDirection(Face(), 0, nullptr), 0);
}

/// The square and a second face on the square's right: it shares the edge
/// (1,0)-(1,1) with the square's loop (direction flag 1 there).
struct TwoFaces : LoopDirection {
  TwoFaces() {
    pzRight = w.AddFace(w.AddTSur());
    const auto pzLoop = w.AddLoop(pzRight, kfc::KxmBrepLoop::kOuterLoop);
    const auto a = w.AddVertex({2, 0, 0});
    const auto b = w.AddVertex({2, 1, 0});
    pzShared = w.AddUvc(pzLoop, sq.aEdges[1], -1);
    w.AddUvc(pzLoop, w.AddEdge(sq.aVertices[2], b), -1);
    w.AddUvc(pzLoop, w.AddEdge(b, a), -1);
    w.AddUvc(pzLoop, w.AddEdge(a, sq.aVertices[1]), -1);
  }
  _AX_TFACE* Right() const { return FirstUse(pzRight); }

  Ptr<kfc::KxmBrepFace> pzRight;
  Ptr<kfc::KxmBrepTEdge> pzShared;
};

// The two faces must run over the shared edge in opposite directions.
TEST_F(TwoFaces, SenseFollowsTheNeighbourAcrossTheSharedEdge) {
  struct Case {
    int32_t iRightFlag;
    int32_t iRightSense;
    int32_t iWant;
  };
  for (const Case& k : {Case{-1, 1, 1}, Case{-1, -1, -1}, Case{1, 1, -1}, Case{1, -1, 1}}) {
    SCOPED_TRACE(::testing::Message() << "flag " << k.iRightFlag << " sense " << k.iRightSense);
    pzShared->SetDirectionFlag(k.iRightFlag);
    ASSERT_EQ(ax_SetTFaceDirection(Right(), k.iRightSense), 0);
    ASSERT_EQ(ax_SetTFaceDirection(Use(), 0), 0);
    EXPECT_EQ(ax_CheckTFaceSenseFlag(Use()), 0);
    EXPECT_EQ(SenseOf(Use()), k.iWant);
  }
}

TEST_F(TwoFaces, UndecidedNeighbourLeavesTheSenseAlone) {
  ASSERT_EQ(ax_SetTFaceDirection(Use(), -1), 0);
  EXPECT_EQ(ax_CheckTFaceSenseFlag(Use()), -1);
  EXPECT_EQ(SenseOf(Use()), -1);
  // A use whose neighbour has no direction flag on the edge is no guide either.
  ASSERT_EQ(ax_SetTFaceDirection(Right(), 1), 0);
  pzShared->SetDirectionFlag(0);
  EXPECT_EQ(ax_CheckTFaceSenseFlag(Use()), -1);
  EXPECT_EQ(SenseOf(Use()), -1);
}

TEST_F(TwoFaces, ReversedFaceTakesTheOppositeSense) {
  ASSERT_EQ(ax_SetTFaceDirection(Use(), 1), 0);
  ASSERT_EQ(ax_SetTFaceDirection(Right(), 1), 0);
  // After the reversal the right face runs along the shared edge as the square does.
  ASSERT_EQ(ax_ReverseFace(BrepWorld::Handle(pzRight)), 0);
  EXPECT_EQ(pzShared->GetDirectionFlag(), 1);
  EXPECT_EQ(SenseOf(Right()), -1);
}

TEST_F(LoopDirection, FaceAloneGetsSenseOne) {
  EXPECT_EQ(ax_CheckTFaceSenseFlag(Use()), 0);
  EXPECT_EQ(SenseOf(Use()), 1);
  EXPECT_EQ(ax_CheckTFaceSenseFlag(nullptr), 1);
}

}  // namespace ax_AdjustLoopDirection_test
