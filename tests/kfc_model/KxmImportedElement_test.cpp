// Imported elements and the owner's waiting list: binding, unloading by path,
// waiting, re-binding after a load, and assembly-reference checks.
#include "kfc_model/KxmImportedElement.h"

#include <gtest/gtest.h>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmImportedElement_test {

using kfc::KxmAliasPath;
using kfc::KxmElementAlias;
using kfc::KxmImportedElement;
using kfc::KxmImportedElementBase;
using kfc::KxmSmartPtr;
using kxm_test::OwnerWorld;
using kxm_test::PlacedChild;
using kxm_test::TestOwner;

class ImportedElement : public ::testing::Test {
 protected:
  // Top owner T holds sub-owner S (alias 1 in T); S holds the target (alias 1
  // in S); owner U imports the target.
  ImportedElement()
      : m_pzTop(m_zWorld.MakeOwner()),
        m_pzSub(m_zWorld.MakeOwner(m_pzTop.GetPointer())),
        m_pzUser(m_zWorld.MakeOwner()),
        m_pzTarget(m_zWorld.MakeChild(m_pzSub.GetPointer())) {}
  void SetUp() override { m_pzAlias = m_pzSub->m_pzScope->CreateElementAlias(m_pzTarget); }

  OwnerWorld m_zWorld;
  KxmSmartPtr<TestOwner> m_pzTop;
  KxmSmartPtr<TestOwner> m_pzSub;
  KxmSmartPtr<TestOwner> m_pzUser;
  KxmSmartPtr<PlacedChild> m_pzTarget;
  KxmSmartPtr<KxmElementAlias> m_pzAlias;
};

TEST_F(ImportedElement, BoundElementKeepsNoPathButAnswersTheAliasPath) {
  const KxmSmartPtr<KxmImportedElement> pzRef = m_pzUser->m_pzScope->CreateImportedElement(m_pzAlias);
  EXPECT_EQ(pzRef->GetReferredElement(), m_pzTarget);
  EXPECT_FALSE(pzRef->GetReferredAliasPath().IsValid());
  EXPECT_EQ(pzRef->GetReferredElementAliasPath(), KxmAliasPath(m_pzTop, "1/1"));
  EXPECT_EQ(pzRef->GetElementOwner(), m_pzUser);
  EXPECT_TRUE(pzRef->FindLoadedAlias());
}

TEST_F(ImportedElement, UnloadingTheAliasesLeavesReferencesWaitingUntilPostLoadRebindsThem) {
  const KxmSmartPtr<KxmImportedElement> pzRef = m_pzUser->m_pzScope->CreateImportedElement(m_pzAlias);
  m_pzSub->m_pzScope->UnloadAllAlias();
  EXPECT_EQ(m_pzSub->m_pzScope->GetAliasCount(), 0u);
  EXPECT_TRUE(pzRef->GetReferredElementAlias_Raw().IsNull());
  EXPECT_EQ(pzRef->GetReferredAliasPath(), KxmAliasPath(m_pzTop, "1/1"));
  EXPECT_EQ(m_pzSub->GetWaitingImportedElementCount(), 1u);
  EXPECT_FALSE(pzRef->FindLoadedAlias());  // nothing loaded yet: still waiting
  EXPECT_TRUE(pzRef->IsWaiting());

  // Waiting elements cannot join a second list; the whole list can move.
  EXPECT_EQ(kxu_test::RaisedCondition([&] { m_pzUser->AddImportedElementOfReferredUnloadedAlias(pzRef); }),
            "pInserted->GetLinkedList() == NULL");
  m_pzUser->MoveImportedElementOfReferredUnloadedAliasFrom(m_pzSub);
  EXPECT_EQ(m_pzUser->GetWaitingImportedElementCount(), 1u);
  m_pzSub->MoveImportedElementOfReferredUnloadedAliasFrom(m_pzUser);

  // The target comes back under its old id; a load of an unrelated path binds nothing.
  const KxmSmartPtr<KxmElementAlias> pzNew = m_pzSub->m_pzScope->CreateElementAliasWithSpecifiedIndex(1, m_pzTarget);
  m_pzSub->PostLoadAlias(KxmAliasPath(m_pzTop, "2"));
  EXPECT_TRUE(pzRef->IsWaiting());
  m_pzSub->PostLoadAlias(KxmAliasPath(m_pzTop, "1"));
  EXPECT_FALSE(pzRef->IsWaiting());
  EXPECT_EQ(pzRef->GetReferredElementAlias_Raw(), pzNew);
  EXPECT_EQ(pzRef->GetReferredElement(), m_pzTarget);
}

TEST_F(ImportedElement, PlainElementsRefuseAnOccurrenceAndAssemblyReferencesNeedOne) {
  const KxmSmartPtr<KxmImportedElement> pzRef = m_pzUser->m_pzScope->CreateImportedElement(m_pzAlias);
  const KxmSmartPtr<kfc::KxmAssyElement> pzAssy(new kfc::KxmAssyElement());
  const KxmAliasPath zPath(m_pzTop, "1/1");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzAssy->OnSetUnloadedAlias(nullptr, zPath, m_pzSub); }),
            "!pzSpecifyingOcc.IsNull()");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzRef->OnSetUnloadedAlias(nullptr, KxmAliasPath(), m_pzSub); }),
            "zPath.IsValid()");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzAssy->SetLoadedAssyElementData(nullptr, m_pzAlias); }),
            "!pzOcc.IsNull()");
  EXPECT_TRUE(pzAssy->NeedsSpecifyingOcc());
  EXPECT_FALSE(pzRef->NeedsSpecifyingOcc());
  EXPECT_EQ(pzRef->GetReferredElementAlias_Raw(), m_pzAlias);  // unchanged by the refusal
}

TEST_F(ImportedElement, DeletedWaitingElementsLeaveTheListWhenTheyAreDestroyed) {
  KxmSmartPtr<KxmImportedElement> pzRef = m_pzUser->m_pzScope->CreateImportedElement(m_pzAlias);
  m_pzSub->m_pzScope->UnloadAllAlias();
  m_pzSub->DeleteAliasUnloadedImportedElement();
  EXPECT_EQ(m_pzUser->m_pzScope->GetImportedElementCount(), 0u);
  EXPECT_EQ(m_pzSub->GetWaitingImportedElementCount(), 1u);  // still held here
  pzRef.Release();
  EXPECT_EQ(m_pzSub->GetWaitingImportedElementCount(), 0u);
}

TEST_F(ImportedElement, DestroyingAnOwnerUnlinksItsWaitingElementsWithoutDeletingThem) {
  const KxmSmartPtr<KxmImportedElement> pzRef = m_pzUser->m_pzScope->CreateImportedElement(m_pzAlias);
  m_pzSub->m_pzScope->UnloadAllAlias();
  m_pzTarget.Release();
  m_pzSub.Release();
  EXPECT_FALSE(pzRef->IsWaiting());
  EXPECT_EQ(m_pzUser->m_pzScope->GetImportedElementCount(), 1u);
}

}  // namespace KxmImportedElement_test
