// One-to-many relations: ring order, moves between owners, the three reference
// policies, observer hooks, ring walks, and detaching while a walk is under way.
#include "kfc_model/KxmRUH1ToN.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmRUH1ToN_test {

using kfc::KxmRUH1ToN;
using kfc::KxmRUHNTo1;
using kfc::KxmRUHPolicy;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using kxm_test::TestElement;

class Box;
class Item;

// Hook calls and deletions as "<what>:<name>", in order.
std::vector<std::string>& Log() {
  static std::vector<std::string> s_vecLog;
  return s_vecLog;
}
bool& FailPostAttach() {
  static bool s_bFail = false;
  return s_bFail;
}

class Named : public TestElement {
 public:
  std::string m_strName;

 protected:
  ~Named() override { Log().push_back("~" + m_strName); }
};

struct RecordingObserver : kfc::KxmRUHNTo1DefaultObserver {
  static void OnMemberPreChange(Named* p) { Note("member pre-change", p); }
  static void OnOwnerPreChange(Named* p) { Note("owner pre-change", p); }
  static void OnMemberPreDetach(Named* p) { Note("member pre-detach", p); }
  static void OnOwnerPostDetach(Named* p) { Note("owner post-detach", p); }
  static void OnMemberPostDetach(Named* p) { Note("member post-detach", p); }
  static void OnPostAttach(Named* pOwner, Named* pMember) {
    Log().push_back("post-attach:" + pOwner->m_strName + "," + pMember->m_strName);
    if (FailPostAttach()) throw std::runtime_error("observer refused");
  }

 private:
  static void Note(const char* acWhat, Named* p) {
    Log().push_back(std::string(acWhat) + ":" + p->m_strName);
    p->NotifyChanged();
  }
};

// A box holds the items it owns (like a volume its shells) ...
struct OwnedRelation {
  using Owner = Box;
  using Member = Item;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = RecordingObserver;
};
// ... is held by the items that use it (like a face by its trimmed faces) ...
struct UserRelation {
  using Owner = Box;
  using Member = Item;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kMemberHoldsOwner;
  using Observer = RecordingObserver;
};
// ... and lists others without holding anything.
struct PlainRelation {
  using Owner = Box;
  using Member = Item;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = kfc::KxmRUHNTo1DefaultObserver;
};

class Box : public Named {
 public:
  KxmRUH1ToN<OwnedRelation> m_zOwned{this};
  KxmRUH1ToN<UserRelation> m_zUsers{this};
  KxmRUH1ToN<PlainRelation> m_zPlain{this};
};

class Item : public Named {
 public:
  KxmRUHNTo1<OwnedRelation> m_zOwner{this};
  KxmRUHNTo1<UserRelation> m_zUsed{this};
  KxmRUHNTo1<PlainRelation> m_zListed{this};
};

template <class Relation>
std::string Names(KxmRUH1ToN<Relation>& zRing) {
  std::string strNames;
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it)
    strNames += (strNames.empty() ? "" : ",") + it.GetCurrent()->m_strName;
  return strNames;
}

class OneToMany : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    FailPostAttach() = false;
    m_nLive = TestElement::Live();
  }
  void TearDown() override { Log().clear(); }

  template <class T>
  KxmSmartPtr<T> Make(const char* acName) {
    T* const p = m_zSession.Make<T>();
    p->m_strName = acName;
    return KxmSmartPtr<T>(p);
  }
  // Items owned by pBox and held by nothing else; raw pointers stay valid while owned.
  std::vector<Item*> Owned(const KxmSmartPtr<Box>& pBox, std::initializer_list<const char*> names) {
    std::vector<Item*> vecItems;
    for (const char* acName : names) {
      const KxmSmartPtr<Item> pItem = Make<Item>(acName);
      pBox->m_zOwned.Add(&pItem->m_zOwner);
      vecItems.push_back(pItem.GetPointer());
    }
    return vecItems;
  }

  kxm_test::SessionFixture m_zSession;
  int m_nLive = 0;
};

TEST_F(OneToMany, ANewRingIsEmpty) {
  const KxmSmartPtr<Box> pBox = Make<Box>("A");
  EXPECT_TRUE(pBox->m_zOwned.Begin() == pBox->m_zOwned.End());
  EXPECT_EQ(pBox->m_zOwned.GetSize(), 0u);
  EXPECT_TRUE(pBox->m_zOwned.IsEmpty());
  EXPECT_TRUE(pBox->m_zOwned.Begin().GetCurrent().IsNull());
}

TEST_F(OneToMany, InsertPlacesBeforeThePositionAndLeavesMembersWhereTheyAre) {
  const KxmSmartPtr<Box> pBox = Make<Box>("A");
  const std::vector<Item*> v = Owned(pBox, {"P", "Q", "R"});
  EXPECT_EQ(Names(pBox->m_zOwned), "P,Q,R");
  EXPECT_EQ(Log(), (std::vector<std::string>{"owner pre-change:A", "member pre-change:P", "post-attach:A,P",
                                             "owner pre-change:A", "member pre-change:Q", "post-attach:A,Q",
                                             "owner pre-change:A", "member pre-change:R", "post-attach:A,R"}));

  const KxmSmartPtr<Item> pS = Make<Item>("S");
  pBox->m_zOwned.Insert(&v[1]->m_zOwner, &pS->m_zOwner);
  EXPECT_EQ(Names(pBox->m_zOwned), "P,S,Q,R");
  const KxmSmartPtr<Item> pT = Make<Item>("T");
  const auto it = pBox->m_zOwned.Insert(nullptr, &pT->m_zOwner);
  EXPECT_EQ(it.GetCurrent(), pT);
  EXPECT_EQ(Names(pBox->m_zOwned), "P,S,Q,R,T");

  // A member of this ring stays where it is, whatever position is asked for.
  Log().clear();
  const int nNotified = pBox->m_nNotified;
  pBox->m_zOwned.Insert(&v[0]->m_zOwner, &v[2]->m_zOwner);
  EXPECT_EQ(Names(pBox->m_zOwned), "P,S,Q,R,T");
  EXPECT_EQ(pBox->m_zOwned.GetSize(), 5u);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(pBox->m_nNotified, nNotified);
  EXPECT_EQ(pS->References(), 2u) << "the caller's and the owner's";
}

TEST_F(OneToMany, WrongMembersAndPositionsAreRefusedBeforeAnyChange) {
  const KxmSmartPtr<Box> pBox = Make<Box>("A");
  const KxmSmartPtr<Box> pOther = Make<Box>("B");
  const std::vector<Item*> v = Owned(pBox, {"P", "Q"});
  const std::vector<Item*> w = Owned(pOther, {"X"});
  const KxmSmartPtr<Item> pLoose = Make<Item>("L");
  struct Case {
    const char* what;
    std::function<void()> op;
    const char* acCondition;
  };
  const Case cases[] = {
      {"Insert null member", [&] { pBox->m_zOwned.Insert(nullptr, nullptr); }, "pzPairRUH != NULL"},
      {"Insert before another ring's member", [&] { pBox->m_zOwned.Insert(&w[0]->m_zOwner, &pLoose->m_zOwner); },
       "pzPos == NULL || pzPos->m_pzPairRUH == this"},
      {"Move null member", [&] { pBox->m_zOwned.MoveBefore(nullptr, nullptr); }, "pzPairRUH != NULL"},
      {"Move before another ring's member", [&] { pBox->m_zOwned.MoveBefore(&w[0]->m_zOwner, &v[0]->m_zOwner); },
       "pzPos == NULL || pzPos->m_pzPairRUH == this"},
      {"Move another ring's member", [&] { pBox->m_zOwned.MoveBefore(nullptr, &w[0]->m_zOwner); },
       "pzPairRUH->m_pzPairRUH == this"},
      {"Rotate to null", [&] { pBox->m_zOwned.SetFirstAsRing(nullptr); }, "pzPairRUH != NULL"},
      {"Rotate to another ring's member", [&] { pBox->m_zOwned.SetFirstAsRing(&w[0]->m_zOwner); },
       "pzPairRUH->m_pzPairRUH == this"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition(k.op), k.acCondition);
    EXPECT_EQ(Names(pBox->m_zOwned), "P,Q");
    EXPECT_EQ(Names(pOther->m_zOwned), "X");
    EXPECT_FALSE(pLoose->m_zOwner.IsPairSet());
  }
}

TEST_F(OneToMany, RotatingAndMovingReorderWithoutCounting) {
  struct Case {
    const char* what;
    std::function<void(KxmRUH1ToN<OwnedRelation>&, const std::vector<Item*>&)> op;
    const char* acOrder;
  };
  const Case cases[] = {
      {"rotate to the third", [](auto& r, const auto& v) { r.SetFirstAsRing(&v[2]->m_zOwner); }, "R,S,P,Q"},
      {"rotate to the first", [](auto& r, const auto& v) { r.SetFirstAsRing(&v[0]->m_zOwner); }, "P,Q,R,S"},
      {"rotate to the last", [](auto& r, const auto& v) { r.SetFirstAsRing(&v[3]->m_zOwner); }, "S,P,Q,R"},
      {"move S before Q", [](auto& r, const auto& v) { r.MoveBefore(&v[1]->m_zOwner, &v[3]->m_zOwner); }, "P,S,Q,R"},
      {"move P to the end", [](auto& r, const auto& v) { r.MoveBefore(nullptr, &v[0]->m_zOwner); }, "Q,R,S,P"},
      {"move Q before itself", [](auto& r, const auto& v) { r.MoveBefore(&v[1]->m_zOwner, &v[1]->m_zOwner); },
       "P,Q,R,S"},
      {"move Q before its successor", [](auto& r, const auto& v) { r.MoveBefore(&v[2]->m_zOwner, &v[1]->m_zOwner); },
       "P,Q,R,S"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<Box> pBox = Make<Box>("A");
    const std::vector<Item*> v = Owned(pBox, {"P", "Q", "R", "S"});
    k.op(pBox->m_zOwned, v);
    EXPECT_EQ(Names(pBox->m_zOwned), k.acOrder);
    EXPECT_EQ(pBox->m_zOwned.GetSize(), 4u);
    for (const Item* p : v) EXPECT_EQ(p->References(), 1u);
    // The ring is whole backwards too: the first's previous is the last.
    KxmSmartPtr<Item> pPrev;
    pBox->m_zOwned.GetFirstRUH()->GetPrevElementAsRing(pPrev);
    EXPECT_EQ(pPrev.GetPointer(), pBox->m_zOwned.GetLastRUH()->GetObject());
  }
}

TEST_F(OneToMany, MovingToAnotherOwnerFollowsThePolicy) {
  {
    // Owner holds member: the member's one reference moves along.
    const KxmSmartPtr<Box> pA = Make<Box>("A");
    const KxmSmartPtr<Box> pB = Make<Box>("B");
    const KxmSmartPtr<Item> pItem = Make<Item>("P");
    pA->m_zOwned.Add(&pItem->m_zOwner);
    Log().clear();
    pB->m_zOwned.Add(&pItem->m_zOwner);
    EXPECT_EQ(pA->m_zOwned.GetSize(), 0u);
    EXPECT_EQ(pB->m_zOwned.GetSize(), 1u);
    EXPECT_EQ(pItem->References(), 2u);
    EXPECT_EQ(Log(), (std::vector<std::string>{"owner pre-change:B", "member pre-change:P", "owner pre-change:A",
                                               "owner post-detach:A", "post-attach:B,P"}));
  }
  {
    // Member holds owner: the old owner is released (here its last reference),
    // the new one taken.
    KxmSmartPtr<Box> pA = Make<Box>("A");
    const KxmSmartPtr<Box> pB = Make<Box>("B");
    const KxmSmartPtr<Item> pItem = Make<Item>("P");
    pA->m_zUsers.Add(&pItem->m_zUsed);
    EXPECT_EQ(pA->References(), 2u);
    pA.Release();
    const int nLive = TestElement::Live();
    pB->m_zUsers.Add(&pItem->m_zUsed);
    EXPECT_EQ(TestElement::Live(), nLive - 1) << "A went with its last user";
    EXPECT_EQ(pB->References(), 2u);
    KxmSmartPtr<Box> pOwner;
    pItem->m_zUsed.GetPairElement(pOwner);
    EXPECT_EQ(pOwner, pB);
  }
  EXPECT_EQ(TestElement::Live(), m_nLive);
}

TEST_F(OneToMany, DetachTellsBothSidesAndReleasesByPolicy) {
  struct Case {
    const char* what;
    bool bNotify;
    std::vector<std::string> vecLog;
  };
  const Case cases[] = {
      {"with observers", true,
       {"member pre-change:P", "member pre-detach:P", "owner pre-change:A", "owner post-detach:A",
        "member post-detach:P", "~P"}},
      {"without observers", false, {"member pre-change:P", "owner pre-change:A", "~P"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<Box> pBox = Make<Box>("A");
    Item* const pItem = Owned(pBox, {"P"})[0];
    Log().clear();
    pItem->m_zOwner.Detach(k.bNotify);  // its last reference: P goes
    EXPECT_EQ(Log(), k.vecLog);
    EXPECT_EQ(pBox->m_zOwned.GetSize(), 0u);
  }
  const KxmSmartPtr<Item> pLoose = Make<Item>("L");
  Log().clear();
  pLoose->m_zOwner.Detach(true);
  EXPECT_TRUE(Log().empty()) << "a detached member: nothing";
  EXPECT_EQ(TestElement::Live(), m_nLive + 1);
}

TEST_F(OneToMany, TheLastUserToLeaveTakesTheOwnerWithIt) {
  KxmSmartPtr<Box> pBox = Make<Box>("A");
  const KxmSmartPtr<Item> pFirst = Make<Item>("P");
  const KxmSmartPtr<Item> pSecond = Make<Item>("Q");
  pBox->m_zUsers.Add(&pFirst->m_zUsed);
  pBox->m_zUsers.Add(&pSecond->m_zUsed);
  EXPECT_EQ(pBox->References(), 3u);
  pBox.Release();

  pFirst->m_zUsed.Detach(true);
  EXPECT_EQ(TestElement::Live(), m_nLive + 3);
  pSecond->m_zUsed.Detach(true);
  EXPECT_EQ(TestElement::Live(), m_nLive + 2);
  EXPECT_FALSE(pSecond->m_zUsed.IsPairSet());
}

TEST_F(OneToMany, RemoveAllDetachesFirstToLast) {
  {
    const KxmSmartPtr<Box> pBox = Make<Box>("A");
    pBox->m_zOwned.RemoveAll(true);
    EXPECT_TRUE(Log().empty());

    Owned(pBox, {"P", "Q", "R"});
    Log().clear();
    pBox->m_zOwned.RemoveAll(false);
    EXPECT_EQ(Log(), (std::vector<std::string>{"member pre-change:P", "owner pre-change:A", "~P",
                                               "member pre-change:Q", "owner pre-change:A", "~Q",
                                               "member pre-change:R", "owner pre-change:A", "~R"}));
    EXPECT_TRUE(pBox->m_zOwned.IsEmpty());
  }
  {
    // A box held only by its users must outlast the loop that lets them go.
    KxmSmartPtr<Box> pBox = Make<Box>("B");
    const KxmSmartPtr<Item> pFirst = Make<Item>("P");
    const KxmSmartPtr<Item> pSecond = Make<Item>("Q");
    pBox->m_zUsers.Add(&pFirst->m_zUsed);
    pBox->m_zUsers.Add(&pSecond->m_zUsed);
    Box* const pzBox = pBox.GetPointer();
    pBox.Release();
    Log().clear();
    pzBox->m_zUsers.RemoveAll(true);
    EXPECT_EQ(Log().back(), "~B") << "deleted once the loop is over";
    EXPECT_FALSE(pFirst->m_zUsed.IsPairSet());
    EXPECT_FALSE(pSecond->m_zUsed.IsPairSet());
  }
  EXPECT_EQ(TestElement::Live(), m_nLive);
}

TEST_F(OneToMany, RingWalksWrapAroundAndNeverYieldTheEndNode) {
  const KxmSmartPtr<Box> pBox = Make<Box>("A");
  const std::vector<Item*> v = Owned(pBox, {"P"});
  KxmSmartPtr<Item> p;
  v[0]->m_zOwner.GetNextElementAsRing(p);
  EXPECT_EQ(p.GetPointer(), v[0]) << "alone: its own next";
  v[0]->m_zOwner.GetPrevElementAsRing(p);
  EXPECT_EQ(p.GetPointer(), v[0]);

  const std::vector<Item*> w = Owned(pBox, {"Q", "R"});
  w[1]->m_zOwner.GetNextElementAsRing(p);
  EXPECT_EQ(p.GetPointer(), v[0]);
  v[0]->m_zOwner.GetPrevElementAsRing(p);
  EXPECT_EQ(p.GetPointer(), w[1]);

  auto it = pBox->m_zOwned.End();
  ++it;
  EXPECT_EQ(it.GetCurrent().GetPointer(), v[0]) << "past the end is the first again";

  const KxmSmartPtr<Item> pLoose = Make<Item>("L");
  EXPECT_EQ(RaisedCondition([&] { pLoose->m_zOwner.GetNextElementAsRing(p); }), "m_pzPairRUH != NULL");
  KxmSmartPtr<Box> pNoOwner;
  pLoose->m_zOwner.GetPairElement(pNoOwner);
  EXPECT_TRUE(pNoOwner.IsNull());
}

TEST_F(OneToMany, DetachingTheMemberUnderAnIteratorEndsTheWalk) {
  const KxmSmartPtr<Box> pBox = Make<Box>("A");
  const std::vector<Item*> v = Owned(pBox, {"P", "Q", "R"});
  {
    auto it = pBox->m_zOwned.Begin();
    ++it;
    ASSERT_EQ(it.GetCurrent()->m_strName, "Q");
    v[1]->m_zOwner.Detach(false);  // the ring's reference was Q's last but the walk's
    EXPECT_EQ(TestElement::Live(), m_nLive + 4) << "Q stays while the walk stands on it";
    ++it;
    EXPECT_EQ(TestElement::Live(), m_nLive + 3) << "and goes when the walk leaves it";
    EXPECT_EQ(RaisedCondition([&] { it.GetCurrent(); }), "m_pCurrentRUH != NULL");
    EXPECT_EQ(RaisedCondition([&] { ++it; }), "m_pCurrentRUH != NULL");
    EXPECT_EQ(RaisedCondition([&] { it++; }), "m_pCurrentRUH != NULL");
  }
  EXPECT_EQ(Names(pBox->m_zOwned), "P,R");
}

TEST_F(OneToMany, DestroyingEitherSideLeavesNoLinkIntoIt) {
  const KxmSmartPtr<Item> pListed = Make<Item>("Q");
  {
    KxmSmartPtr<Box> pBox = Make<Box>("A");
    Owned(pBox, {"P"});
    pBox->m_zPlain.Add(&pListed->m_zListed);
    EXPECT_EQ(pListed->References(), 1u) << "a plain relation holds nothing";
    pBox.Release();
    EXPECT_FALSE(pListed->m_zListed.IsPairSet());
    EXPECT_EQ(TestElement::Live(), m_nLive + 1) << "A and its owned P are gone, Q stays";
  }
  {
    const KxmSmartPtr<Box> pBox = Make<Box>("B");
    KxmSmartPtr<Item> pItem = Make<Item>("R");
    pBox->m_zPlain.Add(&pItem->m_zListed);
    pBox->m_zPlain.Add(&pListed->m_zListed);
    pItem.Release();
    EXPECT_EQ(Names(pBox->m_zPlain), "Q");
    EXPECT_EQ(pBox->m_zPlain.GetSize(), 1u);
  }
  EXPECT_EQ(TestElement::Live(), m_nLive + 1);
}

TEST_F(OneToMany, AFailingPostAttachLeavesTheMemberAttachedAndCounted) {
  const KxmSmartPtr<Box> pBox = Make<Box>("A");
  const KxmSmartPtr<Item> pItem = Make<Item>("P");
  FailPostAttach() = true;
  EXPECT_THROW(pBox->m_zUsers.Add(&pItem->m_zUsed), std::runtime_error);
  FailPostAttach() = false;
  EXPECT_TRUE(pBox->m_zUsers.IsSet(&pItem->m_zUsed));
  EXPECT_EQ(pBox->m_zUsers.GetSize(), 1u);
  EXPECT_EQ(pBox->References(), 2u) << "the member's reference on its owner was taken";
  pItem->m_zUsed.Detach(true);
  EXPECT_EQ(pBox->References(), 1u);
}

}  // namespace KxmRUH1ToN_test
