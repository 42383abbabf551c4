// Generic relation pairs made through the element: the object plug-in's consent,
// placement before a position element, and finding the connecting relation.
#include "kfc_model/KxmElement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmElementGruhPairs_test {

using kfc::KxmElement;
using kfc::KxmGenericRUHListRelation;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using kxm_test::TestElement;

// Refuses every link while m_bRefuse is set, else answers as the default does.
class SwitchablePlugin : public kfc::KxmObjectPlugin {
 public:
  bool OnCanLinkToGenericRUHList(KxmSmartPtr<KxmElement> pzMaster, KxmSmartPtr<KxmElement> pzSlave) override {
    ++m_nAsked;
    if (m_bRefuse) return false;
    return KxmObjectPlugin::OnCanLinkToGenericRUHList(pzMaster, pzSlave);
  }
  bool m_bRefuse = false;
  int m_nAsked = 0;
};

class GruhPairs : public ::testing::Test {
 protected:
  GruhPairs() : m_pzPlugin(new SwitchablePlugin()) { m_zSession.Family()->SetDefaultObjectPlugin(m_pzPlugin); }

  KxmSmartPtr<KxmElement> Make() { return KxmSmartPtr<KxmElement>(m_zSession.Make<TestElement>()); }
  // Master relations of the code, as the slaves they lead to.
  static std::vector<KxmElement*> Slaves(const KxmSmartPtr<KxmElement>& p, int32_t iCode) {
    std::vector<KxmElement*> vecSlaves;
    const kfc::KxmGenericRUHListRelationHook* const pzHook = p->GetGenericRUHList()->FindRelationHook(iCode);
    if (pzHook == nullptr) return vecSlaves;
    KxmGenericRUHListRelation* pzRel = pzHook->GetFirstMasterRelation();
    for (uint64_t i = 0; i < pzHook->GetMasterCount(); ++i) {
      vecSlaves.push_back(pzRel->GetSlaveElement());
      pzRel = pzRel->kfc::KxmGenericRUHListMasterNode::GetNextAsRing();
    }
    return vecSlaves;
  }

  static std::set<std::string> Texts(const std::set<kfc::KxuString>& setKeys) {
    std::set<std::string> setTexts;
    for (const kfc::KxuString& str : setKeys) setTexts.insert(str.GetUTF8String());
    return setTexts;
  }

  kxm_test::SessionFixture m_zSession;
  SwitchablePlugin* m_pzPlugin;
};

TEST_F(GruhPairs, RefusedLinkReturnsNullAndChangesNothing) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  const int32_t iCode = pA->PrepareGruhMeaningCodeFromText("$Refused");
  m_pzPlugin->m_bRefuse = true;

  EXPECT_EQ(pA->AddSlaveGruhPair(pB, iCode, true, true), nullptr);
  EXPECT_EQ(m_pzPlugin->m_nAsked, 1);
  EXPECT_EQ(pA->GetGenericRUHListIfAny(), nullptr) << "no list made for a refused link";
  EXPECT_EQ(pB->GetGenericRUHListIfAny(), nullptr);

  m_pzPlugin->m_bRefuse = false;
  KxmGenericRUHListRelation* const pzRel = pA->AddSlaveGruhPair(pB, iCode, true, false);
  ASSERT_NE(pzRel, nullptr);
  EXPECT_TRUE(pzRel->m_bHoldMaster);
  EXPECT_FALSE(pzRel->m_bHoldSlave);
  EXPECT_EQ(pA->GetGruhListSize(iCode, true, false), 1u);
  EXPECT_EQ(pB->GetGruhListSize(iCode, false, true), 1u);
}

TEST_F(GruhPairs, NullSlaveFailsAndRemovalsWithoutListCreateNone) {
  const KxmSmartPtr<KxmElement> pA = Make();
  EXPECT_EQ(RaisedCondition([&] { pA->AddSlaveGruhPair(KxmSmartPtr<KxmElement>(), 1, false, false); }),
            "!pzSlaveElem.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { pA->RemoveSlaveGruhPair(KxmSmartPtr<KxmElement>(), 1); }),
            "!pzSlaveElem.IsNull()");
  pA->RemoveAllMasterGruhPairByMeaningCode(1);
  pA->RemoveAllSlaveGruhPairByMeaningCode(1);
  pA->RemoveAllGruhPair();
  EXPECT_EQ(pA->GetGruhWholeListSize(true, true), 0u);
  EXPECT_EQ(pA->FindConnectingRelation(1, Make()), nullptr);
  EXPECT_EQ(pA->GetGenericRUHListIfAny(), nullptr);
}

TEST_F(GruhPairs, PositionElementPlacesNewAndReaddedRelations) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  const KxmSmartPtr<KxmElement> pC = Make();
  const KxmSmartPtr<KxmElement> pD = Make();
  const KxmSmartPtr<KxmElement> pUnrelated = Make();
  const int32_t iCode = pA->PrepareGruhMeaningCodeFromText("$Ordered");

  pA->AddSlaveGruhPair(pB, iCode, false, false);
  pA->AddSlaveGruhPair(pC, iCode, false, false);
  pA->AddSlaveGruhPair(pD, iCode, false, false, pC);
  EXPECT_EQ(Slaves(pA, iCode), (std::vector<KxmElement*>{pB.GetPointer(), pD.GetPointer(), pC.GetPointer()}));

  // Re-adding keeps the relation and its flags, and moves it before the position.
  KxmGenericRUHListRelation* const pzC = pA->FindConnectingRelation(iCode, pC);
  EXPECT_EQ(pA->AddSlaveGruhPair(pC, iCode, true, true, pB), pzC);
  EXPECT_FALSE(pzC->m_bHoldMaster);
  EXPECT_EQ(Slaves(pA, iCode), (std::vector<KxmElement*>{pC.GetPointer(), pB.GetPointer(), pD.GetPointer()}));

  // A position element without a relation of the code means the end.
  EXPECT_EQ(pA->AddSlaveGruhPair(pC, iCode, false, false, pUnrelated), pzC);
  EXPECT_EQ(Slaves(pA, iCode), (std::vector<KxmElement*>{pB.GetPointer(), pD.GetPointer(), pC.GetPointer()}));

  EXPECT_TRUE(pA->RemoveSlaveGruhPair(pD, iCode));
  EXPECT_FALSE(pA->RemoveSlaveGruhPair(pD, iCode));
  EXPECT_EQ(Slaves(pA, iCode), (std::vector<KxmElement*>{pB.GetPointer(), pC.GetPointer()}));
}

TEST_F(GruhPairs, FindConnectingRelationWalksBothListsInStep) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pX = Make();
  const int32_t iCode = pA->PrepareGruhMeaningCodeFromText("$Step");
  std::vector<KxmSmartPtr<KxmElement>> vecOthers;
  for (int i = 0; i < 6; ++i) {
    vecOthers.push_back(Make());
    pA->AddSlaveGruhPair(vecOthers.back(), iCode, false, false);
  }
  // Last in A's long master list, first and only in X's slave list.
  KxmGenericRUHListRelation* const pzLast = pA->AddSlaveGruhPair(pX, iCode, false, false);
  EXPECT_EQ(pA->FindConnectingRelation(iCode, pX), pzLast);
  EXPECT_EQ(pA->FindConnectingRelation("$Step", pX), pzLast);
  // First in A's list, last in the other's long slave list.
  const KxmSmartPtr<KxmElement> pY = Make();
  std::vector<KxmSmartPtr<KxmElement>> vecMasters;
  for (int i = 0; i < 4; ++i) {
    vecMasters.push_back(Make());
    vecMasters.back()->AddSlaveGruhPair(pY, iCode, false, false);
  }
  KxmGenericRUHListRelation* const pzFirst = pA->AddSlaveGruhPair(pY, iCode, false, false, vecOthers.front());
  ASSERT_EQ(Slaves(pA, iCode).front(), pY.GetPointer());
  EXPECT_EQ(pA->FindConnectingRelation(iCode, pY), pzFirst);

  EXPECT_EQ(pX->FindConnectingRelation(iCode, pA), nullptr) << "directed";
  EXPECT_EQ(pA->FindConnectingRelation(iCode, pA), nullptr);
  const KxmSmartPtr<KxmElement> pLone = Make();
  pLone->AddSlaveGruhPair(pX, iCode, false, false);
  EXPECT_EQ(pA->FindConnectingRelation(iCode, pLone), nullptr);

  // A key never used gets its code and finds nothing.
  EXPECT_EQ(pA->FindConnectingRelation("$NeverUsedKey", pX), nullptr);
  const int32_t iNew = pA->PrepareGruhMeaningCodeFromText("$NeverUsedKey");
  EXPECT_EQ(pA->GetGruhKeyStringFromMeaningCode(iNew).GetUTF8String(), "$NeverUsedKey");
}

TEST_F(GruhPairs, ElementWithoutRelationsLooksEmptyEverywhereAndMakesNoList) {
  const KxmSmartPtr<KxmElement> pA = Make();
  EXPECT_TRUE(pA->GetGruhMasterListBegin(1) == pA->GetGruhMasterListEnd(1));
  EXPECT_TRUE(pA->GetGruhSlaveListBegin(1) == pA->GetGruhSlaveListEnd(1));
  EXPECT_TRUE(pA->GetGruhMasterWholeListBegin() == pA->GetGruhMasterWholeListEnd());
  EXPECT_TRUE(pA->GetGruhSlaveWholeListBegin() == pA->GetGruhSlaveWholeListEnd());
  EXPECT_TRUE(pA->GetGruhWholeListBegin() == pA->GetGruhWholeListEnd());
  EXPECT_EQ(pA->GetGruhMasterList(1).size(), 0u);
  EXPECT_EQ(pA->GetGruhSlaveList(1).size(), 0u);
  std::set<kfc::KxuString> setKeys{kfc::KxuString("kept", kfc::kKxuEncodingUTF8)};
  pA->CollectAllMasterListKey(setKeys);
  pA->CollectAllSlaveListKey(setKeys);
  EXPECT_EQ(setKeys.size(), 1u);
  EXPECT_EQ(pA->GetGenericRUHListIfAny(), nullptr);
}

TEST_F(GruhPairs, WalksViewsAndKeysFollowTheRelations) {
  const KxmSmartPtr<KxmElement> pA = Make();
  const KxmSmartPtr<KxmElement> pB = Make();
  const int32_t iFirst = pA->PrepareGruhMeaningCodeFromText("$KeyOne");
  const int32_t iSecond = pA->PrepareGruhMeaningCodeFromText("$KeyTwo");
  pA->AddSlaveGruhPair(pB, iFirst, false, false);
  pA->AddSlaveGruhPair(pB, iSecond, false, false);
  pB->AddSlaveGruhPair(pB, iSecond, false, false);

  std::vector<KxmElement*> vecWalked;
  for (auto it = pA->GetGruhMasterListBegin(iSecond); !(it == pA->GetGruhMasterListEnd(iSecond)); ++it)
    vecWalked.push_back((*it).GetPointer());
  EXPECT_EQ(vecWalked, std::vector<KxmElement*>{pB.GetPointer()});
  vecWalked.clear();
  for (auto it = pB->GetGruhSlaveWholeListBegin(); !(it == pB->GetGruhSlaveWholeListEnd()); ++it)
    vecWalked.push_back((*it).GetPointer());
  EXPECT_EQ(vecWalked, (std::vector<KxmElement*>{pA.GetPointer(), pA.GetPointer(), pB.GetPointer()}));
  EXPECT_EQ(pB->GetGruhSlaveList(iSecond).size(), 2u);
  EXPECT_EQ(pB->GetGruhWholeListSize(true, true), 4u);

  std::set<kfc::KxuString> setSlaveKeys;
  pB->CollectAllSlaveListKey(setSlaveKeys);
  EXPECT_EQ(Texts(setSlaveKeys), (std::set<std::string>{"$KeyOne", "$KeyTwo"}));
  std::set<kfc::KxuString> setMasterKeys;
  pB->CollectAllMasterListKey(setMasterKeys);
  EXPECT_EQ(Texts(setMasterKeys), std::set<std::string>{"$KeyTwo"}) << "related to itself";

  pA->RemoveAllMasterGruhPairByMeaningCode(iFirst);
  EXPECT_EQ(pB->GetGruhListSize(iFirst, true, true), 0u);
  pB->RemoveAllSlaveGruhPairByMeaningCode(iSecond);
  EXPECT_EQ(pA->GetGruhWholeListSize(true, true), 0u);
  EXPECT_EQ(pB->GetGruhWholeListSize(true, true), 0u);
}

}  // namespace KxmElementGruhPairs_test
