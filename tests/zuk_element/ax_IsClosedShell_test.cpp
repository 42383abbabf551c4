// Topological closedness of shells, and the guard that puts trimmed-face
// directions back.
#include "zuk_element/ax_IsClosedShell.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_SetTFaceData.h"
#include "zuk_element/KevAutoRestoreTFaceDirection.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_IsClosedShell_test {

using test::BrepWorld;

/// Faces of a unit box by corner index, each loop in order.
struct Box {
  explicit Box(BrepWorld& w, int nFace) {
    const BrepWorld::Xyz aCorner[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                       {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int aaiFace[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (int i = 0; i < 8; ++i) apzVertex[i] = w.AddVertex(aCorner[i]);
    for (int f = 0; f < nFace; ++f) {
      const auto pzFace = w.AddFace(w.AddTSur());
      const auto pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
      for (int k = 0; k < 4; ++k) {
        const int a = aaiFace[f][k];
        const int b = aaiFace[f][(k + 1) % 4];
        const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
        auto it = mapEdge.find(key);
        if (it == mapEdge.end()) it = mapEdge.emplace(key, w.AddEdge(apzVertex[key.first], apzVertex[key.second])).first;
        w.AddUvc(pzLoop, it->second, a < b ? 1 : 0);
      }
    }
  }
  std::array<BrepWorld::Ptr<kfc::KxmBrepVertex>, 8> apzVertex;
  std::map<std::pair<int, int>, BrepWorld::Ptr<kfc::KxmBrepEdge>> mapEdge;
};

TEST(ax_IsClosedShell, BoxClosedSheetsOpen) {
  for (const auto& [nFace, iWanted] : {std::pair{6, 1}, std::pair{5, 0}, std::pair{1, 0}}) {
    SCOPED_TRACE(nFace);
    BrepWorld w;
    Box zBox(w, nFace);
    int iResult = -7;
    EXPECT_EQ(ax_IsClosedShellFromTopology(w.pzShell.GetHeader(), &iResult), 0);
    EXPECT_EQ(iResult, iWanted);
  }
}

TEST(ax_IsClosedShell, ADegenerateEdgeNeedsNoSecondFace) {
  BrepWorld w;
  Box zBox(w, 5);
  int iResult = -7;
  // The open side's four edges are each used once; flagged degenerate they no longer count.
  for (const auto& key : {std::pair{3, 7}, std::pair{0, 4}, std::pair{0, 3}, std::pair{4, 7}})
    zBox.mapEdge.at(key)->GetCurve()->SetDegenerateFlag(1);
  EXPECT_EQ(ax_IsClosedShellFromTopology(w.pzShell.GetHeader(), &iResult), 0);
  EXPECT_EQ(iResult, 1);
  EXPECT_EQ(ax_IsClosedShellFromTopology(w.pzShell.GetHeader(), nullptr), 99);
  erClear();
}

TEST(KevAutoRestoreTFaceDirection, RestoresOnlyInStateOne) {
  BrepWorld w;
  Box zBox(w, 2);
  std::vector<_AX_TFACE*> vecTFace;
  void* pTFace = nullptr;
  ASSERT_EQ(ax_GetFirstElement(w.pzShell.GetHeader(), 6, &pTFace), 0);
  vecTFace.push_back(static_cast<_AX_TFACE*>(pTFace));
  ASSERT_EQ(ax_GetNextElement(pTFace, 6, &pTFace), 0);
  vecTFace.push_back(static_cast<_AX_TFACE*>(pTFace));
  ASSERT_EQ(vecTFace.size(), 2u);
  for (const int iState : {1, 0}) {
    SCOPED_TRACE(iState);
    _AX_TFACE** apTFace = nullptr;
    int32_t* aiDirection = nullptr;
    ASSERT_EQ(ax_calloc(2, sizeof(_AX_TFACE*), &apTFace), 0);
    ASSERT_EQ(ax_calloc(2, sizeof(int32_t), &aiDirection), 0);
    for (int i = 0; i < 2; ++i) {
      apTFace[i] = vecTFace[static_cast<std::size_t>(i)];
      aiDirection[i] = i + 1;
      ASSERT_EQ(ax_SetTFaceDirection(apTFace[i], 5), 0);
    }
    { zuk::KevAutoRestoreTFaceDirection zGuard(iState, 2, apTFace, aiDirection); }
    for (int i = 0; i < 2; ++i) {
      int32_t iDirection = 0;
      ASSERT_EQ(ax_GetTFaceDirection(vecTFace[static_cast<std::size_t>(i)], &iDirection), 0);
      EXPECT_EQ(iDirection, iState == 1 ? i + 1 : 5);
    }
  }
}

}  // namespace ax_IsClosedShell_test
