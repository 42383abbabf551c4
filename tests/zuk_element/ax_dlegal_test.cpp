#include "zuk_element/ax_dlegal.h"

#include <gtest/gtest.h>

#include <string>

#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_dlegal_test {

using test::BrepWorld;
template <class T>
using Ptr = kfc::KxmSmartPtr<T>;

_AX_VERTEX* StartOf(const Ptr<kfc::KxmBrepEdge>& pzEdge) {
  _AX_VERTEX* pzVertex = nullptr;
  EXPECT_EQ(ax_GetEdgeStartVertex(pzEdge.GetHeader(), &pzVertex), 0);
  return pzVertex;
}

_AX_VERTEX* EndOf(const Ptr<kfc::KxmBrepEdge>& pzEdge) {
  _AX_VERTEX* pzVertex = nullptr;
  EXPECT_EQ(ax_GetEdgeEndVertex(pzEdge.GetHeader(), &pzVertex), 0);
  return pzVertex;
}

/// The square of BrepWorld in the current body, its vertices and edges in the
/// body's id tables (the merge finds vertices again by id).
class DeleteEdge : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    for (const auto& p : sq.aVertices) Index(p);
    for (const auto& p : sq.aEdges) Index(p);
    Index(sq.pzTSur);
    Index(sq.pzLoop);
    Index(sq.pzFace);
  }
  void TearDown() override {
    ax_ClearCurrentBody();
    erSetLogMode(0);
  }

  template <class T>
  void Index(const Ptr<T>& p) {
    ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, p.GetHeader()), 0);
  }

  /// A face of the world's shell on its own TSur whose one loop uses the edge
  /// against its direction, and nothing else.
  Ptr<kfc::KxmBrepFace> AddFaceOnEdge(const Ptr<kfc::KxmBrepEdge>& pzEdge) {
    const Ptr<kfc::KxmBrepTSurface> pzTSur = w.AddTSur();
    const Ptr<kfc::KxmBrepFace> pzFace = w.AddFace(pzTSur);
    const Ptr<kfc::KxmBrepLoop> pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    w.AddUvc(pzLoop, pzEdge, -1);
    Index(pzTSur);
    Index(pzFace);
    Index(pzLoop);
    return pzFace;
  }

  test::ScopedErrorRecord errors;
  test::SwitchTableGuard switches;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(DeleteEdge, CurvesOnTwoFacesGoAndAnEmptiedLoopTakesItsFace) {
  const Ptr<kfc::KxmBrepFace> pzOther = AddFaceOnEdge(sq.aEdges[1]);
  ASSERT_EQ(test::ListCount(sq.aEdges[1].GetHeader(), 1), 2);

  EXPECT_EQ(ax_dlegal(sq.aEdges[1].GetHeader()), 0);

  EXPECT_FALSE(test::ListHolds(w.pzBody, 9, sq.aEdges[1].GetHeader()));
  EXPECT_EQ(test::ListCount(w.pzBody, 9), 3);
  EXPECT_EQ(test::ListCount(sq.pzLoop.GetHeader(), 3), 3);
  EXPECT_FALSE(test::ListHolds(sq.pzLoop.GetHeader(), 3, sq.aUvcs[1].GetHeader()));
  // The other face's only loop lost its only curve: loop and face are gone.
  EXPECT_FALSE(test::ListHolds(w.pzBody, 12, pzOther.GetHeader()));
  EXPECT_TRUE(test::ListHolds(w.pzBody, 12, sq.pzFace.GetHeader()));
  EXPECT_EQ(test::ListCount(w.pzBody, 11), 1);
  // The vertices still end the square's other edges.
  EXPECT_EQ(test::ListCount(w.pzBody, 8), 4);
}

TEST_F(DeleteEdge, WireEdgeGoesAlone) {
  const Ptr<kfc::KxmBrepEdge> pzWire = w.AddEdge(sq.aVertices[0], sq.aVertices[2]);
  Index(pzWire);
  ASSERT_EQ(test::ListCount(w.pzBody, 9), 5);

  EXPECT_EQ(ax_dlegal(pzWire.GetHeader()), 0);

  EXPECT_FALSE(test::ListHolds(w.pzBody, 9, pzWire.GetHeader()));
  EXPECT_EQ(test::ListCount(w.pzBody, 9), 4);
  EXPECT_EQ(test::ListCount(sq.pzLoop.GetHeader(), 3), 4);
  EXPECT_EQ(test::ListCount(w.pzBody, 8), 4);
  EXPECT_EQ(test::ListCount(sq.aVertices[0].GetHeader(), 0), 2);
  EXPECT_EQ(test::ListCount(sq.aVertices[2].GetHeader(), 0), 2);
}

TEST_F(DeleteEdge, SharedEndVerticesAreMergedAfterTheEdgeGoes) {
  ASSERT_EQ(test::ListCount(sq.aVertices[0].GetHeader(), 0), 2);
  ASSERT_EQ(test::ListCount(sq.aVertices[1].GetHeader(), 0), 2);

  EXPECT_EQ(ax_dlega2(0, 0, sq.aEdges[0].GetHeader()), 0);

  EXPECT_FALSE(test::ListHolds(w.pzBody, 9, sq.aEdges[0].GetHeader()));
  EXPECT_EQ(test::ListCount(sq.pzLoop.GetHeader(), 3), 3);
  // The end vertex went into the start vertex, which now starts edge 1.
  EXPECT_EQ(test::ListCount(w.pzBody, 8), 3);
  EXPECT_TRUE(test::ListHolds(w.pzBody, 8, sq.aVertices[0].GetHeader()));
  EXPECT_FALSE(test::ListHolds(w.pzBody, 8, sq.aVertices[1].GetHeader()));
  EXPECT_EQ(StartOf(sq.aEdges[1]), sq.aVertices[0].GetHeader());
  EXPECT_EQ(EndOf(sq.aEdges[3]), sq.aVertices[0].GetHeader());
  EXPECT_EQ(test::ListCount(sq.aVertices[0].GetHeader(), 0), 2);
}

TEST_F(DeleteEdge, VertexOfThisEdgeAloneIsNotMerged) {
  const Ptr<kfc::KxmBrepVertex> pzTip = w.AddVertex({2, 0, 0});
  Index(pzTip);
  const Ptr<kfc::KxmBrepEdge> pzSpur = w.AddEdge(sq.aVertices[1], pzTip);
  Index(pzSpur);
  ASSERT_EQ(test::ListCount(sq.aVertices[1].GetHeader(), 0), 3);

  EXPECT_EQ(ax_dlega2(0, 0, pzSpur.GetHeader()), 0);

  EXPECT_FALSE(test::ListHolds(w.pzBody, 9, pzSpur.GetHeader()));
  for (const auto& pzVertex : sq.aVertices) EXPECT_TRUE(test::ListHolds(w.pzBody, 8, pzVertex.GetHeader()));
  EXPECT_EQ(test::ListCount(sq.aVertices[1].GetHeader(), 0), 2);
  EXPECT_EQ(EndOf(sq.aEdges[0]), sq.aVertices[1].GetHeader());
  EXPECT_EQ(StartOf(sq.aEdges[1]), sq.aVertices[1].GetHeader());
}

TEST_F(DeleteEdge, KeepFlagLeavesTheEmptiedLoop) {
  const Ptr<kfc::KxmBrepFace> pzOther = AddFaceOnEdge(sq.aEdges[2]);

  EXPECT_EQ(ax_dlega2(1, 0, sq.aEdges[2].GetHeader()), 0);

  EXPECT_FALSE(test::ListHolds(w.pzBody, 9, sq.aEdges[2].GetHeader()));
  EXPECT_TRUE(test::ListHolds(w.pzBody, 12, pzOther.GetHeader()));
  EXPECT_EQ(test::ListCount(pzOther.GetHeader(), 4), 1);
  EXPECT_EQ(test::ListCount(sq.pzLoop.GetHeader(), 3), 3);
  // Both ends met other edges: merged into one.
  EXPECT_EQ(test::ListCount(w.pzBody, 8), 3);
}

TEST_F(DeleteEdge, VerticesOfAnotherBodyWithTheSameIdsAreNotMerged) {
  // A second body, current while the edge of the first goes, whose two
  // vertices carry the ids of the edge's end vertices.
  Ptr<kfc::KxmCompRep> pzRep2;
  _AX_BODY* const pzBody2 = test::NewBrepBody(w.zWorld, &pzRep2);
  ASSERT_NE(pzBody2, nullptr);
  for (int k = 0; k < 2; ++k) {
    const Ptr<kfc::KxmBrepVertex> pzTwin = w.Make<kfc::KxmBrepVertex>();
    pzTwin.GetHeader()->SetElementId(sq.aVertices[k].GetHeader()->GetElementId());
    const Ptr<kfc::KxmBrepPoint> pzPoint = w.Make<kfc::KxmBrepPoint>();
    const double adPoint[3] = {5.0 + k, 5.0, 5.0};
    pzPoint->SetPoint(adPoint);
    pzTwin->SetPoint(pzPoint);
    pzRep2->GetCompRepScope()->AddChildElement(pzTwin);
    ASSERT_EQ(ax_AddElementToIndexTable(pzBody2, pzTwin.GetHeader()), 0);
  }
  ASSERT_EQ(ax_SetCurrentBody(pzBody2), 0);
  // The id search now finds the twins, not the edge's vertices.
  for (int k = 0; k < 2; ++k) {
    _AX_VERTEX* pzFound = nullptr;
    ASSERT_EQ(ax_ckvxid(sq.aVertices[k].GetHeader()->GetElementId(), &pzFound), 0);
    ASSERT_NE(pzFound, sq.aVertices[k].GetHeader());
  }

  EXPECT_EQ(ax_dlega2(0, 0, sq.aEdges[0].GetHeader()), 0);

  EXPECT_FALSE(test::ListHolds(w.pzBody, 9, sq.aEdges[0].GetHeader()));
  EXPECT_EQ(test::ListCount(pzBody2, 8), 2);
  EXPECT_EQ(test::ListCount(w.pzBody, 8), 4);
  pzRep2->SetBodyForZukInternalUse(nullptr, nullptr);
  pzRep2->ClearScope();
  ax_FreeIndexInBody(pzBody2);
}

TEST_F(DeleteEdge, NullEdgeIsRefused) {
  EXPECT_EQ(ax_dlegal(nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_dlegal", "ax_GetFirstElement"));
  EXPECT_EQ(ax_dlega2(0, 0, nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_dlega2", "ax_GetEdgeStartVertex"));
  EXPECT_EQ(test::ListCount(w.pzBody, 9), 4);
}

}  // namespace ax_dlegal_test
