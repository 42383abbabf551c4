// Colour ids with transparencies into material colours, the default colour and
// its test, the comparisons, and the percentage encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"
#include "zuk_list/ax_ConvertMaterialColorToRgb.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ConvertYrf2ColorIdToMaterialColor_test {

using kfc::KxmMaterialColorDefinition;

KxmMaterialColorDefinition Color(int32_t iKind, std::vector<double> vecValues) {
  KxmMaterialColorDefinition zColor{};
  zColor.iType = iKind;
  for (std::size_t i = 0; i < vecValues.size(); ++i) zColor.adValue[i] = vecValues[i];
  return zColor;
}

void ExpectColor(const KxmMaterialColorDefinition& zActual, int32_t iKind, std::vector<double> vecValues) {
  EXPECT_EQ(zActual.iType, iKind);
  for (std::size_t i = 0; i < vecValues.size(); ++i) EXPECT_NEAR(zActual.adValue[i], vecValues[i], 1e-12) << i;
}

constexpr int32_t kMixId = 100 + 50 * 10201 + 25 * 101 + 75;

TEST(ax_ConvertYrf2ColorIdToMaterialColor, IdsAndTransparencies) {
  struct Case {
    const char* what;
    int32_t iId, iTransparency;
    int iStatus;
    int32_t iKind;
    std::vector<double> vecValues;
  };
  const std::vector<Case> cases = {
      {"fixed red, opaque", 2, 0, 0, 3, {1.0, 0.0, 0.0, 1.0}},
      {"encoded mix", kMixId, 40, 0, 3, {0.50, 0.25, 0.75, 0.6}},
      {"fixed orange", 8, 0, 0, 3, {1.0, 0.65, 0.0, 1.0}},
      {"no colour, clear", -1, 100, 0, 2, {0.0}},
      {"gap id", 50, 10, -1, 2, {0.9}},
      {"above the encoded range", 1030401, 0, -1, 2, {1.0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmMaterialColorDefinition zColor = Color(5, {9.0});
    EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColor(k.iId, k.iTransparency, &zColor), k.iStatus);
    ExpectColor(zColor, k.iKind, k.vecValues);
  }
  for (const int32_t iTransparency : {101, -1}) {
    SCOPED_TRACE(iTransparency);
    KxmMaterialColorDefinition zColor = Color(5, {9.0});
    EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColor(2, iTransparency, &zColor), 2);
    ExpectColor(zColor, 5, {9.0});  // nothing written
  }
  EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColor(2, 0, nullptr), 1);
}

TEST(ax_ConvertYrf2ColorIdToMaterialColor, UndecodedIdIsReportedAsTheCallee) {
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  KxmMaterialColorDefinition zColor{};
  EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColor(13, 0, &zColor), -1);
  const std::vector<test::ErEntryCopy> vecEntries = test::DrainEntries();
  erSetLogMode(0);
  ASSERT_EQ(vecEntries.size(), 1u);
  EXPECT_EQ(std::string("ax_ConvertYrf2ColorIdToMaterialColor").rfind(vecEntries[0].name, 0), 0u)
      << "the stack keeps a prefix of long names: " << vecEntries[0].name;
  EXPECT_EQ(vecEntries[0].code, -1);
  EXPECT_EQ(vecEntries[0].comment.rfind("ConvertIdToRgb,", 0), 0u) << vecEntries[0].comment;
}

TEST(ax_ConvertYrf2ColorIdToMaterialColor, RgbFormAndDefaultColor) {
  KxmMaterialColorDefinition zColor = Color(5, {9.0});
  EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColorRgb(kMixId, &zColor), 0);
  ExpectColor(zColor, 1, {0.50, 0.25, 0.75});
  for (const int32_t iId : {-1, 50, 1030401}) {
    SCOPED_TRACE(iId);
    KxmMaterialColorDefinition zUntouched = Color(5, {9.0});
    EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColorRgb(iId, &zUntouched), -1);
    ExpectColor(zUntouched, 5, {9.0});
  }
  EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColorRgb(2, nullptr), 1);

  EXPECT_EQ(ax_GetDefaultMaterialColor(&zColor), 0);
  ExpectColor(zColor, 2, {1.0});
  EXPECT_EQ(ax_GetDefaultMaterialColor(nullptr), 1);
}

TEST(ax_IsDefaultMaterialColor, Flags) {
  struct Case { const char* what; KxmMaterialColorDefinition zColor; int iStatus; int32_t bDefault, bOpaque; };
  const Case cases[] = {
      {"default, nearly opaque", Color(2, {0.996}), 0, 1, 1},
      {"default, half clear", Color(2, {0.5}), 0, 1, 0},
      {"rgb", Color(1, {0.2, 0.4, 0.6}), 0, 0, 1},
      {"rgba, clear", Color(3, {0.2, 0.4, 0.6, 0.3}), 0, 0, 0},
      {"rgb beyond 100 percent", Color(1, {1.2, 0.4, 0.6}), 0, 1, 1},
      {"no colour kind", Color(9, {}), 11, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bDefault = 7, bOpaque = 7;
    EXPECT_EQ(ax_IsDefaultMaterialColor(k.zColor, &bDefault, &bOpaque), k.iStatus);
    EXPECT_EQ(bDefault, k.bDefault);
    EXPECT_EQ(bOpaque, k.bOpaque);
  }
  int32_t bFlag = 0;
  EXPECT_EQ(ax_IsDefaultMaterialColor(Color(2, {1.0}), nullptr, &bFlag), 1);
}

TEST(ax_IsDefaultMaterialColor, FailedRgbLeavesTheNamedStep) {
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  int32_t bDefault = 0, bOpaque = 0;
  EXPECT_EQ(ax_IsDefaultMaterialColor(Color(0, {}), &bDefault, &bOpaque), 11);
  const std::vector<test::ErEntryCopy> vecEntries = test::DrainEntries();
  erSetLogMode(0);
  ASSERT_GE(vecEntries.size(), 2u);
  const test::ErEntryCopy& zPushed = vecEntries[vecEntries.size() - 2];
  EXPECT_EQ(std::string("ax_ConvertMaterialColorToYrf2ColorId").rfind(zPushed.name, 0), 0u) << zPushed.name;
  EXPECT_EQ(zPushed.code, 2);
  EXPECT_EQ(zPushed.comment, "ax_ConvertMaterialColorToRgb");
  EXPECT_EQ(vecEntries.back().name, "ax_IsDefaultMaterialColor");
  EXPECT_EQ(vecEntries.back().code, 11);
}

TEST(ax_IsEqualMaterialColor, ThreeComparisons) {
  const KxmMaterialColorDefinition zRgba = Color(3, {0.2, 0.4, 0.6, 0.5});
  const KxmMaterialColorDefinition zOtherAlpha = Color(3, {0.2, 0.4, 0.6, 0.25});
  const KxmMaterialColorDefinition zAlphaOnly = Color(2, {0.5});
  struct Case { const char* what; int (*pfCompare)(const KxmMaterialColorDefinition&,
                                                   const KxmMaterialColorDefinition&, int32_t*);
                const KxmMaterialColorDefinition* pzB; int32_t bEqual; };
  const Case cases[] = {
      {"whole, same", ax_IsEqualMaterialColor, &zRgba, 1},
      {"whole, other alpha", ax_IsEqualMaterialColor, &zOtherAlpha, 0},
      {"rgb, other alpha", ax_IsEqualRgbColor, &zOtherAlpha, 1},
      {"rgb against alpha only", ax_IsEqualRgbColor, &zAlphaOnly, 0},
      {"alpha, other alpha", ax_IsEqualTransparency, &zOtherAlpha, 0},
      {"alpha against alpha only", ax_IsEqualTransparency, &zAlphaOnly, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bEqual = 7;
    EXPECT_EQ(k.pfCompare(zRgba, *k.pzB, &bEqual), 0);
    EXPECT_EQ(bEqual, k.bEqual);
    EXPECT_EQ(k.pfCompare(zRgba, *k.pzB, nullptr), 99);
  }
}

TEST(ConvertRgb100ToId, RangeOfEachPercentage) {
  struct Case { int32_t iRed, iGreen, iBlue; int iStatus; int32_t iId; };
  const Case cases[] = {
      {0, 0, 0, 0, 100}, {100, 100, 100, 0, 1030400}, {50, 25, 75, 0, kMixId},
      {101, 0, 0, 1, -1}, {0, -1, 0, 1, -1}, {0, 0, 101, 1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.iRed << " " << k.iGreen << " " << k.iBlue);
    int32_t iId = 5;
    EXPECT_EQ(ConvertRgb100ToId(k.iRed, k.iGreen, k.iBlue, &iId), k.iStatus);
    EXPECT_EQ(iId, k.iId);
  }
  EXPECT_EQ(ConvertRgb100ToId(0, 0, 0, nullptr), 1);
}

TEST(ax_ConvertMaterialColorToRgb, StatusInsteadOfException) {
  double adRgb[3] = {};
  EXPECT_EQ(ax_ConvertMaterialColorToRgb(Color(3, {0.2, 0.4, 0.6, 0.5}), adRgb), 0);
  EXPECT_DOUBLE_EQ(adRgb[2], 0.6);
  EXPECT_EQ(ax_ConvertMaterialColorToRgb(Color(2, {0.5}), adRgb), 99) << "an opacity has no RGB";
  double dAlpha = 0.0;
  EXPECT_EQ(ax_ConvertMaterialColorToAlpha(Color(1, {0.2, 0.4, 0.6}), &dAlpha), 0);
  EXPECT_DOUBLE_EQ(dAlpha, 1.0);
  EXPECT_EQ(ax_ConvertMaterialColorToAlpha(Color(7, {}), &dAlpha), 99);
}

}  // namespace ax_ConvertYrf2ColorIdToMaterialColor_test
