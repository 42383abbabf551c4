// Components, their scopes and occurrence trees: numbering, derived structure
// that materialises on demand, instance property inheritance, deletion
// cascades, refused base circles and the archive round trip of a tree.
#include "kfc_model/KxmOccTree.h"

#include <gtest/gtest.h>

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
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmOccTree_test {

using kfc::KxmCompRep;
using kfc::KxmComponent;
using kfc::KxmComponentScope;
using kfc::KxmOccInst;
using kfc::KxmOccTree;
using kfc::KxmOccurrence;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

constexpr int32_t kPart = 1;

class OccTree : public ::testing::Test {
 protected:
  KxmSmartPtr<kfc::KxmModel> TheModel() const { return m_zSession.m_pzSession->GetModel(); }
  KxmSmartPtr<KxmComponent> NewComponent() const { return TheModel()->CreateComponent(kPart); }
  // A component with one representation and one tree whose root uses it.
  KxmSmartPtr<KxmOccTree> NewTree(const KxmSmartPtr<KxmComponent>& pzComponent) const {
    const KxmSmartPtr<KxmComponentScope> pzScope = pzComponent->GetComponentScope();
    const KxmSmartPtr<KxmCompRep> pzRep = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
    pzScope->AddRepresentation(pzRep);
    return pzScope->CreateOccTree(pzRep);
  }

  kxm_test::SessionFixture m_zSession;
};

TEST_F(OccTree, ScopesNumberTheirRepresentationsTreesOccurrencesAndInstancesSeparately) {
  const KxmSmartPtr<KxmComponent> pzComponent = NewComponent();
  const KxmSmartPtr<KxmComponentScope> pzScope = pzComponent->GetComponentScope();
  EXPECT_TRUE(pzScope == pzComponent->GetComponentScope());
  for (int32_t nExpected : {1, 2}) {
    const KxmSmartPtr<KxmCompRep> pzRep = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
    pzScope->AddRepresentation(pzRep);
    EXPECT_EQ(pzRep->GetElementId(), nExpected);
  }
  const KxmSmartPtr<KxmOccTree> pzTree = pzScope->CreateOccTree(nullptr);
  EXPECT_EQ(pzTree->GetElementId(), 1);
  EXPECT_TRUE(pzTree->GetOwnerComponent() == pzComponent);

  const KxmSmartPtr<kfc::KxmOccTreeScope> pzTreeScope = pzTree->GetOccTreeScope();
  EXPECT_TRUE(pzTreeScope == pzTree->GetOccTreeScope());
  const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
  EXPECT_EQ(pzRoot->GetElementId(), 1);
  EXPECT_TRUE(pzRoot->IsConfigured());
  EXPECT_TRUE(pzRoot->IsRoot());
  EXPECT_TRUE(pzRoot == pzTree->GetRootOccurrence());
  EXPECT_EQ(pzTreeScope->CreateOccurrence(nullptr)->GetElementId(), 2);
  EXPECT_EQ(pzTreeScope->CreateOccInst(nullptr)->GetElementId(), 1);
}

TEST_F(OccTree, PreconditionsThrowTheirConditionBeforeAnyChange) {
  const KxmSmartPtr<KxmOccTree> pzTree = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
  const KxmSmartPtr<KxmOccTree> pzOther = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccInst> pzForeign = pzOther->CreateOccInst(nullptr);
  pzOther->CreateOccurrence(nullptr)->AttachParentOccInst(pzForeign);
  const KxmSmartPtr<KxmOccInst> pzInst = pzTree->CreateOccInst(nullptr);

  EXPECT_EQ(RaisedCondition([&] { pzRoot->AttachParentOccInst(pzInst); }), "!IsRoot()");
  EXPECT_EQ(RaisedCondition([&] { pzRoot->AttachChildOccInst(pzForeign); }),
            "pChild->GetOwnerOccTree() == GetOwnerOccTree()");
  EXPECT_EQ(RaisedCondition([&] { pzRoot->AttachChildOccInst(pzInst); }), "!pChild->GetChildOccurrence().IsNull()");
  EXPECT_EQ(RaisedCondition([&] { pzRoot->AddChildOccurrenceFromOccTree(pzTree); }),
            "pzSubTree != GetOwnerOccTree()");
  EXPECT_EQ(RaisedCondition([&] { pzRoot->Unconfigure(); }), "!IsRoot()");
  EXPECT_TRUE(pzRoot->GetChildOccInstRUH().IsEmpty());
  EXPECT_EQ(RaisedCondition([&] { pzTree->GetOccTreeScope()->SetRootOccurrence(pzForeign->GetChildOccurrence()); }),
            "pzRoot->GetParentOccInst().IsNull()");
  EXPECT_EQ(RaisedCondition([&] { KxmComponentScope::LookupNewAliasId({}, nullptr, nullptr, 1); }),
            "! pzOldUsedRep.IsNull()");
}

// An assembly uses a sub-assembly: the place in the assembly stores nothing
// until its children are asked for, and then mirrors the sub-assembly's.
TEST_F(OccTree, DerivedPlacesMaterialiseTheirChildrenOnDemand) {
  const KxmSmartPtr<KxmOccTree> pzPart = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccTree> pzSub = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccTree> pzAssy = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccurrence> pzSubRoot = pzSub->GetRootOccurrence();
  for (int i = 0; i < 3; ++i) pzSubRoot->AddChildOccurrenceFromOccTree(pzPart);

  const KxmSmartPtr<KxmOccInst> pzPlace = pzAssy->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzSub);
  const KxmSmartPtr<KxmOccurrence> pzUse = pzPlace->GetChildOccurrence();
  EXPECT_TRUE(pzUse->IsChildOccInstListOmitted());
  EXPECT_TRUE(pzUse->IsChildOccInstListOmittedActually());
  EXPECT_TRUE(pzUse->GetUsedRepresentation() == pzSubRoot->GetRepresentation());

  const KxmSmartPtr<KxmOccInst> pzFirst = pzUse->GetFirstChildOccInst();
  EXPECT_FALSE(pzUse->IsChildOccInstListOmitted());
  ASSERT_EQ(pzUse->GetChildOccInstRUH().GetSize(), 3u);
  EXPECT_TRUE(pzFirst->GetBaseInstance() == *pzSubRoot->GetChildOccInstRUH().Begin());
  EXPECT_TRUE(pzFirst->GetChildOccurrence()->GetOriginalOccurrence() == pzPart->GetRootOccurrence());

  // A child added to the sub-assembly now reaches the materialised place too.
  pzSubRoot->AddChildOccurrenceFromOccTree(pzPart);
  EXPECT_EQ(pzUse->GetChildOccInstRUH().GetSize(), 4u);
  EXPECT_FALSE(pzUse->IsIndependent(pzAssy->GetRootOccurrence()));
}

TEST_F(OccTree, InstancesShowTheirBasePropertiesUnlessCancelled) {
  const KxmSmartPtr<KxmOccTree> pzTree = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccInst> pzBase = pzTree->CreateOccInst(nullptr);
  const KxmSmartPtr<KxmOccInst> pzDerived = pzTree->CreateOccInst(pzBase);
  const kfc::KxmPropertyKey zName("$Name");
  pzBase->SetIntegerProperty(zName, 7);

  int32_t iValue = 0;
  EXPECT_TRUE(pzDerived->GetIntegerProperty(zName, &iValue));
  EXPECT_EQ(iValue, 7);
  EXPECT_FALSE(pzDerived->OnIsEmptyPropertyContainer());

  // Removing a value only the base stores cancels it here.
  EXPECT_TRUE(pzDerived->RemoveProperty(zName));
  EXPECT_TRUE(pzDerived->IsCancelledProperty(zName));
  EXPECT_FALSE(pzDerived->GetIntegerProperty(zName, &iValue));
  EXPECT_TRUE(pzBase->GetIntegerProperty(zName, &iValue));
  EXPECT_TRUE(pzDerived->OnIsEmptyPropertyContainer());
  EXPECT_FALSE(pzDerived->RemoveProperty(kfc::KxmPropertyKey("$Other")));

  EXPECT_TRUE(pzDerived->GetOriginalOccInst() == pzDerived);  // configured by the property change
  EXPECT_EQ(RaisedCondition([&] { pzBase->SetBaseInstanceForZukInternalUse(pzDerived); }),
            "!pNewBaseInst->IsInBaseChain(this)");
}

TEST_F(OccTree, BaseChainsNeverCloseACircle) {
  const KxmSmartPtr<KxmOccTree> pzTree = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccurrence> pzZ = pzTree->CreateOccurrence(nullptr);
  const KxmSmartPtr<KxmOccurrence> pzY = pzTree->CreateOccurrence(pzZ);
  const KxmSmartPtr<KxmOccurrence> pzX = pzTree->CreateOccurrence(pzY);
  for (const KxmSmartPtr<KxmOccurrence>& pzOcc : {pzX, pzY, pzZ})
    EXPECT_TRUE(pzOcc->GetOriginalOccurrence() == pzZ);
  EXPECT_EQ(RaisedCondition([&] { pzZ->SetBaseOccurrenceForZukInternalUse(pzX); }),
            "!pzNewBase->IsInBaseChain(this)");
  EXPECT_EQ(RaisedCondition([&] { pzZ->SetBaseOccurrenceForZukInternalUse(pzZ); }),
            "!pzNewBase->IsInBaseChain(this)");
  EXPECT_TRUE(pzZ->GetBaseOccurrence().IsNull());
}

TEST_F(OccTree, DeletingATreeDeletesThePlacesThatUseIt) {
  const KxmSmartPtr<KxmComponent> pzSubComponent = NewComponent();
  const KxmSmartPtr<KxmOccTree> pzSub = NewTree(pzSubComponent);
  const KxmSmartPtr<KxmOccTree> pzSecond = pzSubComponent->GetComponentScope()->CreateOccTree(nullptr);
  const KxmSmartPtr<KxmOccTree> pzAssyA = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccTree> pzAssyB = NewTree(NewComponent());
  pzAssyA->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzSub);
  pzAssyB->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzSub);
  EXPECT_TRUE(pzSubComponent->GetCurrentOccTree() == pzSub);

  pzSub->DeleteElement();
  EXPECT_TRUE(pzAssyA->GetRootOccurrence()->GetChildOccInstRUH().IsEmpty());
  EXPECT_TRUE(pzAssyB->GetRootOccurrence()->GetChildOccInstRUH().IsEmpty());
  EXPECT_TRUE(pzAssyA->GetOccTreeScope()->GetOccInstRUH().IsEmpty());
  EXPECT_TRUE(pzSubComponent->GetCurrentOccTree() == pzSecond);
  pzSecond->DeleteElement();
  EXPECT_TRUE(pzSubComponent->GetCurrentOccTree().IsNull());
}

TEST_F(OccTree, AComponentLeavesTheModelWithItsContentsWhenDeleted) {
  const KxmSmartPtr<KxmComponent> pzComponent = NewComponent();
  const KxmSmartPtr<KxmOccTree> pzTree = NewTree(pzComponent);
  const KxmSmartPtr<KxmCompRep> pzRep = pzComponent->GetFirstCompRep();
  EXPECT_EQ(pzComponent->OnGetSymbolPostfix().GetString(), "1");
  pzComponent->DeleteElement();
  EXPECT_TRUE(pzComponent->IsDeletedObject());
  EXPECT_EQ(pzComponent->GetElementId(), -1);
  EXPECT_TRUE(pzTree->IsDeletedObject());
  EXPECT_TRUE(pzRep->IsDeletedObject());
  EXPECT_TRUE(TheModel()->LookupComponentByID(1).IsNull());
}

TEST_F(OccTree, ATreeTakenOverKeepsItsUnsharedRepresentationAndIsRenumbered) {
  const KxmSmartPtr<KxmComponent> pzFrom = NewComponent();
  const KxmSmartPtr<KxmComponent> pzTo = NewComponent();
  NewTree(pzTo);
  const KxmSmartPtr<KxmOccTree> pzTree = NewTree(pzFrom);
  const KxmSmartPtr<KxmCompRep> pzRep = pzTree->GetRootOccurrence()->GetRepresentation();
  kfc::KxmAliasMap mapAlias;
  pzTo->GetComponentScope()->ImmigrateOccTree(pzTree, nullptr, &mapAlias);
  EXPECT_TRUE(pzTree->GetOwnerComponent() == pzTo);
  EXPECT_EQ(pzTree->GetElementId(), 2);
  EXPECT_TRUE(pzRep->GetOwnerComponent() == pzTo);
  EXPECT_EQ(pzRep->GetElementId(), 2);
  EXPECT_TRUE(mapAlias.empty());
  EXPECT_TRUE(pzFrom->GetFirstOccTree().IsNull());

  // Alias ids keep their 64 bits through the map.
  const kfc::KxmReferredIdMap mapReferred{{int64_t{1} << 40, 7}};
  KxmComponentScope::BuildAliasMap(pzRep, pzTo->GetFirstCompRep(), &mapReferred, nullptr);
  KxmComponentScope::BuildAliasMap(pzRep, pzTo->GetFirstCompRep(), &mapReferred, &mapAlias);
  EXPECT_EQ(KxmComponentScope::LookupNewAliasId(mapAlias, pzRep, pzTo->GetFirstCompRep(), int64_t{1} << 40), 7);
  EXPECT_EQ(KxmComponentScope::LookupNewAliasId(mapAlias, pzRep, pzTo->GetFirstCompRep(), 1), -1);
}

TEST_F(OccTree, TheModelComponentsCurrentTreeIsTheModels) {
  const KxmSmartPtr<KxmComponent> pzModelComp = TheModel()->GetModelComponentForZukInternalUse();
  const KxmSmartPtr<KxmOccTree> pzFirst = pzModelComp->GetFirstOccTree();  // made with the model component
  const KxmSmartPtr<KxmOccTree> pzSecond = NewTree(pzModelComp);
  pzModelComp->GetComponentScope()->SetCurrentOccTree(pzSecond);
  EXPECT_TRUE(TheModel()->GetCurrentOccTree() == pzSecond);
  pzModelComp->ResetCurrentOccTree();
  EXPECT_TRUE(TheModel()->GetCurrentOccTree() == pzFirst);
}

// A part used twice in an assembly goes through a file archive and comes back
// with the same shape, ids and counters; loading the same bytes twice agrees.
TEST_F(OccTree, ATreeComesBackFromAFileArchiveWithItsShapeAndCounters) {
  const KxmSmartPtr<KxmOccTree> pzPart = NewTree(NewComponent());
  const KxmSmartPtr<KxmOccTree> pzAssy = NewTree(NewComponent());
  pzAssy->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPart);
  pzAssy->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPart);

  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
    m_zSession.m_pzSession->Serialize(ar);
  }
  kxm_test::SessionFixture zReader;
  for (int nPass = 0; nPass < 2; ++nPass) {
    SCOPED_TRACE(nPass);
    zFile.OnSeek(0, 0);
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, zReader.Family(), 2, {}, 4096, false);
    zReader.m_pzSession->Serialize(ar);
    const KxmSmartPtr<KxmComponent> pzAssyComp = zReader.m_pzSession->GetModel()->LookupComponentByID(2);
    ASSERT_FALSE(pzAssyComp.IsNull());
    const KxmSmartPtr<KxmOccTree> pzTree = pzAssyComp->GetFirstOccTree();
    ASSERT_FALSE(pzTree.IsNull());
    const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
    EXPECT_EQ(pzRoot->GetElementId(), 1);
    ASSERT_EQ(pzRoot->GetChildOccInstRUH().GetSize(), 2u);
    const KxmSmartPtr<KxmOccInst> pzSecond = pzRoot->GetChildOccInstList().at(1);
    EXPECT_EQ(pzSecond->GetElementId(), 2);
    EXPECT_TRUE(pzSecond->IsConfigured());
    const KxmSmartPtr<KxmOccurrence> pzUse = pzSecond->GetChildOccurrence();
    ASSERT_FALSE(pzUse.IsNull());
    EXPECT_EQ(pzUse->GetOriginalComponent()->GetComponentID(), 1);
    EXPECT_EQ(pzTree->GetOccTreeScope()->GetLastOccurrenceId(), 3);
    EXPECT_EQ(pzTree->GetOccTreeScope()->GetLastOccInstId(), 2);
    EXPECT_EQ(pzAssyComp->GetComponentScope()->GetLastCompRepId(), 1);
    EXPECT_EQ(pzTree->GetOccTreeScope()->CreateOccurrence(nullptr)->GetElementId(), 4);
  }
}

}  // namespace KxmOccTree_test
