// The element-owner scope: alias numbering, lookup, refresh and restore of the
// alias list, moving references between scopes and emptying a scope.
#include "kfc_model/KxmElementOwnerScope.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmElementOwnerScope_test {

using kfc::KxmElementAlias;
using kfc::KxmSmartPtr;
using kxm_test::OwnerWorld;
using kxm_test::PlacedChild;
using kxm_test::TestOwner;

class ElementOwnerScope : public ::testing::Test {
 protected:
  void SetUp() override { m_nLive = kxm_test::TestElement::Live(); }
  void TearDown() override { EXPECT_EQ(kxm_test::TestElement::Live(), m_nLive) << "elements leaked"; }
  int m_nLive = 0;
  OwnerWorld m_zWorld;
};

TEST_F(ElementOwnerScope, NumbersAliasesFromOneAndMovesPastAnExplicitId) {
  const KxmSmartPtr<TestOwner> pzOwner = m_zWorld.MakeOwner();
  auto& zScope = *pzOwner->m_pzScope;
  std::vector<KxmSmartPtr<PlacedChild>> vecChildren;
  for (int i = 0; i < 5; ++i) vecChildren.push_back(m_zWorld.MakeChild(pzOwner.GetPointer()));

  EXPECT_EQ(zScope.CreateElementAlias(vecChildren[0])->GetAliasIndex(), 1);
  EXPECT_EQ(zScope.CreateElementAlias(vecChildren[1])->GetAliasIndex(), 2);
  EXPECT_EQ(zScope.CreateElementAliasWithSpecifiedIndex(7, vecChildren[2])->GetAliasIndex(), 7);
  EXPECT_EQ(zScope.GetNextAliasIndex(), 8);
  EXPECT_EQ(zScope.CreateElementAlias(vecChildren[3])->GetAliasIndex(), 8);
  EXPECT_EQ(vecChildren[3]->GetAliasIndex(), 8);

  // A taken id is refused before anything changes.
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zScope.CreateElementAliasWithSpecifiedIndex(2, vecChildren[4]); }),
            "pzOldAlias.IsNull()");
  EXPECT_EQ(zScope.GetNextAliasIndex(), 9);
  EXPECT_EQ(zScope.GetAliasCount(), 4u);
  EXPECT_EQ(vecChildren[4]->GetAliasIndex(), 0);

  EXPECT_EQ(zScope.LookupElementAliasById(7)->GetAliasedElement(), vecChildren[2]);
  EXPECT_TRUE(zScope.LookupElementAliasById(5).IsNull());
  EXPECT_TRUE(zScope.LookupElementAliasById(0).IsNull());
}

TEST_F(ElementOwnerScope, RefusesAnIdThatWouldWrapTheCounter) {
  const KxmSmartPtr<TestOwner> pzOwner = m_zWorld.MakeOwner();
  const KxmSmartPtr<PlacedChild> pzChild = m_zWorld.MakeChild(pzOwner.GetPointer());
  EXPECT_EQ(kxu_test::RaisedCondition([&] {
              pzOwner->m_pzScope->CreateElementAliasWithSpecifiedIndex(INT64_MAX, pzChild);
            }),
            "iIndex < INT64_MAX");
  EXPECT_EQ(pzOwner->m_pzScope->GetAliasCount(), 0u);
}

TEST_F(ElementOwnerScope, PrepareElementAliasGivesTheOwnersAboveTheirAliasesToo) {
  const KxmSmartPtr<TestOwner> pzTop = m_zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzSub = m_zWorld.MakeOwner(pzTop.GetPointer());
  const KxmSmartPtr<PlacedChild> pzChild = m_zWorld.MakeChild(pzSub.GetPointer());
  pzChild->SetAliasIndex(17);  // reserved, as after loading
  const KxmSmartPtr<KxmElementAlias> pzAlias = pzChild->PrepareElementAlias();
  EXPECT_EQ(pzAlias->GetAliasIndex(), 17);
  EXPECT_EQ(pzChild->PrepareElementAlias(), pzAlias);
  EXPECT_EQ(pzSub->GetAliasIndex(), 1);
  EXPECT_EQ(pzTop->m_pzScope->GetAliasCount(), 1u);
  EXPECT_EQ(pzSub->LookupElementAliasFor(pzChild), pzAlias);

  const KxmSmartPtr<PlacedChild> pzLoose(new PlacedChild());
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzLoose->PrepareElementAlias(); }), "!pzScope.IsNull()");
}

TEST_F(ElementOwnerScope, RefreshHandsOutOrDeletesTheAliasesAndRestoreRenumbersThem) {
  const KxmSmartPtr<TestOwner> pzOwner = m_zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzOther = m_zWorld.MakeOwner();
  auto& zScope = *pzOwner->m_pzScope;
  const KxmSmartPtr<PlacedChild> pzA = m_zWorld.MakeChild(pzOwner.GetPointer());
  const KxmSmartPtr<PlacedChild> pzB = m_zWorld.MakeChild(pzOwner.GetPointer());
  const KxmSmartPtr<KxmElementAlias> pzAliasA = zScope.CreateElementAlias(pzA);
  zScope.CreateElementAlias(pzB);

  std::vector<KxmSmartPtr<KxmElementAlias>> vecAliases;
  zScope.RefreshElementAliasListForZukInternalUse(&vecAliases);
  ASSERT_EQ(vecAliases.size(), 2u);
  EXPECT_EQ(vecAliases[0], pzAliasA);
  EXPECT_EQ(zScope.GetAliasCount(), 0u);
  EXPECT_EQ(zScope.GetNextAliasIndex(), 1);

  // B is gone: its alias is renumbered but left out of the scope.
  pzB->m_pzScope = nullptr;
  pzB->SetElementId(1);
  pzOther->m_pzScope->CreateElementAlias(m_zWorld.MakeChild(pzOther.GetPointer()));
  pzOther->m_pzScope->RestoreElementAliasListForZukInternalUse(vecAliases);
  EXPECT_EQ(pzOther->m_pzScope->GetAliasCount(), 2u);
  EXPECT_EQ(pzAliasA->GetAliasIndex(), 2);
  EXPECT_EQ(pzA->GetAliasIndex(), 2);
  EXPECT_EQ(vecAliases[1]->GetAliasIndex(), 3);
  EXPECT_TRUE(vecAliases[1]->GetBelongingScope().IsNull());

  // Without a vector every alias is deleted with the references through it.
  const KxmSmartPtr<TestOwner> pzUser = m_zWorld.MakeOwner();
  const KxmSmartPtr<kfc::KxmImportedElement> pzRef = pzUser->m_pzScope->CreateImportedElement(pzAliasA);
  pzOther->m_pzScope->RefreshElementAliasListForZukInternalUse(nullptr);
  EXPECT_EQ(pzOther->m_pzScope->GetAliasCount(), 0u);
  EXPECT_EQ(pzUser->m_pzScope->GetImportedElementCount(), 0u);
  EXPECT_TRUE(pzA->GetAliasRUH().GetPair() == nullptr);
}

TEST_F(ElementOwnerScope, MovingRecreatesAliasesOfMovedElementsAndKeepsTheReferences) {
  const KxmSmartPtr<TestOwner> pzSource = m_zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzTarget = m_zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzUser = m_zWorld.MakeOwner();
  const KxmSmartPtr<PlacedChild> pzMoved = m_zWorld.MakeChild(pzSource.GetPointer());
  const KxmSmartPtr<PlacedChild> pzStays = m_zWorld.MakeChild(pzSource.GetPointer());
  const KxmSmartPtr<KxmElementAlias> pzOld = pzSource->m_pzScope->CreateElementAlias(pzMoved);
  pzSource->m_pzScope->CreateElementAlias(pzStays);
  const KxmSmartPtr<kfc::KxmImportedElement> pzRef = pzUser->m_pzScope->CreateImportedElement(pzOld);
  pzTarget->m_pzScope->CreateElementAlias(m_zWorld.MakeChild(pzTarget.GetPointer()));

  pzMoved->m_pzScope = pzTarget->m_pzScope.GetPointer();  // the caller moves the element first
  pzTarget->m_pzScope->MoveAllElementsInElementOwnerFrom(pzTarget->m_pzScope);  // itself: nothing
  pzTarget->m_pzScope->MoveAllElementsInElementOwnerFrom(pzSource->m_pzScope);

  EXPECT_EQ(pzSource->m_pzScope->GetAliasCount(), 1u);
  ASSERT_EQ(pzTarget->m_pzScope->GetAliasCount(), 2u);
  const KxmSmartPtr<KxmElementAlias> pzNew = pzTarget->m_pzScope->LookupElementAliasById(2);
  ASSERT_FALSE(pzNew.IsNull());
  EXPECT_EQ(pzNew->GetAliasedElement(), pzMoved);
  EXPECT_EQ(pzRef->GetReferredElementAlias_Raw(), pzNew);
  EXPECT_TRUE(pzOld->IsDeletedObject());
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzTarget->m_pzScope->MoveAllElementsInElementOwnerFrom(nullptr); }),
            "!pzSource.IsNull()");
}

TEST_F(ElementOwnerScope, ReferencesToItsOwnAliasesAreRefused) {
  const KxmSmartPtr<TestOwner> pzOwner = m_zWorld.MakeOwner();
  const KxmSmartPtr<KxmElementAlias> pzAlias =
      pzOwner->m_pzScope->CreateElementAlias(m_zWorld.MakeChild(pzOwner.GetPointer()));
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzOwner->m_pzScope->CreateElementReference(pzAlias, nullptr); }),
            "pzAlias->GetBelongingScope() != KxmElementOwnerScopePtr(this)");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzOwner->m_pzScope->CreateElementReference(nullptr, nullptr); }),
            "!pzAlias.IsNull()");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzOwner->m_pzScope->CreateImportedElement(kfc::KxmAliasPath()); }),
            "zAliasPath.IsValid()");
}

TEST_F(ElementOwnerScope, AliasIdMapPairsOnlyReferredAliasesWithACopy) {
  const KxmSmartPtr<TestOwner> pzSource = m_zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzCopyOwner = m_zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzUser = m_zWorld.MakeOwner();
  kfc::KxmElementMap zMap;
  std::vector<KxmSmartPtr<KxmElementAlias>> vecAliases;
  for (int i = 0; i < 3; ++i) {
    const KxmSmartPtr<PlacedChild> pzChild = m_zWorld.MakeChild(pzSource.GetPointer());
    vecAliases.push_back(pzSource->m_pzScope->CreateElementAlias(pzChild));
    zMap.InsertElement(pzChild, m_zWorld.MakeChild(pzCopyOwner.GetPointer()));
  }
  pzCopyOwner->m_pzScope->MakeNewAliasIndex();  // copies get ids from 2 on
  pzUser->m_pzScope->CreateImportedElement(vecAliases[0]);
  pzUser->m_pzScope->CreateImportedElement(vecAliases[2]);

  std::map<int64_t, int64_t> mapIndex{{3, 99}};
  pzSource->m_pzScope->CreateAliasIdMapForReference(zMap, mapIndex);
  EXPECT_EQ(mapIndex, (std::map<int64_t, int64_t>{{1, 2}, {3, 99}}));
}

TEST_F(ElementOwnerScope, DeletingTheContentsDropsAliasesAndReferencesAndResetsTheCounters) {
  const KxmSmartPtr<TestOwner> pzOwner = m_zWorld.MakeOwner();
  const KxmSmartPtr<TestOwner> pzOther = m_zWorld.MakeOwner();
  const KxmSmartPtr<KxmElementAlias> pzForeign =
      pzOther->m_pzScope->CreateElementAlias(m_zWorld.MakeChild(pzOther.GetPointer()));
  pzOwner->m_pzScope->CreateElementAlias(m_zWorld.MakeChild(pzOwner.GetPointer()));
  pzOwner->m_pzScope->CreateImportedElement(pzForeign);
  pzOwner->m_pzScope->MakeNewElementId();
  pzOwner->m_pzScope->OnDeleteElement();
  EXPECT_EQ(pzOwner->m_pzScope->GetAliasCount(), 0u);
  EXPECT_EQ(pzOwner->m_pzScope->GetImportedElementCount(), 0u);
  EXPECT_EQ(pzForeign->GetReferringElementCount(), 0u);
  EXPECT_EQ(pzOwner->m_pzScope->GetNextAliasIndex(), 1);
  EXPECT_EQ(pzOwner->m_pzScope->GetElementIdCounter(), 0);
}

}  // namespace KxmElementOwnerScope_test
