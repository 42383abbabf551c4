// Makes narrow texts safe for XML documents: the test whether a text can be
// written as UTF-8 character data, and the two forms of reserved-character escaping.
#pragma once

#include <string>

namespace kfc {

class KxuXmlUtil {
 public:
  KxuXmlUtil() = delete;

  /// False for a control byte other than tab and line feed (0x01-0x08, 0x0B-0x1F,
  /// 0x7F; carriage return too), else whether the text has the shape of UTF-8.
  /// Throws "pcText != NULL" for a null text.
  static bool IsWritableAsUTF8InXML(const char* pcText);

  /// Replaces " & ' < > by their entity references, in place, over the whole
  /// string (zero bytes included). A null pointer does nothing.
  static void ReplaceSpecialCharacters(std::string* pstrText);

  /// As ReplaceSpecialCharacters, and also tab, line feed and carriage return by
  /// character references, so that they survive attribute-value normalisation.
  static void ReplaceSpecialCharactersForCDATAAttr(std::string* pstrText);
};

}  // namespace kfc
