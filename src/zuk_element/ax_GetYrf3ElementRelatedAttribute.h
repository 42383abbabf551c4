// The attributes related to a data-model element under a relation key, with or
// without those of the element references to it, and the user attributes.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmSmartPtr.h"
#include "zuk_list/ax_ElementHandle.h"

// Arrays from ax_calloc, freed by the caller with ax_free; an array output is
// set to a new array (null when nothing was found) only when given. Status: 0,
// or 99 after the report of a raised error.

/// The attributes of the type (-1: every type) related under the key text to
/// the element, in the data model's relation order; with bWithReferences also
/// those related under the key to the element references of its alias.
/// Raises "pzElement != 0", "pnAttr != 0".
int ax_GetYrf3ElementRelatedAttribute2(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int iType,
                                       const char* acKey, int bWithReferences, int* pnAttr,
                                       _AX_ATTRIBUTE*** papAttr);
int ax_GetYrf3ElementRelatedAttribute(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int iType,
                                      const char* acKey, int* pnAttr, _AX_ATTRIBUTE*** papAttr);

/// The user attributes (type 23, "$RelElem") of the element.
int e3_GetElementUserAttribute(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int* pnAttr,
                               _AX_ATTRIBUTE*** papAttr);
int e3_GetElementUserAttribute2(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int bWithReferences,
                                int* pnAttr, _AX_ATTRIBUTE*** papAttr);

/// The user attributes of an occurrence instance directly under the root
/// occurrence; others raise "target OccInst is not child of root occurrence".
int e3_GetOccInstUserAttribute(const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst, int* pnAttr,
                               _AX_ATTRIBUTE*** papAttr);
/// The same for a kernel instance through its occurrence instance.
int ax_GetInstanceUserAttribute(_AX_INSTANCE* pzInstance, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
