// Attribute uses copied from one element to another: placement next to the
// original, reuse of a use that is already there, and the links that are refused.
#include "kfc_model/KxmElement.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmElementAttrUse_test {

using kfc::KxmAttribute;
using kfc::KxmElement;
using kfc::KxmGenericRUHListRelation;
using kfc::KxmSmartPtr;
using kxm_test::PlacedChild;
using kxm_test::TestOwner;
using kxu_test::RaisedCondition;

// Owner O holds the attributes A1 and A2 and the elements X, Y and Z.
class AttrUse : public ::testing::Test {
 protected:
  AttrUse()
      : m_pzOwner(m_zWorld.MakeOwner()),
        m_pzA1(m_pzOwner->CreateAttribute()),
        m_pzA2(m_pzOwner->CreateAttribute()),
        m_pzX(Child()),
        m_pzY(Child()),
        m_pzZ(Child()),
        m_iCode(m_pzX->PrepareGruhMeaningCodeFromText("$AttrUseTest")),
        m_iOther(m_pzX->PrepareGruhMeaningCodeFromText("$AttrUseOther")) {}

  KxmSmartPtr<KxmElement> Child(TestOwner* pzOwner = nullptr) const {
    return KxmSmartPtr<KxmElement>(m_zWorld.MakeChild(pzOwner != nullptr ? pzOwner : m_pzOwner.GetPointer()));
  }
  static KxmSmartPtr<KxmElement> AsElement(const KxmSmartPtr<KxmAttribute>& p) {
    return KxmSmartPtr<KxmElement>(p.GetPointer());
  }
  // The slaves of the element's master list of the code, in order.
  static std::vector<KxmElement*> Slaves(const KxmSmartPtr<KxmAttribute>& p, int32_t iCode) {
    std::vector<KxmElement*> vecSlaves;
    const kfc::KxmGenericRUHList* const pzList = p->GetGenericRUHListIfAny();
    const kfc::KxmGenericRUHListRelationHook* const pzHook = pzList ? pzList->FindRelationHook(iCode) : nullptr;
    if (pzHook == nullptr) return vecSlaves;
    KxmGenericRUHListRelation* pzRel = pzHook->GetFirstMasterRelation();
    for (uint64_t i = 0; i < pzHook->GetMasterCount(); ++i) {
      vecSlaves.push_back(pzRel->GetSlaveElement());
      pzRel = pzRel->kfc::KxmGenericRUHListMasterNode::GetNextAsRing();
    }
    return vecSlaves;
  }

  kxm_test::OwnerWorld m_zWorld;
  KxmSmartPtr<TestOwner> m_pzOwner;
  KxmSmartPtr<KxmAttribute> m_pzA1, m_pzA2;
  KxmSmartPtr<KxmElement> m_pzX, m_pzY, m_pzZ;
  int32_t m_iCode, m_iOther;
};

TEST_F(AttrUse, EveryAttributeUseIsCopiedJustBeforeItsOriginalWithItsFlags) {
  m_pzA1->AddSlaveGruhPair(m_pzX, m_iCode, true, false);
  m_pzA1->AddSlaveGruhPair(m_pzZ, m_iCode, false, false);
  m_pzA2->AddSlaveGruhPair(m_pzX, m_iOther, false, true);
  // A master that is no attribute gives no use to copy.
  const KxmSmartPtr<KxmElement> pzPlain = Child();
  pzPlain->AddSlaveGruhPair(m_pzX, m_iCode, false, false);

  m_pzY->CopyAttrUseFrom(m_pzX, false);

  EXPECT_EQ(Slaves(m_pzA1, m_iCode),
            (std::vector<KxmElement*>{m_pzY.GetPointer(), m_pzX.GetPointer(), m_pzZ.GetPointer()}));
  EXPECT_EQ(Slaves(m_pzA2, m_iOther), (std::vector<KxmElement*>{m_pzY.GetPointer(), m_pzX.GetPointer()}));
  const KxmGenericRUHListRelation* const pzCopy = AsElement(m_pzA1)->FindConnectingRelation(m_iCode, m_pzY);
  ASSERT_NE(pzCopy, nullptr);
  EXPECT_TRUE(pzCopy->m_bHoldMaster);
  EXPECT_FALSE(pzCopy->m_bHoldSlave);
  EXPECT_TRUE(AsElement(m_pzA2)->FindConnectingRelation(m_iOther, m_pzY)->m_bHoldSlave);
  EXPECT_EQ(pzPlain->FindConnectingRelation(m_iCode, m_pzY), nullptr);
  EXPECT_EQ(m_pzY->GetGruhWholeListSize(false, true), 2u);

  // The source itself: nothing changes.
  m_pzX->CopyAttrUseFrom(m_pzX, false);
  EXPECT_EQ(m_pzX->GetGruhWholeListSize(false, true), 3u);
  EXPECT_EQ(Slaves(m_pzA1, m_iCode).size(), 3u);
}

// With reuse, a use that already links the attribute to the element is found
// (from whichever side is shorter) and stays where it is; without, it is moved
// before the original. Never a second relation.
TEST_F(AttrUse, ReuseFindsTheExistingUseFromEitherSide) {
  struct Case {
    const char* what;
    int nOtherAttributesOnY;  // more uses on Y than on A1: the attribute's side is walked
    bool bReuse;
    std::vector<int> vecOrder;  // A1's list: 0 = X, 1 = Y, 2 = Z
  };
  const Case cases[] = {
      {"reuse, element side shorter", 0, true, {0, 2, 1}},
      {"reuse, attribute side shorter", 3, true, {0, 2, 1}},
      {"no reuse moves it", 0, false, {1, 0, 2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<KxmElement> pzX = Child(), pzY = Child(), pzZ = Child();
    const KxmSmartPtr<KxmAttribute> pzA1 = m_pzOwner->CreateAttribute();
    KxmGenericRUHListRelation* const pzOrg = pzA1->AddSlaveGruhPair(pzX, m_iCode, false, false);
    pzA1->AddSlaveGruhPair(pzZ, m_iCode, false, false);
    KxmGenericRUHListRelation* const pzOld = pzA1->AddSlaveGruhPair(pzY, m_iCode, false, false);
    for (int i = 0; i < k.nOtherAttributesOnY; ++i)
      m_pzOwner->CreateAttribute()->AddSlaveGruhPair(pzY, m_iCode, false, false);
    const uint64_t nUsesOnY = pzY->GetGruhListSize(m_iCode, false, true);

    EXPECT_EQ(pzY->CopyOneAttrUseForZukInternalUse(pzOrg, k.bReuse), pzOld);
    pzY->CopyAttrUseFrom(pzX, k.bReuse);

    EXPECT_EQ(pzY->GetGruhListSize(m_iCode, false, true), nUsesOnY) << "no second copy";
    KxmElement* const apzByIndex[] = {pzX.GetPointer(), pzY.GetPointer(), pzZ.GetPointer()};
    std::vector<KxmElement*> vecWanted;
    for (int i : k.vecOrder) vecWanted.push_back(apzByIndex[i]);
    EXPECT_EQ(Slaves(pzA1, m_iCode), vecWanted);
  }
}

TEST_F(AttrUse, RefusedAndMissingInputsLinkNothing) {
  KxmGenericRUHListRelation* const pzOrg = m_pzA1->AddSlaveGruhPair(m_pzX, m_iCode, false, false);
  const KxmSmartPtr<TestOwner> pzElsewhere = m_zWorld.MakeOwner();
  const KxmSmartPtr<KxmElement> pzForeign = Child(pzElsewhere.GetPointer());

  // The default plug-in refuses a link between two owners: the copy fails before linking.
  EXPECT_EQ(RaisedCondition([&] { pzForeign->CopyOneAttrUseForZukInternalUse(pzOrg, false); }), "pNode != NULL");
  EXPECT_EQ(RaisedCondition([&] { pzForeign->CopyAttrUseFrom(m_pzX, true); }), "pNode != NULL");
  EXPECT_EQ(pzForeign->GetGruhWholeListSize(true, true), 0u);
  EXPECT_EQ(Slaves(m_pzA1, m_iCode), (std::vector<KxmElement*>{m_pzX.GetPointer()}));

  EXPECT_EQ(RaisedCondition([&] { m_pzY->CopyOneAttrUseForZukInternalUse(nullptr, false); }), "pzOrgAttrUse");
  EXPECT_EQ(RaisedCondition([&] { m_pzY->CopyAttrUseFrom(nullptr, false); }), "!pzSource.IsNull()");

  // A use of the element itself is its own copy and stays in place.
  m_pzA1->AddSlaveGruhPair(m_pzZ, m_iCode, false, false);
  EXPECT_EQ(m_pzX->CopyOneAttrUseForZukInternalUse(pzOrg, false), pzOrg);
  EXPECT_EQ(Slaves(m_pzA1, m_iCode), (std::vector<KxmElement*>{m_pzX.GetPointer(), m_pzZ.GetPointer()}));

  // A master that is no attribute gives null.
  KxmGenericRUHListRelation* const pzPlainRel = m_pzZ->AddSlaveGruhPair(m_pzX, m_iOther, false, false);
  EXPECT_EQ(m_pzY->CopyOneAttrUseForZukInternalUse(pzPlainRel, false), nullptr);
  EXPECT_EQ(m_pzY->GetGruhWholeListSize(true, true), 0u);
}

}  // namespace KxmElementAttrUse_test
