// Equality groups of representations: forming and joining them, the refusals
// that leave groups unchanged, leaving by deletion and cleaning, the choice of
// the main representation, and a group's way through a file archive.
#include "kfc_model/KxmCompRepEquality.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmCompRepEquality_test {

using kfc::KxmCompRep;
using kfc::KxmCompRepEquality;
using kfc::KxmComponent;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using RepList = std::vector<KxmSmartPtr<KxmCompRep>>;

class EqualityGroup : public ::testing::Test {
 protected:

  KxmSmartPtr<KxmComponent> MakeComponent() const { return m_zSession.m_pzSession->GetModel()->CreateComponent(1); }
  KxmSmartPtr<KxmCompRep> MakeRep(const KxmSmartPtr<KxmComponent>& pzComp, const char* acType) const {
    const KxmSmartPtr<KxmCompRep> pzRep = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
    pzRep->SetCompRepTypeName(acType);
    pzComp->GetComponentScope()->AddRepresentation(pzRep);
    return pzRep;
  }

  kxm_test::SessionFixture m_zSession;
};

KxmSmartPtr<KxmCompRepEquality> GroupOf(const KxmSmartPtr<KxmCompRep>& pzRep) {
  KxmSmartPtr<KxmCompRepEquality> pzGroup;
  pzRep->GetEqualityRUH().GetPairElement(pzGroup);
  return pzGroup;
}

RepList Members(const KxmSmartPtr<KxmCompRepEquality>& pzGroup) {
  RepList vecMembers;
  auto& zMembers = pzGroup->GetCompRepRUH();
  for (auto it = zMembers.Begin(); !(it == zMembers.End()); ++it) vecMembers.push_back(*it);
  return vecMembers;
}

RepList Others(const KxmSmartPtr<KxmCompRep>& pzRep) {
  RepList vecOthers{pzRep};  // must be emptied by the call
  const int32_t nCount = pzRep->GetAllEqualCompRep(&vecOthers);
  EXPECT_EQ(static_cast<std::size_t>(nCount), vecOthers.size());
  EXPECT_EQ(pzRep->GetAllEqualCompRep(nullptr), nCount);
  return vecOthers;
}

TEST_F(EqualityGroup, GroupsFormJoinAndLoseTheirMembers) {
  const KxmSmartPtr<KxmComponent> pzComp = MakeComponent();
  const KxmSmartPtr<KxmCompRep> pzA = MakeRep(pzComp, "brep");
  const KxmSmartPtr<KxmCompRep> pzB = MakeRep(pzComp, "PolygonRep");
  const KxmSmartPtr<KxmCompRep> pzC = MakeRep(pzComp, "brep");
  EXPECT_TRUE(Others(pzA).empty()) << "no group yet";

  pzA->AddEqualCompRep(pzB);
  const KxmSmartPtr<KxmCompRepEquality> pzGroup = GroupOf(pzA);
  ASSERT_FALSE(pzGroup.IsNull());
  EXPECT_EQ(pzGroup->GetRuntimeClass(), KxmCompRepEquality::StaticRuntimeClass());
  EXPECT_EQ(Members(pzGroup), (RepList{pzA, pzB})) << "this first, then the sub";

  // Only the sub has a group: the asking representation joins it at its end.
  pzC->AddEqualCompRep(pzA);
  EXPECT_EQ(Members(pzGroup), (RepList{pzA, pzB, pzC}));
  // Already together: nothing moves.
  pzC->AddEqualCompRep(pzB);
  pzB->AddEqualCompRep(pzA);
  EXPECT_EQ(Members(pzGroup), (RepList{pzA, pzB, pzC}));
  EXPECT_EQ(Others(pzB), (RepList{pzA, pzC}));

  // A deleted member leaves; the group dies with its last member.
  pzB->DeleteElement();
  EXPECT_EQ(Members(pzGroup), (RepList{pzA, pzC}));
  EXPECT_FALSE(pzGroup->IsDeletedObject());
  pzA->DeleteElement();
  pzC->DeleteElement();
  EXPECT_TRUE(pzGroup->IsDeletedObject());
  EXPECT_EQ(pzGroup->GetObjectHeader()->GetReferenceCount(), 1u) << "only the test's reference is left";
}

TEST_F(EqualityGroup, RefusedJoinsLeaveEveryGroupAsItWas) {
  const KxmSmartPtr<KxmComponent> pzComp = MakeComponent();
  const KxmSmartPtr<KxmCompRep> pzA = MakeRep(pzComp, "brep");
  const KxmSmartPtr<KxmCompRep> pzB = MakeRep(pzComp, "PolygonRep");
  const KxmSmartPtr<KxmCompRep> pzC = MakeRep(pzComp, "brep");
  const KxmSmartPtr<KxmCompRep> pzD = MakeRep(pzComp, "PolygonRep");
  const KxmSmartPtr<KxmCompRep> pzForeign = MakeRep(MakeComponent(), "brep");
  pzA->AddEqualCompRep(pzB);
  pzC->AddEqualCompRep(pzD);

  struct Case {
    const char* what;
    KxmSmartPtr<KxmCompRep> pzSub;
    const char* condition;
  };
  const Case cases[] = {
      {"null", nullptr, "!pzSubRep.IsNull()"},
      {"other component", pzForeign, "GetOwnerComponent() == pzSubRep->GetOwnerComponent()"},
      {"member of another group", pzC, "pzThisEquality == pzOtherEquality"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition([&] { pzA->AddEqualCompRep(k.pzSub); }), k.condition);
    EXPECT_EQ(Members(GroupOf(pzA)), (RepList{pzA, pzB}));
    EXPECT_EQ(Members(GroupOf(pzC)), (RepList{pzC, pzD}));
    EXPECT_TRUE(GroupOf(pzForeign).IsNull());
  }

  // Representations outside any component count as belonging together.
  const KxmSmartPtr<KxmCompRep> pzLoose1 = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
  const KxmSmartPtr<KxmCompRep> pzLoose2 = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
  pzLoose1->AddEqualCompRep(pzLoose2);
  EXPECT_EQ(Others(pzLoose1), (RepList{pzLoose2}));
  EXPECT_EQ(RaisedCondition([&] { pzLoose1->AddEqualCompRep(pzForeign); }),
            "GetOwnerComponent() == pzSubRep->GetOwnerComponent()");
}

TEST_F(EqualityGroup, CleaningDeletesUnusedMembersAndDetachesUsedOnes) {
  const KxmSmartPtr<KxmComponent> pzComp = MakeComponent();
  const KxmSmartPtr<KxmCompRep> pzA = MakeRep(pzComp, "brep");
  const KxmSmartPtr<KxmCompRep> pzUnused = MakeRep(pzComp, "PolygonRep");
  const KxmSmartPtr<KxmCompRep> pzUsed = MakeRep(pzComp, "brep");
  const KxmSmartPtr<kfc::KxmOccTree> pzTree = pzComp->GetComponentScope()->CreateOccTree(pzUsed);
  pzA->AddEqualCompRep(pzUnused);
  pzA->AddEqualCompRep(pzUsed);
  const KxmSmartPtr<KxmCompRepEquality> pzGroup = GroupOf(pzA);

  pzA->CleanAllEqualCompRep();
  EXPECT_EQ(Members(pzGroup), (RepList{pzA})) << "the asking representation stays, alone";
  EXPECT_TRUE(Others(pzA).empty());
  EXPECT_TRUE(pzUnused->IsDeletedObject());
  EXPECT_FALSE(pzUsed->IsDeletedObject());
  EXPECT_TRUE(GroupOf(pzUsed).IsNull());
  EXPECT_TRUE(GroupOf(pzUnused).IsNull());
  // Cleaning again, or a representation without group, changes nothing.
  pzA->CleanAllEqualCompRep();
  pzUsed->CleanAllEqualCompRep();
  EXPECT_EQ(Members(pzGroup), (RepList{pzA}));
  EXPECT_FALSE(pzUsed->IsDeletedObject());
}

TEST_F(EqualityGroup, MainRepresentationIsTheFirstNonNominalOfEachKind) {
  const KxmSmartPtr<KxmComponent> pzComp = MakeComponent();
  const KxmSmartPtr<KxmCompRep> pzA = MakeRep(pzComp, "brep");
  const KxmSmartPtr<KxmCompRep> pzB = MakeRep(pzComp, "brep");
  const KxmSmartPtr<KxmCompRep> pzP = MakeRep(pzComp, "PolygonRep");
  const KxmSmartPtr<KxmCompRep> pzU = MakeRep(pzComp, "other");
  pzA->AddEqualCompRep(pzB);
  pzA->AddEqualCompRep(pzP);
  pzA->AddEqualCompRep(pzU);

  struct Case {
    const char* what;
    int32_t nNominalA;  // -1: no property
    int32_t nNominalB;
    KxmSmartPtr<KxmCompRep> pzAsked;
    KxmSmartPtr<KxmCompRep> pzBrep;
    KxmSmartPtr<KxmCompRep> pzPolygon;
  };
  const Case cases[] = {
      {"none nominal, asked on A: B comes before the asking one", -1, -1, pzA, pzB, pzP},
      {"none nominal, asked on P: group order", -1, -1, pzP, pzA, pzP},
      {"A nominal", 1, -1, pzA, pzB, pzP},
      {"nominal 0 counts as absent", 0, -1, pzB, pzA, pzP},
      {"every B-rep nominal", 1, 7, pzP, nullptr, pzP},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const auto& [pzRep, nValue] : {std::pair{pzA, k.nNominalA}, std::pair{pzB, k.nNominalB}}) {
      if (nValue < 0)
        pzRep->RemoveProperty("$Nominal");
      else
        pzRep->SetIntegerProperty("$Nominal", nValue);
    }
    KxmSmartPtr<KxmCompRep> pzBrep = pzU;
    KxmSmartPtr<KxmCompRep> pzPolygon = pzU;
    k.pzAsked->GetMainCompRep(&pzBrep, &pzPolygon);
    EXPECT_EQ(pzBrep, k.pzBrep);
    EXPECT_EQ(pzPolygon, k.pzPolygon);
    KxmSmartPtr<KxmCompRep> pzOnlyPolygon;
    k.pzAsked->GetMainCompRep(nullptr, &pzOnlyPolygon);
    EXPECT_EQ(pzOnlyPolygon, k.pzPolygon);
  }

  // Without a group the representation itself is the only candidate.
  const KxmSmartPtr<KxmCompRep> pzAlone = MakeRep(pzComp, "PolygonRep");
  KxmSmartPtr<KxmCompRep> pzBrep = pzA;
  KxmSmartPtr<KxmCompRep> pzPolygon;
  pzAlone->GetMainCompRep(&pzBrep, &pzPolygon);
  EXPECT_TRUE(pzBrep.IsNull());
  EXPECT_EQ(pzPolygon, pzAlone);
}

TEST_F(EqualityGroup, FileArchiveKeepsTheGroupAndItsOrder) {
  const KxmSmartPtr<KxmComponent> pzComp = MakeComponent();
  const KxmSmartPtr<KxmCompRep> pzA = MakeRep(pzComp, "brep");
  const KxmSmartPtr<KxmCompRep> pzB = MakeRep(pzComp, "PolygonRep");
  const KxmSmartPtr<KxmCompRep> pzC = MakeRep(pzComp, "brep");
  MakeRep(pzComp, "brep");  // outside the group
  pzB->AddEqualCompRep(pzC);
  pzA->AddEqualCompRep(pzC);
  ASSERT_EQ(Members(GroupOf(pzA)), (RepList{pzB, pzC, pzA}));

  kfc::KxuMemFile zFile(4096);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
    m_zSession.m_pzSession->Serialize(ar);
  }
  kxm_test::SessionFixture zReader;
  zFile.OnSeek(0, 0);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, zReader.Family(), 2, {}, 4096, false);
    zReader.m_pzSession->Serialize(ar);
  }
  const KxmSmartPtr<KxmComponent> pzRead =
      zReader.m_pzSession->GetModel()->LookupComponentByID(pzComp->GetComponentID());
  ASSERT_FALSE(pzRead.IsNull());
  RepList vecReps;
  auto& zReps = pzRead->GetComponentScope()->GetCompRepRUH();
  for (auto it = zReps.Begin(); !(it == zReps.End()); ++it) vecReps.push_back(*it);
  ASSERT_EQ(vecReps.size(), 4u);
  const KxmSmartPtr<KxmCompRepEquality> pzGroup = GroupOf(vecReps[0]);
  ASSERT_FALSE(pzGroup.IsNull());
  EXPECT_EQ(Members(pzGroup), (RepList{vecReps[1], vecReps[2], vecReps[0]}));
  EXPECT_EQ(GroupOf(vecReps[1]), pzGroup);
  EXPECT_TRUE(GroupOf(vecReps[3]).IsNull());
  EXPECT_EQ(pzGroup->GetObjectHeader()->GetReferenceCount(), 4u) << "one reference per member, one of the test";
}

}  // namespace KxmCompRepEquality_test
