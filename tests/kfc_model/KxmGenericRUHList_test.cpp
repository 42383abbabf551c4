// Generic relation lists: hooks in meaning-code order, one relation per master,
// slave and code, hold flags keeping elements alive, removal on both sides.
#include "kfc_model/KxmGenericRUHList.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmGenericRUHList_test {

using kfc::KxmElement;
using kfc::KxmGenericRUHList;
using kfc::KxmGenericRUHListRelation;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using kxm_test::TestElement;

class GenericRelations : public ::testing::Test {
 protected:
  void SetUp() override { m_nLive = TestElement::Live(); }

  KxmSmartPtr<KxmElement> Make() { return KxmSmartPtr<KxmElement>(m_zSession.Make<TestElement>()); }
  static KxmGenericRUHList& ListOf(const KxmSmartPtr<KxmElement>& p) { return *p->GetGenericRUHList(); }
  static std::vector<int32_t> Codes(const KxmSmartPtr<KxmElement>& p) {
    std::vector<int32_t> vecCodes;
    KxmGenericRUHList::GetAllMeaningCodes(p.GetPointer(), vecCodes);
    return vecCodes;
  }
  // Master relations of the code, as the slaves they lead to.
  static std::vector<KxmElement*> Slaves(const KxmSmartPtr<KxmElement>& p, int32_t iCode) {
    std::vector<KxmElement*> vecSlaves;
    const kfc::KxmReadableGruhList zView = ListOf(p).GetReadableGruhList(iCode, true);
    for (auto it = zView.begin(); !(it == zView.end()); ++it) vecSlaves.push_back((*it).GetPointer());
    return vecSlaves;
  }
  static std::vector<KxmElement*> Masters(const KxmSmartPtr<KxmElement>& p, int32_t iCode) {
    std::vector<KxmElement*> vecMasters;
    const kfc::KxmReadableGruhList zView = ListOf(p).GetReadableGruhList(iCode, false);
    for (auto it = zView.begin(); !(it == zView.end()); ++it) vecMasters.push_back((*it).GetPointer());
    return vecMasters;
  }
  static uint32_t References(const KxmSmartPtr<KxmElement>& p) {
    return static_cast<TestElement*>(p.GetPointer())->References();
  }

  kxm_test::SessionFixture m_zSession;
  int m_nLive = 0;
};

TEST_F(GenericRelations, MakeRelationLinksBothSidesAndNotifiesBoth) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  auto* const pzA = static_cast<TestElement*>(pA.GetPointer());
  auto* const pzB = static_cast<TestElement*>(pB.GetPointer());

  KxmGenericRUHListRelation* const pRelation = ListOf(pA).MakeRelation(pB, 5, false, false, nullptr, nullptr,
                                                                       false, false);
  ASSERT_NE(pRelation, nullptr);
  EXPECT_EQ(pRelation->GetMasterElement(), pA.GetPointer());
  EXPECT_EQ(pRelation->GetSlaveElement(), pB.GetPointer());
  EXPECT_EQ(pRelation->GetMeaningCode(), 5);
  EXPECT_EQ(pRelation->m_eTypeSelf, 15);
  EXPECT_EQ(ListOf(pA).FindMasterRelation(pB, 5), pRelation);
  EXPECT_EQ(ListOf(pB).FindMasterRelation(pA, 5), nullptr) << "directed";
  EXPECT_GT(pzA->m_nNotified, 0);
  EXPECT_GT(pzB->m_nNotified, 0);
  EXPECT_EQ(References(pB), 1u) << "no hold flags, no references";

  EXPECT_EQ(RaisedCondition([&] {
              ListOf(pA).MakeRelation(KxmSmartPtr<KxmElement>(), 5, false, false, nullptr, nullptr, false, false);
            }),
            "!pzSlaveElement.IsNull()");
}

TEST_F(GenericRelations, MakingTheSameRelationAgainReusesAndMovesIt) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pA2 = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  const KxmSmartPtr<KxmElement> pC = Make();
  KxmGenericRUHList& zA = ListOf(pA);
  KxmGenericRUHListRelation* const pAB = zA.MakeRelation(pB, 1, true, false, nullptr, nullptr, false, false);
  KxmGenericRUHListRelation* const pAC = zA.MakeRelation(pC, 1, false, false, nullptr, nullptr, false, false);
  KxmGenericRUHListRelation* const pA2B = ListOf(pA2).MakeRelation(pB, 1, false, false, nullptr, nullptr, false, false);
  EXPECT_EQ(Slaves(pA, 1), (std::vector<KxmElement*>{pB.GetPointer(), pC.GetPointer()}));
  EXPECT_EQ(Masters(pB, 1), (std::vector<KxmElement*>{pA.GetPointer(), pA2.GetPointer()}));

  // Without move flags nothing changes; the flags of the first making stay.
  EXPECT_EQ(zA.MakeRelation(pB, 1, false, true, nullptr, nullptr, false, false), pAB);
  EXPECT_TRUE(pAB->m_bHoldMaster);
  EXPECT_FALSE(pAB->m_bHoldSlave);
  EXPECT_EQ(zA.GetListSize(1, true, true), 2u);
  EXPECT_EQ(Slaves(pA, 1), (std::vector<KxmElement*>{pB.GetPointer(), pC.GetPointer()}));

  // With both move flags and null positions: to the end of both lists.
  EXPECT_EQ(zA.MakeRelation(pB, 1, false, false, nullptr, nullptr, true, true), pAB);
  EXPECT_EQ(Slaves(pA, 1), (std::vector<KxmElement*>{pC.GetPointer(), pB.GetPointer()}));
  EXPECT_EQ(Masters(pB, 1), (std::vector<KxmElement*>{pA2.GetPointer(), pA.GetPointer()}));

  // Before given positions; a relation asked to stand before itself stays.
  EXPECT_EQ(zA.MakeRelation(pB, 1, false, false, pAC, pA2B, true, true), pAB);
  EXPECT_EQ(Slaves(pA, 1), (std::vector<KxmElement*>{pB.GetPointer(), pC.GetPointer()}));
  EXPECT_EQ(Masters(pB, 1), (std::vector<KxmElement*>{pA.GetPointer(), pA2.GetPointer()}));
  EXPECT_EQ(zA.MakeRelation(pB, 1, false, false, pAB, pAB, true, true), pAB);
  EXPECT_EQ(Slaves(pA, 1), (std::vector<KxmElement*>{pB.GetPointer(), pC.GetPointer()}));
  EXPECT_EQ(References(pA), 2u) << "hold master counted once";
}

TEST_F(GenericRelations, HooksStaySortedBySignedMeaningCode) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  for (const int32_t iCode : {7, 3, 5, -2, 3})
    ListOf(pA).MakeRelation(pB, iCode, false, false, nullptr, nullptr, false, false);
  EXPECT_EQ(Codes(pA), (std::vector<int32_t>{-2, 3, 5, 7}));
  EXPECT_EQ(Codes(pB), (std::vector<int32_t>{-2, 3, 5, 7}));
  EXPECT_EQ(ListOf(pA).GetWholeListSize(true, true), 4u);
  EXPECT_EQ(ListOf(pB).GetWholeListSize(true, false), 0u);
  EXPECT_EQ(ListOf(pA).FindRelationHook(4), nullptr);
  EXPECT_EQ(ListOf(pA).FindPosToInsert(4)->GetMeaningCode(), 5);
  EXPECT_EQ(ListOf(pA).FindPosToInsert(8), nullptr);

  kfc::KxmGenericRUHListRelationHook* const pHook3 = ListOf(pA).FindRelationHook(3);
  kfc::KxmGenericRUHListRelationHook* const pHook5 = ListOf(pB).FindRelationHook(5);
  EXPECT_EQ(RaisedCondition([&] { pHook3->FindRelationInMaster(pHook5); }),
            "GetMeaningCode() == pSlaveHook->GetMeaningCode()");
  EXPECT_EQ(RaisedCondition([&] { pHook3->FindRelationInMaster(nullptr); }), "pSlaveHook != NULL");
}

TEST_F(GenericRelations, AnElementRelatedToItselfSitsInBothListsOfOneHook) {
  const KxmSmartPtr<KxmElement> pA = Make();
  KxmGenericRUHListRelation* const pSelf = ListOf(pA).MakeRelation(pA, 9, false, false, nullptr, nullptr,
                                                                   false, false);
  EXPECT_EQ(pSelf->GetMasterHook(), pSelf->GetSlaveHook());
  EXPECT_EQ(ListOf(pA).GetListSize(9, true, true), 2u);
  EXPECT_EQ(ListOf(pA).FindMasterRelation(pA, 9), pSelf);
  EXPECT_TRUE(ListOf(pA).RemoveRelation(pA, 9));
  EXPECT_TRUE(Codes(pA).empty());
}

TEST_F(GenericRelations, HeldElementsLiveAsLongAsTheirRelation) {
  KxmSmartPtr<KxmElement> pSlave = Make();
  const KxmSmartPtr<KxmElement> pMaster = Make();
  ListOf(pMaster).MakeRelation(pSlave, 2, false, true, nullptr, nullptr, false, false);
  KxmElement* const pzSlave = pSlave.GetPointer();
  pSlave.Release();
  EXPECT_EQ(TestElement::Live(), m_nLive + 2) << "kept by the relation";
  EXPECT_EQ(Slaves(pMaster, 2), std::vector<KxmElement*>{pzSlave});

  // Removing the relation gives up its reference; the call's pointer is the last.
  EXPECT_TRUE(ListOf(pMaster).RemoveRelation(KxmSmartPtr<KxmElement>(pzSlave), 2));
  EXPECT_EQ(TestElement::Live(), m_nLive + 1);
}

TEST_F(GenericRelations, RemovalCleansTheHooksItEmpties) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  const KxmSmartPtr<KxmElement> pC = Make();
  ListOf(pA).MakeRelation(pB, 4, false, false, nullptr, nullptr, false, false);
  EXPECT_TRUE(ListOf(pA).RemoveRelation(pB, 4));
  EXPECT_TRUE(Codes(pA).empty());
  EXPECT_TRUE(Codes(pB).empty()) << "both hooks went";
  EXPECT_FALSE(ListOf(pA).RemoveRelation(pB, 4));

  // By meaning code only this element's hook is cleaned; the slaves keep theirs.
  ListOf(pA).MakeRelation(pB, 4, false, false, nullptr, nullptr, false, false);
  ListOf(pA).MakeRelation(pC, 4, false, false, nullptr, nullptr, false, false);
  EXPECT_FALSE(ListOf(pA).RemoveSlaveRelationByMeaningCode(4));
  EXPECT_TRUE(ListOf(pA).RemoveMasterRelationByMeaningCode(4));
  EXPECT_TRUE(Codes(pA).empty());
  EXPECT_EQ(Codes(pB), (std::vector<int32_t>{4}));
  EXPECT_EQ(ListOf(pB).GetWholeListSize(true, true), 0u);
  EXPECT_FALSE(ListOf(pA).RemoveMasterRelationByMeaningCode(4));
  EXPECT_FALSE(ListOf(pB).RemoveSlaveRelationByMeaningCode(4)) << "an empty hook removes nothing";
}

TEST_F(GenericRelations, QueriesOnAnElementWithoutAListCreateNone) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pNever = Make();
  ListOf(pA).MakeRelation(pA, 1, false, false, nullptr, nullptr, false, false);
  EXPECT_EQ(ListOf(pA).FindMasterRelation(pNever, 1), nullptr);
  EXPECT_FALSE(ListOf(pA).RemoveRelation(pNever, 1));
  EXPECT_EQ(pNever->GetGenericRUHListIfAny(), nullptr);
  EXPECT_TRUE(Codes(pNever).empty());
}

TEST_F(GenericRelations, ARelationGoesWhenDetachedFromBothSides) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  KxmGenericRUHListRelation* const pRelation = ListOf(pA).MakeRelation(pB, 3, true, true, nullptr, nullptr,
                                                                       false, false);
  EXPECT_EQ(References(pA), 2u);
  EXPECT_EQ(References(pB), 2u);
  ListOf(pA).FindRelationHook(3)->DetachMasterRelation(pRelation);
  EXPECT_EQ(References(pA), 1u) << "the master side's reference went with it";
  EXPECT_EQ(ListOf(pB).GetListSize(3, false, true), 1u) << "still linked as slave";
  EXPECT_EQ(pRelation->GetMasterElement(), nullptr);
  ListOf(pB).FindRelationHook(3)->DetachSlaveRelation(pRelation);  // deletes it
  EXPECT_EQ(References(pB), 1u);
  EXPECT_EQ(ListOf(pB).GetListSize(3, true, true), 0u);
}

TEST_F(GenericRelations, AnElementThatGoesTakesItsRelationsOutOfTheOthers) {
  const KxmSmartPtr<KxmElement> pB = Make();
  {
    const KxmSmartPtr<KxmElement> pA = Make();
    ListOf(pA).MakeRelation(pB, 1, false, false, nullptr, nullptr, false, false);
    ListOf(pB).MakeRelation(pA, 2, false, false, nullptr, nullptr, false, false);
  }
  EXPECT_EQ(TestElement::Live(), m_nLive + 1);
  EXPECT_EQ(ListOf(pB).GetWholeListSize(true, true), 0u);

  // RemoveAllRelation takes the relations out of both sides.
  const KxmSmartPtr<KxmElement> pC = Make();
  ListOf(pB).MakeRelation(pC, 1, false, false, nullptr, nullptr, false, false);
  ListOf(pB).RemoveAllRelation();
  EXPECT_TRUE(Codes(pB).empty());
  EXPECT_EQ(Codes(pC), std::vector<int32_t>{1}) << "the other side keeps its hook, empty";
  EXPECT_EQ(ListOf(pC).GetWholeListSize(true, true), 0u);
}

TEST_F(GenericRelations, AnElementHeldOnlyByItsSelfRelationSurvivesItsRemoval) {
  KxmSmartPtr<KxmElement> pA = Make();
  ListOf(pA).MakeRelation(pA, 6, true, true, nullptr, nullptr, false, false);
  KxmElement* const pzA = pA.GetPointer();
  pA.Release();
  EXPECT_EQ(TestElement::Live(), m_nLive + 1) << "kept by its own relation";

  // Both releases happen while the relation unlinks; the element, its list and
  // its hook must stay until the relation is gone from both sides.
  pzA->GetGenericRUHList()->RemoveAllRelation();
  EXPECT_EQ(TestElement::Live(), m_nLive);
}

}  // namespace KxmGenericRUHList_test
