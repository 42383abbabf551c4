// The merge step of the exactly-duplicated categories: one attribute per group of
// elements, replaced by a new one when a pair joins two groups.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Records that the pair duplicates each other exactly: the groups of both elements (the element alone when it
/// carries no attribute of the category) become one group under a new attribute in the common body, the first
/// element's group first, in their old order; the old attributes are deleted only once the new one relates every
/// element, so a failure leaves the old groups as they were. Status (codes of the category's table): 0; iCodes[0]
/// "ax_GetElementCommonBody"; [1] "No Common Body"; [2] "ck_GetElementError"; [3] "Attribute is duplicated"; [4]
/// "Attribute is already created." (both in one group; nothing changes); [5] "ax_GetAttrRelatedElementType"; [6]
/// "ax_delatr"; [7] "ax_calloc"; [8] "ax_CreateAttribute"; [9] "ax_AttachAttribute".
int ck_MergeDuplicateGroup(const char* acName, const char* acSrc, int iCategory, uint8_t eElementType,
                           const int* aiCode, void* pElement1, void* pElement2, _AX_ATTRIBUTE** ppzAttr);
