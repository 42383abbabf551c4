// User attributes: the record's layout, the truth-value type, reading back,
// modification that keeps what is passed as null, and model user attributes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxAttributeWorld.h"
#include "kfc_attribute/KfxCreateAttribute.h"
#include "kfc_attribute/KfxCreateUserAttribute.h"
#include "kfc_attribute/KfxGetElmRelatedAttribute.h"
#include "kfc_attribute/KfxGetUserAttributeData.h"
#include "kfc_attribute/KfxSetUserAttributeData.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KfxUserAttribute_test {

using kfc::KxmAttribute;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using Props = std::vector<std::pair<std::string, std::string>>;

/// The record read back through the five-output reader.
struct Record {
  int32_t iType = -2;
  std::string strKey, strValue, strSubType;
  bool bValue = false, bSubType = false;
};

Record Read(const KxmSmartPtr<KxmAttribute>& pzAttr) {
  Record z;
  char* acKey = nullptr;
  char* acValue = nullptr;
  char* acSubType = nullptr;
  kfc::KfxGetUserAttributeData(pzAttr, &z.iType, &acKey, &acValue, &acSubType);
  z.strKey = acKey;
  z.bValue = acValue != nullptr;
  z.bSubType = acSubType != nullptr;
  if (z.bValue) z.strValue = acValue;
  if (z.bSubType) z.strSubType = acSubType;
  kfc::KfxFreeMemory(&acKey);
  kfc::KfxFreeMemory(&acValue);
  kfc::KfxFreeMemory(&acSubType);
  return z;
}

class UserAttribute : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmAttribute> Create(int32_t iType, const char* acKey, const char* acValue) {
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateUserAttribute(m_zWorld.m_zPartA.pzRep, iType, acKey, acValue, &pzAttr);
    return pzAttr;
  }
  kfx_test::World m_zWorld;
};

TEST_F(UserAttribute, RecordLayoutAndReadBack) {
  const KxmSmartPtr<KxmAttribute> pzAttr = Create(1, "K", "a\nb");
  EXPECT_EQ(pzAttr->GetAttributeType(), kfc::AX_USER_ATTR);
  EXPECT_EQ(kfx_test::Properties(*pzAttr),
            (Props{{"USER_VALUE_TYPE", "       1"}, {"USER_KEY", "K"}, {"USER_VALUE", "a"}, {"USER_VALUE", "b"}}));
  const Record z = Read(pzAttr);
  EXPECT_EQ(z.iType, 1);
  EXPECT_EQ(z.strKey, "K");
  EXPECT_EQ(z.strValue, "a\nb");
  EXPECT_FALSE(z.bSubType);
}

TEST_F(UserAttribute, ValueLinesAndTruthValues) {
  struct Case {
    int32_t iType;
    const char* value;
    Props values;  // the USER_VALUE properties
  };
  const Case cases[] = {
      {3, "yes", {{"USER_VALUE", "1"}}},
      {3, "", {{"USER_VALUE", "1"}}},
      {3, "0", {{"USER_VALUE", "0"}}},
      {3, "00", {{"USER_VALUE", "1"}}},
      {2, "x\n", {{"USER_VALUE", "x"}, {"USER_VALUE", ""}}},
      {2, nullptr, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value != nullptr ? k.value : "(null)");
    const Props all = kfx_test::Properties(*Create(k.iType, "K", k.value));
    EXPECT_EQ(Props(all.begin() + 2, all.end()), k.values);
  }
  EXPECT_FALSE(Read(Create(2, "K", nullptr)).bValue);
}

TEST_F(UserAttribute, CreationChecksKeyAndTypeBeforeCreating) {
  struct Case {
    int32_t iType;
    const char* key;
    const char* raised;
  };
  const Case cases[] = {
      {6, "K", "iType >= 0 && iType <= 5"},
      {-1, "K", "iType >= 0 && iType <= 5"},
      {1, nullptr, "acKey != NULL"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.raised);
    KxmSmartPtr<KxmAttribute> pzAttr;
    EXPECT_EQ(
        RaisedCondition([&] { kfc::KfxCreateUserAttribute(m_zWorld.m_zPartA.pzRep, k.iType, k.key, "v", &pzAttr); }),
        k.raised);
    EXPECT_TRUE(pzAttr.IsNull());
  }
  std::vector<KxmSmartPtr<KxmAttribute>> vec;
  EXPECT_EQ(m_zWorld.m_zPartA.pzRep->GetAllAttributeOfType(kfc::AX_USER_ATTR, &vec), 0);
}

TEST_F(UserAttribute, ModifyKeepsWhatIsPassedAsNull) {
  const KxmSmartPtr<KxmAttribute> pzAttr = Create(4, "K", "old");
  kfc::KfxModifyUserAttributeData(pzAttr, "K", -1, nullptr, "sub");  // adds a subtype
  kfc::KfxModifyUserAttributeData(pzAttr, nullptr, -1, "new\nlines", nullptr);
  const Record z = Read(pzAttr);
  EXPECT_EQ(z.iType, 4);
  EXPECT_EQ(z.strKey, "K");
  EXPECT_EQ(z.strValue, "new\nlines");
  EXPECT_EQ(z.strSubType, "sub");
}

// A record without its value type cannot be read, so modification fails
// before anything is removed.
TEST_F(UserAttribute, FailedModificationLosesNothing) {
  KxmSmartPtr<KxmAttribute> pzAttr;
  kfc::KfxCreateAttribute(kfc::AX_USER_ATTR, m_zWorld.m_zPartA.pzRep, &pzAttr);
  kfc::KfxAddAttributeProperty(pzAttr, "USER_KEY", "K", 1);
  kfc::KfxAddAttributeProperty(pzAttr, "USER_VALUE", "v", 1);
  const Props before = kfx_test::Properties(*pzAttr);
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxModifyUserAttributeData(pzAttr, nullptr, 2, "w", nullptr); }), "Not Found");
  EXPECT_EQ(kfx_test::Properties(*pzAttr), before);
}

TEST_F(UserAttribute, ReadingChecksTypeAndFields) {
  KxmSmartPtr<KxmAttribute> pzNote;
  kfc::KfxCreateAttribute(kfc::AX_NOTE, m_zWorld.m_zPartA.pzRep, &pzNote);
  char* acKey = nullptr;
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetUserAttributeData(pzNote, nullptr, &acKey, nullptr); }),
            "This attribute is not USER_ATTR");
  KxmSmartPtr<KxmAttribute> pzBare;
  kfc::KfxCreateAttribute(kfc::AX_USER_ATTR, m_zWorld.m_zPartA.pzRep, &pzBare);
  kfc::KfxAddAttributeProperty(pzBare, "USER_VALUE_TYPE", "       1", 0);
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetUserAttributeData(pzBare, nullptr, &acKey, nullptr); }), "Not Found");
  EXPECT_EQ(acKey, nullptr);
}

TEST_F(UserAttribute, ModelUserAttributes) {
  {
    SCOPED_TRACE("model component");
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateModelUserAttribute(m_zWorld.m_pzModelComp, 1, "K", "v", &pzAttr);
    EXPECT_TRUE(pzAttr->GetElementOwner() == m_zWorld.m_pzModelComp);
    std::vector<KxmSmartPtr<KxmAttribute>> vec;
    kfc::KfxGetElmRelatedAttribute(m_zWorld.m_pzModelComp, kfc::AX_USER_ATTR, &vec);
    EXPECT_EQ(vec.size(), 1u);
  }
  {
    SCOPED_TRACE("a part's representation: related to its component");
    KxmSmartPtr<KxmAttribute> pzAttr;
    kfc::KfxCreateModelUserAttribute(m_zWorld.m_zPartA.pzRep, 1, "K", "v", &pzAttr);
    EXPECT_TRUE(pzAttr->GetElementOwner() == m_zWorld.m_pzModelComp);
    std::vector<KxmSmartPtr<KxmAttribute>> vec;
    kfc::KfxGetElmRelatedAttribute(m_zWorld.m_zPartA.pzComp, kfc::AX_USER_ATTR, &vec);
    EXPECT_EQ(vec.size(), 1u);
  }
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxCreateModelUserAttribute(m_zWorld.m_zPartB.pzComp, 1, "K", "v", nullptr); }),
            "pzComp->GetModelSession()->IsModelComponentForKfcInternalUse(pzComp)");
  EXPECT_EQ(
      RaisedCondition([&] { kfc::KfxCreateModelUserAttribute(m_zWorld.m_zPartB.vecFaces[0], 1, "K", "v", nullptr); }),
      "Illegal element to attach model user attribute");
}

}  // namespace KfxUserAttribute_test
