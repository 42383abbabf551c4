// The navigation entry points over the B-rep lists, on a square face (with a
// second face on its TSur and a spare vertex on one corner).
#include "AccessTestSupport.h"
#include "zuk_access/ax_ListNavigation.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_ListNavigation_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

class SquareFaceLists : public access_test::LoggedErrors {
 protected:
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}});
};

TEST_F(SquareFaceLists, FaceLoopAndUvcEntriesFollowTheRings) {
  const auto pzInner = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  H pzLoop = nullptr;
  ASSERT_EQ(ax_GetFaceFirstLoop(Of(sq.pzFace), &pzLoop), 0);
  EXPECT_EQ(pzLoop, Of(sq.pzLoop));
  ASSERT_EQ(ax_GetLoopNextInFace(pzLoop, &pzLoop), 0);
  EXPECT_EQ(pzLoop, Of(pzInner));
  ASSERT_EQ(ax_GetLoopNextInFace(pzLoop, &pzLoop), 0);
  EXPECT_EQ(pzLoop, Of(sq.pzLoop)) << "the ring closes";

  H pzUvc = nullptr;
  ASSERT_EQ(ax_GetLoopFirstUvc(Of(sq.pzLoop), &pzUvc), 0);
  EXPECT_EQ(pzUvc, Of(sq.aUvcs[0]));
  ASSERT_EQ(ax_GetLoopFirstUvc(Of(pzInner), &pzUvc), 0);
  EXPECT_EQ(pzUvc, nullptr) << "an empty loop";

  const auto pzSecond = w.AddFace(sq.pzTSur);
  H pzTSur = nullptr;
  ASSERT_EQ(ax_GetFaceTSur(Of(pzSecond), &pzTSur), 0);
  EXPECT_EQ(pzTSur, Of(sq.pzTSur));
  H pzFace = nullptr;
  ASSERT_EQ(ax_GetFaceNextOnTSur(Of(sq.pzFace), &pzFace), 0);
  EXPECT_EQ(pzFace, Of(pzSecond));
  ASSERT_EQ(ax_GetFaceNextOnTSur(pzFace, &pzFace), 0);
  EXPECT_EQ(pzFace, Of(sq.pzFace));
}

TEST_F(SquareFaceLists, AVertexListsTheUsesOfItsEdgesAndASpareVertexHasNone) {
  // Vertex 1 ends edge 0 and starts edge 1.
  H pzVxe = nullptr;
  ASSERT_EQ(ax_GetVertexFirstVtxEdg(Of(sq.aVertices[1]), &pzVxe), 0);
  EXPECT_EQ(pzVxe, Of(sq.aEdges[0]->GetEndTVertex()));

  const auto pzSpare = w.AddVertex(BrepWorld::PointOf(sq.aVertices[1]));
  ASSERT_EQ(ax_GetVertexFirstVtxEdg(Of(pzSpare), &pzVxe), 0);
  EXPECT_EQ(pzVxe, nullptr);
  // The body holds both vertices at that corner, the four edges and the face.
  struct Case {
    int iListType;
    int nExpected;
  };
  for (const Case c : {Case{8, 5}, Case{9, 4}, Case{12, 1}}) {
    SCOPED_TRACE(c.iListType);
    int nElement = -1;
    ASSERT_EQ(ax_GetAllElement(w.pzBody, c.iListType, &nElement, nullptr), 0);
    EXPECT_EQ(nElement, c.nExpected);
  }
}

TEST_F(SquareFaceLists, LoopAllEdgeGivesTheEdgesInLoopOrder) {
  int nEdge = 0;
  _AX_EDGE** apEdge = nullptr;
  ASSERT_EQ(ax_GetLoopAllEdge(Of(sq.pzLoop), &nEdge, &apEdge), 0);
  ASSERT_EQ(nEdge, 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(apEdge[k], Of(sq.aEdges[k])) << k;
  ax_free(&apEdge);
  nEdge = 0;
  ASSERT_EQ(ax_GetLoopAllEdge(Of(sq.pzLoop), &nEdge, nullptr), 0);
  EXPECT_EQ(nEdge, 4);

  EXPECT_EQ(ax_GetLoopAllEdge(nullptr, &nEdge, &apEdge), 1);
  EXPECT_EQ(ax_GetLoopAllEdge(nullptr, &nEdge, nullptr), 3);
  EXPECT_EQ(apEdge, nullptr);
}

// Null arguments give the list call's 1, a handle of another kind its 99.
TEST_F(SquareFaceLists, NullAndWrongKindHandlesAreRefused) {
  H pzOut = Of(sq.pzFace);
  struct Case {
    const char* acWhat;
    int iStatus;
    int iExpected;
  };
  const Case aCases[] = {
      {"first loop, null face", ax_GetFaceFirstLoop(nullptr, &pzOut), 1},
      {"first loop, null output", ax_GetFaceFirstLoop(Of(sq.pzFace), nullptr), 1},
      {"first loop of a loop", ax_GetFaceFirstLoop(Of(sq.pzLoop), &pzOut), 99},
      {"next loop of a face", ax_GetLoopNextInFace(Of(sq.pzFace), &pzOut), 99},
      {"first uvc of a face", ax_GetLoopFirstUvc(Of(sq.pzFace), &pzOut), 99},
      {"tsur of a loop", ax_GetFaceTSur(Of(sq.pzLoop), &pzOut), 99},
      {"next on tsur, null face", ax_GetFaceNextOnTSur(nullptr, &pzOut), 1},
      {"first use of an edge", ax_GetVertexFirstVtxEdg(Of(sq.aEdges[0]), &pzOut), 99},
      {"next attribute use, null", ax_GetAtuNextNextInElement(nullptr, nullptr), 1},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.acWhat);
    EXPECT_EQ(c.iStatus, c.iExpected);
  }
}

}  // namespace ax_ListNavigation_test
