// Setters of attribute records, lengths, type, layer and material colour.
#include "zuk_access/ax_SetAttributeData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kfc_model/KxmAttribute.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_HandleAttributeMaterialColor.h"
#include "zuk_utility/ax_free.h"

namespace ax_SetAttributeData_test {

/// One attribute of type 1 in a representation's scope, with room for 5 records.
struct OneAttribute : ::testing::Test {
  test::AssemblyWorld world;
  test::FormPair form = world.NewForm();
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3 = form.pzCompRep->CreateAttribute();
  _AX_ATTRIBUTE* pzAttr = pzYrf3.GetHeader();

  void SetUp() override {
    pzYrf3->SetAttributeType(1);
    pzYrf3->ReserveYrf2Data(5);
  }
  std::string Item(int i) const {
    char* acText = nullptr;
    if (ax_GetAttrData(pzAttr, i, &acText) != 0) return "<none>";
    std::string strText = acText;
    ax_free(&acText);
    return strText;
  }
  int DataLen() const { return pzYrf3->GetYrf2DataLength(); }
  int AllocLen() const { return pzYrf3->GetYrf2DataAllocationLength(); }
};

TEST_F(OneAttribute, TextRecordsLoseOnlyTrailingSpacesUnlessKeptAsGiven) {
  struct Case { const char* what; const char* acText; bool bCut; const char* acStored; };
  const Case cases[] = {
      {"trailing spaces", "ABC   ", true, "ABC"},
      {"spaces only", "   ", true, ""},
      {"empty", "", true, ""},
      {"inner space", "A B", true, "A B"},
      {"trailing tab", "A\t", true, "A\t"},
      {"kept as given", "ABC   ", false, "ABC   "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(k.bCut ? ax_SetAttrData(pzAttr, 0, k.acText) : ax_SetAttrDataNoCut(pzAttr, 0, k.acText), 0);
    EXPECT_EQ(Item(0), k.acStored);
  }
  EXPECT_EQ(DataLen(), 0) << "setting a record does not change the data length";

  EXPECT_EQ(ax_SetAttrData(pzAttr, 5, "X"), 99) << "at the reservation";
  EXPECT_FALSE(pzYrf3->HasYrf2DataAt(5));
  EXPECT_EQ(ax_SetAttrData(pzAttr, -1, "X"), 99);
  EXPECT_EQ(ax_SetAttrData(pzAttr, 0, nullptr), 99);
  EXPECT_EQ(ax_SetAttrData(nullptr, 0, "X"), 99);
  ASSERT_EQ(ax_ReallocAttrData(pzAttr), 0);
  EXPECT_EQ(AllocLen(), 15);
  EXPECT_EQ(ax_SetAttrData(pzAttr, 5, "X"), 0);
  EXPECT_EQ(Item(5), "X");
}

TEST_F(OneAttribute, LengthsGrowShrinkAndRefuseWhatIsOutOfRange) {
  EXPECT_EQ(ax_ReallocAttrData2(pzAttr, 3), 0);
  EXPECT_EQ(AllocLen(), 5) << "never shrinks";
  EXPECT_EQ(ax_FreeAttrDataAdditional(pzAttr, 0), 2) << "no records: every index is out of range";
  for (int i = 0; i < 3; ++i) ASSERT_EQ(ax_SetAttrData(pzAttr, i, std::to_string(i).c_str()), 0);
  ASSERT_EQ(ax_SetAttrDataLen(pzAttr, 3), 0);

  EXPECT_EQ(ax_ReplaceAttrData(pzAttr, 1, "one  "), 0);
  EXPECT_EQ(Item(1), "one  ");
  EXPECT_EQ(ax_ReplaceAttrData(pzAttr, 3, "x"), 99) << "below the reservation but not in use";
  EXPECT_EQ(ax_SetAttrDataLen(pzAttr, -1), 99);
  EXPECT_EQ(ax_SetAttrDataLen(pzAttr, 6), 99) << "no records beyond the reservation";
  EXPECT_EQ(ax_FreeAttrDataAdditional(pzAttr, 3), 2) << "n equal to the data length";
  EXPECT_EQ(DataLen(), 3);
  EXPECT_EQ(ax_FreeAttrDataAdditional(pzAttr, 1), 0);
  EXPECT_EQ(DataLen(), 1);
  EXPECT_FALSE(pzYrf3->HasYrf2DataAt(1)) << "discarded records are gone";
  EXPECT_EQ(ax_FreeAttrDataAdditional(pzAttr, 0), 0);
  EXPECT_EQ(DataLen(), 0);

  ASSERT_EQ(ax_SetAttrDataLen(pzAttr, 2), 0);
  EXPECT_EQ(ax_FreeAttrData(pzAttr), 0);
  EXPECT_EQ(DataLen(), 0);
  EXPECT_EQ(AllocLen(), 0);

  struct Case { const char* what; int iStatus; };
  const Case nulls[] = {
      {"type", ax_SetAttrType(nullptr, 1)},          {"realloc2", ax_ReallocAttrData2(nullptr, 3)},
      {"realloc", ax_ReallocAttrData(nullptr)},       {"length", ax_SetAttrDataLen(nullptr, 0)},
      {"free", ax_FreeAttrData(nullptr)},              {"additional", ax_FreeAttrDataAdditional(nullptr, 0)},
      {"raw", ax_SetAttrDataRiskily(nullptr, 0, "")},
  };
  for (const Case& k : nulls) EXPECT_EQ(k.iStatus, 1) << k.what;
}

TEST_F(OneAttribute, RawRecordTakesExactly87BytesWithTheirZeros) {
  char acSource[88];
  for (int i = 0; i < 88; ++i) acSource[i] = static_cast<char>(i % 3 == 0 ? 0 : 'a' + i % 26);
  ASSERT_EQ(ax_SetAttrDataRiskily(pzAttr, 2, acSource), 0);
  const char* const acRecord = pzYrf3->GetYrf2DataBinaryAt(2);
  ASSERT_NE(acRecord, nullptr);
  EXPECT_EQ(std::memcmp(acRecord, acSource, 87), 0);
  EXPECT_EQ(acRecord[87], '\0');
  EXPECT_EQ(ax_SetAttrDataRiskily(pzAttr, 2, nullptr), 99);
  EXPECT_EQ(ax_SetAttrDataRiskily(pzAttr, 5, acSource), 99);
}

TEST_F(OneAttribute, TypeAndLayer) {
  int iLayer = -9, bFound = -9;
  ASSERT_EQ(ax_SetAttrYRF3Layer(pzAttr, 4), 0);
  ASSERT_EQ(ax_GetAttrYRF3Layer(pzAttr, &iLayer, &bFound), 0);
  EXPECT_EQ(bFound, 1);
  EXPECT_EQ(iLayer, 4);
  pzYrf3->SetIntegerProperty("$ExtendDispAttr", 6);
  ASSERT_EQ(ax_SetAttrYRF3Layer(pzAttr, -1), 0);
  ASSERT_EQ(ax_GetAttrYRF3Layer(pzAttr, &iLayer, &bFound), 0);
  EXPECT_EQ(iLayer, -1) << "a removed layer reads -1";
  int32_t iExtend = 0;
  ASSERT_TRUE(pzYrf3->GetIntegerProperty("$ExtendDispAttr", &iExtend));
  EXPECT_EQ(iExtend, 7) << "bit 0 set, the other bits kept";

  ASSERT_EQ(ax_SetAttrType(pzAttr, 2), 0);
  int iType = 0;
  EXPECT_EQ(ax_GetAttrType(pzAttr, &iType), 0);
  EXPECT_EQ(iType, 2);
  EXPECT_EQ(ax_SetAttrYRF3Layer(pzAttr, 4), 99) << "not supported attribute type";
  EXPECT_EQ(ax_SetAttrYRF3Layer(nullptr, 4), 99);
}

TEST_F(OneAttribute, MaterialColourFromARecordOrAColourId) {
  kfc::KxmMaterialColorDefinition zColor{};
  zColor.iType = 5;  // any mark: a missing colour leaves the output alone
  int bFound = -1;
  ASSERT_EQ(ax_GetAttributeMaterialColor(pzAttr, "$Color", &zColor, &bFound), 0);
  EXPECT_EQ(bFound, 0);
  EXPECT_EQ(zColor.iType, 5);

  kfc::KxmMaterialColorDefinition zRed{};
  zRed.iType = 1;
  zRed.adValue[0] = 1.0;
  ASSERT_EQ(ax_SetAttributeMaterialColor(pzAttr, "$Color", zRed), 0);
  ASSERT_EQ(ax_GetAttributeMaterialColor(pzAttr, "$Color", &zColor, &bFound), 0);
  EXPECT_EQ(bFound, 1);
  EXPECT_TRUE(kfc::KfxIsEqualMaterialColor(&zColor, &zRed));
  const kfc::KxmMaterialColorDefinition zNone{};
  ASSERT_EQ(ax_SetAttributeMaterialColor(pzAttr, "$Color", zNone), 0);
  ASSERT_EQ(ax_GetAttributeMaterialColor(pzAttr, "$Color", &zColor, &bFound), 0);
  EXPECT_EQ(bFound, 0) << "kind 0 removes the colour";

  ASSERT_EQ(ax_SetAttributeMaterialColorRgb(pzAttr, "$Color", 0), 0);
  ASSERT_EQ(ax_GetAttributeMaterialColor(pzAttr, "$Color", &zColor, &bFound), 0);
  EXPECT_EQ(bFound, 1);
  EXPECT_EQ(zColor.iType, 1);
  EXPECT_EQ(ax_SetAttributeMaterialColorRgb(pzAttr, "$Color", -2), 99);
  ASSERT_EQ(ax_SetAttributeMaterialColorRgb(pzAttr, "$Color", -1), 0);
  ASSERT_EQ(ax_GetAttributeMaterialColor(pzAttr, "$Color", &zColor, &bFound), 0);
  EXPECT_EQ(bFound, 0) << "id -1 removes the colour";
  EXPECT_EQ(ax_SetAttributeMaterialColorRgb(nullptr, "$Color", 1), 99);
}

}  // namespace ax_SetAttributeData_test
