// Walks over a whole one-to-many relation: deleting every member (also when a
// deletion cuts the ring), scope look-up through users, numbering of members
// without an id, picking by attribute type and transforming.
#include "kfc_model/KxmRUH1ToNWalks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"

namespace KxmRUH1ToNWalks_test {

using kfc::KxmRUH1ToN;
using kfc::KxmRUHNTo1;
using kfc::KxmRUHPolicy;
using kfc::KxmSmartPtr;
using kxm_test::TestElement;

class Box;
class Part;

std::vector<std::string>& Log() {
  static std::vector<std::string> s_vecLog;
  return s_vecLog;
}

struct OwnedRelation {
  using Owner = Box;
  using Member = Part;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = kfc::KxmRUHNTo1DefaultObserver;
};
struct UserRelation {
  using Owner = Box;
  using Member = Part;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kMemberHoldsOwner;
  using Observer = kfc::KxmRUHNTo1DefaultObserver;
};

class Box : public TestElement {
 public:
  KxmRUH1ToN<OwnedRelation> m_zParts{this};
  KxmRUH1ToN<UserRelation> m_zUsers{this};
  int32_t m_nCounter = 0;
};

// A part that is deleted leaves its box and deletes its own parts first.
class Part : public Box {
 public:
  std::string m_strName;
  int32_t m_iAttributeType = 0;
  KxmSmartPtr<Box> m_pzScope;  // what FindBelongingCompRepScope answers
  double m_dScale = 0.0;

  KxmRUHNTo1<OwnedRelation> m_zBox{this};
  KxmRUHNTo1<UserRelation> m_zUsed{this};

  int32_t GetAttributeType() const { return m_iAttributeType; }
  KxmSmartPtr<Box> FindBelongingCompRepScope() const { return m_pzScope; }
  void OnPostTransformProperties(double, const double adMatrix[16]) override { m_dScale = adMatrix[0]; }
  void OnDeleteElement() override {
    Log().push_back("delete " + m_strName);
    m_zParts.DeleteAllChildren();
    m_zBox.Detach(false);
    TestElement::OnDeleteElement();
  }
};

class Walks : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    m_nLive = TestElement::Live();
  }
  KxmSmartPtr<Part> Add(Box& zBox, const char* acName) {
    const KxmSmartPtr<Part> pzPart(m_zSession.Make<Part>());
    pzPart->m_strName = acName;
    zBox.m_zParts.Add(&pzPart->m_zBox);
    return pzPart;
  }

  kxm_test::SessionFixture m_zSession;
  int m_nLive = 0;
};

TEST_F(Walks, DeleteAllChildrenDeletesInRingOrderAndCascades) {
  {
    const KxmSmartPtr<Box> pzBox(m_zSession.Make<Box>());
    pzBox->m_zParts.DeleteAllChildren();  // nothing to do
    const KxmSmartPtr<Part> pzA = Add(*pzBox, "A");
    Add(*pzA, "A1");
    Add(*pzA, "A2");
    Add(*pzBox, "B");
    Add(*pzBox, "C");
    pzBox->m_zParts.DeleteAllChildren();
    EXPECT_EQ(Log(), (std::vector<std::string>{"delete A", "delete A1", "delete A2", "delete B", "delete C"}));
    EXPECT_TRUE(pzBox->m_zParts.IsEmpty());
    EXPECT_EQ(TestElement::Live(), m_nLive + 2) << "only the box and A, still held here, live";
  }
  EXPECT_EQ(TestElement::Live(), m_nLive);
}

TEST_F(Walks, TheFirstUserInAScopeDecides) {
  const KxmSmartPtr<Box> pzShared(m_zSession.Make<Box>());
  const KxmSmartPtr<Box> pzScopeX(m_zSession.Make<Box>());
  const KxmSmartPtr<Box> pzScopeY(m_zSession.Make<Box>());
  EXPECT_TRUE(kfc::KfxFindFirstBelongingCompRepScope(pzShared->m_zUsers).IsNull());
  std::vector<KxmSmartPtr<Part>> vecUsers;
  for (const KxmSmartPtr<Box>& pzScope : {KxmSmartPtr<Box>(), pzScopeX, pzScopeY}) {
    vecUsers.emplace_back(m_zSession.Make<Part>());
    vecUsers.back()->m_pzScope = pzScope;
    pzShared->m_zUsers.Add(&vecUsers.back()->m_zUsed);
  }
  EXPECT_TRUE(kfc::KfxFindFirstBelongingCompRepScope(pzShared->m_zUsers) == pzScopeX);
  vecUsers[1]->m_pzScope = nullptr;
  EXPECT_TRUE(kfc::KfxFindFirstBelongingCompRepScope(pzShared->m_zUsers) == pzScopeY);
  for (const KxmSmartPtr<Part>& pzUser : vecUsers) pzUser->m_zUsed.Detach(false);
}

TEST_F(Walks, NumberingGivesIdsOnlyToMembersWithout) {
  const KxmSmartPtr<Box> pzScope(m_zSession.Make<Box>());
  std::vector<KxmSmartPtr<Part>> vecParts;
  for (int32_t nId : {-1, 5, -1}) {
    vecParts.push_back(Add(*pzScope, "p"));
    vecParts.back()->SetElementId(nId);
  }
  pzScope->m_nCounter = 7;
  const int nNotified = pzScope->m_nNotified;
  kfc::KfxNumberChildrenWithoutId(pzScope->m_zParts, pzScope.GetPointer(), pzScope->m_nCounter);
  EXPECT_EQ(vecParts[0]->GetElementId(), 8);
  EXPECT_EQ(vecParts[1]->GetElementId(), 5);
  EXPECT_EQ(vecParts[2]->GetElementId(), 9);
  EXPECT_EQ(pzScope->m_nCounter, 9);
  EXPECT_EQ(pzScope->m_nNotified, nNotified + 2);

  // A full counter is refused rather than wrapped to negative ids.
  vecParts[0]->SetElementId(-1);
  pzScope->m_nCounter = INT32_MAX;
  EXPECT_THROW(kfc::KfxNumberChildrenWithoutId(pzScope->m_zParts, pzScope.GetPointer(), pzScope->m_nCounter),
               kfc::KxuException);
  EXPECT_EQ(vecParts[0]->GetElementId(), -1);
}

TEST_F(Walks, PickingByAttributeTypeCountsWithoutAVector) {
  const KxmSmartPtr<Box> pzOwner(m_zSession.Make<Box>());
  for (int32_t iType : {6, 23, 6}) Add(*pzOwner, "a")->m_iAttributeType = iType;
  EXPECT_EQ(kfc::KfxCollectChildrenOfAttributeType(pzOwner->m_zParts, 6, nullptr), 2);
  std::vector<KxmSmartPtr<Part>> vecPicked(1);
  EXPECT_EQ(kfc::KfxCollectChildrenOfAttributeType(pzOwner->m_zParts, 23, &vecPicked), 1);
  ASSERT_EQ(vecPicked.size(), 1u);
  EXPECT_EQ(vecPicked[0]->m_iAttributeType, 23);
}

TEST_F(Walks, TransformReachesEveryMember) {
  const KxmSmartPtr<Box> pzOwner(m_zSession.Make<Box>());
  Add(*pzOwner, "a");
  Add(*pzOwner, "b");
  const double adMatrix[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  kfc::KfxTransformAllChildren(pzOwner->m_zParts, 1e-12, adMatrix);
  for (const KxmSmartPtr<Part>& pzPart : kfc::KfxCollectAllChildren(pzOwner->m_zParts))
    EXPECT_EQ(pzPart->m_dScale, 2.0);
}

}  // namespace KxmRUH1ToNWalks_test
