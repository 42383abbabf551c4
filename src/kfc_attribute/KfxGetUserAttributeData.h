// Reading and rewriting the record of a user attribute (value type, key, value
// lines joined by line feeds, subtype); texts are new blocks the caller frees.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// The record, each output optional: value type, key, value (null without
/// value lines), subtype (null without one). Throws "!pzUserAttr.IsNull()",
/// "This attribute is not USER_ATTR", and "Not Found" for a missing value type
/// or (when asked) key; nothing is handed out then.
void KfxGetUserAttributeData(KxmSmartPtr<KxmAttribute> pzUserAttr, int32_t* piValueType, char** ppcKey,
                             char** ppcValue, char** ppcSubType);

/// The same without the subtype; the value type is read (and must be there)
/// even when piValueType is null.
void KfxGetUserAttributeData(KxmSmartPtr<KxmAttribute> pzUserAttr, int32_t* piValueType, char** ppcKey,
                             char** ppcValue);

/// Replaces the record, keeping each part passed as null (value type -1).
/// The new record is made before the old one goes, and a failure while it is
/// written puts the old properties back.
void KfxModifyUserAttributeData(KxmSmartPtr<KxmAttribute> pzUserAttr, const char* acKey, int32_t iValueType,
                                const char* acValue, const char* acSubType);

}  // namespace kfc
