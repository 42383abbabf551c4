// Patch-tree nodes: their fields, and linking under a parent that refuses to
// lose a child it already has.
#include "zuk_utility/ax_TreeNode.h"

#include <gtest/gtest.h>

#include "zuk_utility/ax_free.h"

namespace ax_TreeNode_test {

void FreeNode(AX_TREE_NODE** ppzNode) {
  if (*ppzNode != nullptr) ax_free(&(*ppzNode)->pzData);
  ax_free(ppzNode);
}

TEST(ax_CreateTreeNode, FillsTheNodeAndItsPatch) {
  const double adBox[6] = {0, 1, 2, 3, 4, 5};
  AX_TREE_NODE* pzRoot = nullptr;
  ASSERT_EQ(ax_CreateTreeNode(2, 0, 0.0, 1.0, 0.5, 2.0, adBox, nullptr, 1, nullptr, &pzRoot), 0);
  ASSERT_NE(pzRoot, nullptr);
  EXPECT_EQ(pzRoot->lState, 3);
  EXPECT_EQ(pzRoot->pzLeft, nullptr);
  EXPECT_EQ(pzRoot->pExtra1, nullptr);
  ASSERT_NE(pzRoot->pzData, nullptr);
  EXPECT_EQ(pzRoot->pzData->adRange[2], 0.5);
  EXPECT_EQ(pzRoot->pzData->adBox[1][0], 3.0) << "the maximum follows the minimum";
  EXPECT_EQ(pzRoot->pzData->lFlag, 1);
  EXPECT_EQ(ax_CreateTreeNode(0, 0, 0, 0, 0, 0, adBox, nullptr, 0, nullptr, nullptr), 1);
  FreeNode(&pzRoot);
}

TEST(ax_CreateTreeNode, LinksUnderTheParentOnce) {
  const double adBox[6] = {};
  AX_TREE_NODE* pzParent = nullptr;
  ASSERT_EQ(ax_CreateTreeNode(2, 0, 0, 1, 0, 1, adBox, nullptr, 0, nullptr, &pzParent), 0);
  struct Case {
    int32_t lSide;
    int status;
    bool bLinked;
  };
  const Case cases[] = {{0, 0, true}, {0, 4, false}, {1, 0, true}, {1, 5, false}, {2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lSide);
    AX_TREE_NODE* const pzLeft = pzParent->pzLeft;
    AX_TREE_NODE* const pzRight = pzParent->pzRight;
    AX_TREE_NODE* pzChild = nullptr;
    EXPECT_EQ(ax_CreateTreeNode(c.lSide, 1, 0, 1, 0, 1, adBox, nullptr, 0, pzParent, &pzChild), c.status);
    ASSERT_NE(pzChild, nullptr) << "a refused link still hands out the new node";
    EXPECT_EQ(pzChild->pzData->lLevel, 1);
    const bool bLinked = pzParent->pzLeft == pzChild || pzParent->pzRight == pzChild;
    EXPECT_EQ(bLinked, c.bLinked);
    if (!c.bLinked) {
      EXPECT_EQ(pzParent->pzLeft, pzLeft) << "the existing child stays";
      EXPECT_EQ(pzParent->pzRight, pzRight);
      FreeNode(&pzChild);
    }
  }
  FreeNode(&pzParent->pzLeft);
  FreeNode(&pzParent->pzRight);
  FreeNode(&pzParent);
}

}  // namespace ax_TreeNode_test
