// The record of a user attribute (value type, key, value lines, subtype) and
// its writer, through which creation and modification both go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Property keys of the record, in the order they are written.
constexpr const char* KFX_USER_VALUE_TYPE_KEY = "USER_VALUE_TYPE";
constexpr const char* KFX_USER_KEY_KEY = "USER_KEY";
constexpr const char* KFX_USER_VALUE_KEY = "USER_VALUE";
constexpr const char* KFX_USER_SUBTYPE_KEY = "USER_SUBTYPE";

/// The value type that holds a truth value, stored as "0" or "1".
constexpr int32_t KFX_USER_VALUE_TYPE_BOOL = 3;

/// One property of the record with its write mode.
struct KfxUserAttributeProperty {
  std::string strKey;
  std::string strContent;
  int32_t iMode;
};

/// The record's properties in order: the value type ("%8ld"), the key, one
/// value property per line of acValue (none for null; a value of type 3 is
/// "1" unless exactly "0"), the subtype when given. Touches no attribute.
std::vector<KfxUserAttributeProperty> KfxMakeUserAttributeRecord(int32_t iValueType, const char* acKey,
                                                                 const char* acValue, const char* acSubType);

/// Appends the record to the attribute's properties (removes nothing, checks
/// no type). Properties added before a failure stay. Throws "!pzAttr.IsNull()"
/// and "acKey != NULL".
void KfxSetUserAttributeData(KxmSmartPtr<KxmAttribute> pzAttr, int32_t iValueType, const char* acKey,
                             const char* acValue, const char* acSubType);

}  // namespace kfc
