// Element aliases: resolving, forwarding, stealing an element, the path from
// the root owner, deletion with its references and the archive form of ids.
#include "kfc_model/KxmElementAlias.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmElementAlias_test {

using kfc::KxmElement;
using kfc::KxmElementAlias;
using kfc::KxmSmartPtr;
using kxm_test::OwnerWorld;
using kxm_test::PlacedChild;
using kxm_test::TestOwner;

TEST(KxmElementAlias, ResolvesItsElementAndForwardsByIdsOfItsScope) {
  OwnerWorld zWorld;
  const KxmSmartPtr<TestOwner> pzOwner = zWorld.MakeOwner();
  const KxmSmartPtr<PlacedChild> pzA = zWorld.MakeChild(pzOwner.GetPointer());
  const KxmSmartPtr<PlacedChild> pzB = zWorld.MakeChild(pzOwner.GetPointer());
  auto& zScope = *pzOwner->m_pzScope;
  const KxmSmartPtr<KxmElementAlias> pzAliasA = zScope.CreateElementAlias(pzA);
  const KxmSmartPtr<KxmElementAlias> pzAliasB = zScope.CreateElementAlias(pzB);
  const KxmSmartPtr<KxmElementAlias> pzForward = zScope.CreateElementAlias(zWorld.MakeChild(pzOwner.GetPointer()));

  std::vector<KxmSmartPtr<KxmElement>> vecElements;
  pzAliasA->Resolve(&vecElements);
  ASSERT_EQ(vecElements.size(), 1u);
  EXPECT_EQ(vecElements[0], pzA);

  pzForward->SetForwardingAlias({pzAliasA, pzAliasB});
  vecElements.clear();
  pzForward->Resolve(&vecElements);
  EXPECT_TRUE(vecElements.empty());
  pzAliasB->DeleteElement();  // id 2 no longer names an alias: logged and skipped
  const std::vector<KxmSmartPtr<KxmElementAlias>> vecForwarded = pzForward->GetForwardingAlias();
  ASSERT_EQ(vecForwarded.size(), 1u);
  EXPECT_EQ(vecForwarded[0], pzAliasA);

  const KxmSmartPtr<TestOwner> pzOther = zWorld.MakeOwner();
  const KxmSmartPtr<KxmElementAlias> pzForeign =
      pzOther->m_pzScope->CreateElementAlias(zWorld.MakeChild(pzOther.GetPointer()));
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzAliasA->SetForwardingAlias({pzForeign}); }),
            "GetBelongingScope() == (*it)->GetBelongingScope()");
  EXPECT_EQ(pzAliasA->GetAliasedElement(), pzA);
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzAliasA->Resolve(nullptr); }), "pzElements != NULL");
}

TEST(KxmElementAlias, TakingAnotherAliasesElementLeavesThatAliasEmpty) {
  OwnerWorld zWorld;
  const KxmSmartPtr<TestOwner> pzOwner = zWorld.MakeOwner();
  const KxmSmartPtr<PlacedChild> pzA = zWorld.MakeChild(pzOwner.GetPointer());
  const KxmSmartPtr<KxmElementAlias> pzFirst = pzOwner->m_pzScope->CreateElementAlias(pzA);
  const KxmSmartPtr<KxmElementAlias> pzSecond = pzOwner->m_pzScope->CreateElementAlias(pzA);
  EXPECT_TRUE(pzFirst->GetAliasedElement().IsNull());
  EXPECT_EQ(pzSecond->GetAliasedElement(), pzA);
  EXPECT_EQ(pzA->GetAliasIndex(), 2);
}

TEST(KxmElementAlias, PathRunsFromTheTopOwnerThroughTheAliasesOfTheOwnersBelow) {
  OwnerWorld zWorld;
  const KxmSmartPtr<TestOwner> pzTop = zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzSub = zWorld.MakeOwner(pzTop.GetPointer());
  pzTop->m_pzScope->CreateElementAlias(zWorld.MakeChild(pzTop.GetPointer()));
  pzTop->m_pzScope->CreateElementAlias(zWorld.MakeChild(pzTop.GetPointer()));
  const KxmSmartPtr<KxmElementAlias> pzDeep =
      pzSub->m_pzScope->CreateElementAliasWithSpecifiedIndex(17, zWorld.MakeChild(pzSub.GetPointer()));
  const kfc::KxmAliasPath zPath = pzDeep->GetAliasPath();
  EXPECT_EQ(zPath.GetRootElement(), pzTop);
  EXPECT_EQ(zPath.GetPathText(), "3/17");
  EXPECT_EQ(zPath.FindAlias(nullptr), pzDeep);

  const KxmSmartPtr<KxmElementAlias> pzOwn = pzTop->m_pzScope->LookupElementAliasById(1);
  EXPECT_EQ(pzOwn->GetAliasPath().GetPathText(), "1");
}

TEST(KxmElementAlias, DeletionTakesTheReferencesThroughItAlong) {
  OwnerWorld zWorld;
  const KxmSmartPtr<TestOwner> pzOwner = zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzUser = zWorld.MakeOwner();
  const KxmSmartPtr<PlacedChild> pzA = zWorld.MakeChild(pzOwner.GetPointer());
  const KxmSmartPtr<KxmElementAlias> pzAlias = pzOwner->m_pzScope->CreateElementAlias(pzA);
  pzUser->m_pzScope->CreateImportedElement(pzAlias);
  pzUser->m_pzScope->CreateImportedElement(pzAlias);
  EXPECT_EQ(pzAlias->GetReferringElementCount(), 2u);
  pzAlias->DeleteElement();
  EXPECT_EQ(pzUser->m_pzScope->GetImportedElementCount(), 0u);
  EXPECT_TRUE(pzAlias->IsDeletedObject());
  EXPECT_TRUE(pzA->GetAliasRUH().GetPair() == nullptr);
}

// Alias contents without a head: plain 8-byte id and 4-byte count.
std::vector<uint8_t> StoreContents(KxmElementAlias& zAlias) {
  kfc::KxuMemFile zFile(256);
  {
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, nullptr, nullptr, 2, {}, 4096, false);
    zAlias.SerializeContents(ar);
  }
  return kxm_test::FileBytes(zFile);
}

TEST(KxmElementAlias, ReadsA64BitIdBackAndRefusesAForwardCountBeyondTheData) {
  const KxmSmartPtr<KxmElementAlias> pzAlias(new KxmElementAlias());
  pzAlias->SetAliasIndex((int64_t{1} << 40) + 3);
  std::vector<uint8_t> vecBytes = StoreContents(*pzAlias);
  ASSERT_EQ(vecBytes.size(), 12u);
  auto read = [](const std::vector<uint8_t>& vecData, KxmElementAlias& zInto) {
    kfc::KxuMemFile zFile(256);
    kxm_test::FillFile(zFile, vecData);
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, nullptr, nullptr, 2, {}, 4096, false);
    zInto.SerializeContents(ar);
  };
  const KxmSmartPtr<KxmElementAlias> pzRead(new KxmElementAlias());
  read(vecBytes, *pzRead);
  EXPECT_EQ(pzRead->GetAliasIndex(), (int64_t{1} << 40) + 3);

  // A count of 0x7FFFFFFF forwarded ids with none behind it: refused by the
  // end of the data, not by an allocation of the count, and nothing changes.
  vecBytes[8] = 0xFF;
  vecBytes[9] = 0xFF;
  vecBytes[10] = 0xFF;
  vecBytes[11] = 0x7F;
  const KxmSmartPtr<KxmElementAlias> pzDamaged(new KxmElementAlias());
  pzDamaged->SetAliasIndex(5);
  EXPECT_THROW(read(vecBytes, *pzDamaged), kfc::KxuException);
  EXPECT_EQ(pzDamaged->GetAliasIndex(), 5);
  EXPECT_TRUE(pzDamaged->GetForwardedIds().empty());
}

}  // namespace KxmElementAlias_test
