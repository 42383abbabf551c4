// The attributes held by owners: all of the model, all of one type, those of one
// owner, read in each owner's list order; arrays belong to the caller.
#pragma once

#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmSmartPtr.h"
#include "zuk_list/ax_ElementHandle.h"

/// Every attribute of the model: the model's own first, then body by body in
/// the model's body order, then assembly by assembly, each in list order.
/// Status: 0; 2 "ax_GetModelAllBody"; 3, 4, 6, 7, 20 "ax_calloc"; 5
/// "ax_GetAllAssembly"; 11 "ax_GetModelAllAttribute"; 15
/// "ax_GetBodyAttributes"; 16 "ax_GetAllElement".
int ax_GetAllAttribute(int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// The model's attributes of the type, in the order above; both outputs
/// optional; the array output is set to null when none matched.
/// Status: 0; 1 "ax_GetAllAttribute"; 2 "ax_calloc"; 3 "ax_GetAttrType".
int ax_GetAllAttributeType(int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// The attributes of the type held by one owner (model, body or assembly), in
/// list order; both outputs optional; the array output is set to null when
/// the owner has no attributes.
/// Status: 0; 1 "ax_GetElementType"; 2 "ax_GetBodyAllAttribute"; 3
/// "ax_GetModelAllAttribute" or "ax_GetAttrType"; 4 "ax_GetAssemblyAllAttribute";
/// 11 "ax_calloc"; 99 "Invalid Owner Type".
int ax_GetAllAttributeTypeOwner(void* pOwner, int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// ax_GetAllAttributeType (23).
int ax_GetAllUserAttribute(int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// ax_GetAllAttributeTypeOwner (owner, 23).
int ax_GetOwnerUserAttribute(void* pOwner, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
/// ax_GetAllAttributeTypeOwner (body, 19): the large-modification marks.
int ax_GetAllLargeMdfElmAttrInBody(void* pBody, int* pnAttr, _AX_ATTRIBUTE*** papAttr);

/// The same walking the data-model owner's attribute list; *papAttr (when
/// given) is set to null first and receives a new array when something
/// matched. Throws, caught as 99: "!pzOwner.IsNull()", "pnAttr != 0",
/// "ax_GetAttrType".
int e3_GetAllAttributeTypeInOwner(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner, int iType, int* pnAttr,
                                  _AX_ATTRIBUTE*** papAttr);
