// Property keys: parent of a path, array-element keys and their recognition.
#include "kfc_model/KxmPropertyKey.h"

#include <utility>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmPropertyKey_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPropertyKey";
constexpr char kSeparator = '/';
constexpr char kArrayIndexMark = '$';
}  // namespace KxmPropertyKey_cpp

namespace kfc {

KxmPropertyKey::KxmPropertyKey(const char* acKey) : m_strKey(acKey == nullptr ? "" : acKey) {}

KxmPropertyKey::KxmPropertyKey(std::string strKey) : m_strKey(std::move(strKey)) {}

KxmPropertyKey::KxmPropertyKey(const KxuString& strKey) : m_strKey(KxuString(strKey).GetString()) {}

KxmPropertyKey KxmPropertyKey::GetParent() const {
  using namespace KxmPropertyKey_cpp;
  constexpr const char* kName = "KxmPropertyKey::GetParent";
  try {
    const std::size_t iSeparator = m_strKey.rfind(kSeparator);
    if (iSeparator == std::string::npos) return KxmPropertyKey();
    return KxmPropertyKey(m_strKey.substr(0, iSeparator));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmPropertyKey::IsArrayIndexOf(const KxmPropertyKey& zParent, int64_t* piIndex) const {
  using namespace KxmPropertyKey_cpp;
  constexpr const char* kName = "KxmPropertyKey::IsArrayIndexOf";
  try {
    if (m_strKey.empty()) return false;
    const std::size_t iSeparator = m_strKey.rfind(kSeparator);
    if (iSeparator == std::string::npos) return false;
    // A key ending with the separator has no character to look at: at() fails.
    if (m_strKey.at(iSeparator + 1) != kArrayIndexMark) return false;
    // Parsed in "C" numerics; a text that is no number reads as 0 and then
    // fails the comparison below, as do leading zeros and signs.
    const int64_t iIndex = kfx_atoi64(m_strKey.c_str() + iSeparator + 2);
    if (!(KfxJoinPropertyPathIndex(zParent, iIndex) == *this)) return false;
    if (piIndex != nullptr) *piIndex = iIndex;
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmPropertyKey KfxJoinPropertyPath(const KxmPropertyKey& zKey, const std::string& strChild) {
  using namespace KxmPropertyKey_cpp;
  constexpr const char* kName = "KfxJoinPropertyPath";
  try {
    std::string strPath = zKey.GetString();
    strPath += kSeparator;
    strPath += strChild;
    return KxmPropertyKey(std::move(strPath));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmPropertyKey KfxJoinPropertyPathIndex(const KxmPropertyKey& zKey, int64_t iIndex) {
  using namespace KxmPropertyKey_cpp;
  constexpr const char* kName = "KfxJoinPropertyPathIndex";
  try {
    // "$%ld" of the index; integers print the same in every locale.
    std::string strChild(1, kArrayIndexMark);
    strChild.append(std::to_string(iIndex));
    return KfxJoinPropertyPath(zKey, strChild);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
