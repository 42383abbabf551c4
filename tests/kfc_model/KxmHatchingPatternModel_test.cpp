// Hatching patterns held by the model: a file round trip of the patterns and of
// the properties that refer to them, refused ids, the symbol form of
// representation files, and moving patterns and references between sessions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHatchingPatternContainer.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmPointerSymbolTable.h"
#include "kfc_model/KxmPrivateFuncs.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmHatchingPatternModel_test {

using kfc::KxmArchive;
using kfc::KxmHatchingPatternContainer;
using kfc::KxmHatchingPatternPtr;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

struct Session : kxm_test::SessionFixture {
  kfc::KxmModelSession& S() const { return *m_pzSession.Get(); }
  KxmHatchingPatternContainer& Patterns() const { return m_pzSession->GetHatchingPatternContainerForChange(); }
};

std::string Text(const kfc::KxuString& str) {
  kfc::KxuString copy(str);
  return copy.GetString();
}

// A pattern of one dashed family: two patterns made by this are the same
// exactly when their pitches are.
KxmHatchingPatternPtr MakePattern(KxmHatchingPatternContainer& zContainer, const char* acName, double dPitch) {
  const KxmHatchingPatternPtr pzPattern = zContainer.CreatePattern(acName);
  const int32_t iSub = pzPattern->AddSubpattern(0.5, dPitch, 0.25, nullptr);
  pzPattern->AddDashLine(iSub, 1.0, 2.0, {{3.0, 4.0}});
  return pzPattern;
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

KxmHatchingPatternPtr PatternOf(const kfc::KxmElement& zElement, const char* acKey) {
  kfc::KxmPropertyValue zValue;
  if (!zElement.GetProperty(acKey, &zValue)) return nullptr;
  return zValue.GetHatchingPattern();
}

TEST(KxmHatchingPatternModel, PatternsAndReferencesComeBackIntoAFreshSession) {
  Session zWriter;
  const KxmSmartPtr<kfc::KxmModel> pzModel = zWriter.S().GetModel();
  MakePattern(zWriter.Patterns(), "steel", 1.0);
  const KxmHatchingPatternPtr pzBrick = MakePattern(zWriter.Patterns(), "brick", 2.0);
  const KxmHatchingPatternPtr pzGone = MakePattern(zWriter.Patterns(), "gone", 3.0);
  const KxmSmartPtr<kfc::KxmComponent> pzPart = pzModel->CreateComponent(1);
  pzPart->SetHatchingPatternProperty("$Hatch", pzBrick);
  pzPart->SetHatchingPatternProperty("$Gone", pzGone);
  zWriter.Patterns().RemoveHatchingPatternFromMap(pzGone);

  kfc::KxuMemFile zFile(4096);
  Store(zFile, zWriter, [&](KxmArchive& ar) {
    zWriter.S().SerializeModelContents(ar, true, false);
    zWriter.S().Serialize(ar);
  });

  Session zReader;
  Load(zFile, zReader, [&](KxmArchive& ar) {
    zReader.S().SerializeModelContents(ar, true, false);
    zReader.S().Serialize(ar);
  });
  const KxmHatchingPatternContainer& zRead = zReader.S().GetHatchingPatternContainer();
  ASSERT_EQ(zRead.GetAllHatchingPattern(nullptr), 2);
  EXPECT_EQ(Text(zRead.GetPattern(1)->GetName()), "steel");
  EXPECT_EQ(zRead.GetIdCounter(), 3) << "the removed pattern's id is not handed out again";

  const KxmSmartPtr<kfc::KxmComponent> pzReadPart = zReader.S().GetModel()->LookupComponentByID(1);
  ASSERT_FALSE(pzReadPart.IsNull());
  const KxmHatchingPatternPtr pzReadBrick = PatternOf(*pzReadPart, "$Hatch");
  ASSERT_FALSE(pzReadBrick.IsNull());
  EXPECT_EQ(pzReadBrick.Get(), zRead.GetPattern(2).Get());
  EXPECT_EQ(pzReadBrick->GetModelSession(), zReader.m_pzSession.Get());
  EXPECT_TRUE(pzReadBrick->IsSamePattern(pzBrick));
  EXPECT_EQ(pzReadPart->GetPropertyType("$Gone").GetValue(), kfc::KXM_PROPTYPE_UNKNOWN)
      << "a reference to a pattern the container no longer holds is not written";
}

// The writer's second pattern carries the id of the first, as a damaged file would.
TEST(KxmHatchingPatternModel, ADamagedIdIsRefusedAndThePatternsReadBeforeStay) {
  Session zWriter;
  MakePattern(zWriter.Patterns(), "steel", 1.0);
  MakePattern(zWriter.Patterns(), "brick", 2.0)->Init(1, "brick");
  kfc::KxuMemFile zFile(4096);
  Store(zFile, zWriter, [&](KxmArchive& ar) { zWriter.S().SerializeModelContents(ar, true, false); });

  Session zReader;
  Load(zFile, zReader, [&](KxmArchive& ar) {
    EXPECT_EQ(RaisedCondition([&] { zReader.S().SerializeModelContents(ar, true, false); }),
              "duplicate hatching pattern id");
  });
  const KxmHatchingPatternContainer& zRead = zReader.S().GetHatchingPatternContainer();
  ASSERT_EQ(zRead.GetAllHatchingPattern(nullptr), 1);
  EXPECT_EQ(Text(zRead.GetPattern(1)->GetName()), "steel");
  EXPECT_EQ(zReader.Patterns().CreatePattern("next")->GetId(), 2);
}

// Member files refer to the session's patterns by symbol; the reader's table
// says how many symbols to step over, so the record after them reads right.
TEST(KxmHatchingPatternModel, SymbolFormIsSteppedOverByTheReadersTable) {
  Session zWriter;
  MakePattern(zWriter.Patterns(), "steel", 1.0);
  MakePattern(zWriter.Patterns(), "brick", 2.0);
  kfc::KxuMemFile zFile(4096);
  Store(zFile, zWriter, [&](KxmArchive& ar) {
    zWriter.S().SerializeModelContentsForYrf3_3(ar, nullptr);
    ar << std::string("after");
  });

  const kfc::KxuRefCountPtr<kfc::KxmSymbolTableProxy> pzTable = zWriter.Patterns().MakeHatchingPatternSymbolMapper();
  EXPECT_EQ(pzTable->OnGetHatchingPatternSymbolSize(), 2u);
  Load(zFile, zWriter, [&](KxmArchive& ar) {
    zWriter.S().SerializeModelContentsForYrf3_3(ar, pzTable);
    std::string strAfter;
    ar >> strAfter;
    EXPECT_EQ(strAfter, "after");
  });
  // Without a table the model's container makes one for its present patterns.
  Load(zFile, zWriter, [&](KxmArchive& ar) {
    zWriter.S().SerializeModelContentsForYrf3_3(ar, nullptr);
    std::string strAfter;
    ar >> strAfter;
    EXPECT_EQ(strAfter, "after");
  });
}

TEST(KxmHatchingPatternModel, SymbolMapperAnswersFromTheContainerAndTellsWhenItIsStale) {
  Session zSession;
  MakePattern(zSession.Patterns(), "steel", 1.0);
  const KxmHatchingPatternPtr pzBrick = MakePattern(zSession.Patterns(), "brick", 2.0);
  const kfc::KxuRefCountPtr<kfc::KxmSymbolTableProxy> pzTable = zSession.Patterns().MakeHatchingPatternSymbolMapper();
  const kfc::KxuString strBrick("HatchingPattern:2", kfc::kKxuEncodingUTF8);
  EXPECT_EQ(pzTable->OnFindPointer(strBrick), static_cast<kfc::KxmSymbolDefinable*>(pzBrick.Get()));
  EXPECT_EQ(pzTable->OnFindPointer(kfc::KxuString("HatchingPattern:9", kfc::kKxuEncodingUTF8)), nullptr);
  EXPECT_TRUE(pzTable->OnHasRecentStatus());

  zSession.Patterns().CreatePattern("new");
  EXPECT_FALSE(pzTable->OnHasRecentStatus()) << "three patterns, two symbols";

  zSession.Patterns().RemoveHatchingPatternFromMap(pzBrick);
  EXPECT_EQ(pzTable->OnFindPointer(strBrick), nullptr) << "a removed pattern is not found";
  EXPECT_FALSE(pzTable->OnHasRecentStatus());

  EXPECT_EQ(RaisedCondition([] { KxmHatchingPatternContainer().MakeHatchingPatternSymbolMapper(); }),
            "pzModelSession != NULL");
}

// In-memory archives (undo) carry the id and resolve it in the archive's session.
TEST(KxmHatchingPatternModel, InMemoryArchiveKeepsTheReferenceById) {
  Session zSession;
  const KxmHatchingPatternPtr pzBrick = MakePattern(zSession.Patterns(), "brick", 2.0);
  const KxmSmartPtr<kfc::KxmBrepVolume> pzSource = kfc::KfxCreateObject<kfc::KxmBrepVolume>(zSession.Family());
  pzSource->SetHatchingPatternProperty("$Hatch", pzBrick);
  const uint32_t nRaw = KxmArchive::kModeRaw;
  kfc::KxuMemFile zFile(1024);
  {
    KxmArchive ar(&zFile, KxmArchive::kModeStoring | nRaw, nullptr, zSession.Family(), 2, {}, 4096, true);
    ar << static_cast<const kfc::KxmPropertyContainer&>(*pzSource);
  }
  const KxmSmartPtr<kfc::KxmBrepVolume> pzCopy = kfc::KfxCreateObject<kfc::KxmBrepVolume>(zSession.Family());
  zFile.OnSeek(0, 0);
  {
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | nRaw, nullptr, zSession.Family(), 2, {}, 4096, true);
    ar >> static_cast<kfc::KxmPropertyContainer&>(*pzCopy);
  }
  EXPECT_EQ(PatternOf(*pzCopy, "$Hatch").Get(), pzBrick.Get());
}

TEST(KxmHatchingPatternModel, MergeMapsEqualPatternsAndCopiesNewOnesThenPropertiesFollow) {
  Session zSource;
  Session zDestination;
  const KxmHatchingPatternPtr pzSteel = MakePattern(zSource.Patterns(), "steel", 1.0);
  const KxmHatchingPatternPtr pzBrick = MakePattern(zSource.Patterns(), "brick", 2.0);
  const KxmHatchingPatternPtr pzHeld = MakePattern(zDestination.Patterns(), "steel", 1.0);

  kfc::KxmHatchingPatternMap mapPatterns;
  kfc::KfxMergeHatchingPatternContainer(zSource.m_pzSession, zDestination.m_pzSession, mapPatterns);
  ASSERT_EQ(mapPatterns.size(), 2u);
  EXPECT_EQ(mapPatterns[pzSteel.Get()].Get(), pzHeld.Get());
  const KxmHatchingPatternPtr pzCopy = mapPatterns[pzBrick.Get()];
  EXPECT_EQ(pzCopy->GetModelSession(), zDestination.m_pzSession.Get());
  EXPECT_TRUE(pzCopy->IsSamePattern(pzBrick));
  EXPECT_EQ(zDestination.S().GetHatchingPatternContainer().GetAllHatchingPattern(nullptr), 2);

  const KxmSmartPtr<kfc::KxmBrepVolume> pzElement = kfc::KfxCreateObject<kfc::KxmBrepVolume>(zSource.Family());
  pzElement->SetHatchingPatternProperty("$Hatch", pzBrick);
  pzElement->SetTextProperty("$Name", "face");
  kfc::KfxOverWriteHatchingPatternProperty(KxmSmartPtr<kfc::KxmObject>(pzElement), zDestination.Family(), mapPatterns);
  EXPECT_EQ(PatternOf(*pzElement, "$Hatch").Get(), pzCopy.Get());
  EXPECT_EQ(pzElement->GetObjectFamily(), zDestination.Family());
  std::string strName;
  EXPECT_TRUE(pzElement->GetTextProperty("$Name", &strName));
  EXPECT_EQ(strName, "face");
  pzElement->SetObjectFamily(zSource.Family());

  // An element without hatching properties keeps its family.
  const KxmSmartPtr<kfc::KxmBrepVolume> pzPlain = kfc::KfxCreateObject<kfc::KxmBrepVolume>(zSource.Family());
  pzPlain->SetTextProperty("$Name", "plain");
  kfc::KfxOverWriteHatchingPatternProperty(KxmSmartPtr<kfc::KxmObject>(pzPlain), zDestination.Family(), mapPatterns);
  EXPECT_EQ(pzPlain->GetObjectFamily(), zSource.Family());
}

TEST(KxmHatchingPatternModel, DeletingTheModelEmptiesItsPatterns) {
  Session zSession;
  MakePattern(zSession.Patterns(), "steel", 1.0);
  zSession.S().GetModel()->DeleteElement();
  EXPECT_EQ(zSession.S().GetHatchingPatternContainer().GetAllHatchingPattern(nullptr), 0);
  EXPECT_EQ(zSession.Patterns().CreatePattern("again")->GetId(), 1);
}

}  // namespace KxmHatchingPatternModel_test
