// One-to-one links: symmetric linking, taking a partner from its old link, the
// reference of the held end, notifications, and cutting links on destruction.
#include "kfc_model/KxmRUH1To1.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmRUH1To1ObserverForShapeChanged.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmRUH1To1_test {

using kfc::KxmRUH1To1;
using kfc::KxmRUH1To1End;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using kxm_test::TestElement;

class Holder;
class Part;
class Alias;

// A holder keeps its part alive (like an edge its curve); the link is its shape.
struct PartRelation {
  using First = Holder;
  using Second = Part;
  static constexpr bool kReferenced = true;
  using Observer = kfc::KxmRUH1To1ObserverForShapeChanged;
};

// Neither end keeps the other alive (like an element and its alias).
struct AliasRelation {
  using First = Holder;
  using Second = Alias;
  static constexpr bool kReferenced = false;
  using Observer = kfc::KxmRUH1To1DefaultObserver;
};

class Holder : public TestElement {
 public:
  KxmRUH1To1<PartRelation, KxmRUH1To1End::kFirst> m_zPart{this};
  KxmRUH1To1<AliasRelation, KxmRUH1To1End::kFirst> m_zAlias{this};
};

// Two held ends of one relation, so that a holder can move between them.
class Part : public TestElement {
 public:
  KxmRUH1To1<PartRelation, KxmRUH1To1End::kSecond> m_zHolder{this};
  KxmRUH1To1<PartRelation, KxmRUH1To1End::kSecond> m_zOtherHolder{this};
};

class Alias : public TestElement {
 public:
  KxmRUH1To1<AliasRelation, KxmRUH1To1End::kSecond> m_zElement{this};
};

class OneToOne : public ::testing::Test {
 protected:
  template <class T>
  KxmSmartPtr<T> Make() {
    return KxmSmartPtr<T>(m_zSession.Make<T>());
  }
  std::vector<int32_t>& Events() { return m_zSession.m_zEvents.m_vecKinds; }

  kxm_test::SessionFixture m_zSession;
};

TEST_F(OneToOne, AttachLinksBothEndsOnceWithTheHeldReferenceAndEvents) {
  const KxmSmartPtr<Holder> pHolder = Make<Holder>();
  const KxmSmartPtr<Part> pPart = Make<Part>();
  Events().clear();

  pHolder->m_zPart.Attach(&pPart->m_zHolder);
  EXPECT_EQ(pHolder->m_zPart.GetPair(), &pPart->m_zHolder);
  EXPECT_EQ(pPart->m_zHolder.GetPair(), &pHolder->m_zPart);
  EXPECT_EQ(pPart->References(), 2u) << "the caller's and the relation's";
  // Shape pre-change of the holder (3 from NotifyChanged, then 7), pre-change
  // of the part, then event 8 for holder and part.
  EXPECT_EQ(Events(), (std::vector<int32_t>{3, 7, 3, 8, 8}));

  KxmSmartPtr<Part> pFound;
  pHolder->m_zPart.GetPairElement(pFound);
  EXPECT_EQ(pFound, pPart);
  KxmSmartPtr<Holder> pBack;
  pPart->m_zHolder.GetPairElement(pBack);
  EXPECT_EQ(pBack, pHolder);

  // The partner that is already set: nothing at all.
  Events().clear();
  pFound.Release();
  pHolder->m_zPart.Attach(&pPart->m_zHolder);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(pPart->References(), 2u);
}

TEST_F(OneToOne, TakingAHeldEndFromAnotherHolderKeepsItsOneReference) {
  const KxmSmartPtr<Holder> pFirst = Make<Holder>();
  const KxmSmartPtr<Holder> pSecond = Make<Holder>();
  const KxmSmartPtr<Part> pPart = Make<Part>();
  pFirst->m_zPart.Attach(&pPart->m_zHolder);

  pSecond->m_zPart.Attach(&pPart->m_zHolder);
  EXPECT_FALSE(pFirst->m_zPart.IsSet());
  EXPECT_EQ(pPart->m_zHolder.GetPair(), &pSecond->m_zPart);
  EXPECT_EQ(pPart->References(), 2u);
}

TEST_F(OneToOne, LinkingAHeldEndToABusyHolderReleasesTheHolderPreviousPart) {
  const int nLive = TestElement::Live();
  const KxmSmartPtr<Holder> pHolder = Make<Holder>();
  KxmSmartPtr<Part> pOld = Make<Part>();
  const KxmSmartPtr<Part> pNew = Make<Part>();
  pHolder->m_zPart.Attach(&pOld->m_zHolder);
  pOld.Release();  // only the relation holds it now

  pNew->m_zHolder.SetPair(&pHolder->m_zPart);
  EXPECT_EQ(pHolder->m_zPart.GetPair(), &pNew->m_zHolder);
  EXPECT_EQ(pNew->References(), 2u);
  EXPECT_EQ(TestElement::Live(), nLive + 2) << "the old part lost its last reference";
}

TEST_F(OneToOne, MovingBetweenTwoEndsOfOneElementKeepsItAlive) {
  struct Case {
    const char* what;
    bool bAttach;
  };
  for (const Case& k : {Case{"Attach", true}, Case{"SetPair", false}}) {
    SCOPED_TRACE(k.what);
    const int nLive = TestElement::Live();
    const KxmSmartPtr<Holder> pHolder = Make<Holder>();
    KxmSmartPtr<Part> pPart = Make<Part>();
    Part* const pzPart = pPart.GetPointer();
    pHolder->m_zPart.Attach(&pzPart->m_zHolder);
    pPart.Release();

    if (k.bAttach)
      pHolder->m_zPart.Attach(&pzPart->m_zOtherHolder);
    else
      pHolder->m_zPart.SetPair(&pzPart->m_zOtherHolder);
    ASSERT_EQ(TestElement::Live(), nLive + 2) << "the part survived the move";
    EXPECT_FALSE(pzPart->m_zHolder.IsSet());
    EXPECT_EQ(pzPart->m_zOtherHolder.GetPair(), &pHolder->m_zPart);
    EXPECT_EQ(pzPart->References(), 1u) << "still the one reference of the relation";
  }
}

TEST_F(OneToOne, CuttingTheLinkGivesUpTheReferenceOfTheHeldEnd) {
  struct Case {
    const char* what;
    void (*cut)(Holder&, Part&);
    std::vector<int32_t> vecEvents;
  };
  const Case cases[] = {
      // Shape pre-change of the holder, pre-change of the part, 9 for the part
      // (then it goes: 1), 9 for the holder.
      {"Attach(null)", [](Holder& h, Part&) { h.m_zPart.Attach(nullptr); }, {3, 7, 3, 9, 1, 9}},
      {"holding Detach(true)", [](Holder& h, Part&) { h.m_zPart.Detach(true); }, {3, 7, 3, 9, 1, 9}},
      {"holding Detach(false)", [](Holder& h, Part&) { h.m_zPart.Detach(false); }, {3, 1}},
      // Pre-change of the part, shape pre-change of the holder, 9 for the
      // holder, 9 for the part, then the part goes.
      {"held Detach(true)", [](Holder&, Part& p) { p.m_zHolder.Detach(true); }, {3, 3, 7, 9, 9, 1}},
      {"held Detach(false)", [](Holder&, Part& p) { p.m_zHolder.Detach(false); }, {3, 7, 1}},
      {"held SetPair(null)", [](Holder&, Part& p) { p.m_zHolder.SetPair(nullptr); }, {1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int nLive = TestElement::Live();
    const KxmSmartPtr<Holder> pHolder = Make<Holder>();
    KxmSmartPtr<Part> pPart = Make<Part>();
    Part* const pzPart = pPart.GetPointer();
    pHolder->m_zPart.Attach(&pzPart->m_zHolder);
    pPart.Release();
    Events().clear();

    k.cut(*pHolder, *pzPart);
    EXPECT_FALSE(pHolder->m_zPart.IsSet());
    EXPECT_EQ(TestElement::Live(), nLive + 1) << "the part had no other reference";
    EXPECT_EQ(Events(), k.vecEvents);
  }
}

TEST_F(OneToOne, DestroyingEitherEndLeavesNoPointerIntoIt) {
  const int nLive = TestElement::Live();
  {
    // The holder goes and takes its part, which nothing else holds, with it.
    KxmSmartPtr<Holder> pHolder = Make<Holder>();
    KxmSmartPtr<Part> pPart = Make<Part>();
    pHolder->m_zPart.Attach(&pPart->m_zHolder);
    pPart.Release();
    pHolder.Release();
    EXPECT_EQ(TestElement::Live(), nLive);
  }
  {
    // A part that someone else still holds survives its holder, unlinked.
    KxmSmartPtr<Holder> pHolder = Make<Holder>();
    const KxmSmartPtr<Part> pPart = Make<Part>();
    pHolder->m_zPart.Attach(&pPart->m_zHolder);
    pHolder.Release();
    EXPECT_FALSE(pPart->m_zHolder.IsSet());
    EXPECT_EQ(pPart->References(), 1u);
  }
  {
    // Unreferenced: either end may go first; the other is left unset.
    const KxmSmartPtr<Holder> pHolder = Make<Holder>();
    KxmSmartPtr<Alias> pAlias = Make<Alias>();
    pHolder->m_zAlias.Attach(&pAlias->m_zElement);
    EXPECT_EQ(pAlias->References(), 1u) << "no reference for the link";
    const int nNotified = pHolder->m_nNotified;
    pAlias.Release();
    EXPECT_FALSE(pHolder->m_zAlias.IsSet());
    EXPECT_EQ(pHolder->m_nNotified, nNotified + 1);

    KxmSmartPtr<Holder> pOther = Make<Holder>();
    const KxmSmartPtr<Alias> pAlias2 = Make<Alias>();
    pAlias2->m_zElement.SetPair(&pOther->m_zAlias);
    pOther.Release();
    EXPECT_FALSE(pAlias2->m_zElement.IsSet());
  }
  EXPECT_EQ(TestElement::Live(), nLive);
}

TEST_F(OneToOne, UnreferencedLinksMoveWithoutReferences) {
  const KxmSmartPtr<Holder> pFirst = Make<Holder>();
  const KxmSmartPtr<Holder> pSecond = Make<Holder>();
  const KxmSmartPtr<Alias> pAlias = Make<Alias>();
  pFirst->m_zAlias.SetPair(&pAlias->m_zElement);
  EXPECT_EQ(pAlias->m_zElement.GetPair(), &pFirst->m_zAlias);

  const int nNotified = pFirst->m_nNotified;
  pSecond->m_zAlias.Attach(&pAlias->m_zElement);
  EXPECT_FALSE(pFirst->m_zAlias.IsSet()) << "taken from the old partner";
  EXPECT_EQ(pFirst->m_nNotified, nNotified + 1) << "the old partner is told";
  EXPECT_EQ(pAlias->References(), 1u);

  pSecond->m_zAlias.Detach(true);
  EXPECT_FALSE(pSecond->m_zAlias.IsSet());
  EXPECT_FALSE(pAlias->m_zElement.IsSet());
  KxmSmartPtr<Alias> pNone;
  pSecond->m_zAlias.GetPairElement(pNone);
  EXPECT_TRUE(pNone.IsNull());
}

TEST_F(OneToOne, ANullOwnerIsRefused) {
  EXPECT_EQ(RaisedCondition([] { KxmRUH1To1<AliasRelation, KxmRUH1To1End::kSecond> zEnd(nullptr); }),
            "pzOwner != NULL");
}

}  // namespace KxmRUH1To1_test
