// Copies of component representations: clones with their attributes, unloaded
// state and alias ids, clones that bring their tree, merging, moving contents,
// and the occurrence-tree operations that clone or merge representations.
#include "kfc_model/KxmCompRep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmCompRepCopy_test {

using kfc::KxmAttribute;
using kfc::KxmBrepVolume;
using kfc::KxmCompRep;
using kfc::KxmCompRepChildElement;
using kfc::KxmComponent;
using kfc::KxmElement;
using kfc::KxmOccTree;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

constexpr int32_t kPart = 1;
const kfc::KxmPropertyKey kWeight("Weight");

// Unloaded data that reads nothing back; counts the live ones.
int g_nLiveData = 0;
class EmptyData : public kfc::KxmCompRepUnloadedData {
 public:
  EmptyData() { ++g_nLiveData; }
  ~EmptyData() override { --g_nLiveData; }
  std::unique_ptr<kfc::KxmCompRepUnloadedDataFactory> CreateFactory() const override { return nullptr; }
};

// A kernel body stand-in: counts loads and saves, makes B-rep representations.
class FakeBodies : public KxmCompRep::BodyOperation {
 public:
  explicit FakeBodies(kfc::KxmObjectFamily* pzFamily) : m_pzFamily(pzFamily) {}
  void DeleteBody(void*) override {}
  void CopyBodyAllElements(void*, void*, kfc::KxmElementMap&) override { ++m_nCopies; }
  void CreateCompRep(KxmSmartPtr<KxmCompRep>& rpRep) override {
    rpRep = kfc::KfxCreateObject<KxmCompRep>(m_pzFamily);
    rpRep->SetCompRepTypeName("brep");
    rpRep->SetBodyForZukInternalUse(&m_aiBody[1], this);
  }
  void AddElementToIndexTable(void*, const KxmSmartPtr<KxmAttribute>&) override {}
  void ClearBodyYrf2Elements(void*) override {}
  void ReadBodyDataFromOriginalYrf(void*) override {}
  void ResetBodyElements(void*) override {}
  void SetBodyLoadOn(void*) override {}
  void ClearAllElementForUnloading(void*, kfc::KxmCompRepUnloadedData*) override {}
  bool IsLoaded(void*) override { return m_bLoaded; }
  void LoadBodyData(void*) override { m_vecLog.push_back("load"); }
  void SaveBodyToTemporaryFile(void* pBody) override {
    m_vecLog.push_back(pBody == &m_aiBody[0] ? "save original" : "save clone");
  }
  void SetBodyYrf3CompRep(void*, const KxmSmartPtr<KxmCompRep>&) override {}
  void OnPostLoadCompRep(const KxmSmartPtr<KxmCompRep>&) override {}
  void TransformBodyEntities(void*, double, const double*) override {}

  kfc::KxmObjectFamily* m_pzFamily;
  int m_aiBody[2] = {0, 0};
  bool m_bLoaded = true;
  int m_nCopies = 0;
  std::vector<std::string> m_vecLog;
};

class CompRepCopy : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmComponent> NewComponent() const { return m_zSession.m_pzSession->GetModel()->CreateComponent(kPart); }
  // A representation of the type, listed by the component when one is given.
  KxmSmartPtr<KxmCompRep> NewRep(const char* acType, const KxmSmartPtr<KxmComponent>& pzOwner = nullptr) const {
    const KxmSmartPtr<KxmCompRep> pzRep = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
    pzRep->SetCompRepTypeName(acType);
    if (!pzOwner.IsNull()) pzOwner->GetComponentScope()->AddRepresentation(pzRep);
    return pzRep;
  }
  KxmSmartPtr<KxmBrepVolume> AddVolume(const KxmSmartPtr<KxmCompRep>& pzRep) const {
    const KxmSmartPtr<KxmBrepVolume> pzVolume = kfc::KfxCreateObject<KxmBrepVolume>(m_zSession.Family());
    pzRep->GetCompRepScope()->AddChildElement(pzVolume);
    return pzVolume;
  }
  static std::vector<KxmCompRepChildElement*> Children(const KxmSmartPtr<KxmCompRep>& pzRep) {
    std::vector<KxmCompRepChildElement*> vec;
    auto& zList = pzRep->GetCompRepScope()->GetChildElementRUH();
    for (auto it = zList.Begin(); it != zList.End(); ++it) vec.push_back((*it).GetPointer());
    return vec;
  }
  static int32_t Weight(const KxmSmartPtr<KxmElement>& p) {
    int32_t i = 0;
    return p->GetIntegerProperty(kWeight, &i) ? i : -1;
  }

  kxm_test::SessionFixture m_zSession;
};

TEST_F(CompRepCopy, MergingTakesTheOthersChildrenInOrderAndDeletesIt) {
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("PolygonRep", NewComponent());
  const KxmSmartPtr<KxmCompRep> pzOther = NewRep("PolygonRep", pzRep->GetOwnerComponent());
  const KxmSmartPtr<KxmBrepVolume> pzMine = AddVolume(pzRep);
  const KxmSmartPtr<KxmBrepVolume> pzFirst = AddVolume(pzOther), pzSecond = AddVolume(pzOther);
  const KxmSmartPtr<KxmAttribute> pzAttr = pzOther->CreateAttribute();
  pzOther->SetIntegerProperty(kWeight, 3);

  KxmSmartPtr<KxmCompRep> pzSame = pzRep;
  pzRep->MergeCompRepWith(&pzSame);
  EXPECT_TRUE(pzSame == pzRep) << "merging with itself changes nothing";

  KxmSmartPtr<KxmCompRep> pzToGo = pzOther;
  pzRep->MergeCompRepWith(&pzToGo);
  EXPECT_TRUE(pzToGo.IsNull());
  EXPECT_TRUE(pzOther->IsDeletedObject());
  EXPECT_EQ(Children(pzRep),
            (std::vector<KxmCompRepChildElement*>{pzMine.GetPointer(), pzFirst.GetPointer(), pzSecond.GetPointer()}));
  EXPECT_TRUE(pzAttr->GetElementOwner() == KxmSmartPtr<kfc::KxmElementOwner>(pzRep.GetPointer()));
  EXPECT_EQ(Weight(KxmSmartPtr<KxmElement>(pzRep.GetPointer())), 3);

  // An already deleted representation only clears the pointer.
  KxmSmartPtr<KxmCompRep> pzDeleted = pzOther;
  pzRep->MergeCompRepWith(&pzDeleted);
  EXPECT_TRUE(pzDeleted.IsNull());
  EXPECT_EQ(Children(pzRep).size(), 3u);
  EXPECT_EQ(RaisedCondition([&] { pzRep->MergeCompRepWith(nullptr); }), "ppzRepToBeDeleted != NULL");
}

TEST_F(CompRepCopy, ARepresentationOfUnknownTypeTakesNoChildElements) {
  const KxmSmartPtr<KxmCompRep> pzTarget = NewRep("");
  const KxmSmartPtr<KxmCompRep> pzSource = NewRep("brep");
  const KxmSmartPtr<KxmBrepVolume> pzVolume = AddVolume(pzSource);
  const KxmSmartPtr<KxmAttribute> pzAttr = pzSource->CreateAttribute();

  pzTarget->MoveElementsInCompRepFrom(pzSource);

  EXPECT_TRUE(pzAttr->GetElementOwner() == KxmSmartPtr<kfc::KxmElementOwner>(pzTarget.GetPointer()));
  EXPECT_TRUE(Children(pzTarget).empty());
  EXPECT_EQ(Children(pzSource), (std::vector<KxmCompRepChildElement*>{pzVolume.GetPointer()}));
}

TEST_F(CompRepCopy, MovingTheScopeLeavesTheSourceWithout) {
  const KxmSmartPtr<KxmCompRep> pzTarget = NewRep("brep");
  const KxmSmartPtr<KxmCompRep> pzSource = NewRep("brep");
  const KxmSmartPtr<KxmBrepVolume> pzOld = AddVolume(pzTarget);
  const KxmSmartPtr<KxmBrepVolume> pzMoved = AddVolume(pzSource);
  const KxmSmartPtr<kfc::KxmCompRepScope> pzSourceScope = pzSource->GetCompRepScope();

  pzTarget->MoveCompRepScopeFrom(pzSource);

  EXPECT_TRUE(pzTarget->GetCompRepScope() == pzSourceScope);
  EXPECT_TRUE(pzOld->IsDeletedObject());
  EXPECT_EQ(Children(pzTarget), (std::vector<KxmCompRepChildElement*>{pzMoved.GetPointer()}));
  EXPECT_FALSE(pzSource->GetCompRepScope() == pzSourceScope) << "the source gets a fresh scope on demand";
}

TEST_F(CompRepCopy, AClonePlacedInTheNewOwnerCarriesPropertiesAndAttributes) {
  const KxmSmartPtr<KxmComponent> pzTo = NewComponent();
  NewRep("PolygonRep", pzTo);
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("PolygonRep", NewComponent());
  pzRep->SetIntegerProperty(kWeight, 9);
  pzRep->CreateAttribute()->SetIntegerProperty(kWeight, 4);
  const kfc::KxmCloningPolicy zPolicy;

  const KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(pzTo, &zPolicy, nullptr);

  ASSERT_FALSE(pzClone.IsNull());
  EXPECT_FALSE(pzClone == pzRep);
  EXPECT_EQ(pzClone->GetCompRepType(), KxmCompRep::POLYGON_REP_TYPE);
  EXPECT_TRUE(pzClone->GetOwnerComponent() == pzTo);
  EXPECT_EQ(pzClone->GetElementId(), 2) << "numbered by the new owner's scope";
  EXPECT_EQ(Weight(KxmSmartPtr<KxmElement>(pzClone.GetPointer())), 9);
  const KxmSmartPtr<KxmAttribute> pzAttrCopy = pzClone->GetFirstAttribute();
  ASSERT_FALSE(pzAttrCopy.IsNull());
  EXPECT_FALSE(pzAttrCopy == pzRep->GetFirstAttribute());
  EXPECT_EQ(Weight(KxmSmartPtr<KxmElement>(pzAttrCopy.GetPointer())), 4);

  EXPECT_EQ(RaisedCondition([&] { pzRep->CreateClone(pzTo, nullptr, nullptr); }), "pzCloningPolicy != NULL");
}

TEST_F(CompRepCopy, CloningAnUnloadedRepresentationLeavesItUnloadedAndTheCloneLoaded) {
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("PolygonRep", NewComponent());
  pzRep->UnloadByUsingExistingDataForZukInternalUse(std::make_unique<EmptyData>());
  const kfc::KxmCompRepUnloadedData* const pzData = pzRep->GetUnloadedData();
  const kfc::KxmCloningPolicy zPolicy;

  const KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(pzRep->GetOwnerComponent(), &zPolicy, nullptr);

  EXPECT_TRUE(pzClone->IsLoaded());
  EXPECT_FALSE(pzRep->IsLoaded());
  EXPECT_EQ(pzRep->GetUnloadedData(), pzData) << "the same data, not a new one";
  EXPECT_EQ(g_nLiveData, 1);
}

TEST_F(CompRepCopy, ABodyThatWasNotLoadedIsSavedAgainWithItsClonesBody) {
  FakeBodies zBodies(m_zSession.Family());
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("brep", NewComponent());
  pzRep->SetBodyForZukInternalUse(&zBodies.m_aiBody[0], &zBodies);
  const kfc::KxmCloningPolicy zPolicy;

  const KxmSmartPtr<KxmCompRep> pzLoadedClone = pzRep->CreateClone(pzRep->GetOwnerComponent(), &zPolicy, nullptr);
  EXPECT_TRUE(zBodies.m_vecLog.empty());
  EXPECT_EQ(zBodies.m_nCopies, 1);
  EXPECT_EQ(pzLoadedClone->GetBody(), &zBodies.m_aiBody[1]);

  zBodies.m_bLoaded = false;
  pzRep->CreateClone(pzRep->GetOwnerComponent(), &zPolicy, nullptr);
  EXPECT_EQ(zBodies.m_vecLog, (std::vector<std::string>{"load", "save original", "save clone"}));
}

TEST_F(CompRepCopy, CloningWithItsTreeNeedsTheTreeThatUsesIt) {
  const KxmSmartPtr<KxmComponent> pzFrom = NewComponent();
  const KxmSmartPtr<KxmComponent> pzTo = NewComponent();
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("PolygonRep", pzFrom);
  const KxmSmartPtr<KxmCompRep> pzOtherRep = NewRep("PolygonRep", pzFrom);
  const KxmSmartPtr<KxmOccTree> pzTree = pzFrom->GetComponentScope()->CreateOccTree(pzRep);
  const KxmSmartPtr<KxmOccTree> pzOtherTree = pzFrom->GetComponentScope()->CreateOccTree(pzOtherRep);

  EXPECT_EQ(RaisedCondition([&] { pzRep->CreateCloneIntoComponent(pzOtherTree, pzTo, nullptr); }),
            "pzThis == pzOrgTree->GetRootOccurrence()->GetUsedRepresentation()");
  EXPECT_TRUE(pzTo->GetFirstCompRep().IsNull()) << "the refused clone was placed nowhere";
  EXPECT_EQ(RaisedCondition([&] { pzRep->CreateCloneIntoComponent(nullptr, pzTo, nullptr); }), "!pzOrgTree.IsNull()");

  KxmSmartPtr<KxmOccTree> pzNewTree;
  const KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateCloneIntoComponent(pzTree, pzTo, &pzNewTree);
  ASSERT_FALSE(pzNewTree.IsNull());
  EXPECT_TRUE(pzNewTree->GetOwnerComponent() == pzTo);
  EXPECT_TRUE(pzNewTree->GetRootOccurrence()->GetRepresentation() == pzClone);
  EXPECT_TRUE(pzClone->GetOwnerComponent() == pzTo);
}

// A tree whose representation another occurrence still uses takes a clone
// along; the alias of an attribute that another component refers to gets its
// new id in the alias map.
TEST_F(CompRepCopy, ATreeTakenOverWithASharedRepresentationGetsAClone) {
  const KxmSmartPtr<KxmComponent> pzFrom = NewComponent();
  const KxmSmartPtr<KxmComponent> pzTo = NewComponent();
  const KxmSmartPtr<KxmComponent> pzReferrer = NewComponent();
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("PolygonRep", pzFrom);
  const KxmSmartPtr<KxmAttribute> pzAttr = pzRep->CreateAttribute();
  const KxmSmartPtr<kfc::KxmElementAlias> pzAlias = pzAttr->PrepareElementAlias();
  pzReferrer->GetComponentScope()->CreateImportedElement(pzAlias);
  const KxmSmartPtr<KxmOccTree> pzTree = pzFrom->GetComponentScope()->CreateOccTree(pzRep);
  pzFrom->GetComponentScope()->CreateOccTree(pzRep);  // the second user
  const kfc::KxmCloningPolicy zPolicy;
  kfc::KxmAliasMap mapAlias;

  pzTo->GetComponentScope()->ImmigrateOccTree(pzTree, &zPolicy, &mapAlias);

  EXPECT_TRUE(pzTree->GetOwnerComponent() == pzTo);
  EXPECT_TRUE(pzRep->GetOwnerComponent() == pzFrom) << "the shared original stays";
  const KxmSmartPtr<KxmCompRep> pzClone = pzTree->GetRootOccurrence()->GetRepresentation();
  ASSERT_FALSE(pzClone.IsNull());
  EXPECT_FALSE(pzClone == pzRep);
  EXPECT_TRUE(pzClone->GetOwnerComponent() == pzTo);
  const KxmSmartPtr<KxmAttribute> pzAttrCopy = pzClone->GetFirstAttribute();
  ASSERT_FALSE(pzAttrCopy.IsNull());
  const KxmSmartPtr<kfc::KxmElementAlias> pzCopyAlias =
      pzClone->LookupElementAliasFor(KxmSmartPtr<KxmElement>(pzAttrCopy.GetPointer()));
  ASSERT_FALSE(pzCopyAlias.IsNull());
  EXPECT_EQ(mapAlias.size(), 1u);
  EXPECT_EQ(kfc::KxmComponentScope::LookupNewAliasId(mapAlias, pzRep, pzClone, pzAlias->GetAliasIndex()),
            pzCopyAlias->GetAliasIndex());
}

TEST_F(CompRepCopy, MergingTreesMergesTheirDifferentRepresentationsAndAttributeUses) {
  const KxmSmartPtr<KxmComponent> pzComponent = NewComponent();
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("PolygonRep", pzComponent);
  const KxmSmartPtr<KxmCompRep> pzOtherRep = NewRep("PolygonRep", pzComponent);
  const KxmSmartPtr<KxmBrepVolume> pzVolume = AddVolume(pzOtherRep);
  const KxmSmartPtr<KxmOccTree> pzTree = pzComponent->GetComponentScope()->CreateOccTree(pzRep);
  KxmSmartPtr<KxmOccTree> pzOther = pzComponent->GetComponentScope()->CreateOccTree(pzOtherRep);
  const KxmSmartPtr<KxmAttribute> pzAttr = pzComponent->CreateAttribute();
  const int32_t iCode = pzAttr->PrepareGruhMeaningCodeFromText("$TreeUse");
  ASSERT_NE(pzAttr->AddSlaveGruhPair(KxmSmartPtr<KxmElement>(pzOther.GetPointer()), iCode, false, false), nullptr);

  pzTree->MergeOccTreeWith(&pzOther);

  EXPECT_TRUE(pzOther.IsNull());
  EXPECT_TRUE(pzTree->GetRootOccurrence()->GetRepresentation() == pzRep);
  EXPECT_TRUE(pzOtherRep->IsDeletedObject());
  EXPECT_EQ(Children(pzRep), (std::vector<KxmCompRepChildElement*>{pzVolume.GetPointer()}));
  EXPECT_NE(KxmSmartPtr<KxmElement>(pzAttr.GetPointer())
                ->FindConnectingRelation(iCode, KxmSmartPtr<KxmElement>(pzTree.GetPointer())),
            nullptr);
}

// The volumes go to another session's representation with what hangs below
// them; the alias of a volume follows it with its references.
TEST_F(CompRepCopy, BrepVolumesMoveToAnotherSessionWithTheirAliases) {
  kxm_test::SessionFixture zOther;
  const KxmSmartPtr<KxmComponent> pzComponent = NewComponent();
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("brep", pzComponent);
  const KxmSmartPtr<KxmBrepVolume> pzFirst = AddVolume(pzRep), pzSecond = AddVolume(pzRep);
  const KxmSmartPtr<kfc::KxmElementAlias> pzAlias = pzFirst->PrepareElementAlias();
  const KxmSmartPtr<kfc::KxmImportedElement> pzReference =
      NewComponent()->GetComponentScope()->CreateImportedElement(pzAlias);
  const KxmSmartPtr<KxmCompRep> pzTarget = kfc::KfxCreateObject<KxmCompRep>(zOther.Family());
  pzTarget->SetCompRepTypeName("brep");
  zOther.m_pzSession->GetModel()->CreateComponent(kPart)->GetComponentScope()->AddRepresentation(pzTarget);
  zOther.m_zEvents.m_vecKinds.clear();
  zOther.m_zEvents.m_vecObjects.clear();
  std::vector<KxmSmartPtr<kfc::KxmObject>> vecReferenced;

  pzRep->MoveCompRepBrepElement(pzTarget, &vecReferenced);

  EXPECT_TRUE(Children(pzRep).empty());
  EXPECT_EQ(Children(pzTarget),
            (std::vector<KxmCompRepChildElement*>{pzFirst.GetPointer(), pzSecond.GetPointer()}));
  EXPECT_EQ(pzFirst->GetObjectFamily(), zOther.Family());
  // Each moved object is announced to its new session as if created there.
  const std::vector<kfc::KxmObject*>& vecAnnounced = zOther.m_zEvents.m_vecObjects;
  for (const KxmBrepVolume* pzVolume : {pzFirst.GetPointer(), pzSecond.GetPointer()})
    EXPECT_NE(std::find(vecAnnounced.begin(), vecAnnounced.end(), pzVolume), vecAnnounced.end());
  EXPECT_EQ(pzRep->GetCompRepScope()->GetAliasCount(), 0u);
  const KxmSmartPtr<kfc::KxmElementAlias> pzNewAlias =
      pzTarget->LookupElementAliasFor(KxmSmartPtr<KxmElement>(pzFirst.GetPointer()));
  ASSERT_FALSE(pzNewAlias.IsNull());
  EXPECT_TRUE(pzReference->GetReferredElementAlias() == pzNewAlias);
  EXPECT_EQ(vecReferenced.size(), 2u) << "the target scope holds both volumes";
}

// A representation re-created under an old one's header takes its state over.
TEST_F(CompRepCopy, ARepresentationReplacingAnotherTakesItsUnloadedDataAndScope) {
  const KxmSmartPtr<KxmCompRep> pzOld = NewRep("PolygonRep");
  pzOld->UnloadByUsingExistingDataForZukInternalUse(std::make_unique<EmptyData>());
  const KxmSmartPtr<kfc::KxmCompRepScope> pzScope = pzOld->GetCompRepScope();
  const kfc::KxmCompRepUnloadedData* const pzData = pzOld->GetUnloadedData();
  const KxmSmartPtr<KxmCompRep> pzNew = NewRep("PolygonRep");

  pzNew->OnReplaceObjectInHeader(nullptr);
  EXPECT_TRUE(pzNew->IsLoaded());
  pzNew->OnReplaceObjectInHeader(pzOld.GetPointer());

  EXPECT_EQ(pzNew->GetUnloadedData(), pzData);
  EXPECT_TRUE(pzOld->IsLoaded());
  EXPECT_TRUE(pzNew->GetCompRepScope() == pzScope);
  EXPECT_FALSE(pzOld->GetChildScopeRUH().IsSet());
}

}  // namespace KxmCompRepCopy_test
