// The name of an element alias from outside its owner: the root element and the
// alias ids from the root down through nested owners, "3/17".
#pragma once

#include <cstdint>
#include <string>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmArchive;
class KxmElementAlias;

/// A value. Valid when the root is set and not deleted and the text is not
/// empty. Ids are 64-bit in text and in every conversion.
class KxmAliasPath {
 public:
  KxmAliasPath() = default;
  KxmAliasPath(const KxmSmartPtr<KxmElement>& pzRoot, const std::string& strPath);
  KxmAliasPath(const KxmAliasPath&) = default;
  KxmAliasPath& operator=(const KxmAliasPath&) = default;
  virtual ~KxmAliasPath();

  const KxmSmartPtr<KxmElement>& GetRootElement() const { return m_pzRoot; }
  const std::string& GetPathText() const { return m_strPath; }
  bool IsValid() const;
  void Clear();

  /// Same root object and byte-equal texts.
  bool operator==(const KxmAliasPath& other) const;
  /// Same root, and the other's text continues this text with "/".
  bool IsOwnerOf(const KxmAliasPath& other) const;
  /// The text before its last "/", same root; the empty path without "/".
  KxmAliasPath GetOwnerPath() const;
  /// The number after the last "/"; 0 without "/".
  int64_t GetLastValue() const;
  /// The same root, the text followed by "/" and the id.
  KxmAliasPath Concatenate(int64_t iAliasId) const;
  /// Splits at the first "/": before it into *pstrFirst, after it into *pstrRest
  /// (the whole text and "" without "/"). Null outputs are not filled.
  static void SeparatePath(const std::string& strPath, std::string* pstrFirst, std::string* pstrRest);
  /// The leading decimal digits (an optional sign first) as an id; 0 for text
  /// that starts with none or does not fit 64 bits.
  static int64_t ParseId(const std::string& strId);

  /// Walks from the root down the ids. Null when an alias is missing; then
  /// *pbOwnerLoaded tells whether the owner where the walk stopped was loaded.
  /// Throws "IsValid()", "zElements.size() == 1" and "!pzSubOwner.IsNull()".
  KxmSmartPtr<KxmElementAlias> FindAlias(bool* pbOwnerLoaded) const;
  /// "c", the root component's element id, "/" and the text: "c12/3/17".
  /// Throws "IsValid()" and "GetRootElement().DynamicCast( pzComponent )".
  std::string ToString() const;
  /// The text only, as the archive's string.
  void Serialize(KxmArchive& ar);

 private:
  KxmSmartPtr<KxmElement> m_pzRoot;
  std::string m_strPath;
};

}  // namespace kfc
