// Forbid-change marks: an attribute of type 1000008 whose "$ForbidType" says
// whether the element must not change at all (1) or only keep its shape (0).
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pbForbid := 1 when an attribute of type 1000008 is related to the element;
/// *piType (when given) := the first one's "$ForbidType", 0 when it has none.
/// Status: 0; 99 null element or output, or a failed query.
int ax_IsElementForbidChange(void* pElement, int32_t* pbForbid, int32_t* piType);
/// The same test on an edge.
int ax_EdgeIsForbidChange(_AX_EDGE* pzEdge, int32_t* pbForbid, int32_t* piType);

/// Marks the element (a new attribute in its body when it has none) and sets
/// the mark's "$ForbidType" to iType. Status: 0; 99.
int ax_MarkForbidChangeElement(void* pElement, int32_t iType);
