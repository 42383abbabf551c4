// Records of cancelled checks: an attribute of type 98 on the body, holding
// the id of the category whose check on the body was given up.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Attribute type of a cancelled-check record (no check attribute: the
/// removal of check attributes leaves it).
constexpr int kCkCancelledType = 98;

/// Records on the body that the category's check was cancelled: one item with
/// the id as "%10ld". *ppzAttr (may be null; set to null first) receives the
/// record. Status: 0; 1 "NULL pointer"; 11 "ax_CreateAttribute"; 42
/// "ax_addatr" (the record is deleted again).
int ck_SetCancelledInfo(_AX_BODY* pzBody, int iCategory, _AX_ATTRIBUTE** ppzAttr);

/// The category of a cancelled-check record. Status: 0; 1 "NULL pointer"; 11
/// "ax_GetAttrDataLen"; 12 "Illegal attribute data" (not one item, or an item
/// that is no int); 33 "ax_GetAttrData".
int ck_GetErrorInfoCancelled(_AX_ATTRIBUTE* pzAttr, int* piCategory);

/// *pbCancelled := 1 when the body holds a record of the category, else 0.
/// Status: 0; 1 "NULL pointer"; 11 "ax_GetAllAttributeTypeOwner"; 21
/// "ck_GetErrorInfoCancelled" (a record that cannot be read).
int ck_IsCancelled(_AX_BODY* pzBody, int iCategory, int* pbCancelled);
