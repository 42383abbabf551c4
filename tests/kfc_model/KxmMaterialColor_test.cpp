// Material colours: the text form of each kind.
#include "kfc_model/KxmMaterialColor.h"

#include <gtest/gtest.h>

#include "kfc_utility/KxuCommaLocale.h"

namespace KxmMaterialColor_test {

TEST(KxmMaterialColor, TextNamesTheKindAndEachValueWithATrailingSpace) {
  struct Case {
    kfc::KxmMaterialColorDefinition definition;
    const char* text;
  };
  const Case cases[] = {
      {{1, {1, 0.5, 0}}, "1:1 0.5 0 "},
      {{2, {0.25}}, "2:0.25 "},
      {{3, {0.1, 0.2, 0.3, 1}}, "3:0.10000000000000001 0.20000000000000001 0.29999999999999999 1 "},
      {{4, {0, 0, 0, 1, 0.5, 0.5, 0.5, 0.5, 64}}, "4:0 0 0 1 0.5 0.5 0.5 0.5 64 "},
      {{0, {1, 1, 1}}, ""},
      {{6, {1, 1, 1}}, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(kfc::KxmMaterialColor(k.definition).GetDefinitionAsText(), k.text);
  }
  kfc::KxmMaterialColorDefinition zRgba{5, {}};
  zRgba.adValue[16] = 2;
  EXPECT_EQ(kfc::KxmMaterialColor(zRgba).GetDefinitionAsText(), "5:0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 ");
}

TEST(KxmMaterialColor, TextKeepsTheDecimalPointUnderACommaLocale) {
  const kxu_test::CommaLocale zComma;
  EXPECT_EQ(kfc::KxmMaterialColor({1, {1, 0.5, 0}}).GetDefinitionAsText(), "1:1 0.5 0 ");
}

}  // namespace KxmMaterialColor_test
