// Nodes of the binary parameter-patch trees of the surface intersection.
#include "zuk_utility/ax_TreeNode.h"

#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_TreeNode_cpp {
constexpr const char* kSrc = "src/zuk_utility/ax_TreeNode";
constexpr int32_t kStateCreated = 3;
}  // namespace ax_TreeNode_cpp

int ax_CreateTreeNode(int32_t lSide, int32_t lLevel, double dUStart, double dUEnd, double dVStart,
                      double dVEnd, const double adBox[6], NF_SURFACE* pzSurface, int32_t lFlag,
                      AX_TREE_NODE* pzParent, AX_TREE_NODE** ppzNode) {
  using namespace ax_TreeNode_cpp;
  constexpr const char* kName = "ax_CreateTreeNode";
  if (ppzNode == nullptr) {
    ax_ReportError(kName, 1, "NULL Input", kSrc, __LINE__);
    return 1;
  }
  AX_TREE_NODE_DATA* pzData = nullptr;
  if (ax_calloc(1, sizeof(AX_TREE_NODE_DATA), &pzData) != 0 || pzData == nullptr) {
    ax_ReportError(kName, 2, "ax_calloc", kSrc, __LINE__);
    return 2;
  }
  AX_TREE_NODE* pzNode = nullptr;
  if (ax_calloc(1, sizeof(AX_TREE_NODE), &pzNode) != 0 || pzNode == nullptr) {
    ax_free(&pzData);
    ax_ReportError(kName, 3, "ax_calloc", kSrc, __LINE__);
    return 3;
  }
  pzData->lLevel = lLevel;
  pzData->adRange[0] = dUStart;
  pzData->adRange[1] = dUEnd;
  pzData->adRange[2] = dVStart;
  pzData->adRange[3] = dVEnd;
  if (adBox != nullptr)
    for (int i = 0; i < 6; ++i) pzData->adBox[i / 3][i % 3] = adBox[i];
  pzData->pzSurface = pzSurface;
  pzData->lFlag = lFlag;
  pzNode->pzData = pzData;
  pzNode->lState = kStateCreated;
  *ppzNode = pzNode;
  if (pzParent == nullptr) return 0;
  if (lSide == AX_TREE_NODE_LEFT) {
    if (pzParent->pzLeft != nullptr) {
      ax_ReportError(kName, 4, "AX_TREE_NODE_LEFT", kSrc, __LINE__);
      return 4;
    }
    pzParent->pzLeft = pzNode;
  } else if (lSide == AX_TREE_NODE_RIGHT) {
    if (pzParent->pzRight != nullptr) {
      ax_ReportError(kName, 5, "AX_TREE_NODE_RIGHT", kSrc, __LINE__);
      return 5;
    }
    pzParent->pzRight = pzNode;
  }
  return 0;
}
