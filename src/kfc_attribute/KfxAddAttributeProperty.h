// Writing an attribute's version-2 properties: appending one, appending a
// note's one-line property, or replacing the single property under a key.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Write modes of a content: one line (line feeds become blanks, trailing
/// blanks cut), 80-byte pieces joined by line feeds, or as given (any other value).
constexpr int32_t KFX_PROPERTY_MODE_PIECES = 0;
constexpr int32_t KFX_PROPERTY_MODE_ONE_LINE = 1;

/// Appends (acKey, acContent) in iMode. Throws "!pzAttr.IsNull()", and
/// "acKey != NULL", "acContent != NULL", "Too long key" (over 20 characters).
void KfxAddAttributeProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, const char* acContent,
                             int32_t iMode);

/// Appends a one-line property to a note. Throws "!pzAttr.IsNull()" and, for
/// any other attribute type, "pzAttr->GetAttributeType() == AX_NOTE".
void KfxAddNoteProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, const char* acContent);

/// Replaces the content of the one property under acKey in place, or appends
/// the property when there is none. Throws "!pzAttr.IsNull()", "acKey",
/// "acContent", and "Invalid number of properties set" when the key occurs
/// more than once (nothing changes then).
void KfxReplaceOneLineAttributeProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, const char* acContent,
                                        int32_t iMode);

}  // namespace kfc
