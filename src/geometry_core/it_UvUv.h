// Crossings of two parameter-space curves of one surface, each indexed by a
// lazily refined binary tree of parameter segments that callers may keep.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// One stretch of a curve: its parameters, end points (u, v, 0), state (-1 not
/// yet classified, 0 to be split, 1 straight), box (least u, least v, greatest
/// u, greatest v; widened by the parameter tolerance) and owned halves.
struct UVSeg {
  double startParam;
  double endParam;
  double startPnt[3];
  double endPnt[3];
  int32_t state;
  double box[4];
  UVSeg* child[2];
};

/// The tree of one planar curve (not owned); a curve of order above 4 gets a
/// refined copy (owned) once knots had to be inserted.
struct ItUVCrvBTree {
  const NW_CURVE* curve;
  NW_CURVE* refined;
  UVSeg root;
};

/// tol is the pair {pnttol, undflw}. *ppTree := a new tree of curve with an
/// unclassified root. Status: 0; 1 allocation failed ("calloc") or a weight
/// below undflw ("st_SetUVSegWithChild"), both pushed.
int itInitializeUVCrvBinaryTreeForItUvUv(const double tol[2], const NW_CURVE* curve, ItUVCrvBTree** ppTree);

/// Frees every node, the refined copy and the tree; *ppTree := null. Accepts null.
void itFreeUVCrvBinaryTree(ItUVCrvBTree** ppTree);

/// The crossings of curve1 and curve2 as pairs (parameter on 1, parameter on
/// 2). *pnParam <= 0 on entry: *ppParam receives an array of the core's own
/// (malloc family; free it with free) that grows as needed; otherwise
/// *ppParam is the caller's array of capacity *pnParam pairs, of which at
/// most capacity - 1 are used. Boxes (4 doubles each), parameter tolerance
/// (du, dv) and trees may be null. overlapMode != 0 reports collinear
/// overlapping stretches as -2. Status (nothing pushed): 0; 1 missing surface,
/// curve or tol; 2 missing count or array; 3 no memory; 4 a tree of another
/// curve; 5 building a temporary tree; 6, 7 box of curve 1, 2; 8 root
/// classification; 9 node intersection; -1 the caller's array is full (it
/// holds the pairs found so far); -2 overlap.
int itUvUv2(const NF_SURFACE* surface, const NW_CURVE* curve1, const NW_CURVE* curve2, const double* box1,
            const double* box2, const double tol[2], const double* parTol, int32_t overlapMode, int32_t* pnParam,
            double** ppParam, ItUVCrvBTree* tree1, ItUVCrvBTree* tree2);

/// itUvUv2 without boxes and trees, with the derived parameter tolerance and
/// overlap mode 0.
int itUvUv(const NF_SURFACE* surface, const NW_CURVE* curve1, const NW_CURVE* curve2, const double tol[2],
           int32_t* pnParam, double** ppParam);
