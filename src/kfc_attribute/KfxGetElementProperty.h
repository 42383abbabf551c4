// Reading element properties: labelled texts (key, label) kept as properties of
// the notes related to an element.
#pragma once

#include <cstddef>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Longest element-property key, in bytes.
constexpr std::size_t KFX_ELEMENT_PROPERTY_KEY_MAX = 20;

/// The first label under acKey among the element's related notes (in relation
/// order), copied into acLabel of nLabelSize bytes: whole characters only, cut
/// to fit, zero-terminated; empty when *pbFound is false. Throws "invalid key
/// pointer" (null or over-long key, null found) and "invalid label pointer"
/// (null buffer or size 0).
void KfxGetElementProperty(KxmSmartPtr<KxmElement> pzElement, const char* acKey, char* acLabel,
                           std::size_t nLabelSize, bool* pbFound);

/// All labels under acKey in the first note that holds the key, joined by
/// line feeds, as a new block (caller frees) in *ppcLabel; null when no note
/// holds it. Throws "invalid key pointer" and "invalid label pointer".
void KfxGetElementProperty2(KxmSmartPtr<KxmElement> pzElement, const char* acKey, char** ppcLabel, bool* pbFound);

}  // namespace kfc
