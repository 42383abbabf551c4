// The mark that recalculating a parameter curve as an intersection curve
// failed for its pair (edge, face): an attribute of type 1000055 related to
// the edge and the face, without data.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kAxUvcFailToRecalcIntAttrType = 1000055;

/// Creates the mark in the curve's body (next attribute id), attached to the
/// curve's edge, then to its face, unless the pair has one; *ppzAttr (may be
/// null) receives the new mark, or stays as it was when there was one.
/// Status: 0; 1 "null pointer"; 2 the search; 3 body; 11 largest attribute
/// id; 12 creating; 13, 14 edge, attaching to it; 15, 16 face, attaching to
/// it. A mark created before a failure is deleted again.
int ax_MarkEdgeFailToRecalcIntAttr(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr);
/// *pbMarked 1 when the curve's pair has the mark, else 0.
/// Status: 0; 1 "null pointer" (curve or output); 2 the search.
int ax_IsMarkUvcFailToRecalcIntAttr(_AX_UVCRV* pzUvc, int* pbMarked);
/// Deletes the pair's mark when there is one.
/// Status: 0; 1 "null pointer"; 2 the search; 11 deleting.
int ax_DeleteUvcFailToRecalcIntAttr(_AX_UVCRV* pzUvc);
