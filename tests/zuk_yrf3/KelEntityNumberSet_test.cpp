// Entity-number sets: adding counts by (element type, title) and finding and
// erasing sets by type in a log entity container.
#include "zuk_yrf3/KelEntityNumberSet.h"

#include <gtest/gtest.h>

#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"
#include "support/LogEntityWorld.h"
#include "zuk_yrf3/KelDefaultLogEntityContainer.h"
#include "zuk_yrf3/KelLogEntityContainer.h"

namespace KelEntityNumberSet_test {

using kfc::KxuRefCountPtr;
using zuk::KelEntityNumberSet;

// Puts the default text encoding back after a test that switches it.
struct EncodingGuard {
  ~EncodingGuard() { kfc::KxuString::SetDefaultEncoding(saved); }
  const int32_t saved = kfc::KxuString::GetDefaultEncoding();
};

TEST(KelEntityNumberSet, CountsAddUpPerElementTypeAndTitle) {
  const EncodingGuard guard;
  const KxuRefCountPtr<KelEntityNumberSet> pzSet(new KelEntityNumberSet);
  kfc::KxuString::SetDefaultEncoding(kfc::kKxuEncodingAcp);
  pzSet->AddEntityNumber("DetectedStep", 255, 2);
  kfc::KxuString::SetDefaultEncoding(kfc::kKxuEncodingUTF8);
  pzSet->AddEntityNumber("DetectedStep", 255, 3);  // same title, other encoding
  pzSet->AddEntityNumber("DetectedStep", 6, 0);    // a zero count still makes a record
  // Counts are 64-bit: sums past 2^31 stay exact.
  pzSet->AddEntityNumber("RemovedRib", 6, 0x7fffffffLL);
  pzSet->AddEntityNumber("RemovedRib", 6, 0x7fffffffLL);

  const auto& records = pzSet->GetRecords();
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(records[0].nCount, 5);
  EXPECT_EQ(records[1].ucElementType, 6);
  EXPECT_EQ(records[1].nCount, 0);
  EXPECT_EQ(records[2].nCount, 0xfffffffeLL);
  EXPECT_EQ(pzSet->FindRecord("RemovedRib", 6), 2);
  EXPECT_EQ(pzSet->FindRecord("RemovedRib", 255), -1);
}

struct EntityNumberSets : ::testing::Test {
  KxuRefCountPtr<KelEntityNumberSet> NewSet(int32_t iType) {
    KxuRefCountPtr<KelEntityNumberSet> pzSet(new KelEntityNumberSet);
    pzSet->SetSetType(iType);
    return pzSet;
  }
  test::LogEntityWorld world;
  kfc::KxmSmartPtr<zuk::KelLogEntityContainer> container{
      kfc::KfxCreateObject<zuk::KelDefaultLogEntityContainer>(world.Family())};
};

TEST_F(EntityNumberSets, EraseRemovesEveryEntryOfTheFirstSetOfTheTypeOnly) {
  container->EraseEntityNumberSet(2);  // empty: nothing happens
  const auto pzA = NewSet(2), pzB = NewSet(3), pzC = NewSet(2);
  for (const auto& pzSet : {pzA, pzB, pzA, pzC}) container->AddEntityNumberSet(pzSet);
  EXPECT_EQ(pzA->GetRefCount(), 3);
  EXPECT_EQ(container->FindFirstEntityNumberSet(2).Get(), pzA.Get());
  EXPECT_TRUE(container->FindFirstEntityNumberSet(9).IsNull());

  container->EraseEntityNumberSet(9);
  EXPECT_EQ(container->GetEntityNumberSets().size(), 4U);
  container->EraseEntityNumberSet(2);
  ASSERT_EQ(container->GetEntityNumberSets().size(), 2U);
  EXPECT_EQ(container->GetEntityNumberSets()[0].Get(), pzB.Get()) << "order kept";
  EXPECT_EQ(container->GetEntityNumberSets()[1].Get(), pzC.Get());
  EXPECT_EQ(pzA->GetRefCount(), 1) << "the erased entries released their references";
  container->EraseEntityNumberSet(2);
  ASSERT_EQ(container->GetEntityNumberSets().size(), 1U);
  EXPECT_EQ(container->GetEntityNumberSets()[0].Get(), pzB.Get());
}

}  // namespace KelEntityNumberSet_test
