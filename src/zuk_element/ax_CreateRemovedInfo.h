// The removed-element record: an attribute left in a body that names the kind
// and id of an element about to be deleted, for readers after the deletion.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Attribute type of the removed-element record.
constexpr int kAxRemovedElementAttrType = 20;

/// Creates, in the element's body and under the body's largest attribute id
/// + 1, a type-20 attribute attached to nothing, whose first data item is
/// "%8ld%8ld": the kind code (edge 300, trimmed surface 400, face 600, volume
/// 700, body 10200, assembly 10201, instance 10202, any other kind 100) and the
/// element id (-1 when unreadable); the second, present only when the element
/// has a non-empty identification (ax_GetIdentification; a failure counts as
/// none), is that identification. *ppzAttr is set on success only.
/// Status: 0; 1 body; 2 element kind, or creating the record; 11 the text list
/// and 12 a text cannot be allocated; 13 the text cannot be appended. On
/// failure the record is deleted again.
int ax_CreateRemovedInfo(void* pElement, _AX_ATTRIBUTE** ppzAttr);
