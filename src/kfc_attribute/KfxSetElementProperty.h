// Setting element properties: a key that no related note holds yet is written
// into a new note related to the element; an existing one is never changed.
#pragma once

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Single-line form. A related note holding acKey with this very label:
/// nothing happens (*pbAlreadySet false). With another label: *pbAlreadySet
/// true and *ppzNote (may be null) that note; nothing changes. Else a new note
/// (KfxCreateAttributeWithRelElm) holds (acKey, acLabel) and goes to *ppzNote.
/// Throws "invalid key pointer" (null key, label or flag) and "Too long key".
void KfxSetElementProperty(KxmSmartPtr<KxmElement> pzElement, const char* acKey, const char* acLabel,
                           bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* ppzNote);

/// Multi-line form: any related note holding acKey makes *pbAlreadySet true
/// (labels are not compared); else a new note holds one property per line.
/// A failure after the note was made deletes it.
void KfxSetElementProperty2(KxmSmartPtr<KxmElement> pzElement, const char* acKey, const char* acLabel,
                            bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* ppzNote);

}  // namespace kfc
