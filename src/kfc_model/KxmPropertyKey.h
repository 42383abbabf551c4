// The key that names a property on its element: a narrow text whose "/"-separated
// components form paths, with "$<i>" components for array elements.
#pragma once

#include <cstdint>
#include <string>

#include "kfc_utility/KxuString.h"

namespace kfc {

/// Key syntax: "/" separates path components; the parent of a key is what
/// stands before its last "/". Element i of an array stored under K has the key
/// K + "/$" + i in decimal without leading zeros ("$%ld"); the element count
/// sits under K + "/$n". The system's own keys begin with "$" (nothing checks it).
class KxmPropertyKey {
 public:
  KxmPropertyKey() = default;
  /// A null text is the empty key.
  KxmPropertyKey(const char* acKey);  // NOLINT: texts convert to keys
  KxmPropertyKey(std::string strKey);  // NOLINT
  /// Takes the text in the default encoding.
  explicit KxmPropertyKey(const KxuString& strKey);

  const std::string& GetString() const { return m_strKey; }
  const char* c_str() const { return m_strKey.c_str(); }
  bool IsEmpty() const { return m_strKey.empty(); }

  /// The text before the last "/"; the empty key when there is none.
  KxmPropertyKey GetParent() const;

  /// True when this key is K + "/$" + i for the parent K and some i written
  /// without leading zeros; *piIndex (when given) then receives i. A key that
  /// ends with "/" fails with the out-of-range error of the text.
  bool IsArrayIndexOf(const KxmPropertyKey& zParent, int64_t* piIndex) const;

  bool operator==(const KxmPropertyKey& other) const { return m_strKey == other.m_strKey; }
  /// Byte order of the texts.
  bool operator<(const KxmPropertyKey& other) const { return m_strKey < other.m_strKey; }

 private:
  std::string m_strKey;
};

/// zKey + "/" + strChild (an empty key gives "/" + strChild).
KxmPropertyKey KfxJoinPropertyPath(const KxmPropertyKey& zKey, const std::string& strChild);
/// The key of element iIndex of the array under zKey: zKey + "/$" + iIndex.
KxmPropertyKey KfxJoinPropertyPathIndex(const KxmPropertyKey& zKey, int64_t iIndex);

}  // namespace kfc
