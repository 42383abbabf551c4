// Topology getters of edges, UV curves, loops, faces, TSurs and vertex uses,
// walked on a square face both ways, with the refusals of null and wrong-kind
// handles and the release of curve arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccessTestSupport.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ac_FreeNbcArray.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_TopologyGetters_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

class SquareFace : public access_test::LoggedSquare {};

TEST_F(SquareFace, EdgesLeadToTheirCurvesVertexUsesAndVerticesAndBack) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    H const pzEdge = Of(sq.aEdges[k]);
    H pzCurve = nullptr;
    ASSERT_EQ(ax_GetEdgeCurve(pzEdge, &pzCurve), 0);
    EXPECT_EQ(pzCurve, Of(sq.aEdges[k]->GetCurve()));
    H pzBack = nullptr;
    ASSERT_EQ(ax_GetCurveEdge(pzCurve, &pzBack), 0);
    EXPECT_EQ(pzBack, pzEdge);

    H pzStart = nullptr;
    H pzEnd = nullptr;
    ASSERT_EQ(ax_GetEdgeStartVertex(pzEdge, &pzStart), 0);
    ASSERT_EQ(ax_GetEdgeEndVertex(pzEdge, &pzEnd), 0);
    EXPECT_EQ(pzStart, Of(sq.aVertices[k]));
    EXPECT_EQ(pzEnd, Of(sq.aVertices[(k + 1) % 4]));
    H apzBoth[2] = {nullptr, nullptr};
    ASSERT_EQ(ax_GetEdgeVertices(pzEdge, &apzBoth[0], &apzBoth[1]), 0);
    EXPECT_EQ(apzBoth[0], pzStart);
    EXPECT_EQ(apzBoth[1], pzEnd);
    ASSERT_EQ(ax_GetEdgeVertices(pzEdge, nullptr, &apzBoth[1]), 0);
    H pzByFlag = nullptr;
    ASSERT_EQ(ax_GetEdgeVertexByFlag(pzEdge, 2, &pzByFlag), 0);
    EXPECT_EQ(pzByFlag, pzEnd);

    // Each vertex use names its edge, its end and is the vertex's use.
    const struct {
      int iConnection;
      int (*pfGet)(_AX_EDGE*, _AX_VTXEDG**);
      kfc::KxmSmartPtr<kfc::KxmBrepTVertex> pzUse;
    } aEnds[] = {{1, &ax_GetEdgeStartVtxEdg, sq.aEdges[k]->GetStartTVertex()},
                 {2, &ax_GetEdgeEndVtxEdg, sq.aEdges[k]->GetEndTVertex()}};
    for (const auto& zEnd : aEnds) {
      H pzVxe = nullptr;
      ASSERT_EQ(zEnd.pfGet(pzEdge, &pzVxe), 0);
      EXPECT_EQ(pzVxe, Of(zEnd.pzUse));
      H pzVxeEdge = nullptr;
      ASSERT_EQ(ax_GetVxeEdge(pzVxe, &pzVxeEdge), 0);
      EXPECT_EQ(pzVxeEdge, pzEdge);
      int iConnection = 0;
      ASSERT_EQ(ax_GetVxeConnection(pzVxe, &iConnection), 0);
      EXPECT_EQ(iConnection, zEnd.iConnection);
    }
  }
  EXPECT_TRUE(test::PopAllEntries().empty());
}

TEST_F(SquareFace, UvcsLeadToEdgeLoopFaceAndTSurAndTheLoopRingIsCircular) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    H const pzUvc = Of(sq.aUvcs[k]);
    H pzEdge = nullptr;
    H pzLoop = nullptr;
    H pzFace = nullptr;
    H pzTSur = nullptr;
    H pzGeom = Of(sq.aEdges[0]);
    ASSERT_EQ(ax_GetUvcEdge(pzUvc, &pzEdge), 0);
    ASSERT_EQ(ax_GetUvcLoop(pzUvc, &pzLoop), 0);
    ASSERT_EQ(ax_GetUvcFace(pzUvc, &pzFace), 0);
    ASSERT_EQ(ax_GetUvcTSur(pzUvc, &pzTSur), 0);
    ASSERT_EQ(ax_GetUvcGeom(pzUvc, &pzGeom), 0);
    EXPECT_EQ(pzEdge, Of(sq.aEdges[k]));
    EXPECT_EQ(pzLoop, Of(sq.pzLoop));
    EXPECT_EQ(pzFace, Of(sq.pzFace));
    EXPECT_EQ(pzTSur, Of(sq.pzTSur));
    EXPECT_EQ(pzGeom, nullptr);

    H pzNext = nullptr;
    H pzPrev = nullptr;
    ASSERT_EQ(ax_GetUvcNextInLoop(pzUvc, &pzNext), 0);
    ASSERT_EQ(ax_GetUvcPrevInLoop(pzUvc, &pzPrev), 0);
    EXPECT_EQ(pzNext, Of(sq.aUvcs[(k + 1) % 4]));
    EXPECT_EQ(pzPrev, Of(sq.aUvcs[(k + 3) % 4]));
    // The only use of its edge is its own neighbour in the edge's ring.
    ASSERT_EQ(ax_GetUvcNextInEdge(pzUvc, &pzNext), 0);
    ASSERT_EQ(ax_GetUvcPrevInEdge(pzUvc, &pzPrev), 0);
    EXPECT_EQ(pzNext, pzUvc);
    EXPECT_EQ(pzPrev, pzUvc);
  }
}

TEST_F(SquareFace, UvcFlagsAreReadAsStored) {
  const auto& pzUvc = sq.aUvcs[2];
  pzUvc->SetDirectionFlag(-1);
  pzUvc->SetBoundaryFlag(3);
  pzUvc->SetSeamFlag(1);
  pzUvc->SetGeometryStatus(1);
  struct Case {
    const char* acWhat;
    int (*pfGet)(_AX_UVCRV*, int*);
    int iExpected;
  };
  const Case aCases[] = {{"direction", &ax_GetUvcDirectionFlag, -1},
                         {"boundary", &ax_GetUvcBndFlag, 3},
                         {"seam", &ax_GetUvcSeamFlag, 1},
                         {"geometry status", &ax_GetUvcGeomStatus, 1}};
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    int iValue = 7;
    ASSERT_EQ(c.pfGet(Of(pzUvc), &iValue), 0);
    EXPECT_EQ(iValue, c.iExpected);
    EXPECT_EQ(c.pfGet(Of(pzUvc), nullptr), 99);
    EXPECT_EQ(c.pfGet(nullptr, &iValue), 99);
    EXPECT_EQ(iValue, c.iExpected) << "untouched on failure";
  }
  int iDirection = 0;
  ASSERT_EQ(ax_GetUvcDirectionFlag(Of(sq.aUvcs[0]), &iDirection), 0);
  EXPECT_EQ(iDirection, 1);
}

TEST_F(SquareFace, LoopFaceAndTSurGetters) {
  H pzFace = nullptr;
  ASSERT_EQ(ax_GetLoopFace(Of(sq.pzLoop), &pzFace), 0);
  EXPECT_EQ(pzFace, Of(sq.pzFace));
  int iType = -5;
  int iOuter = -5;
  ASSERT_EQ(ax_GetLoopType(Of(sq.pzLoop), &iType), 0);
  ASSERT_EQ(ax_IsOuterLoop(Of(sq.pzLoop), &iOuter), 0);
  EXPECT_EQ(iType, 0);
  EXPECT_EQ(iOuter, 1);
  H pzLoop = nullptr;
  ASSERT_EQ(ax_GetFaceFirstOuterLoop(Of(sq.pzFace), &pzLoop), 0);
  EXPECT_EQ(pzLoop, Of(sq.pzLoop));
  H pzSurface = nullptr;
  ASSERT_EQ(ax_GetTSurSurface(Of(sq.pzTSur), &pzSurface), 0);
  EXPECT_EQ(pzSurface, Of(sq.pzTSur->GetSurface()));

  int nTFace = -1;
  _AX_TFACE** apTFace = nullptr;
  ASSERT_EQ(ax_GetFaceAllTFace(Of(sq.pzFace), &nTFace, &apTFace), 0);
  ASSERT_EQ(nTFace, 1);
  EXPECT_EQ(apTFace[0], Of(kfc::KxmSmartPtr<kfc::KxmBrepTFace>(sq.pzFace->GetTFaceRing().GetFirstRUH()->GetObject())));
  ax_free(&apTFace);
  nTFace = -1;
  ASSERT_EQ(ax_GetFaceAllTFace(Of(sq.pzFace), &nTFace, nullptr), 0);
  EXPECT_EQ(nTFace, 1);
}

// An edge used twice by the face, as a seam edge is: once each way.
TEST_F(SquareFace, AnEdgeUsedTwiceByOneFaceListsThatFaceTwice) {
  const auto pzSecond = w.AddUvc(sq.pzLoop, sq.aEdges[1], -1);
  H const pzEdge = Of(sq.aEdges[1]);
  int nUvc = 0;
  ASSERT_EQ(ax_GetEdgeNumUvc(pzEdge, &nUvc), 0);
  EXPECT_EQ(nUvc, 2);
  _AX_UVCRV** apUvc = nullptr;
  ASSERT_EQ(ax_GetEdgeAllUvc(pzEdge, &nUvc, &apUvc), 0);
  ASSERT_EQ(nUvc, 2);
  EXPECT_EQ(apUvc[0], Of(sq.aUvcs[1]));
  EXPECT_EQ(apUvc[1], Of(pzSecond));
  ax_free(&apUvc);

  int nFace = 0;
  _AX_FACE** apFace = nullptr;
  ASSERT_EQ(ax_GetEdgeAllFace(pzEdge, &nFace, &apFace), 0);
  ASSERT_EQ(nFace, 2);
  EXPECT_EQ(apFace[0], Of(sq.pzFace));
  EXPECT_EQ(apFace[1], Of(sq.pzFace));
  ax_free(&apFace);
  nFace = 0;
  ASSERT_EQ(ax_GetEdgeAllFace(pzEdge, &nFace, nullptr), 0);
  EXPECT_EQ(nFace, 2);

  int nLoop = 0;
  _AX_LOOP** apLoop = nullptr;
  ASSERT_EQ(ax_GetEdgeAllLoop(pzEdge, &nLoop, &apLoop), 0);
  ASSERT_EQ(nLoop, 2);
  EXPECT_EQ(apLoop[0], Of(sq.pzLoop));
  EXPECT_EQ(apLoop[1], Of(sq.pzLoop));
  ax_free(&apLoop);

  // The last use of the edge's ring is followed by the first.
  H pzNext = nullptr;
  ASSERT_EQ(ax_GetUvcNextInEdge(Of(pzSecond), &pzNext), 0);
  EXPECT_EQ(pzNext, Of(sq.aUvcs[1]));
  ASSERT_EQ(ax_GetUvcPrevInEdge(Of(sq.aUvcs[1]), &pzNext), 0);
  EXPECT_EQ(pzNext, Of(pzSecond));
}

TEST_F(SquareFace, AFaceListsOnlyTheUvcsWhoseLoopHasAFace) {
  // A loop of no face still uses the edge: counted by the UV curves, not by the faces.
  const auto pzLooseLoop = w.Make<kfc::KxmBrepLoop>();
  const auto pzLoose = w.Make<kfc::KxmBrepTEdge>();
  pzLooseLoop->AddTEdge(pzLoose);
  sq.aEdges[0]->AddTEdge(pzLoose);
  int nFace = 0;
  _AX_FACE** apFace = nullptr;
  ASSERT_EQ(ax_GetEdgeAllFace(Of(sq.aEdges[0]), &nFace, &apFace), 0);
  ASSERT_EQ(nFace, 1);
  EXPECT_EQ(apFace[0], Of(sq.pzFace));
  ax_free(&apFace);
  H pzFace = Of(sq.pzLoop);
  ASSERT_EQ(ax_GetUvcFace(Of(pzLoose), &pzFace), 0);
  EXPECT_EQ(pzFace, nullptr);

  // A UV curve of no loop has no ring neighbours, and no face to ask for.
  const auto pzAlone = w.Make<kfc::KxmBrepTEdge>();
  H pzNext = Of(sq.pzLoop);
  ASSERT_EQ(ax_GetUvcNextInLoop(Of(pzAlone), &pzNext), 0);
  EXPECT_EQ(pzNext, nullptr);
  EXPECT_EQ(ax_GetUvcFace(Of(pzAlone), &pzFace), 2);
  EXPECT_TRUE(test::PopAllEntries().back().find("ax_GetUvcFace|2|Loop pointer is NULL") != std::string::npos);
}

TEST_F(SquareFace, FirstOuterLoopByTheTypesOfTheFacesLoops) {
  struct Case {
    const char* acWhat;
    std::vector<int> vecTypes;
    int iStatus;
    int iExpected;  // index of the loop returned, -1 none
  };
  const Case aCases[] = {
      {"outer after inner and vertex loops", {1, 2, 0}, 0, 2},
      {"only inner loops", {1, 1}, 21, -1},
      {"an unclassified loop first", {-1, 0}, 0, 0},
      {"inner, vertex, unclassified", {1, 2, -1}, 0, 0},
      {"vertex loop, then unclassified", {2, -1}, 0, 1},
      {"no loop", {}, 3, -1},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    const auto pzFace = w.AddFace(w.AddTSur());
    std::vector<H> vecLoops;
    for (const int iType : c.vecTypes) vecLoops.push_back(Of(w.AddLoop(pzFace, iType)));
    H pzLoop = Of(sq.pzLoop);
    EXPECT_EQ(ax_GetFaceFirstOuterLoop(Of(pzFace), &pzLoop), c.iStatus);
    EXPECT_EQ(pzLoop, c.iExpected < 0 ? nullptr : vecLoops[c.iExpected]);
  }
  EXPECT_EQ(ax_GetFaceFirstOuterLoop(Of(sq.pzFace), nullptr), 1);
  H pzLoop = Of(sq.pzLoop);
  EXPECT_EQ(ax_GetFaceFirstOuterLoop(nullptr, &pzLoop), 2);
  EXPECT_EQ(pzLoop, nullptr);
}

TEST_F(SquareFace, AnEdgeWithoutVerticesOrCurveGivesNullResults) {
  const auto pzBare = w.Make<kfc::KxmBrepEdge>();
  H pzVertex = Of(sq.aVertices[0]);
  ASSERT_EQ(ax_GetEdgeStartVertex(Of(pzBare), &pzVertex), 0);
  EXPECT_EQ(pzVertex, nullptr);
  H pzVxe = Of(sq.aVertices[0]);
  ASSERT_EQ(ax_GetEdgeEndVtxEdg(Of(pzBare), &pzVxe), 0);
  EXPECT_EQ(pzVxe, nullptr);
  H pzCurve = Of(sq.aVertices[0]);
  ASSERT_EQ(ax_GetEdgeCurve(Of(pzBare), &pzCurve), 0);
  EXPECT_EQ(pzCurve, nullptr);
  int nUvc = -1;
  _AX_UVCRV** apUvc = nullptr;
  ASSERT_EQ(ax_GetEdgeAllUvc(Of(pzBare), &nUvc, &apUvc), 0);
  EXPECT_EQ(nUvc, 0);
  EXPECT_EQ(apUvc, nullptr);
}

TEST_F(SquareFace, VertexUseReserveValuesAndAUseWithoutEdge) {
  const auto pzUse = sq.aEdges[0]->GetStartTVertex();
  pzUse->SetReservedValue(1, 42);
  int iValue = 0;
  ASSERT_EQ(ax_GetVxeDummy(Of(pzUse), 1, &iValue), 0);
  EXPECT_EQ(iValue, 42);
  ASSERT_EQ(ax_GetVxeDummy(Of(pzUse), 0, &iValue), 0);
  EXPECT_EQ(iValue, 0);
  for (const int iIndex : {2, -1}) {
    iValue = 9;
    EXPECT_EQ(ax_GetVxeDummy(Of(pzUse), iIndex, &iValue), 3);
    EXPECT_EQ(iValue, 9);
  }
  EXPECT_EQ(test::PopAllEntries().back().rfind("ax_GetVxeDummy|3|Index is out of range", 0), 0u);

  const auto pzLoose = w.Make<kfc::KxmBrepTVertex>();
  H pzEdge = Of(sq.aEdges[0]);
  ASSERT_EQ(ax_GetVxeEdge(Of(pzLoose), &pzEdge), 0);
  EXPECT_EQ(pzEdge, nullptr);
  int iConnection = 0;
  ASSERT_EQ(ax_GetVxeConnection(Of(pzLoose), &iConnection), 0);
  EXPECT_EQ(iConnection, -1);
}

// Null handles and outputs give each frame's code; a handle of another kind
// fails at the boundary with 99 and leaves a single-element output untouched.
TEST_F(SquareFace, NullAndWrongKindHandlesAreRefused) {
  H const pzEdge = Of(sq.aEdges[0]);
  H const pzUvc = Of(sq.aUvcs[0]);
  H const pzLoop = Of(sq.pzLoop);
  H const pzVxe = Of(sq.aEdges[0]->GetStartTVertex());
  H pzOut = pzEdge;
  int iOut = 0;
  struct Case {
    const char* acWhat;
    int iStatus;
    int iExpected;
  };
  const Case aCases[] = {
      {"edge curve, null edge", ax_GetEdgeCurve(nullptr, &pzOut), 1},
      {"edge curve, null output", ax_GetEdgeCurve(pzEdge, nullptr), 2},
      {"edge curve of a loop", ax_GetEdgeCurve(pzLoop, &pzOut), 99},
      {"curve edge of an edge", ax_GetCurveEdge(pzEdge, &pzOut), 99},
      {"start vertex, null output", ax_GetEdgeStartVertex(pzEdge, nullptr), 2},
      {"vertices, null edge", ax_GetEdgeVertices(nullptr, &pzOut, &pzOut), 1},
      {"vertex by flag 3", ax_GetEdgeVertexByFlag(pzEdge, 3, &pzOut), 1},
      {"vertex by flag 1, null edge", ax_GetEdgeVertexByFlag(nullptr, 1, &pzOut), 1},
      {"all uvc, null edge", ax_GetEdgeAllUvc(nullptr, &iOut, nullptr), 1},
      {"all uvc, null count", ax_GetEdgeAllUvc(pzEdge, nullptr, nullptr), 2},
      {"all uvc of a loop", ax_GetEdgeAllUvc(pzLoop, &iOut, nullptr), 4},
      {"num uvc, null count", ax_GetEdgeNumUvc(pzEdge, nullptr), 2},
      {"all face, null count", ax_GetEdgeAllFace(pzEdge, nullptr, nullptr), 1},
      {"all face, null edge", ax_GetEdgeAllFace(nullptr, &iOut, nullptr), 2},
      {"all loop, null edge", ax_GetEdgeAllLoop(nullptr, &iOut, nullptr), 1},
      {"uvc edge, null output", ax_GetUvcEdge(pzUvc, nullptr), 1},
      {"uvc edge of an edge", ax_GetUvcEdge(pzEdge, &pzOut), 99},
      {"uvc loop, null uvc", ax_GetUvcLoop(nullptr, &pzOut), 1},
      {"uvc face, null output", ax_GetUvcFace(pzUvc, nullptr), 1},
      {"uvc face of an edge", ax_GetUvcFace(pzEdge, &pzOut), 99},
      {"uvc tsur, null output", ax_GetUvcTSur(pzUvc, nullptr), 99},
      {"uvc geom, null uvc", ax_GetUvcGeom(nullptr, &pzOut), 99},
      {"uvc next in loop, null output", ax_GetUvcNextInLoop(pzUvc, nullptr), 1},
      {"uvc next in loop of an edge", ax_GetUvcNextInLoop(pzEdge, &pzOut), 99},
      {"uvc prev in edge, null uvc", ax_GetUvcPrevInEdge(nullptr, &pzOut), 1},
      {"loop face, null output", ax_GetLoopFace(pzLoop, nullptr), 1},
      {"loop face of a uvc", ax_GetLoopFace(pzUvc, &pzOut), 99},
      {"loop type, null loop", ax_GetLoopType(nullptr, &iOut), 99},
      {"is outer, null output", ax_IsOuterLoop(pzLoop, nullptr), 1},
      {"is outer, null loop", ax_IsOuterLoop(nullptr, &iOut), 2},
      {"all tface, null face", ax_GetFaceAllTFace(nullptr, &iOut, nullptr), 1},
      {"all tface of an edge", ax_GetFaceAllTFace(pzEdge, &iOut, nullptr), 2},
      {"tsur surface of a face", ax_GetTSurSurface(Of(sq.pzFace), &pzOut), 99},
      {"vxe edge, null vxe", ax_GetVxeEdge(nullptr, &pzOut), 1},
      {"vxe edge, null output", ax_GetVxeEdge(pzVxe, nullptr), 2},
      {"vxe edge of an edge", ax_GetVxeEdge(pzEdge, &pzOut), 99},
      {"vxe connection, null output", ax_GetVxeConnection(pzVxe, nullptr), 2},
      {"vxe dummy of a uvc", ax_GetVxeDummy(pzUvc, 0, &iOut), 99},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    EXPECT_EQ(c.iStatus, c.iExpected);
  }
  EXPECT_EQ(pzOut, pzEdge) << "no failing getter wrote its output";
  EXPECT_EQ(iOut, 0);
}

TEST_F(SquareFace, AFailingVertexGetterLeavesANullVertex) {
  H pzVertex = Of(sq.aVertices[0]);
  EXPECT_EQ(ax_GetEdgeEndVertex(Of(sq.pzLoop), &pzVertex), 99);
  EXPECT_EQ(pzVertex, nullptr);
}

TEST_F(SquareFace, AGuardedGetterLeavesTheThrowAndItsOwnEntry) {
  erClear();
  EXPECT_EQ(ax_GetUvcTSur(Of(sq.aUvcs[0]), nullptr), 99);
  const std::vector<std::string> vecLines = test::PopAllEntries();
  ASSERT_EQ(vecLines.size(), 2u);
  EXPECT_EQ(vecLines[0].rfind("KxuRuntimeError|", 0), 0u) << vecLines[0];
  EXPECT_NE(vecLines[0].find("NULL pointer"), std::string::npos);
  EXPECT_EQ(vecLines[1].rfind("ax_GetUvcTSur|", 0), 0u) << vecLines[1];
}

TEST(ac_FreeNbcArray, FreesTheRecordsAndTheArrayOnlyForAPositiveCount) {
  EXPECT_EQ(ac_FreeNbcArray(3, nullptr), 1);
  NW_CURVE** apCurve = nullptr;
  EXPECT_EQ(ac_FreeNbcArray(3, &apCurve), 0);

  ASSERT_EQ(ax_calloc(3, sizeof(NW_CURVE*), &apCurve), 0);
  apCurve[0] = BrepWorld::Line({0, 0, 0}, {1, 0, 0});
  apCurve[2] = BrepWorld::Line({0, 0, 0}, {0, 1, 0});
  EXPECT_EQ(ac_FreeNbcArray(0, &apCurve), 0);
  ASSERT_NE(apCurve, nullptr) << "a count of 0 frees nothing";
  EXPECT_NE(apCurve[0], nullptr);
  // A null middle entry is passed over; a sanitizer build shows nothing leaks.
  EXPECT_EQ(ac_FreeNbcArray(3, &apCurve), 0);
  EXPECT_EQ(apCurve, nullptr);
}

}  // namespace ax_TopologyGetters_test
