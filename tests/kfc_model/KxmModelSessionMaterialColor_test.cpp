// Material colours of a session: registration and ids, their order, merging
// into another session, and a file round trip of colour values and of a
// hatching family's colour.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmHatchingPatternContainer.h"
#include "kfc_model/KxmMaterialColorContainer.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmPrivateFuncs.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmModelSessionMaterialColor_test {

using kfc::KxmArchive;
using kfc::KxmMaterialColor;
using kfc::KxmSmartPtr;

struct Session : kxm_test::SessionFixture {
  kfc::KxmModelSession& S() const { return *m_pzSession.Get(); }
};

std::vector<const KxmMaterialColor*> AllOf(const kfc::KxmModelSession& zSession) {
  std::vector<const KxmMaterialColor*> vecColors(1, nullptr);
  const int32_t nColors = zSession.GetAllMaterialColorInstance(&vecColors);
  EXPECT_EQ(nColors, static_cast<int32_t>(vecColors.size()));
  return vecColors;
}

TEST(KxmModelSessionMaterialColor, ColoursAreRegisteredOnceAndNumberedInOrderOfUse) {
  Session z;
  const KxmMaterialColor* const pzRed = z.S().GetMaterialColorInstanceForRGB(1, 0, 0);
  EXPECT_EQ(z.S().GetMaterialColorInstanceForRGB(1, 0, 0), pzRed);
  const KxmMaterialColor* const pzGlass = z.S().GetMaterialColorInstanceByText("2:0.25 ");
  EXPECT_EQ(z.S().GetMaterialColorId(pzRed), 1);
  EXPECT_EQ(z.S().GetMaterialColorId(pzGlass), 2);
  EXPECT_EQ(z.S().GetAllMaterialColorInstance(nullptr), 2);

  // Made by the table but never asked for through this session.
  const kfc::KxuRefCountPtr<kfc::KxmSingleton> pzSingleton = kfc::KxmSingleton::GetInstance();
  const KxmMaterialColor* const pzBlue = pzSingleton->GetMaterialColorContainer()->GetInstanceForRGB(0, 0, 1);
  EXPECT_EQ(z.S().GetMaterialColorId(pzBlue), 0);
  z.S().RegisterMaterialColor(nullptr);
  z.S().RegisterMaterialColor(pzBlue);
  z.S().RegisterMaterialColor(pzBlue);
  EXPECT_EQ(z.S().GetMaterialColorId(pzBlue), 3);
  EXPECT_EQ(z.S().GetMaterialColorInstanceByText("7:1 1 1"), nullptr);
  EXPECT_EQ(z.S().GetAllMaterialColorInstance(nullptr), 3);
}

TEST(KxmModelSessionMaterialColor, AllInstancesComeByHashKeyThenById) {
  Session z;
  // Equal keys (1.0) in an order unlike their addresses' and values'.
  const KxmMaterialColor* const pzC = z.S().GetMaterialColorInstanceForRGB(0, 0, 1);
  const KxmMaterialColor* const pzA = z.S().GetMaterialColorInstanceForRGB(1, 0, 0);
  const KxmMaterialColor* const pzAlpha = z.S().GetMaterialColorInstanceForAlpha(0);
  const KxmMaterialColor* const pzB = z.S().GetMaterialColorInstanceForRGB(0, 1, 0);
  const KxmMaterialColor* const pzLow = z.S().GetMaterialColorInstanceForRGB(0.1, 0.1, 0.1);
  const std::vector<const KxmMaterialColor*> vecExpected = {pzLow, pzC, pzA, pzB, pzAlpha};
  EXPECT_EQ(AllOf(z.S()), vecExpected);
}

TEST(KxmModelSessionMaterialColor, MergeRegistersTheSourceColoursInTheDestination) {
  Session zSource;
  Session zDestination;
  const KxmMaterialColor* const pzKept = zDestination.S().GetMaterialColorInstanceForRGB(0.5, 0.5, 0.5);
  const KxmMaterialColor* const pzAlpha = zSource.S().GetMaterialColorInstanceForAlpha(0.75);
  const KxmMaterialColor* const pzRgb = zSource.S().GetMaterialColorInstanceForRGB(0.5, 0.5, 0.5);
  kfc::KfxMergeMaterialColor(zSource.m_pzSession, zDestination.m_pzSession);
  EXPECT_EQ(zDestination.S().GetMaterialColorId(pzKept), 1) << "a colour held keeps its id";
  EXPECT_EQ(zDestination.S().GetMaterialColorId(pzRgb), 1);
  EXPECT_EQ(zDestination.S().GetMaterialColorId(pzAlpha), 2);
  EXPECT_EQ(zSource.S().GetAllMaterialColorInstance(nullptr), 2) << "the source is unchanged";
}

void Store(kfc::KxuMemFile& zFile, const Session& zSession, const std::function<void(KxmArchive&)>& write) {
  kfc::KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, zSession.Family(), 2, {}, 4096, true);
  write(ar);
}

void Load(kfc::KxuMemFile& zFile, const Session& zSession, const std::function<void(KxmArchive&)>& read) {
  zFile.OnSeek(0, 0);
  kfc::KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, zSession.Family(), 2, {}, 4096, true);
  read(ar);
}

TEST(KxmModelSessionMaterialColor, ColourValuesAndPatternColoursComeBackThroughAFile) {
  // The reader lives before the writer goes: it holds the singleton, and with
  // it the colour table, so the colours read are the very instances written.
  Session zReader;
  const KxmMaterialColor* const pzHeld = zReader.S().GetMaterialColorInstanceForRGB(0.3, 0.3, 0.3);
  kfc::KxuMemFile zFile(4096);
  const KxmMaterialColor* pzPaint = nullptr;
  const KxmMaterialColor* pzInk = nullptr;
  {
    Session zWriter;
    double adStrength[9] = {0.1, 0.2, 0.3, 1, 0.9, 0.8, 0.7, 0.6, 32};
    pzPaint = zWriter.S().GetMaterialColorInstanceForMaterialStrength(adStrength);
    pzInk = zWriter.S().GetMaterialColorInstanceForRGBA(0, 0.5, 1, 0.5);
    zWriter.S().GetMaterialColorInstanceForAlpha(0.125);  // registered, used by nobody
    const KxmSmartPtr<kfc::KxmComponent> pzPart = zWriter.S().GetModel()->CreateComponent(1);
    pzPart->SetMaterialColorProperty("$Color", pzPaint);
    kfc::KxmHatchingPatternContainer& zPatterns = zWriter.S().GetHatchingPatternContainerForChange();
    const kfc::KxmHatchingPatternPtr pzPattern = zPatterns.CreatePattern("inked");
    pzPattern->AddSolidLine(pzPattern->AddSubpattern(0.5, 1.0, 0, pzInk), 0.25);
    Store(zFile, zWriter, [&](KxmArchive& ar) {
      zWriter.S().SerializeModelContents(ar, true, false);
      zWriter.S().Serialize(ar);
    });
  }

  Load(zFile, zReader, [&](KxmArchive& ar) {
    zReader.S().SerializeModelContents(ar, true, false);
    zReader.S().Serialize(ar);
  });
  EXPECT_EQ(zReader.S().GetAllMaterialColorInstance(nullptr), 4);
  EXPECT_EQ(zReader.S().GetMaterialColorId(pzHeld), 1);
  EXPECT_GT(zReader.S().GetMaterialColorId(pzPaint), 1) << "read colours follow those held";
  EXPECT_GT(zReader.S().GetMaterialColorId(pzInk), 1);

  const KxmSmartPtr<kfc::KxmComponent> pzReadPart = zReader.S().GetModel()->LookupComponentByID(1);
  ASSERT_FALSE(pzReadPart.IsNull());
  const KxmMaterialColor* pzReadPaint = nullptr;
  ASSERT_TRUE(pzReadPart->GetMaterialColorProperty("$Color", &pzReadPaint));
  EXPECT_EQ(pzReadPaint, pzPaint);
  const kfc::KxmHatchingPatternContainer& zRead = zReader.S().GetHatchingPatternContainer();
  ASSERT_EQ(zRead.GetAllHatchingPattern(nullptr), 1);
  EXPECT_EQ(zRead.GetPattern(1)->GetSubpattern(0).pzColor, pzInk);
}

// A file whose colour record names no colour kind is refused; the colours read
// before it stay registered.
TEST(KxmModelSessionMaterialColor, AColourOfNoKindIsRefusedWhenRead) {
  Session zWriter;
  const KxmMaterialColor* const pzFirst = zWriter.S().GetMaterialColorInstanceForRGB(0.6, 0.6, 0.6);
  kfc::KxuMemFile zFile(256);
  Store(zFile, zWriter, [&](KxmArchive& ar) {
    ar.WriteCompactCount(2);
    kfc::KxmMaterialColorDefinition zDefinition = pzFirst->GetDefinition();
    kfc::KfxSerializeMaterialColorDefinition(ar, zDefinition);
    ar.WriteCompactCount(0);
  });
  Session zReader;
  Load(zFile, zReader, [&](KxmArchive& ar) {
    EXPECT_EQ(kxu_test::RaisedCondition([&] { zReader.S().SerializeMaterialColors(ar); }), "nValues > 0");
  });
  EXPECT_EQ(zReader.S().GetMaterialColorId(pzFirst), 1);
  EXPECT_EQ(zReader.S().GetAllMaterialColorInstance(nullptr), 1);
}

}  // namespace KxmModelSessionMaterialColor_test
