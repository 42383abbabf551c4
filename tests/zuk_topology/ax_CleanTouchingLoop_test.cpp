// Merging of touching loops: a loop meeting another at one vertex is spliced
// into it, back-and-forth uses of one edge at the splice go, a second common
// vertex is handed out, and loops apart stay as they are.
#include "zuk_topology/ax_CleanTouchingLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_utility/ax_free.h"

namespace ax_CleanTouchingLoop_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;

struct TouchingLoops : ::testing::Test {
  // The square lies on a plane and sits in the current body's id tables: the
  // vertex merge that runs first reads the surface and finds loops by id.
  void SetUp() override {
    ASSERT_EQ(ax_InitializeModelTolerance(ax_GetModel()), 0);
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    w.IndexSquare(sq);
  }
  void TearDown() override {
    ax_ClearCurrentBody();
    erClear();
  }

  /// A second loop of the face through the given vertices, closing back to
  /// the first; new edges except where aReuse names an edge of the square
  /// run backwards (direction -1).
  Ptr<kfc::KxmBrepLoop> AddLoop(const std::vector<Ptr<kfc::KxmBrepVertex>>& vecVertex,
                                const std::vector<int>& vecReuse = {}) {
    const auto pzLoop = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
    EXPECT_EQ(ax_AddElementToIndexTable(w.pzBody, BrepWorld::Handle(pzLoop)), 0);
    for (std::size_t k = 0; k < vecVertex.size(); ++k) {
      const int iReuse = k < vecReuse.size() ? vecReuse[k] : -1;
      if (iReuse >= 0) {
        w.AddUvc(pzLoop, sq.aEdges[iReuse], -1);
      } else {
        vecEdge.push_back(w.AddEdge(vecVertex[k], vecVertex[(k + 1) % vecVertex.size()]));
        w.AddUvc(pzLoop, vecEdge.back(), 1);
      }
    }
    return pzLoop;
  }

  /// The edges of the face's loops, loop by loop, in loop order.
  std::vector<std::vector<_AX_EDGE*>> Loops() const {
    std::vector<std::vector<_AX_EDGE*>> vec;
    _AX_LOOP* pzFirst = nullptr;
    EXPECT_EQ(ax_GetFaceFirstLoop(BrepWorld::Handle(sq.pzFace), &pzFirst), 0);
    for (_AX_LOOP* pzLoop = pzFirst; pzLoop != nullptr;) {
      vec.emplace_back();
      _AX_UVCRV* pzUvc0 = nullptr;
      EXPECT_EQ(ax_GetLoopFirstUvc(pzLoop, &pzUvc0), 0);
      for (_AX_UVCRV* pzUvc = pzUvc0; pzUvc != nullptr;) {
        _AX_EDGE* pzEdge = nullptr;
        EXPECT_EQ(ax_GetUvcEdge(pzUvc, &pzEdge), 0);
        vec.back().push_back(pzEdge);
        EXPECT_EQ(ax_GetUvcNextInLoop(pzUvc, &pzUvc), 0);
        if (pzUvc == pzUvc0 || vec.back().size() > 20) break;
      }
      EXPECT_EQ(ax_GetLoopNextInFace(pzLoop, &pzLoop), 0);
      if (pzLoop == pzFirst || vec.size() > 5) break;
    }
    return vec;
  }
  _AX_EDGE* Sq(int k) const { return BrepWorld::Handle(sq.aEdges[k]); }
  _AX_EDGE* New(int k) const { return BrepWorld::Handle(vecEdge[k]); }
  _AX_FACE* Face() const { return BrepWorld::Handle(sq.pzFace); }

  BrepWorld w;
  BrepWorld::Square sq;
  std::vector<Ptr<kfc::KxmBrepEdge>> vecEdge;
};

TEST_F(TouchingLoops, OneLoopAndLoopsApartStayAsTheyAre) {
  const std::vector<std::vector<_AX_EDGE*>> vecOne = {{Sq(0), Sq(1), Sq(2), Sq(3)}};
  EXPECT_EQ(ax_CleanAllTouchingLoopsInFace2(0, Face(), nullptr, nullptr), 0);
  EXPECT_EQ(Loops(), vecOne);
  AddLoop({w.AddVertex({0.2, 0.2, 0}), w.AddVertex({0.4, 0.2, 0}), w.AddVertex({0.3, 0.4, 0})});
  int32_t n = 7;
  _AX_VERTEX** apVertex = nullptr;
  EXPECT_EQ(ax_CleanAllTouchingLoopsInFace2(1, Face(), &n, &apVertex), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(apVertex, nullptr);
  EXPECT_EQ(Loops().size(), 2u);

  EXPECT_EQ(ax_CleanAllTouchingLoopsInFace2(1, Face(), nullptr, &apVertex), 99);
  EXPECT_EQ(ax_CleanAllTouchingLoopsInFace2(0, nullptr, nullptr, nullptr), 99);
}

TEST_F(TouchingLoops, ALoopThroughACornerIsSplicedInAtThatCorner) {
  // Loop 2 runs c -> e -> f -> c from the square's corner c = (1, 1).
  AddLoop({sq.aVertices[2], w.AddVertex({0.5, 0.8, 0}), w.AddVertex({0.8, 0.5, 0})});
  ASSERT_EQ(ax_CleanAllTouchingLoopsInFace2(0, Face(), nullptr, nullptr), 0);
  const std::vector<std::vector<_AX_EDGE*>> vecExpected = {
      {Sq(0), Sq(1), New(0), New(1), New(2), Sq(2), Sq(3)}};
  EXPECT_EQ(Loops(), vecExpected);
}

// The loops share no vertex object, only a point: the merge that runs first
// makes them touch at the square's corner c = (1, 1), where they are spliced.
TEST_F(TouchingLoops, ALoopThroughAPointOnACornerIsMergedThenSplicedIn) {
  AddLoop({w.AddVertex({1, 1, 0}), w.AddVertex({0.5, 0.8, 0}), w.AddVertex({0.8, 0.5, 0})});
  ASSERT_EQ(ax_CleanTouchingLoop(Face()), 0);
  const std::vector<std::vector<_AX_EDGE*>> vecExpected = {{Sq(0), Sq(1), New(0), New(1), New(2), Sq(2), Sq(3)}};
  EXPECT_EQ(Loops(), vecExpected);
  EXPECT_EQ(ax_CleanAllTouchingLoopsInFace2(0, Face(), nullptr, nullptr), 0);  // nothing left to do
  EXPECT_EQ(Loops(), vecExpected);
}

TEST_F(TouchingLoops, AllPairsAreMergedThenSplicedToo) {
  AddLoop({w.AddVertex({1, 1 - 0.002, 0}), w.AddVertex({0.5, 0.8, 0}), w.AddVertex({0.8, 0.5, 0})});
  ASSERT_EQ(ax_CleanAllTouchingLoopsInFace2(0, Face(), nullptr, nullptr), 0);
  const std::vector<std::vector<_AX_EDGE*>> vecExpected = {{Sq(0), Sq(1), New(0), New(1), New(2), Sq(2), Sq(3)}};
  EXPECT_EQ(Loops(), vecExpected);
}

TEST_F(TouchingLoops, BackAndForthUsesOfAnEdgeGoWithTheEdge) {
  // Loop 2 runs c -> b back along the square's side b -> c, then b -> g -> c:
  // the loops meet at b and at c.
  const auto pzG = w.AddVertex({0.6, 0.5, 0});
  AddLoop({sq.aVertices[2], sq.aVertices[1], pzG}, {1});
  int32_t n = 0;
  _AX_VERTEX** apVertex = nullptr;
  ASSERT_EQ(ax_CleanAllTouchingLoopsInFace2(1, Face(), &n, &apVertex), 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(apVertex[0], BrepWorld::Handle(sq.aVertices[2]));
  ax_free(&apVertex);
  const std::vector<std::vector<_AX_EDGE*>> vecExpected = {{Sq(0), New(0), New(1), Sq(2), Sq(3)}};
  EXPECT_EQ(Loops(), vecExpected);
  // The side b -> c has lost both its uses.
  int nUvc = -1;
  if (ax_GetEdgeAllUvc(Sq(1), &nUvc, nullptr) == 0) {
    EXPECT_EQ(nUvc, 0);
  }
}

}  // namespace ax_CleanTouchingLoop_test
