// Creation of attributes in the model, a body or an assembly, their ids and
// places in the owner's attribute list and index table, copies, and text data.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmSmartPtr.h"
#include "zuk_list/ax_ElementHandle.h"

/// A new attribute of iType in pOwner (the model, a body or an assembly) under
/// iId, taken as given (callers wanting the next free id pass the owner's
/// largest attribute id + 1). *ppzAttr is emptied first and set on success.
/// Status: 0; 1 "NULL pointer" (no output); 2 "invalid attr type" (log types
/// 31, 33); 11 "ax_GetElementType" (other owner kinds); 22
/// "ax_UpdateAttributeInfo" (the attribute is deleted again); 99 raised error.
int ax_CreateAttribute(int32_t iId, int32_t iType, void* pOwner, _AX_ATTRIBUTE** ppzAttr);

/// Gives a new attribute's record its id and enters it in pOwner: first in the
/// owner's list in order mode 0 (last, as the data model put it, in mode 1),
/// and in the owner's index table. On any failure the attribute is deleted.
/// Status: 0; 99.
int ax_UpdateAttributeInfo(_AX_ATTRIBUTE* pzAttr, int32_t iId, void* pOwner);

/// Registers an attribute that exists on the data-model side in pOwner under
/// iId. An attribute already held by the owner only gets the id. *ppzAttr
/// (may be null) receives its record. Status: 0; 99.
int ax_CreateAttributeForYrf3Attribute(int32_t iId, const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr,
                                       void* pOwner, _AX_ATTRIBUTE** ppzAttr);

/// A new attribute of iType related to the nElement elements (none for
/// nElement <= 0), in the owner the data model chooses (their common body,
/// else the model), numbered there with the next free id. Status: 0; 99.
int ax_CreateAttributeWithRelElm(int32_t iType, int32_t nElement, void* const* apElement, _AX_ATTRIBUTE** ppzAttr);

/// A new attribute of iType in pOwner related to the nElement elements; a
/// negative iId means the owner's next free id. Status: 0; 99.
int ax_CreateAttributeWithRelElm2(int32_t iType, int32_t iId, void* pOwner, int32_t nElement, void* const* apElement,
                                  _AX_ATTRIBUTE** ppzAttr);

/// A new attribute of the source's type in pOwner with a copy of the source's
/// properties and data, transformed by adTransform (4x4, row order) when given;
/// relations to elements are not copied. A copy made before a later failure
/// stays in the owner. Status: 0; 99.
int ax_CopyAttribute(_AX_ATTRIBUTE* pzAttr, void* pOwner, const double* adTransform, _AX_ATTRIBUTE** ppzCopy);

/// Appends nCount data items after the attribute's data length, growing the
/// reservation to the needed length + 10 first. iMode: 0 every item without
/// trailing blanks; 1 every item as given but the last, which loses them; 2
/// all as given; any other value 87 raw bytes from each address (which must
/// hold that many; zero bytes among them stay). Items stored before a failure
/// stay stored. Status: 0; 1 "NULL input"; 2 and 5 "ax_GetAttrDataLen"; 3
/// "ax_GetAttrAllocLen"; 4 "ax_ReallocAttrData2"; 5 (mode 0) "ax_SetAttrData";
/// 6 (mode 1, an item as given) "ax_SetAttrDataNoCut"; 7 (mode 1, the last)
/// "ax_SetAttrData"; 8 (mode 2) "ax_SetAttrDataNoCut"; 9 "ax_SetAttrDataRiskily";
/// 11 "ax_SetAttrDataLen".
int ax_addatr2(_AX_ATTRIBUTE* pzAttr, int32_t nCount, const char* const* aacText, int32_t iMode);
/// ax_addatr2 in mode 0.
int ax_addatr(_AX_ATTRIBUTE* pzAttr, int32_t nCount, const char* const* aacText);

/// 1 (the initial mode): new attributes stand last in their owner's list; 0:
/// first. Process-wide.
void ax_SetAttributeOrderMode(int iMode);
