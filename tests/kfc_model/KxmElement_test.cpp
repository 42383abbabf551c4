// The element class: its state when new, the owner found through its scope,
// deletion in order (held, locked, unreferenced), the alias link on
// destruction, the silent-deletion events and the registrations.
#include "kfc_model/KxmElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmHeaderManager.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"

namespace KxmElement_test {

using kfc::KxmElement;
using kfc::KxmElementOwner;
using kfc::KxmElementOwnerScope;
using kfc::KxmSmartPtr;
using kxm_test::TestElement;

using Hooks = std::vector<std::string>;

/// An owner held by no scope.
class TestOwner : public KxmElementOwner {
 public:
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return nullptr; }
  KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override { return nullptr; }
  void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
};

/// The scope of one owner, which the test keeps alive.
class TestScope : public KxmElementOwnerScope {
 public:
  KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override { return m_pzOwner; }
  KxmElementOwner* m_pzOwner = nullptr;
};

/// An element that a scope may hold; it leaves the scope when deleted and notes
/// its deletion hooks.
class PlacedElement : public TestElement {
 public:
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return m_pzScope; }
  void OnDeleteElement() override {
    Note("OnDeleteElement");
    m_pzScope = nullptr;
    KxmElement::OnDeleteElement();
  }
  void OnFinalize() override {
    Note("OnFinalize");
    TestElement::OnFinalize();
  }

  KxmElementOwnerScope* m_pzScope = nullptr;
  Hooks* m_pvecHooks = nullptr;

 protected:
  ~PlacedElement() override { Note("~"); }

 private:
  void Note(const char* acHook) {
    if (m_pvecHooks != nullptr) m_pvecHooks->push_back(acHook);
  }
};

class Elements : public ::testing::Test {
 protected:
  void SetUp() override {
    m_nLive = TestElement::Live();
    m_pzOwner = m_zSession.Make<TestOwner>();
    TestScope* const pScope = m_zSession.Make<TestScope>();
    pScope->m_pzOwner = m_pzOwner.GetPointer();
    m_pzScope = pScope;
  }

  /// A new element of the session, not referenced yet, noting its hooks.
  PlacedElement* NewElement() {
    PlacedElement* const p = m_zSession.Make<PlacedElement>();
    p->m_pvecHooks = &m_vecHooks;
    return p;
  }
  /// Numbered and held by the scope.
  void Place(PlacedElement* p, int32_t iId) {
    p->SetElementId(iId);
    p->m_pzScope = m_pzScope.GetPointer();
  }
  int Live() const { return TestElement::Live() - m_nLive; }

  Hooks m_vecHooks;  // before the elements, which write to it when they go
  kxm_test::SessionFixture m_zSession;
  KxmSmartPtr<KxmElementOwner> m_pzOwner;
  KxmSmartPtr<KxmElementOwnerScope> m_pzScope;
  int m_nLive = 0;
};

TEST_F(Elements, ANewElementHasNoIdNoAliasNoRelationsAndIsNotDeleted) {
  const KxmSmartPtr<PlacedElement> p(NewElement());
  EXPECT_EQ(p->GetElementId(), -1);
  EXPECT_EQ(p->GetAliasIndex(), 0);
  EXPECT_FALSE(p->GetAliasRUH().IsSet());
  EXPECT_EQ(p->GetAliasRUH().GetOwner(), p.GetPointer());
  EXPECT_EQ(p->GetGenericRUHListIfAny(), nullptr);
  EXPECT_FALSE(p->IsDeletedObject()) << "never placed, though no scope holds it";
  EXPECT_TRUE(p->GetElementOwner().IsNull()) << "no scope: no owner, no error";
  EXPECT_FALSE(p->IsKernelElementWrapper());
  EXPECT_EQ(p->GetPropertyContainerOwner(), p.GetPointer());
  EXPECT_EQ(p->GetPropertyContainerModelSession(), m_zSession.m_pzSession.Get());
}

TEST_F(Elements, IsDeletedOnlyOnceNumberedAndOutOfItsScope) {
  struct Case {
    const char* what;
    int32_t iId;
    bool bInScope;
    bool bDeleted;
  };
  const Case cases[] = {
      {"new", -1, false, false},
      {"in a scope, not numbered", -1, true, false},
      {"numbered in its scope", 3, true, false},
      {"numbered 0, scope gone", 0, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<PlacedElement> p(NewElement());
    p->SetElementId(k.iId);
    if (k.bInScope) p->m_pzScope = m_pzScope.GetPointer();
    EXPECT_EQ(p->IsDeletedObject(), k.bDeleted);
  }
}

TEST_F(Elements, TheOwnerIsTheOwnerOfTheScopeThatHoldsTheElement) {
  const KxmSmartPtr<PlacedElement> p(NewElement());
  Place(p.GetPointer(), 0);
  EXPECT_EQ(p->GetElementOwner(), m_pzOwner);
  const uint32_t nScopeReferences = m_pzScope.GetHeader()->GetReferenceCount();
  p->GetElementOwner();
  EXPECT_EQ(m_pzScope.GetHeader()->GetReferenceCount(), nScopeReferences) << "the scope is given back";
}

TEST_F(Elements, DeletingAHeldElementCutsItOutAndTheLastReferenceFreesIt) {
  KxmSmartPtr<PlacedElement> pHeld(NewElement());
  Place(pHeld.GetPointer(), 0);
  // A slave kept alive only by a generic relation of the element.
  KxmSmartPtr<KxmElement> pSlave(m_zSession.Make<PlacedElement>());
  pHeld->GetGenericRUHList()->MakeRelation(pSlave, 7, false, true, nullptr, nullptr, false, false);
  pSlave.Release();
  ASSERT_EQ(Live(), 2);

  pHeld->DeleteElement();
  EXPECT_EQ(m_vecHooks, Hooks{"OnDeleteElement"});
  EXPECT_EQ(Live(), 1) << "the relations went, and the slave with them";
  EXPECT_EQ(pHeld->GetGenericRUHListIfAny(), nullptr);
  EXPECT_TRUE(pHeld->IsDeletedObject());
  EXPECT_EQ(pHeld.GetHeader()->GetReferenceCount(), 1u);

  pHeld.Release();
  EXPECT_EQ(m_vecHooks, (Hooks{"OnDeleteElement", "OnFinalize", "~"}));
  EXPECT_EQ(Live(), 0);
}

TEST_F(Elements, DeletingFreesAnElementThatOnlyItsLockOrNothingHolds) {
  struct Case {
    const char* what;
    bool bLocked;
  };
  for (const Case& k : {Case{"locked, no other reference", true}, Case{"never referenced", false}}) {
    SCOPED_TRACE(k.what);
    m_vecHooks.clear();
    PlacedElement* const p = NewElement();
    kfc::KxmObjectHeader* pzHeader = nullptr;
    if (k.bLocked) {
      KxmSmartPtr<PlacedElement> pTemp(p);
      pzHeader = pTemp.GetHeader();
      ASSERT_TRUE(pzHeader->Lock());
      kfc::KxmHeaderManager::GetInstance().PinHeader(pzHeader);  // to look at it afterwards
    }
    ASSERT_EQ(Live(), 1);
    p->DeleteElement();
    EXPECT_EQ(m_vecHooks, (Hooks{"OnDeleteElement", "OnFinalize", "~"})) << "freed at the end of the call";
    EXPECT_EQ(Live(), 0);
    if (pzHeader == nullptr) continue;
    EXPECT_FALSE(pzHeader->IsLocked());
    EXPECT_EQ(pzHeader->GetObject(), nullptr);
    kfc::KxmHeaderManager::GetInstance().UnpinHeader(pzHeader);
  }
}

TEST_F(Elements, DeletingALockedElementThatIsStillHeldClearsOnlyTheLock) {
  KxmSmartPtr<PlacedElement> pHeld(NewElement());
  ASSERT_TRUE(pHeld.GetHeader()->Lock());
  pHeld->DeleteElement();
  EXPECT_FALSE(pHeld.GetHeader()->IsLocked());
  EXPECT_EQ(pHeld.GetHeader()->GetReferenceCount(), 1u);
  EXPECT_EQ(Live(), 1);
  pHeld.Release();
  EXPECT_EQ(Live(), 0);
}

TEST_F(Elements, AnElementLivesUntilItsLastReferenceWhateverHoldsIt) {
  PlacedElement* const p = NewElement();
  KxmSmartPtr<KxmElement> pFirst(p);
  KxmSmartPtr<KxmElement> pSecond = pFirst;
  const KxmSmartPtr<KxmElement> pMaster(m_zSession.Make<PlacedElement>());
  pMaster->GetGenericRUHList()->MakeRelation(pFirst, 1, false, true, nullptr, nullptr, false, false);
  ASSERT_EQ(Live(), 2);
  pFirst.Release();
  pSecond.Release();
  EXPECT_EQ(Live(), 2) << "the relation holds it";
  EXPECT_EQ(m_vecHooks, Hooks{});
  pMaster->GetGenericRUHList()->RemoveAllRelation();
  EXPECT_EQ(Live(), 1);
  EXPECT_EQ(m_vecHooks, (Hooks{"OnFinalize", "~"}));
}

TEST_F(Elements, DestroyingAnElementLeavesItsAliasWithoutPartner) {
  const KxmSmartPtr<kfc::KxmElementAlias> pAlias(m_zSession.Make<kfc::KxmElementAlias>());
  KxmSmartPtr<PlacedElement> pElement(NewElement());
  pAlias->GetElementRUH().Attach(&pElement->GetAliasRUH());
  ASSERT_TRUE(pElement->GetAliasRUH().IsSet());
  ASSERT_EQ(pElement->GetAliasRUH().GetPair(), &pAlias->GetElementRUH());

  m_zSession.m_zEvents.m_vecKinds.clear();
  m_zSession.m_zEvents.m_vecObjects.clear();
  pElement.Release();
  EXPECT_EQ(Live(), 0) << "the alias does not keep its element";
  EXPECT_FALSE(pAlias->GetElementRUH().IsSet());
  // The alias heard of the change before it lost its partner.
  const auto& vecObjects = m_zSession.m_zEvents.m_vecObjects;
  EXPECT_NE(std::find(vecObjects.begin(), vecObjects.end(), pAlias.GetPointer()), vecObjects.end());
}

TEST_F(Elements, TheSilentDeletionHookSendsEvent9AfterEvent7) {
  const KxmSmartPtr<PlacedElement> p(NewElement());
  m_zSession.m_zEvents.m_vecKinds.clear();
  p->OnPreDeleteThisWithoutThrowEvent();
  EXPECT_EQ(m_zSession.m_zEvents.m_vecKinds, (std::vector<int32_t>{7, 9}));
}

TEST(KxmElementRegistrations, NamesBasesAndFactories) {
  struct Case {
    kfc::KxmRuntimeClass* pzClass;
    const char* acName;
    kfc::KxmRuntimeClass* pzBase;
    bool bCreatable;
  };
  const Case cases[] = {
      {KxmElement::StaticRuntimeClass(), "KxmElement", kfc::KxmObject::StaticRuntimeClass(), false},
      {KxmElementOwner::StaticRuntimeClass(), "KxmElementOwner", KxmElement::StaticRuntimeClass(), false},
      {KxmElementOwnerScope::StaticRuntimeClass(), "KxmElementOwnerScope", kfc::KxmObject::StaticRuntimeClass(),
       false},
      {kfc::KxmElementAlias::StaticRuntimeClass(), "KxmElementAlias", kfc::KxmObject::StaticRuntimeClass(), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.acName);
    EXPECT_STREQ(k.pzClass->GetClassName(), k.acName);
    EXPECT_EQ(k.pzClass->GetBaseClass(), k.pzBase);
    kfc::KxmObjectBase* const pObject = k.pzClass->CreateObject();
    EXPECT_EQ(pObject != nullptr, k.bCreatable);
    // A created object is handed to its first reference, which frees it.
    if (pObject != nullptr) {
      const KxmSmartPtr<kfc::KxmObject> pRelease(static_cast<kfc::KxmObject*>(pObject));
    }
  }
}

}  // namespace KxmElement_test
