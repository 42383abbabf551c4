// Reserved-character escaping of XML element content and attribute values, and
// the test whether a text can be written as UTF-8 XML character data.
#include "kfc_utility/KxuXmlUtil.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuUnicodeUtil.h"

namespace KxuXmlUtil_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuXmlUtil";

// Control bytes that XML 1.0 does not allow in character data; a carriage
// return would be normalised away by the reader, so it counts as one too.
bool st_IsForbiddenControlByte(unsigned char c) {
  return (c >= 0x01 && c <= 0x08) || (c >= 0x0B && c <= 0x1F) || c == 0x7F;
}

// The reference for c, or null when c stays as it is.
const char* st_ContentReference(char c) {
  switch (c) {
    case '"':
      return "&quot;";
    case '&':
      return "&amp;";
    case '\'':
      return "&apos;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      return nullptr;
  }
}

const char* st_AttributeReference(char c) {
  switch (c) {
    case '\t':
      return "&#x9;";
    case '\n':
      return "&#xA;";
    case '\r':
      return "&#xD;";
    default:
      return st_ContentReference(c);
  }
}

// One walk by index; the walk continues behind each inserted reference so that
// its own ampersand is not escaped again.
template <class ReferenceOf>
void st_Replace(std::string* pstrText, ReferenceOf referenceOf) {
  std::string& text = *pstrText;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* const acReference = referenceOf(text[i]);
    if (acReference == nullptr) continue;
    const std::string strReference(acReference);
    text.replace(i, 1, strReference);
    i += strReference.size() - 1;
  }
}
}  // namespace KxuXmlUtil_cpp

namespace kfc {

bool KxuXmlUtil::IsWritableAsUTF8InXML(const char* pcText) {
  using namespace KxuXmlUtil_cpp;
  constexpr const char* kName = "KxuXmlUtil::IsWritableAsUTF8InXML";
  try {
    if (pcText == nullptr) throw KxuRuntimeError("pcText != NULL", kSrc, __LINE__);
    for (const char* p = pcText; *p != '\0'; ++p) {
      if (st_IsForbiddenControlByte(static_cast<unsigned char>(*p))) return false;
    }
    return KxuUnicodeUtil::IsProcessableAsUTF8String(pcText);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuXmlUtil::ReplaceSpecialCharacters(std::string* pstrText) {
  using namespace KxuXmlUtil_cpp;
  constexpr const char* kName = "KxuXmlUtil::ReplaceSpecialCharacters";
  try {
    if (pstrText == nullptr) return;
    st_Replace(pstrText, st_ContentReference);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(std::string* pstrText) {
  using namespace KxuXmlUtil_cpp;
  constexpr const char* kName = "KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr";
  try {
    if (pstrText == nullptr) return;
    st_Replace(pstrText, st_AttributeReference);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
