// XML writability test and the two escaping forms.
#include "kfc_utility/KxuXmlUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_utility/KxuRaisedCondition.h"

namespace KxuXmlUtil_test {

using kfc::KxuXmlUtil;

TEST(KxuXmlUtil, EscapesContentAndAttributeForms) {
  struct Case {
    const char* what;
    std::string input, content, attribute;
  };
  const Case cases[] = {
      {"ampersand once, inserted references untouched", "&lt;", "&amp;lt;", "&amp;lt;"},
      {"quote and apostrophe", "a'b\"c", "a&apos;b&quot;c", "a&apos;b&quot;c"},
      {"angle brackets", "<x>", "&lt;x&gt;", "&lt;x&gt;"},
      {"white space kept in content only", "\t\n\r", "\t\n\r", "&#x9;&#xA;&#xD;"},
      {"multi-byte characters stay", "\xC3\xA9&", "\xC3\xA9&amp;", "\xC3\xA9&amp;"},
      {"walk goes past zero bytes", std::string("a\0<", 3), std::string("a\0&lt;", 6),
       std::string("a\0&lt;", 6)},
      {"empty", "", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::string content = k.input;
    KxuXmlUtil::ReplaceSpecialCharacters(&content);
    EXPECT_EQ(content, k.content);
    std::string attribute = k.input;
    KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(&attribute);
    EXPECT_EQ(attribute, k.attribute);
  }
  KxuXmlUtil::ReplaceSpecialCharacters(nullptr);
  KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(nullptr);
}

TEST(KxuXmlUtil, WritableAsUTF8) {
  struct Case {
    const char* what;
    const char* text;
    bool writable;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII with tab and line feed", "a\tb\nc", true},
      {"UTF-8 letter", "caf\xC3\xA9", true},
      {"carriage return", "a\rb", false},
      {"byte 0x1F", "a\x1F", false},
      {"byte 0x01", "\x01", false},
      {"DEL", "\x7F", false},
      {"lone ANSI accented letter", "caf\xE9", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(KxuXmlUtil::IsWritableAsUTF8InXML(k.text), k.writable);
  }
  EXPECT_EQ(kxu_test::RaisedCondition([] { KxuXmlUtil::IsWritableAsUTF8InXML(nullptr); }),
            "pcText != NULL");
}

}  // namespace KxuXmlUtil_test
