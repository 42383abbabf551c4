// Walks over an element's generic relations: hook order, master before slave,
// limits to one side or one code, stepping back from the end, the ring steps
// within one list, and the read-only views.
#include "kfc_model/KxmGenericRUHListIterator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmGenericRUHListIterator_test {

using kfc::KxmElement;
using kfc::KxmGenericRUHList;
using kfc::KxmGenericRUHListIterator;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using kxm_test::TestElement;

// Elements named by a letter, so that a walk reads as "M1 M2 S1 ...".
class Named : public TestElement {
 public:
  std::string m_strName;
};

class GenericRelationWalk : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmElement> Make(const char* acName) {
    Named* const p = m_zSession.Make<Named>();
    p->m_strName = acName;
    return KxmSmartPtr<KxmElement>(p);
  }
  static KxmGenericRUHList& ListOf(const KxmSmartPtr<KxmElement>& p) { return *p->GetGenericRUHList(); }
  static void Relate(const KxmSmartPtr<KxmElement>& pMaster, const KxmSmartPtr<KxmElement>& pSlave, int32_t iCode) {
    ListOf(pMaster).MakeRelation(pSlave, iCode, false, false, nullptr, nullptr, false, false);
  }
  // "<other end>/<m or s><code>" for each step from it to end.
  static std::string Walk(KxmGenericRUHListIterator it, const KxmGenericRUHListIterator& end) {
    std::string strWalk;
    for (; !(it == end); ++it) {
      strWalk += (strWalk.empty() ? "" : " ") + static_cast<Named*>((*it).GetPointer())->m_strName + "/" +
                 (it.IsCurrentMaster() ? "m" : "s") + std::to_string(it.GetCurrentMeaningCode());
    }
    return strWalk;
  }
  static std::string At(const KxmGenericRUHListIterator& it) {
    return static_cast<Named*>((*it).GetPointer())->m_strName + (it.IsCurrentMaster() ? "/m" : "/s");
  }

  kxm_test::SessionFixture m_zSession;
};

TEST_F(GenericRelationWalk, AnElementWithoutRelationsIsAtItsEnd) {
  const KxmSmartPtr<KxmElement> pE = Make("E");
  KxmGenericRUHList& zList = ListOf(pE);
  for (const bool bMaster : {false, true}) {
    for (const bool bSlave : {false, true}) {
      EXPECT_TRUE(zList.GetWholeBeginIterator(bMaster, bSlave) ==
                  KxmGenericRUHListIterator::GetEndIterator(&zList, bMaster, bSlave, 0));
    }
  }
  EXPECT_EQ(RaisedCondition([&] { *KxmGenericRUHListIterator::GetEndIterator(&zList, true, true, 0); }),
            "m_pzCurrent != NULL");
  EXPECT_EQ(RaisedCondition([] { ++KxmGenericRUHListIterator(); }), "m_pzGenericRUHList != NULL");
}

TEST_F(GenericRelationWalk, HooksInCodeOrderMastersBeforeSlaves) {
  const KxmSmartPtr<KxmElement> pE = Make("E");
  const KxmSmartPtr<KxmElement> pM1 = Make("M1");
  const KxmSmartPtr<KxmElement> pM2 = Make("M2");
  const KxmSmartPtr<KxmElement> pS1 = Make("S1");
  const KxmSmartPtr<KxmElement> pX = Make("X");
  const KxmSmartPtr<KxmElement> pY = Make("Y");
  Relate(pE, pM1, 2);
  Relate(pS1, pE, 2);
  Relate(pE, pM2, 2);
  Relate(pE, pX, 9);
  Relate(pY, pE, 5);
  KxmGenericRUHList& zList = ListOf(pE);

  struct Case {
    const char* what;
    bool bMaster, bSlave;
    const char* acWalk;
  };
  const Case cases[] = {
      {"both sides", true, true, "M1/m2 M2/m2 S1/s2 Y/s5 X/m9"},
      {"masters", true, false, "M1/m2 M2/m2 X/m9"},
      {"slaves", false, true, "S1/s2 Y/s5"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Walk(zList.GetWholeBeginIterator(k.bMaster, k.bSlave),
                   KxmGenericRUHListIterator::GetEndIterator(&zList, k.bMaster, k.bSlave, 0)),
              k.acWalk);
  }

  // Limited to one code: the walk ends with that hook.
  const kfc::KxmReadableGruhList zMasters2 = zList.GetReadableGruhList(2, true);
  EXPECT_EQ(Walk(zMasters2.begin(), zMasters2.end()), "M1/m2 M2/m2");
  EXPECT_EQ(zMasters2.size(), 2u);
  const kfc::KxmReadableGruhList zSlaves5 = zList.GetReadableGruhList(5, false);
  EXPECT_EQ(Walk(zSlaves5.begin(), zSlaves5.end()), "Y/s5");
  const kfc::KxmReadableGruhList zNone = zList.GetReadableGruhList(7, true);
  EXPECT_TRUE(zNone.begin() == zNone.end());
  EXPECT_EQ(zNone.size(), 0u);
  const kfc::KxmReadableGruhList zDefault;
  EXPECT_TRUE(zDefault.begin() == zDefault.end());
}

TEST_F(GenericRelationWalk, SteppingBackFromTheEnd) {
  const KxmSmartPtr<KxmElement> pE = Make("E");
  const KxmSmartPtr<KxmElement> pA = Make("A");
  const KxmSmartPtr<KxmElement> pB = Make("B");
  const KxmSmartPtr<KxmElement> pC = Make("C");
  Relate(pE, pA, 1);
  Relate(pB, pE, 1);
  Relate(pE, pC, 4);  // the last hook holds only a master relation
  KxmGenericRUHList& zList = ListOf(pE);

  // Both sides: the last slave relation of the last hook that has one.
  KxmGenericRUHListIterator it = KxmGenericRUHListIterator::GetEndIterator(&zList, true, true, 0);
  --it;
  EXPECT_EQ(At(it), "B/s");
  --it;
  EXPECT_EQ(At(it), "A/m");
  --it;
  EXPECT_TRUE(it == KxmGenericRUHListIterator::GetEndIterator(&zList, true, true, 0));

  KxmGenericRUHListIterator itMasters = KxmGenericRUHListIterator::GetEndIterator(&zList, true, false, 0);
  --itMasters;
  EXPECT_EQ(At(itMasters), "C/m");
  --itMasters;
  EXPECT_EQ(At(itMasters), "A/m");

  KxmGenericRUHListIterator itCode = KxmGenericRUHListIterator::GetEndIterator(&zList, false, true, 1);
  --itCode;
  EXPECT_EQ(At(itCode), "B/s");
}

TEST_F(GenericRelationWalk, ASelfRelationIsVisitedOnBothSides) {
  const KxmSmartPtr<KxmElement> pE = Make("E");
  Relate(pE, pE, 3);
  KxmGenericRUHList& zList = ListOf(pE);
  KxmGenericRUHListIterator itMaster = zList.GetWholeBeginIterator(true, true);
  KxmGenericRUHListIterator itSlave = itMaster;
  ++itSlave;
  EXPECT_EQ(itMaster.GetCurrentRelation(), itSlave.GetCurrentRelation());
  EXPECT_FALSE(itMaster == itSlave);
  EXPECT_EQ(Walk(itMaster, KxmGenericRUHListIterator::GetEndIterator(&zList, true, true, 0)), "E/m3 E/s3");
}

TEST_F(GenericRelationWalk, SameSideStepsWrapAroundTheHookList) {
  const KxmSmartPtr<KxmElement> pE = Make("E");
  const KxmSmartPtr<KxmElement> pA = Make("A");
  const KxmSmartPtr<KxmElement> pB = Make("B");
  const KxmSmartPtr<KxmElement> pC = Make("C");
  Relate(pE, pA, 8);
  Relate(pE, pB, 8);
  Relate(pC, pE, 8);
  const kfc::KxmReadableGruhList zMasters = ListOf(pE).GetReadableGruhList(8, true);
  KxmGenericRUHListIterator itLast = zMasters.begin();
  ++itLast;
  ASSERT_EQ(At(itLast), "B/m");
  EXPECT_EQ(At(itLast.GetNextInSameSideInSameMeaningCodeAsRing()), "A/m") << "never into the slave list";
  EXPECT_EQ(At(zMasters.begin().GetPrevInSameSideInSameMeaningCodeAsRing()), "B/m");
  EXPECT_EQ(RaisedCondition([&] { zMasters.end().GetNextInSameSideInSameMeaningCodeAsRing(); }),
            "m_pzCurrent != NULL");
}

}  // namespace KxmGenericRUHListIterator_test
