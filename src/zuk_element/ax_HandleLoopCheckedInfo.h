// Removal of the marks that remember a clean loop self-intersection test: the
// loop's "$LoopCheckedNoSelfInt" and the face marks (attributes of type
// 1000045), dropped when a loop's curves or a face's edges change.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Attribute type of the face mark.
constexpr int kAxFaceNoSelfIntAttrType = 1000045;

/// Removes the loop's mark (nothing for a loop without a data-model element).
/// Status: 0; 99 "pzLoop != 0" or a failure of the property layer.
int ax_RemoveLoopCheckedNoSelfInt(_AX_LOOP* pzLoop);
/// Deletes every face mark related to the element (a face, or an edge: then
/// the marks of the faces marked through it). Status: 0; 99 "pElm != 0", or
/// the failed callee ("ax_GetElmRelatedAttribute", "ax_delatr"); marks
/// deleted before a failure stay deleted.
int ax_UnmarkFaceWithoutSelfIntersection(void* pElement);
