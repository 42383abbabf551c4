// The end of attributes: deleting one attribute with its uses and the references
// to it, and the clean-up of an element's attribute uses before the element goes.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"
#include "zuk_list/ax_ElementHandle.h"

/// Deletes the attribute and sets *ppzAttr to null; a null *ppzAttr is a
/// successful no-op. Log attributes (types 31, 33) exist only on the data-model
/// side and are deleted there alone.
/// Status: 0; 1 "NULL input" (no handle argument) or "ax_GetAllElement" (uses
/// not read); 21 "ax_GetAttrYrf3Attribute"; 2 "ax_delatu"; 11
/// "ax_CleanElmDependentAttr"; 12 "ax_GetAttrOwner"; 13 "Illegal owner type" or
/// "ax_RemoveFromList"; 14 "ax_UnlockAllElement"; 99. The report carries the
/// failed callee's status (0 for the two checks of its own). A failure keeps
/// what was done: uses destroyed before it stay destroyed.
int ax_delatr(_AX_ATTRIBUTE** ppzAttr);

/// Destroys one attribute use (ax_FreeAttrUse), which clears *ppzAtu.
/// Status: 0; 1 "ax_FreeAttrUse" (reported with its code).
int ax_delatu(void** ppzAtu);

/// For an element about to be deleted: destroys all its attribute uses and
/// deletes the dependent attributes among those it was related to (with the
/// delete-with-element flag at once, without it when no relation is left).
/// Independent attributes stay with one relation less. An attribute that an
/// earlier deletion of this call took with it is passed over.
/// Status: 0; 1 "ax_GetElementAttrUseListType"; 2 "ax_GetAllElement"; 3
/// "ax_calloc"; 4 "ax_GetAtuAttribute"; 5 "ax_delatu"; 6 "ax_IsElmDependentAttr";
/// 11 "ax_delatr"; 21 "ax_GetAllElement" (uses of an attribute); 23
/// "ax_delatr"; 99. Reported under "ax_ElmDependentAttr".
int ax_ElmDependentAttr(void* pElement);
/// The name element deletions know ax_ElmDependentAttr by; the same call.
int ax_CleanElmDependentAttr(void* pElement);

/// *pbDependent: whether the attribute depends on the elements it is related
/// to; *pbDeleteWithElement (optional): whether it goes with the first of them
/// (1 as well for independent attributes). A note (type 6) is dependent, with
/// the flag clear, when one of its named properties is a part-property name
/// ("PART_NAME" and fifteen others, compared exactly); other types follow the
/// data model's rule for the type.
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetAttributeType"; 3
/// "st_IsElmDependentNote"; 99.
int ax_IsElmDependentAttr2(_AX_ATTRIBUTE* pzAttr, int* pbDependent, int* pbDeleteWithElement);
int ax_IsElmDependentAttr(_AX_ATTRIBUTE* pzAttr, int* pbDependent);

/// Deletes every data-model element reference that points at the element
/// through its alias. Only elements with a data-model element of their own
/// qualify (B-rep kinds 0 and 2 to 9, attributes); others raise
/// "!pzElement.IsNull()". Status: 0; 99.
int ax_CleanElementReferences(void* pElement);

/// The data-model element of a kernel element, as aliases name it: vertices,
/// edges, parameter curves, trimmed surfaces, loops, faces, face uses, shells,
/// volumes and attributes; null for every other kind. With ppzBody, also the
/// element's body (null when it has none; a failed read is only reported).
/// Throws "ax_GetElementType".
kfc::KxmSmartPtr<kfc::KxmElement> st_GetYrf3ElementForAlias(void* pElement, _AX_BODY** ppzBody);
