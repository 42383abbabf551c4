// Nodes of the binary parameter-patch trees of the surface intersection: each
// node holds one patch of a surface, its parameter ranges and its box.
#pragma once

#include <cstdint>

typedef struct _nf_surf NF_SURFACE;

/// Side codes of ax_CreateTreeNode.
inline constexpr int32_t AX_TREE_NODE_LEFT = 0;
inline constexpr int32_t AX_TREE_NODE_RIGHT = 1;

/// The patch a node stands for.
struct AX_TREE_NODE_DATA {
  int32_t lLevel;             ///< 0 at the root
  double adRange[4];          ///< u start, u end, v start, v end
  double adBox[2][3];         ///< box minimum, then maximum
  NF_SURFACE* pzSurface;      ///< the patch's surface
  int32_t lFlag;              ///< 1 when the patch need not be split further
};

struct AX_TREE_NODE {
  AX_TREE_NODE_DATA* pzData;
  int32_t lState;             ///< 3 at creation
  AX_TREE_NODE* pzLeft;
  AX_TREE_NODE* pzRight;
  void* pExtra1;              ///< null at creation; for the tree's users
  void* pExtra2;              ///< null at creation; for the tree's users
};

/// *ppzNode := a new node (data and node zeroed from ax_calloc, state 3) over the
/// patch, linked as the parent's left (side 0) or right (side 1) child; another
/// side or a null parent links nothing. The caller owns the node.
/// Status: 0 ok; 1 "NULL Input" (ppzNode null); 2 and 3 "ax_calloc" (data,
/// node; nothing is kept); 4 "AX_TREE_NODE_LEFT" / 5 "AX_TREE_NODE_RIGHT" when
/// the parent's child on that side exists (*ppzNode then holds the new,
/// unlinked node, which the caller frees).
int ax_CreateTreeNode(int32_t lSide, int32_t lLevel, double dUStart, double dUEnd, double dVStart,
                      double dVEnd, const double adBox[6], NF_SURFACE* pzSurface, int32_t lFlag,
                      AX_TREE_NODE* pzParent, AX_TREE_NODE** ppzNode);
