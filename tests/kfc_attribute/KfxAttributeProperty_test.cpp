// Reading and writing attribute properties: the list and buffer forms, the
// bounded buffer copy, in-place replacement, and element-reference properties.
#include <gtest/gtest.h>

#include <string>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxAttributeWorld.h"
#include "kfc_attribute/KfxCreateAttribute.h"
#include "kfc_attribute/KfxGetAttributeAllProperty.h"
#include "kfc_attribute/kfc_attribute_yrf3_property_impl.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KfxAttributeProperty_test {

using kfc::KxmAttribute;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

class Property : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmAttribute> Create(int32_t iType) {
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateAttribute(iType, m_zWorld.m_zPartA.pzRep, &pzAttr);
    return pzAttr;
  }
  kfx_test::World m_zWorld;
};

TEST_F(Property, ListFormReturnsMatchesInOrderAndComparesKeysExactly) {
  const KxmSmartPtr<KxmAttribute> pzAttr = Create(1);
  kfc::KfxAddAttributeProperty(pzAttr, "A", "x", 1);
  kfc::KfxAddAttributeProperty(pzAttr, "B", "y", 1);
  kfc::KfxAddAttributeProperty(pzAttr, "A", "z", 1);
  int32_t nValue = -1;
  char** apcValues = nullptr;
  kfc::KfxGetAttributeOneProperty(pzAttr, "A", &nValue, &apcValues);
  ASSERT_EQ(nValue, 2);
  EXPECT_STREQ(apcValues[0], "x");
  EXPECT_STREQ(apcValues[1], "z");
  kfc::KfxFreeMemoryArray(nValue, &apcValues);

  kfc::KfxGetAttributeOneProperty(pzAttr, "a", &nValue, &apcValues);
  EXPECT_EQ(nValue, 0);
  EXPECT_EQ(apcValues, nullptr);
}

TEST_F(Property, BufferFormIsBoundedAndNeverSplitsACharacter) {
  const KxmSmartPtr<KxmAttribute> pzAttr = Create(1);
  kfc::KfxAddAttributeProperty(pzAttr, "K", "abcdef", 1);
  kfc::KfxAddAttributeProperty(pzAttr, "U", "ab\xC3\xA9z", 1);  // a, b, e-acute (2 bytes), z
  struct Case {
    const char* what;
    const char* key;
    int32_t length;
    bool buffer;
    const char* expected;
  };
  const Case cases[] = {
      {"cut to length - 1", "K", 4, true, "abc"},   {"no room for the whole e-acute", "U", 4, true, "ab"},
      {"e-acute fits", "U", 5, true, "ab\xC3\xA9"}, {"length 0", "K", 0, true, "untouched"},
      {"no buffer", "K", 4, false, "untouched"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    char acBuffer[16] = "untouched";
    int32_t bFound = 0;
    kfc::KfxGetAttributeOneProperty2(pzAttr, k.key, k.length, &bFound, k.buffer ? acBuffer : nullptr);
    EXPECT_EQ(bFound, 1);
    EXPECT_STREQ(acBuffer, k.expected);
  }
  int32_t bFound = 1;
  EXPECT_EQ(
      RaisedCondition([&] { kfc::KfxGetAttributeOneProperty2(pzAttr, "K", -1, &bFound, static_cast<char*>(nullptr)); }),
      "NULL input");
}

TEST_F(Property, KeepLineLengthTypesReadPaddedLines) {
  const std::string strLine(85, 'q');  // two stored lines of 80 and 5 bytes in mode 0
  for (int32_t iType : {7, 6}) {
    SCOPED_TRACE(iType);
    const KxmSmartPtr<KxmAttribute> pzAttr = Create(iType);
    kfc::KfxAddAttributeProperty(pzAttr, "K", strLine.c_str(), 0);
    int32_t nValue = 0;
    char** apcValues = nullptr;
    kfc::KfxGetAttributeOneProperty(pzAttr, "K", &nValue, &apcValues);
    ASSERT_EQ(nValue, 1);
    EXPECT_EQ(std::string(apcValues[0]).size(), iType == 7 ? 160u : 85u);
    kfc::KfxFreeMemoryArray(nValue, &apcValues);
  }
}

TEST_F(Property, ReplaceChangesTheSingleMatchAndRefusesSeveral) {
  const KxmSmartPtr<KxmAttribute> pzAttr = Create(1);
  kfc::KfxReplaceOneLineAttributeProperty(pzAttr, "K", "one", 1);  // appended
  kfc::KfxReplaceOneLineAttributeProperty(pzAttr, "K", "two", 1);  // replaced in place
  EXPECT_EQ(kfx_test::Properties(*pzAttr), (std::vector<std::pair<std::string, std::string>>{{"K", "two"}}));
  kfc::KfxAddAttributeProperty(pzAttr, "K", "three", 1);
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxReplaceOneLineAttributeProperty(pzAttr, "K", "four", 1); }),
            "Invalid number of properties set");
  EXPECT_EQ(kfx_test::Properties(*pzAttr),
            (std::vector<std::pair<std::string, std::string>>{{"K", "two"}, {"K", "three"}}));
}

TEST_F(Property, NotePropertiesOnlyOnNotes) {
  const KxmSmartPtr<KxmAttribute> pzUser = Create(kfc::AX_USER_ATTR);
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxAddNoteProperty(pzUser, "K", "v"); }),
            "pzAttr->GetAttributeType() == AX_NOTE");
  EXPECT_EQ(pzUser->GetYrf2PropertyCount(), 0);
}

TEST_F(Property, ElementPropertyAnswersMissingEmptyAndListed) {
  const KxmSmartPtr<KxmAttribute> pzAttr = Create(1);
  const auto& vecFaces = m_zWorld.m_zPartA.vecFaces;
  pzAttr->InsertElementProperty("$Faces", vecFaces[0]);
  pzAttr->InsertElementProperty("$Faces", vecFaces[1]);
  int32_t nElement = -1;
  kfc::KxmElement** apzElements = nullptr;
  EXPECT_EQ(kfc::st_GetElementProperty(pzAttr.GetPointer(), "$Never", &nElement, &apzElements), -1);
  EXPECT_EQ(kfc::st_GetElementProperty(pzAttr.GetPointer(), "$Faces", &nElement, &apzElements), 0);
  ASSERT_EQ(nElement, 2);
  EXPECT_EQ(apzElements[0], vecFaces[0].GetPointer());
  EXPECT_EQ(apzElements[1], vecFaces[1].GetPointer());
  kfc::KfxFreeMemory(&apzElements);
}

}  // namespace KfxAttributeProperty_test
