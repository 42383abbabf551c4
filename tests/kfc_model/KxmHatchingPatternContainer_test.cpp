// Hatching patterns and their container: numbering, lookups, comparison, and the
// archive form, in which read ids raise the counter and clashing ids are refused.
#include "kfc_model/KxmHatchingPatternContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmHatchingPatternContainer_test {

using kfc::KxmArchive;
using kfc::KxmHatchingPatternContainer;
using kfc::KxmHatchingPatternPtr;
using kxm_test::Bytes;
using kxu_test::RaisedCondition;

std::string Text(const kfc::KxuString& str) {
  kfc::KxuString copy(str);
  return copy.GetString();
}

class HatchingPatternContainer : public ::testing::Test {
 protected:
  Bytes Store(const std::function<void(KxmArchive&)>& write) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
      write(ar);
    }
    return kxm_test::FileBytes(zFile);
  }
  void Load(const Bytes& vecBytes, const std::function<void(KxmArchive&)>& read) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    read(ar);
  }

  kxm_test::ArchiveSession m_zSession;
};

TEST_F(HatchingPatternContainer, NumbersFindsAndComparesPatterns) {
  KxmHatchingPatternContainer zContainer;
  const KxmHatchingPatternPtr pzA = zContainer.CreatePattern("steel");
  const KxmHatchingPatternPtr pzB = zContainer.CreatePattern("steel");
  const KxmHatchingPatternPtr pzC = zContainer.CreatePattern("brick");
  EXPECT_EQ(pzC->GetId(), 3);
  EXPECT_EQ(Text(pzC->MakeSymbol()), "HatchingPattern:3");
  EXPECT_EQ(zContainer.Find("steel").Get(), pzA.Get());
  EXPECT_EQ(zContainer.FindAll("steel").size(), 2u);

  pzA->AddSubpattern(3 * std::numbers::pi / 2, 1.0, 0.0, nullptr);
  EXPECT_NEAR(pzA->GetSubpattern(0).dAngle, -std::numbers::pi / 2, 1e-15);
  EXPECT_EQ(RaisedCondition([&] { pzA->AddSubpattern(0.0, 0.0, 0.0, nullptr); }), "dPitch > 0");
  EXPECT_EQ(RaisedCondition([&] { pzA->AddSolidLine(1, 0.0); }), "invalid vector<T> subscript");
  pzA->AddSolidLine(0, 0.5);
  pzA->AddDashLine(0, 0.0, 1.0, {{1.0, 0.5}});
  EXPECT_TRUE(pzA->IsSolidLine(0, 0));
  EXPECT_FALSE(pzA->IsSolidLine(0, 1));

  pzB->CopyPatternFrom(pzA);
  EXPECT_EQ(zContainer.FindSamePattern(pzB).Get(), pzA.Get());
  pzB->AddSubpattern(0.0, 1.0 + 1e-13, 0.0, nullptr);
  pzA->AddSubpattern(0.0, 1.0, 0.0, nullptr);
  EXPECT_TRUE(pzA->IsSamePattern(pzB));

  zContainer.RemoveHatchingPatternFromMap(pzC);
  EXPECT_FALSE(pzC->IsValid());
  EXPECT_EQ(RaisedCondition([&] { zContainer.RemoveHatchingPatternFromMap(pzC); }),
            "Container don't have the target HatchingPattern");
}

// Equal patterns of one file collapse into the first; the counter keeps ahead.
TEST_F(HatchingPatternContainer, ReadingCollapsesEqualPatternsAndKeepsTheCounterAhead) {
  KxmHatchingPatternContainer zContainer;
  zContainer.CreatePattern("a")->AddSubpattern(0.0, 1.0, 0.0, nullptr);
  zContainer.CreatePattern("a")->AddSubpattern(0.0, 1.0, 0.0, nullptr);
  zContainer.CreatePattern("b");
  const Bytes vecBytes = Store([&](KxmArchive& ar) { ar << zContainer; });

  KxmHatchingPatternContainer zRead;
  Load(vecBytes, [&](KxmArchive& ar) { ar >> zRead; });
  EXPECT_EQ(zRead.GetAllHatchingPattern(nullptr), 2);
  EXPECT_FALSE(zRead.GetPattern(1).IsNull());
  EXPECT_TRUE(zRead.GetPattern(2).IsNull());
  EXPECT_EQ(zRead.CreatePattern("c")->GetId(), 4);

  // Skipping reads the same bytes and changes nothing.
  KxmHatchingPatternContainer zUntouched;
  Load(vecBytes, [&](KxmArchive& ar) { zUntouched.DeserializeWithoutRestore(ar); });
  EXPECT_EQ(zUntouched.GetAllHatchingPattern(nullptr), 0);
}

// A file's counter below its ids, or two different patterns under one id.
TEST_F(HatchingPatternContainer, ReadIdsRaiseTheCounterAndClashingIdsAreRefused) {
  KxmHatchingPatternContainer zSource;
  const KxmHatchingPatternPtr pzFirst = zSource.CreatePattern("x");
  const KxmHatchingPatternPtr pzSecond = zSource.CreatePattern("y");
  auto write = [&](int32_t iSecondId, uint32_t nCounter) {
    return Store([&](KxmArchive& ar) {
      ar.WriteCompactCount64(2);
      pzFirst->Serialize(ar);
      ar.SerializePointerSymbol(pzFirst.Get());
      pzSecond->Init(iSecondId, "y");
      pzSecond->Serialize(ar);
      ar.SerializePointerSymbol(pzSecond.Get());
      ar.WriteCompactCount(nCounter);
    });
  };

  KxmHatchingPatternContainer zLow;
  Load(write(7, 0), [&](KxmArchive& ar) { ar >> zLow; });
  EXPECT_EQ(zLow.GetIdCounter(), 7);
  EXPECT_EQ(zLow.CreatePattern("z")->GetId(), 8);

  KxmHatchingPatternContainer zClash;
  const Bytes vecClash = write(1, 2);
  Load(vecClash, [&](KxmArchive& ar) {
    EXPECT_EQ(RaisedCondition([&] { ar >> zClash; }), "duplicate hatching pattern id");
  });
  EXPECT_EQ(zClash.GetAllHatchingPattern(nullptr), 1) << "the pattern read before stays";
}

}  // namespace KxmHatchingPatternContainer_test
