// Relating attributes to the elements they describe and removing such relations,
// with the model's legacy connection mode; also the kernel's text-file opener.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

namespace zuk {
class KevAttributePlugin;
}  // namespace zuk

/// Relates the attribute to the element (or to the element the data model
/// chooses for it). With iCheckDuplicate set, a pair related already is left
/// alone. Result: 0 related; -1 the pair was related already; -2 no element,
/// or nothing to relate to (no report for -1 and -2); 99 raised error.
int ax_AttachAttribute2(void* pElement, _AX_ATTRIBUTE* pzAttr, int32_t iCheckDuplicate);
/// ax_AttachAttribute2 with the duplicate check on.
int ax_AttachAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr);
/// As ax_AttachAttribute, the new relation placed first among the
/// attribute's relations.
int ax_AttachFirstAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr);
/// ax_AttachAttribute with the legacy connection mode on for the call; the
/// mode is off afterwards whatever it was before. 99 without the attribute's
/// plug-in ("pzAttributePlugin != 0").
int ax_ForceToAttachAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr);

/// *pbLegacy := the model's legacy connection mode (0 or 1). Status: 0; 99 (a
/// null output "pbLegacy != 0", no model, family or plug-in).
int ax_IsLegacyAttributeConnectionMode(int* pbLegacy);
/// Mode 1 for any non-zero bLegacy, else 0. Status: 0; 99.
int ax_SetLegacyAttributeConnectionMode(int bLegacy);
/// The attribute class's plug-in of the current model; throws
/// "ax_GetModelYrf3Model", "pzFamily != 0", "pzObjectPlugin != NULL".
zuk::KevAttributePlugin* st_GetAttributePlugin();

/// Removes the first relation between the element and the attribute;
/// *pbFound (may be null) tells whether there was one. Not finding the pair is
/// no failure. Status: 0; 1 "ax_GetElementAttrUseListType"; 3
/// "ax_GetAllElement"; 4 "ax_GetAtuAttribute"; 5 destroying the use failed.
int ax_SeparateAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr, int* pbFound);

/// The file opened for reading, rewound; null when it cannot be opened or has
/// no first line. A file whose first line ends in CR LF is opened again in
/// text mode.
std::FILE* ax_OpenTextFile(const char* acFileName);
