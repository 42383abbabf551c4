// The attributes related to an element and the elements related to an
// attribute, read through the attribute-use lists; arrays belong to the caller.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Arrays come from ax_calloc and go back with ax_free. An array output is
// written only when given, and left untouched when nothing is found unless
// said otherwise. The type filter -1 takes every type.

/// The attributes of the type related to the element, in the order of its
/// attribute uses; an attribute related twice is listed twice. With -1 the
/// count is that of the uses, read without looking at the attributes.
/// Status: 0; 10 "NULL pointer" (element or count); 1
/// "ax_GetElementAttrUseListType"; 2 "ax_GetAllElement"; 3, 6
/// "ax_GetAtuAttribute"; 4, 7 "ax_GetAttrType"; 5 "ax_calloc". Reports carry
/// the failed callee's status.
int ax_GetElmRelatedAttribute(void* pElement, int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// As ax_GetElmRelatedAttribute, except for the model: its own attributes of
/// the type that are related to no element, in list order.
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetElementType"; 11
/// "ax_GetAllAttributeTypeOwner"; 12 "ax_GetAllElement"; 13
/// "ax_GetElmRelatedAttribute".
int ax_GetElmRelatedAttribute2(void* pElement, int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// ax_GetElmRelatedAttribute2 (element, 23): the user attributes.
int ax_GetElementUserAttribute(void* pElement, int* pnAttr, _AX_ATTRIBUTE*** papAttr);

/// The elements the attribute is related to, in the order of its uses, with
/// their type codes; each array only when asked for (none for count 0).
/// Status: 0; 1 "NULL pointer" (count) or "ax_GetAllElement"; 2, 3 allocation;
/// 4 "ax_GetAtuElement"; 5 "ax_GetElementType".
int ax_GetAttrRelatedElement(_AX_ATTRIBUTE* pzAttr, int* pnElement, char** paeType, void*** papElement);
/// Only the related elements of one kind (type codes compared as signed
/// bytes). When the attribute has uses, the array (sized for all uses, empty
/// entries after the matches) is handed over even when nothing matched.
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetAllElement"; 3 allocation; 4
/// "ax_GetAtuElement"; 5 "ax_GetElementType".
int ax_GetAttrRelatedElementType(_AX_ATTRIBUTE* pzAttr, int eElementType, int* pnElement, void*** papElement);
