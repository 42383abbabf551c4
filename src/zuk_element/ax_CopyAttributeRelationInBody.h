// The relations of a body's attributes across a body copy: the copied
// attributes follow the copied elements and stop reaching into the source body.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

struct AX_MAPPING_ARRAY;

/// Relates the copy of a body's attribute (the attribute map's entry under its
/// id) to the copies of those of its elements that lie in its own body and
/// have one in their kind's map. A model attribute, or one without a copy, is
/// left alone. Status: 0; 10 "No mapping table"; 1 "ax_GetAttrOwner"; 2
/// "ax_GetAttrRelatedElement"; 3 "ax_GetElementBody"; 11 "ax_GetElementType";
/// 12 "ax_getidx"; 21 "ax_AttachAttribute" (already related counts as failure).
int ax_CopyAttributeRelationInBody(_AX_ATTRIBUTE* pzAttr, const AX_MAPPING_ARRAY* pzMapping);

/// Removes the attribute's relations to elements of other bodies, relating it
/// instead to their copies when pzMapping (may be null) has some. Elements
/// without a body stay related; a model attribute is left alone. Relations
/// moved before a failure stay moved. Status: 0; 1 "ax_GetAttrOwner"; 2
/// "ax_GetAttrRelatedElement"; 3 "ax_GetElementBody"; 4 "ax_SeparateAttribute";
/// 11 "ax_GetElementType"; 12 "ax_getidx"; 21 "ax_AttachAttribute".
int ax_LimitAttributeRelationInBody(_AX_ATTRIBUTE* pzAttr, const AX_MAPPING_ARRAY* pzMapping);
