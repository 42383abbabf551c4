// Deletion of points, curves, vertices and edges: refusals leave the element as
// it was, a deletion takes the element out of its body's list and id table with
// what it alone owns, and an edge resets its end vertices unless degenerate.
#include "zuk_element/ax_DeleteBrepElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ListShorthands.h"
#include "zuk_access/ax_MeshRecord.h"
#include "zuk_access/ax_SetVertexData.h"
#include "zuk_element/ax_CreateRemovedInfo.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_DeleteBrepElement_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;

bool Contains(const std::vector<void*>& vec, const void* p) { return std::find(vec.begin(), vec.end(), p) != vec.end(); }

class BrepElementDeletion : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override { erSetLogMode(0); }
  int32_t Status(const Ptr<kfc::KxmBrepVertex>& pzVertex) const {
    int32_t i = -7;
    EXPECT_EQ(ax_GetVertexStatus(pzVertex.GetHeader(), &i), 0);
    return i;
  }
  test::ScopedErrorRecord errors;
  BrepWorld w;
};

TEST_F(BrepElementDeletion, PointStatuses) {
  EXPECT_EQ(ax_delpnt(nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_delpnt", "NULL input"));
  _AX_POINT* pzNone = nullptr;
  EXPECT_EQ(ax_delpnt(&pzNone), 0);

  const Ptr<kfc::KxmBrepVertex> pzVertex = w.AddVertex({1, 2, 3});
  const Ptr<kfc::KxmBrepPoint> pzPoint = pzVertex->GetPoint();
  _AX_POINT* pzHandle = pzPoint.GetHeader();
  EXPECT_EQ(ax_delpnt(&pzHandle), 0);
  EXPECT_EQ(pzHandle, nullptr);
  EXPECT_TRUE(pzVertex->GetPoint().IsNull());
}

TEST_F(BrepElementDeletion, CurveGoesWithItsGeometry) {
  const Ptr<kfc::KxmBrepEdge> pzEdge = w.AddEdge(w.AddVertex({0, 0, 0}), w.AddVertex({1, 0, 0}));
  const Ptr<kfc::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
  _AX_CURVE* pzHandle = pzCurve.GetHeader();
  EXPECT_EQ(ax_delcrv(&pzHandle), 0);
  EXPECT_EQ(pzHandle, nullptr);
  EXPECT_EQ(pzCurve->GetCurve().Get(), nullptr);
  EXPECT_TRUE(pzEdge->GetCurve().IsNull());

  _AX_CURVE* pzNone = nullptr;
  EXPECT_EQ(ax_delcrv(&pzNone), 1);
}

TEST_F(BrepElementDeletion, UsedVertexIsRefusedAndUnchanged) {
  const Ptr<kfc::KxmBrepVertex> pzVertex = w.AddVertex({0, 0, 0});
  w.AddEdge(pzVertex, w.AddVertex({1, 0, 0}));
  _AX_VERTEX* pzHandle = pzVertex.GetHeader();
  EXPECT_EQ(ax_delvtx(&pzHandle), 1);
  EXPECT_TRUE(test::PopFor("ax_delvtx", "Vertex is not isolated"));
  EXPECT_EQ(pzHandle, pzVertex.GetHeader());
  EXPECT_FALSE(pzVertex->GetPoint().IsNull());
  EXPECT_EQ(test::ListMembers(pzHandle, 0).size(), 1u);
  EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 8), pzHandle));
}

TEST_F(BrepElementDeletion, IsolatedVertexGoesWithItsPointFromListAndIdTable) {
  const Ptr<kfc::KxmBrepVertex> pzVertex = w.AddVertex({0, 0, 0});
  const Ptr<kfc::KxmBrepPoint> pzPoint = pzVertex->GetPoint();
  _AX_VERTEX* pzHandle = pzVertex.GetHeader();
  const int32_t iId = pzHandle->GetElementId();
  ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, pzHandle), 0);
  void* pFound = nullptr;
  ASSERT_EQ(ax_CheckIndexTable(w.pzBody, AX_VERTEX_TYPE, iId, &pFound, nullptr), 0);
  ASSERT_TRUE(Contains(test::ListMembers(w.pzBody, 8), pzHandle));

  EXPECT_EQ(ax_delvtx(&pzHandle), 0);
  EXPECT_EQ(pzHandle, nullptr);
  EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 8), pzVertex.GetHeader()));
  EXPECT_EQ(ax_CheckIndexTable(w.pzBody, AX_VERTEX_TYPE, iId, &pFound, nullptr), -1);
  EXPECT_TRUE(pzVertex->GetPoint().IsNull());
  EXPECT_TRUE(pzPoint->GetVertex().IsNull());
  EXPECT_FALSE(pzVertex.GetHeader()->IsLocked());
}

TEST_F(BrepElementDeletion, EdgeWithParameterCurveIsRefusedQuietly) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  _AX_EDGE* pzHandle = sq.aEdges[0].GetHeader();
  EXPECT_EQ(ax_deledg(&pzHandle), 1);
  EXPECT_FALSE(test::PopFor("ax_deledg", ""));
  EXPECT_EQ(pzHandle, sq.aEdges[0].GetHeader());
  EXPECT_FALSE(sq.aEdges[0]->GetCurve().IsNull());
  EXPECT_FALSE(sq.aEdges[0]->GetStartTVertex().IsNull());
  EXPECT_FALSE(sq.aEdges[0]->GetEndTVertex().IsNull());
  EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 9), pzHandle));
}

// The edge runs from a vertex that only it uses to one that another edge uses
// too: the first goes with the edge, the second stays with one use.
TEST_F(BrepElementDeletion, EdgeTakesCurveUsesAndLoneVertex) {
  struct Case {
    const char* acWhat;
    int32_t iDegenFlag;
    int32_t iExpectedStatus;
  };
  const Case cases[] = {{"regular curve", 0, 0}, {"degenerate curve", 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    const Ptr<kfc::KxmBrepVertex> pzLone = w.AddVertex({0, 0, 0});
    const Ptr<kfc::KxmBrepVertex> pzShared = w.AddVertex({1, 0, 0});
    const Ptr<kfc::KxmBrepEdge> pzEdge = w.AddEdge(pzLone, pzShared);
    const Ptr<kfc::KxmBrepEdge> pzOther = w.AddEdge(pzShared, w.AddVertex({2, 0, 0}));
    const Ptr<kfc::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
    pzCurve->SetDegenerateFlag(c.iDegenFlag);
    ASSERT_EQ(ax_SetVertexStatus(pzShared.GetHeader(), 5), 0);

    _AX_EDGE* pzHandle = pzEdge.GetHeader();
    EXPECT_EQ(ax_deledg(&pzHandle), 0);
    EXPECT_EQ(pzHandle, nullptr);
    EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 9), pzEdge.GetHeader()));
    EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 9), pzOther.GetHeader()));
    EXPECT_TRUE(pzEdge->GetCurve().IsNull());
    EXPECT_EQ(pzCurve->GetCurve().Get(), nullptr);
    EXPECT_TRUE(pzEdge->GetStartTVertex().IsNull());
    EXPECT_TRUE(pzEdge->GetEndTVertex().IsNull());
    EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 8), pzLone.GetHeader()));
    EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 8), pzShared.GetHeader()));
    EXPECT_EQ(test::ListMembers(pzShared.GetHeader(), 0), (std::vector<void*>{pzOther->GetStartTVertex().GetHeader()}));
    EXPECT_EQ(Status(pzShared), c.iExpectedStatus);
    EXPECT_FALSE(pzEdge.GetHeader()->IsLocked());
  }
}

/// A mesh record as producers hand it to a face or trimmed surface.
_AX_MESH* NewMesh() {
  _AX_MESH* pzMesh = nullptr;
  EXPECT_EQ(ax_calloc(1, sizeof(_AX_MESH), &pzMesh), 0);
  pzMesh->nPoint = 1;
  EXPECT_EQ(ax_calloc(3, sizeof(double), &pzMesh->adPoint), 0);
  return pzMesh;
}

TEST_F(BrepElementDeletion, TrimmedSurfaceWithFaceIsKeptQuietly) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  EXPECT_EQ(ax_deltsr(sq.pzTSur.GetHeader()), 0);
  EXPECT_FALSE(test::PopFor("ax_deltsr", ""));
  EXPECT_FALSE(sq.pzTSur->GetSurface().IsNull());
  EXPECT_EQ(sq.pzFace->GetTSurface(), sq.pzTSur);
  EXPECT_EQ(ax_deltsr(nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_deltsr", "NULL pointer"));
}

// The square's only face goes with its face use, loop and curves; the edges stay.
TEST_F(BrepElementDeletion, LastFaceTakesTrimmedSurfaceUnlessKept) {
  for (const int bKeep : {0, 1}) {
    SCOPED_TRACE(bKeep);
    const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    const Ptr<kfc::KxmBrepSurface> pzSurface = sq.pzTSur->GetSurface();
    pzSurface->ModifySurface().Attach(nullptr);
    sq.pzFace->SetMeshData(NewMesh());
    sq.pzTSur->SetMeshData(NewMesh());
    void* const pTFace = test::ListMembers(sq.pzFace.GetHeader(), 5).at(0);

    EXPECT_EQ(ax_delfac(bKeep, sq.pzFace.GetHeader()), 0);
    EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 12), sq.pzFace.GetHeader()));
    EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 11), sq.pzLoop.GetHeader()));
    EXPECT_FALSE(Contains(test::ListMembers(w.pzShell.GetHeader(), 6), pTFace));
    EXPECT_EQ(sq.pzFace->GetMeshData(), nullptr);
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 9), sq.aEdges[k].GetHeader()));
      EXPECT_TRUE(test::ListMembers(sq.aEdges[k].GetHeader(), 1).empty());
      EXPECT_FALSE(sq.aEdges[k].GetHeader()->IsLocked());
    }
    EXPECT_TRUE(test::ListMembers(sq.pzTSur.GetHeader(), 2).empty());
    if (bKeep == 0) {
      EXPECT_EQ(sq.pzTSur->GetMeshData(), nullptr);
      EXPECT_TRUE(sq.pzTSur->GetSurface().IsNull());
      EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 10), sq.pzTSur.GetHeader()));
    } else {
      EXPECT_EQ(sq.pzTSur->GetSurface(), pzSurface);
      EXPECT_NE(sq.pzTSur->GetMeshData(), nullptr);
      EXPECT_FALSE(sq.pzTSur.GetHeader()->IsLocked());
      EXPECT_EQ(ax_deltsr(sq.pzTSur.GetHeader()), 0);  // now without faces it goes
      EXPECT_TRUE(sq.pzTSur->GetSurface().IsNull());
      EXPECT_EQ(sq.pzTSur->GetMeshData(), nullptr);
    }
  }
}

TEST_F(BrepElementDeletion, OnlyCurveOfOnlyLoopTakesLoopFaceAndTrimmedSurface) {
  const Ptr<kfc::KxmBrepVertex> pzVertex = w.AddVertex({0, 0, 0});
  const Ptr<kfc::KxmBrepEdge> pzEdge = w.AddEdge(pzVertex, pzVertex);
  const Ptr<kfc::KxmBrepTSurface> pzTSur = w.AddTSur();
  const Ptr<kfc::KxmBrepFace> pzFace = w.AddFace(pzTSur);
  const Ptr<kfc::KxmBrepLoop> pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
  const Ptr<kfc::KxmBrepTEdge> pzUvc = w.AddUvc(pzLoop, pzEdge, 1);

  EXPECT_EQ(ax_deluvc(0, pzUvc.GetHeader()), 0);
  EXPECT_TRUE(pzLoop->GetFace().IsNull());
  EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 12), pzFace.GetHeader()));
  EXPECT_TRUE(pzTSur->GetSurface().IsNull());
  EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 9), pzEdge.GetHeader()));
  EXPECT_TRUE(test::ListMembers(pzEdge.GetHeader(), 1).empty());
  EXPECT_FALSE(pzEdge.GetHeader()->IsLocked());
}

TEST_F(BrepElementDeletion, KeptLoopStaysEmptyInItsFace) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ax_deluvc(1, sq.aUvcs[k].GetHeader()), 0);
  EXPECT_TRUE(test::ListMembers(sq.pzLoop.GetHeader(), 3).empty());
  EXPECT_EQ(sq.pzLoop->GetFace(), sq.pzFace);
  EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 12), sq.pzFace.GetHeader()));
  EXPECT_EQ(ax_deluvc(1, nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_deluvc", "NULL pointer"));
}

// Two squares share the edge from (1,0) to (1,1): deleting the first with all
// it alone uses leaves that edge and its two vertices.
TEST_F(BrepElementDeletion, FaceWithAllItAloneUsesLeavesSharedEdge) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  const Ptr<kfc::KxmBrepVertex> pzV4 = w.AddVertex({2, 0, 0});
  const Ptr<kfc::KxmBrepVertex> pzV5 = w.AddVertex({2, 1, 0});
  const Ptr<kfc::KxmBrepFace> pzFace2 = w.AddFace(w.AddTSur());
  const Ptr<kfc::KxmBrepLoop> pzLoop2 = w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop);
  w.AddUvc(pzLoop2, w.AddEdge(sq.aVertices[1], pzV4), 1);
  w.AddUvc(pzLoop2, w.AddEdge(pzV4, pzV5), 1);
  w.AddUvc(pzLoop2, w.AddEdge(pzV5, sq.aVertices[2]), 1);
  w.AddUvc(pzLoop2, sq.aEdges[1], -1);
  // Edges and vertices are found again by id.
  for (const int iList : {8, 9})
    for (void* p : test::ListMembers(w.pzBody, iList)) ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, p), 0);
  ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);

  EXPECT_EQ(ax_dlfcal(0, sq.pzFace.GetHeader()), 0);
  ax_ClearCurrentBody();
  const std::vector<void*> vecEdges = test::ListMembers(w.pzBody, 9);
  const std::vector<void*> vecVertices = test::ListMembers(w.pzBody, 8);
  EXPECT_EQ(vecEdges.size(), 4u);
  EXPECT_TRUE(Contains(vecEdges, sq.aEdges[1].GetHeader()));
  for (const int k : {0, 2, 3}) EXPECT_FALSE(Contains(vecEdges, sq.aEdges[k].GetHeader()));
  EXPECT_EQ(vecVertices.size(), 4u);
  for (const int k : {1, 2}) EXPECT_TRUE(Contains(vecVertices, sq.aVertices[k].GetHeader()));
  for (const int k : {0, 3}) EXPECT_FALSE(Contains(vecVertices, sq.aVertices[k].GetHeader()));
  EXPECT_EQ(test::ListMembers(sq.aEdges[1].GetHeader(), 1).size(), 1u);
  EXPECT_EQ(ax_dlfcal(0, nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_dlfcal", "NULL pointer"));
}

TEST_F(BrepElementDeletion, CurveWithoutEdgeLeavesItsLoopOnly) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  const Ptr<kfc::KxmBrepTEdge> pzLoose = w.Make<kfc::KxmBrepTEdge>();
  sq.pzLoop->AddTEdge(pzLoose);
  ASSERT_EQ(test::ListMembers(sq.pzLoop.GetHeader(), 3).size(), 5u);
  EXPECT_EQ(ax_deluv2(0, 0, pzLoose.GetHeader()), 0);
  EXPECT_TRUE(test::PopFor("ax_deluv2", "No edge corresponds to UVCurve"));
  EXPECT_TRUE(pzLoose->GetLoop().IsNull());
  EXPECT_EQ(test::ListMembers(sq.pzLoop.GetHeader(), 3).size(), 4u);
  EXPECT_FALSE(pzLoose.GetHeader()->IsLocked());
}

// The 2D geometry goes with its curves; the edge's 3D gap mark with it.
TEST_F(BrepElementDeletion, TwoDimensionalGeometryOfCurve) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  const Ptr<kfc::KxmBrepTEdge> pzUvc = sq.aUvcs[0];
  ASSERT_EQ(ax_SetGapUv3d(sq.aEdges[0].GetHeader(), 1), 0);
  // Without 2D geometry nothing changes, the mark included.
  EXPECT_EQ(ax_RemoveUvc2DGeometry(pzUvc.GetHeader()), 0);
  int bMarked = 0;
  EXPECT_EQ(ax_GetGapUv3dViaUvc(pzUvc.GetHeader(), &bMarked, nullptr), 0);
  EXPECT_EQ(bMarked, 1);

  const Ptr<kfc::KxmBrepUVGeom> pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(BrepWorld::Line({0, 0, 0}, {1, 0, 0}));
  pzUvg->ModifyCurve(1).Attach(BrepWorld::Line({0, 0, 0}, {1, 0, 0}));
  pzUvc->SetUVGeom(pzUvg);
  pzUvc->SetGeometryStatus(1);
  EXPECT_EQ(ax_RemoveUvc2DGeometry(pzUvc.GetHeader()), 0);
  EXPECT_EQ(pzUvc->GetGeometryStatus(), 0);
  EXPECT_EQ(pzUvg->GetCurve(0).Get(), nullptr);
  EXPECT_EQ(pzUvg->GetCurve(1).Get(), nullptr);
  EXPECT_TRUE(pzUvc->GetUVGeom().IsNull());
  EXPECT_EQ(ax_GetGapUv3d(sq.aEdges[0].GetHeader(), &bMarked, nullptr), 0);
  EXPECT_EQ(bMarked, 0);
}

TEST_F(BrepElementDeletion, CurveWithItsEdgeWhenNothingElseUsesIt) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  EXPECT_EQ(ax_DeleteUvc3(1, 1, 1, sq.aUvcs[0].GetHeader()), 0);  // edge kept
  EXPECT_TRUE(Contains(test::ListMembers(w.pzBody, 9), sq.aEdges[0].GetHeader()));
  EXPECT_EQ(ax_DeleteUvc3(1, 1, 0, sq.aUvcs[1].GetHeader()), 0);
  EXPECT_FALSE(Contains(test::ListMembers(w.pzBody, 9), sq.aEdges[1].GetHeader()));
  EXPECT_EQ(test::ListMembers(sq.pzLoop.GetHeader(), 3).size(), 2u);
}

class RemovedRecords : public BrepElementDeletion {
 protected:
  /// The kind codes of the body's removed-element records, in list order.
  std::vector<long> Kinds() const {
    int n = 0;
    _AX_ATTRIBUTE** ap = nullptr;
    EXPECT_EQ(ax_GetBodyAllAttribute(w.pzBody, &n, &ap), 0);
    std::vector<long> vec;
    for (int i = 0; i < n; ++i) {
      int iType = 0;
      char* acData = nullptr;
      if (ax_GetAttrType(ap[i], &iType) == 0 && iType == kAxRemovedElementAttrType &&
          ax_GetAttrData(ap[i], 0, &acData) == 0) {
        vec.push_back(std::stol(std::string(acData).substr(0, 8)));
        ax_free(&acData);
      }
    }
    ax_free(&ap);
    return vec;
  }
  test::SwitchTableGuard switches;
};

TEST_F(RemovedRecords, FacesFromSwitchValueOneEdgesFromTwo) {
  struct Case {
    uint8_t iSwitch;
    std::vector<long> vecKinds;
  };
  const Case cases[] = {{0, {}}, {1, {600}}, {2, {600, 300}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.iSwitch));
    ax_SetSwitchValue(zuk::WRITE_REMOVED_ATTR, c.iSwitch);
    const std::size_t nBefore = Kinds().size();
    const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    EXPECT_EQ(ax_delfac(0, sq.pzFace.GetHeader()), 0);
    _AX_EDGE* pzEdge = sq.aEdges[0].GetHeader();
    EXPECT_EQ(ax_deledg(&pzEdge), 0);
    const std::vector<long> vec = Kinds();
    EXPECT_EQ(std::vector<long>(vec.begin() + static_cast<std::ptrdiff_t>(nBefore), vec.end()), c.vecKinds);
  }
}
}  // namespace ax_DeleteBrepElement_test
