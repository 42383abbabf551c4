// The process-wide material colour table: sharing within the tolerance,
// normalising, the text form, the table entries and the colour comparisons.
#include "kfc_model/KxmMaterialColorContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_utility/KxuCommaLocale.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmMaterialColorContainer_test {

using kfc::KxmMaterialColor;
using kfc::KxmMaterialColorContainer;
using kfc::KxmMaterialColorDefinition;
using kxu_test::RaisedCondition;

// The table lives as long as the singleton: each test holds it.
struct Table : ::testing::Test {
  kfc::KxuRefCountPtr<kfc::KxmSingleton> m_pzSingleton = kfc::KxmSingleton::GetInstance();
  KxmMaterialColorContainer& C() const { return *m_pzSingleton->GetMaterialColorContainer(); }
};

TEST_F(Table, EqualColoursWithinTheToleranceShareOneInstance) {
  const KxmMaterialColor* const pzColor = C().GetInstanceForRGB(0.2, 0.4, 0.6);
  EXPECT_EQ(C().GetInstanceForRGB(0.2, 0.4, 0.6), pzColor);
  EXPECT_EQ(C().GetInstanceForRGB(0.2 + 5e-13, 0.4, 0.6), pzColor);
  const KxmMaterialColor* const pzOther = C().GetInstanceForRGB(0.2 + 2e-12, 0.4, 0.6);
  EXPECT_NE(pzOther, pzColor);
  EXPECT_DOUBLE_EQ(pzOther->GetDefinition().adValue[0], 0.2 + 2e-12);
  // Between the two the closer one wins.
  EXPECT_EQ(C().GetInstanceForRGB(0.2 + 1.6e-12, 0.4, 0.6), pzOther);
  EXPECT_EQ(m_pzSingleton->GetMaterialColorContainer(), &C()) << "one table per singleton";
}

TEST_F(Table, ValuesAreNormalisedIntoTheirRanges) {
  const KxmMaterialColor* const pzClamped = C().GetInstanceForRGB(1.5, -0.2, 0.3);
  EXPECT_EQ(C().GetInstanceForRGB(1, 0, 0.3), pzClamped);
  double adRgba[17] = {};
  adRgba[0] = 2;
  adRgba[16] = 200;
  const KxmMaterialColorDefinition& zRgba = C().GetInstanceForMaterialRGBA(adRgba)->GetDefinition();
  EXPECT_EQ(zRgba.iType, 5);
  EXPECT_EQ(zRgba.adValue[0], 1);
  EXPECT_EQ(zRgba.adValue[16], 128);
  const double adStrength[9] = {0.1, 0.2, 0.3, 1, 0.5, 0.5, 0.5, 0.5, -3};
  EXPECT_EQ(C().GetInstanceForMaterialStrength(adStrength)->GetDefinition().adValue[8], 0);
  EXPECT_EQ(C().GetInstanceForAlpha(-1)->GetDefinition().adValue[0], 0);
  EXPECT_EQ(C().GetInstanceForRGBA(0.5, 0.5, 0.5, 7)->GetDefinition().adValue[3], 1);
}

// The kinds' key ranges are disjoint for 1 to 3, so equal values of two kinds
// are two instances.
TEST_F(Table, EachKindIsItsOwnInstanceAndGetInstanceForDispatches) {
  const KxmMaterialColorDefinition zRgb{1, {0.3, 0.3, 0.3}};
  const KxmMaterialColorDefinition zRgba{3, {0.3, 0.3, 0.3, 1}};
  const KxmMaterialColorDefinition zAlpha{2, {0.3}};
  EXPECT_EQ(C().GetInstanceFor(&zRgb), C().GetInstanceForRGB(0.3, 0.3, 0.3));
  EXPECT_EQ(C().GetInstanceFor(&zRgba), C().GetInstanceForRGBA(0.3, 0.3, 0.3, 1));
  EXPECT_EQ(C().GetInstanceFor(&zAlpha), C().GetInstanceForAlpha(0.3));
  EXPECT_NE(C().GetInstanceFor(&zRgb), C().GetInstanceFor(&zRgba));
  const KxmMaterialColorDefinition zUnknown{7, {0.3}};
  EXPECT_EQ(C().GetInstanceFor(&zUnknown), nullptr);
}

TEST_F(Table, TextFormGivesTheSharedInstanceAndRefusesBadTexts) {
  const KxmMaterialColor* const pzRgba = C().GetInstanceForRGBA(0.1, 0.2, 0.3, 0.4);
  EXPECT_EQ(C().GetInstanceByText("3:0.1 0.2 0.3 0.4"), pzRgba);
  EXPECT_EQ(C().GetInstanceByText(pzRgba->GetDefinitionAsText()), pzRgba);
  EXPECT_EQ(C().GetInstanceByText("3:0.1 0.2 0.3 0.4 0.9 extra"), pzRgba) << "values beyond the kind's are ignored";
  {
    const kxu_test::CommaLocale zComma;
    EXPECT_EQ(C().GetInstanceByText("3:0.1 0.2 0.3 0.4"), pzRgba) << "the text keeps '.' decimals";
  }
  EXPECT_EQ(C().GetInstanceByText("9:1 2 3"), nullptr);

  const struct {
    std::string text;
    const char* condition;
  } cases[] = {
      {"3:0.1 0.2 0.3", "nRead == NUM_VALUE_RGBA"},
      {"1:0.1 0.2", "nRead == NUM_VALUE_RGB"},
      {"2:", "nRead == 1"},
      {"4:0 0 0 0 0 0 0 0", "nRead == NUM_VALUE_MAT_STRENGTH"},
      {"5:0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "nRead == NUM_VALUE_MAT_RGBA"},
      {"1 0.1 0.2 0.3", "pcEndOfHeader != NULL"},
      {"1:" + std::string(424, ' ') + "1", "strValue.size() < sizeof(acBuffer)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text.substr(0, 40));
    EXPECT_EQ(RaisedCondition([&] { C().GetInstanceByText(k.text); }), k.condition);
  }
  // 426 characters are still accepted.
  EXPECT_EQ(C().GetInstanceByText("2:" + std::string(423, ' ') + "1"), C().GetInstanceForAlpha(1));
}

TEST_F(Table, RemovedColoursAreNoLongerFoundButStayValid) {
  const KxmMaterialColor* const pzColor = C().GetInstanceForRGB(0.11, 0.22, 0.33);
  const int32_t nBefore = C().GetAllInstance(nullptr);
  const KxmMaterialColor zStranger({1, {0.11, 0.22, 0.33}});
  EXPECT_EQ(C().RemoveColorFromTable(&zStranger), 3);
  EXPECT_EQ(C().GetAllInstance(nullptr), nBefore);
  EXPECT_EQ(C().RemoveColorFromTable(pzColor), 0);
  EXPECT_EQ(C().GetAllInstance(nullptr), nBefore - 1);
  EXPECT_EQ(C().RemoveColorFromTable(pzColor), 3);
  const KxmMaterialColor zUnknown({8, {}});
  EXPECT_EQ(C().RemoveColorFromTable(&zUnknown), 2);

  const KxmMaterialColor* const pzNew = C().GetInstanceForRGB(0.11, 0.22, 0.33);
  EXPECT_NE(pzNew, pzColor);
  EXPECT_EQ(pzColor->GetDefinition().adValue[2], 0.33) << "a removed colour is still alive";
  // Entered again, it is found again; the closer one wins, the first of equals.
  C().InsertColorInTable(pzColor);
  EXPECT_EQ(C().GetInstanceForRGB(0.11, 0.22, 0.33), pzNew);
}

TEST_F(Table, AllInstancesComeInKeyOrder) {
  C().GetInstanceForMaterialRGBA(std::vector<double>(17, 0.5).data());
  C().GetInstanceForAlpha(0.5);
  C().GetInstanceForRGB(0.9, 0.9, 0.9);
  std::vector<const KxmMaterialColor*> vecColors(3, nullptr);
  const int32_t nColors = C().GetAllInstance(&vecColors);
  ASSERT_EQ(static_cast<std::size_t>(nColors), vecColors.size());
  for (std::size_t i = 1; i < vecColors.size(); ++i)
    EXPECT_LE(kfc::KfxGetMaterialColorHashKey(&vecColors[i - 1]->GetDefinition()),
              kfc::KfxGetMaterialColorHashKey(&vecColors[i]->GetDefinition()));
}

// Several first users at once in multi-thread mode get one table between them.
TEST(KxmMaterialColorContainerThreads, TheTableIsMadeOnceForConcurrentFirstUsers) {
  kfc::KxmSingleton::SetMultiThreadMode(true);
  const kfc::KxuRefCountPtr<kfc::KxmSingleton> pzSingleton = kfc::KxmSingleton::GetInstance();
  std::vector<KxmMaterialColorContainer*> vecSeen(4, nullptr);
  {
    std::vector<std::thread> vecThreads;
    for (std::size_t i = 0; i < vecSeen.size(); ++i)
      vecThreads.emplace_back([&, i] { vecSeen[i] = pzSingleton->GetMaterialColorContainer(); });
    for (std::thread& zThread : vecThreads) zThread.join();
  }
  kfc::KxmSingleton::SetMultiThreadMode(false);
  for (KxmMaterialColorContainer* const pSeen : vecSeen) EXPECT_EQ(pSeen, pzSingleton->GetMaterialColorContainer());
}

TEST(KxmMaterialColorFunctions, HashKeysAddAnOffsetPerKind) {
  const struct {
    KxmMaterialColorDefinition definition;
    double key;
  } cases[] = {
      {{1, {0.5, 0.25, 1}}, 1.75},
      {{2, {0.5}}, 4.5},
      {{3, {0.5, 0.25, 1, 1}}, 8.75},
      {{4, {1, 1, 1, 1, 0, 0, 0, 0, 100}}, 115},
      {{5, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}}, 24},
      {{0, {1, 1, 1}}, -1},
      {{6, {1}}, -1},
  };
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(kfc::KfxGetMaterialColorHashKey(&k.definition), k.key);
}

TEST(KxmMaterialColorFunctions, ComparisonsLookAtTheKindsTheyAreDefinedFor) {
  const KxmMaterialColorDefinition zRgb{1, {0.2, 0.4, 0.6}};
  const KxmMaterialColorDefinition zRgbNear{1, {0.2 + 5e-13, 0.4, 0.6}};
  const KxmMaterialColorDefinition zRgbFar{1, {0.2 + 3e-12, 0.4, 0.6}};
  const KxmMaterialColorDefinition zRgba{3, {0.2, 0.4, 0.6, 0.5}};
  const KxmMaterialColorDefinition zAlpha{2, {0.5}};
  const KxmMaterialColorDefinition zUnknown{0, {}};
  EXPECT_TRUE(kfc::KfxIsEqualMaterialColor(&zRgb, &zRgbNear));
  EXPECT_FALSE(kfc::KfxIsEqualMaterialColor(&zRgb, &zRgbFar));
  EXPECT_FALSE(kfc::KfxIsEqualMaterialColor(&zRgb, &zRgba)) << "kinds differ";
  EXPECT_FALSE(kfc::KfxIsEqualMaterialColor(&zUnknown, &zUnknown));

  EXPECT_TRUE(kfc::KfxIsEqualRgbColor(&zRgb, &zRgba));
  EXPECT_FALSE(kfc::KfxIsEqualRgbColor(&zRgbFar, &zRgba));
  EXPECT_FALSE(kfc::KfxIsEqualRgbColor(&zRgb, &zAlpha));

  EXPECT_TRUE(kfc::KfxIsEqualMaterialColorAlpha(&zAlpha, &zRgba));
  EXPECT_FALSE(kfc::KfxIsEqualMaterialColorAlpha(&zAlpha, &zRgb)) << "an RGB colour has no alpha here";
}

TEST(KxmMaterialColorFunctions, ArchiveFormIsTheKindThenItsValues) {
  kfc::KxuMemFile zFile(256);
  KxmMaterialColorDefinition zStrength{4, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 64}};
  zStrength.adValue[9] = 5;  // not of the kind: not written
  KxmMaterialColorDefinition zUnknown{9, {}};
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring | kfc::KxmArchive::kModeRaw, &zMapper, nullptr, 2, {},
                       4096, true);
    kfc::KfxSerializeMaterialColorDefinition(ar, zStrength);
    kfc::KfxSerializeMaterialColorDefinition(ar, zUnknown);
  }
  // A raw archive keeps its counts uncompacted: the kinds take four bytes each.
  EXPECT_EQ(zFile.OnGetLength(), 4 + 9 * 8 + 4) << "only the kind's values";
  zFile.OnSeek(0, 0);
  kfc::KxmDocArchiveMapper zReadMapper;
  kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading | kfc::KxmArchive::kModeRaw, &zReadMapper, nullptr, 2, {},
                     4096, true);
  KxmMaterialColorDefinition zRead{};
  kfc::KfxSerializeMaterialColorDefinition(ar, zRead);
  EXPECT_TRUE(kfc::KfxIsEqualMaterialColor(&zRead, &zStrength));
  EXPECT_EQ(zRead.adValue[9], 0);
  // A kind of which no colour can be made is refused on reading.
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxSerializeMaterialColorDefinition(ar, zRead); }), "nValues > 0");
}

}  // namespace KxmMaterialColorContainer_test
