// The model's components: numbering (and that an attached id is never given
// again), the model component, temporary lists, id restoration, moves between
// models, emptying, and the model's round trip through a file archive.
#include "kfc_model/KxmModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmModel_test {

using kfc::KXM_COMPONENT_TYPE_MODEL;
using kfc::KXM_COMPONENT_TYPE_UNKNOWN;
using kfc::KxmComponent;
using kfc::KxmModel;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

constexpr int32_t kPart = 1;  // any type the data model passes through

std::vector<int32_t> Ids(const KxmModel::ComponentVector& vec) {
  std::vector<int32_t> vecIds;
  for (const KxmSmartPtr<KxmComponent>& p : vec) vecIds.push_back(p->GetComponentID());
  return vecIds;
}

class Model : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmModel> TheModel() const { return m_zSession.m_pzSession->GetModel(); }
  // The permanent components' ids in model order, the model component included.
  std::vector<int32_t> AllIds() const {
    KxmModel::ComponentVector vec;
    TheModel()->CollectAllComponentToList(vec);
    return Ids(vec);
  }
  KxmSmartPtr<KxmComponent> WithIds(const KxmSmartPtr<KxmModel>& pzModel, std::initializer_list<int32_t> ids) {
    KxmSmartPtr<KxmComponent> pzLast;
    for (int32_t nId : ids) {
      pzLast = pzModel->CreateComponent(kPart);
      pzLast->SetComponentID(nId);
    }
    return pzLast;
  }

  kxm_test::SessionFixture m_zSession;
};

TEST_F(Model, ANewModelHasNoComponentAndCountsAsDeleted) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  ASSERT_FALSE(pzModel.IsNull());
  EXPECT_EQ(pzModel->CollectAllComponentInModel(nullptr), 0);
  EXPECT_TRUE(pzModel->IsDeletedObject());
  EXPECT_EQ(pzModel->GetLastComponentID(), 0);
}

TEST_F(Model, CreateComponentNumbersFromOneAndRefusesTheUnknownType) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  EXPECT_EQ(pzModel->CreateComponent(kPart)->GetComponentID(), 1);
  const KxmSmartPtr<KxmComponent> pzSecond = pzModel->CreateComponent(7);
  EXPECT_EQ(pzSecond->GetComponentID(), 2);
  EXPECT_EQ(pzSecond->GetElementId(), 2);
  EXPECT_EQ(pzSecond->GetType(), 7);
  EXPECT_EQ(RaisedCondition([&] { pzModel->CreateComponent(KXM_COMPONENT_TYPE_UNKNOWN); }), "eType != KXM_COMPONENT_TYPE_UNKNOWN");
  EXPECT_EQ(AllIds(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(pzModel->GetLastComponentID(), 2);
}

TEST_F(Model, TheModelComponentLeadsButIsNotCounted) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  pzModel->CreateComponent(kPart);
  pzModel->CreateComponent(kPart);
  const KxmSmartPtr<KxmComponent> pzModelComp = pzModel->GetModelComponentForZukInternalUse();
  EXPECT_EQ(pzModelComp->GetComponentID(), 0);
  EXPECT_EQ(pzModelComp->GetType(), KXM_COMPONENT_TYPE_MODEL);
  EXPECT_TRUE(KxmModel::IsModelComponent(pzModelComp));
  EXPECT_TRUE(pzModel->GetModelComponentForZukInternalUse() == pzModelComp);
  EXPECT_FALSE(pzModelComp->GetFirstCompRep().IsNull());
  EXPECT_FALSE(pzModelComp->GetCurrentOccTree().IsNull());
  EXPECT_EQ(AllIds(), (std::vector<int32_t>{0, 1, 2}));
  KxmModel::ComponentVector vec;
  EXPECT_EQ(pzModel->CollectAllComponentInModel(&vec), 2);
  EXPECT_EQ(Ids(vec), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(pzModel->GetLastComponentID(), 2);
  EXPECT_TRUE(m_zSession.m_pzSession->GetModelComponentForAttrUse() == pzModelComp);
}

// The id a component brings along either clashes (and is replaced) or is kept;
// a kept id above the counter moves the counter, so later ids never repeat it.
TEST_F(Model, AttachComponentNeverLetsCreateComponentRepeatAnId) {
  struct Case {
    const char* what;
    int32_t nBroughtId;
    int32_t nExpectedId;
    int32_t nExpectedLast;
  };
  const Case cases[] = {
      {"clashing id", 2, 3, 3},
      {"free id above the counter", 7, 7, 7},
      {"free id below the counter", -5, -5, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    kxm_test::SessionFixture zOther;
    const KxmSmartPtr<KxmModel> pzModel = zOther.m_pzSession->GetModel();
    WithIds(pzModel, {1, 2});
    const KxmSmartPtr<KxmComponent> pzForeign = pzModel->CreateTemporaryComponent("t", kPart);
    pzForeign->SetComponentID(k.nBroughtId);
    pzModel->AttachComponent(pzForeign);
    EXPECT_EQ(pzForeign->GetComponentID(), k.nExpectedId);
    EXPECT_EQ(pzForeign->GetElementId(), k.nExpectedId);
    EXPECT_EQ(pzModel->GetLastComponentID(), k.nExpectedLast);
    for (int i = 0; i < 5; ++i) pzModel->CreateComponent(kPart);
    EXPECT_NO_THROW(pzModel->VerifyComponentID());
  }
  EXPECT_EQ(RaisedCondition([&] { TheModel()->AttachComponent(nullptr); }), "!pzAttachedComp.IsNull()");
}

TEST_F(Model, VerifyComponentIdFindsASharedId) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  WithIds(pzModel, {1, 4, 1});
  EXPECT_EQ(RaisedCondition([&] { pzModel->VerifyComponentID(); }), "setKnownId.insert( (*itComp)->GetComponentID() ).second");
}

TEST_F(Model, TemporaryComponentsStayApartFromTheModel) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  const KxmSmartPtr<KxmComponent> pzTempModel = pzModel->CreateTemporaryComponent("k", KXM_COMPONENT_TYPE_MODEL);
  EXPECT_TRUE(pzModel->CreateTemporaryComponent("k", KXM_COMPONENT_TYPE_MODEL) == pzTempModel);
  EXPECT_EQ(pzTempModel->GetComponentID(), 0);
  const KxmSmartPtr<KxmComponent> pzTemp = pzModel->CreateTemporaryComponent("k", kPart);
  EXPECT_EQ(pzTemp->GetComponentID(), 1);
  EXPECT_TRUE(pzTemp->IsTemporaryComponentForKfcInternalUse());
  EXPECT_TRUE(pzModel->GetModelTemporaryComponent("k") == pzTempModel);
  KxmModel::ComponentVector vec;
  EXPECT_EQ(pzModel->CollectAllTemporaryComponent("k", &vec), 1);
  EXPECT_TRUE(vec.at(0) == pzTemp);
  EXPECT_EQ(pzModel->CollectAllComponentInModel(nullptr), 0);
  EXPECT_TRUE(pzModel->LookupComponentByID(1).IsNull());

  WithIds(pzModel, {1, 2});
  pzModel->ChangeTemporaryComponentToPermanent(pzTemp);
  EXPECT_EQ(pzTemp->GetComponentID(), 3);
  EXPECT_FALSE(pzTemp->IsTemporaryComponentForKfcInternalUse());
  EXPECT_EQ(pzModel->CollectAllTemporaryComponent("k", nullptr), 0);
  EXPECT_EQ(RaisedCondition([&] { pzModel->ChangeTemporaryComponentToPermanent(pzTemp); }), "pzComponent->IsTemporaryComponentForKfcInternalUse()");
  EXPECT_EQ(RaisedCondition([&] { pzModel->DeleteTemporaryComponent(pzTempModel); }), "pzComponent->GetType() != KXM_COMPONENT_TYPE_MODEL");
}

TEST_F(Model, DeletingTemporaryComponentsByKey) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  const KxmSmartPtr<KxmComponent> pzA = pzModel->CreateTemporaryComponent("a", kPart);
  pzModel->CreateTemporaryComponent("b", kPart);
  std::vector<std::string> vecKeys;
  EXPECT_EQ(pzModel->CollectAllTemporaryComponentRootKey(&vecKeys), 2);
  EXPECT_EQ(vecKeys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(RaisedCondition([&] { pzModel->DeleteTemporaryComponentByRootKey("z"); }), "itMap != m_mpzTemporaryComponentList.end()");
  EXPECT_EQ(RaisedCondition([&] { pzModel->DeleteTemporaryComponentByRootKey(nullptr); }), "pcRootKey != NULL");
  pzModel->DeleteTemporaryComponentByRootKey("a");
  EXPECT_TRUE(pzA->IsDeletedObject());
  EXPECT_EQ(pzModel->CollectAllTemporaryComponentRootKey(&vecKeys), 1);
  EXPECT_EQ(vecKeys, (std::vector<std::string>{"b"}));
  pzModel->DeleteAllTemporaryComponent();
  EXPECT_EQ(pzModel->CollectAllTemporaryComponentRootKey(nullptr), 0);
}

TEST_F(Model, RestoreComponentIdNumbersAroundTheWantedIds) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  std::vector<KxmSmartPtr<KxmComponent>> vecWXYZ;
  for (int i = 0; i < 4; ++i) vecWXYZ.push_back(pzModel->CreateComponent(kPart));
  pzModel->RestoreComponentID({{2, vecWXYZ[2]}});
  EXPECT_EQ(AllIds(), (std::vector<int32_t>{1, 3, 2, 4}));
  EXPECT_EQ(pzModel->GetLastComponentID(), 4);

  struct Case {
    const char* what;
    std::map<int32_t, KxmSmartPtr<KxmComponent>> map;
    const char* text;
  };
  const Case cases[] = {
      {"id 0", {{5, vecWXYZ[0]}, {0, vecWXYZ[1]}}, "0 < itId->first"},
      {"null component", {{5, nullptr}}, "!itId->second.IsNull()"},
      {"component twice", {{5, vecWXYZ[0]}, {6, vecWXYZ[0]}}, "setpzGivenComponent.insert( itId->second ).second"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition([&] { pzModel->RestoreComponentID(k.map); }), k.text);
    EXPECT_EQ(AllIds(), (std::vector<int32_t>{1, 3, 2, 4})) << "changed before the check";
  }
}

TEST_F(Model, MoveComponentsRenumbersOnlyClashingIds) {
  const KxmSmartPtr<KxmModel> pzSource = TheModel();
  WithIds(pzSource, {1, 2});
  kxm_test::SessionFixture zOther;
  const KxmSmartPtr<KxmModel> pzTarget = zOther.m_pzSession->GetModel();
  pzTarget->CreateComponent(kPart);
  const KxmSmartPtr<KxmComponent> pzFive = pzTarget->CreateTemporaryComponent("t", kPart);
  pzFive->SetComponentID(5);
  pzTarget->AttachComponent(pzFive);
  ASSERT_EQ(pzTarget->GetLastComponentID(), 5);

  pzSource->MoveComponentForKfcInternalUse(pzTarget);
  KxmModel::ComponentVector vec;
  pzTarget->CollectAllComponentInModel(&vec);
  EXPECT_EQ(Ids(vec), (std::vector<int32_t>{1, 5, 6, 2}));
  EXPECT_EQ(pzTarget->GetLastComponentID(), 6);
  EXPECT_EQ(pzSource->CollectAllComponentInModel(nullptr), 0);
  EXPECT_EQ(AllIds(), (std::vector<int32_t>{0}));
  EXPECT_EQ(pzSource->GetLastComponentID(), 0);
}

// Lets every generic relation be made, whatever the owners.
class LinkAllPlugin : public kfc::KxmObjectPlugin {
 public:
  bool OnCanLinkToGenericRUHList(KxmSmartPtr<kfc::KxmElement>, KxmSmartPtr<kfc::KxmElement>) override { return true; }
};

TEST_F(Model, MoveComponentsCarriesTheModelComponentsAttributeUses) {
  m_zSession.Family()->SetDefaultObjectPlugin(new LinkAllPlugin());
  const KxmSmartPtr<KxmComponent> pzSourceComp = TheModel()->GetModelComponentForZukInternalUse();
  const KxmSmartPtr<kfc::KxmAttribute> pzAttr = pzSourceComp->CreateAttribute();
  const KxmSmartPtr<kfc::KxmElement> pzAttrElem(pzAttr.GetPointer());
  const int32_t iCode = pzAttr->PrepareGruhMeaningCodeFromText("$ModelUse");
  ASSERT_NE(pzAttr->AddSlaveGruhPair(KxmSmartPtr<kfc::KxmElement>(pzSourceComp.GetPointer()), iCode, false, true),
            nullptr);
  kxm_test::SessionFixture zOther;
  const KxmSmartPtr<KxmModel> pzTarget = zOther.m_pzSession->GetModel();
  const KxmSmartPtr<KxmComponent> pzTargetComp = pzTarget->GetModelComponentForZukInternalUse();

  TheModel()->MoveComponentForKfcInternalUse(pzTarget);

  const kfc::KxmGenericRUHListRelation* const pzUse =
      pzAttrElem->FindConnectingRelation(iCode, KxmSmartPtr<kfc::KxmElement>(pzTargetComp.GetPointer()));
  ASSERT_NE(pzUse, nullptr);
  EXPECT_TRUE(pzUse->m_bHoldSlave);
  EXPECT_TRUE(pzAttr->GetElementOwner() == KxmSmartPtr<kfc::KxmElementOwner>(pzTargetComp.GetPointer()));
  // An attribute that holds its own owner keeps both alive; the sessions end by counts.
  pzAttr->RemoveAllGruhPair();
}

TEST_F(Model, DeleteElementEmptiesTheModelButKeepsIt) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  const KxmSmartPtr<KxmComponent> pzA = pzModel->CreateComponent(kPart);
  pzModel->GetModelComponentForZukInternalUse();
  const KxmSmartPtr<KxmComponent> pzTemp = pzModel->CreateTemporaryComponent("k", kPart);
  pzModel->DeleteElement();
  EXPECT_TRUE(pzA->IsDeletedObject());
  EXPECT_TRUE(pzTemp->IsDeletedObject());
  EXPECT_TRUE(pzModel->IsDeletedObject());
  EXPECT_EQ(pzModel->GetLastComponentID(), 0);
  EXPECT_EQ(pzModel->CollectAllTemporaryComponentRootKey(nullptr), 0);
  EXPECT_EQ(pzModel->CreateComponent(kPart)->GetComponentID(), 1);
  EXPECT_TRUE(m_zSession.m_pzSession->GetModel() == pzModel);
}

TEST_F(Model, CopyContentsRefusesAnotherSessionBeforeChangingAnything) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  WithIds(pzModel, {1});
  pzModel->CopyModelContentsFromForInternalUse(pzModel);
  EXPECT_EQ(AllIds(), (std::vector<int32_t>{1}));
  kxm_test::SessionFixture zOther;
  EXPECT_EQ(RaisedCondition([&] { pzModel->CopyModelContentsFromForInternalUse(zOther.m_pzSession->GetModel()); }), "GetModelSession() == pzModel->GetModelSession()");
  EXPECT_EQ(AllIds(), (std::vector<int32_t>{1}));
}

// Storing the session's model and loading it into a fresh session keeps the
// fresh session's model object and brings the components with their ids.
TEST_F(Model, ArchiveRoundTripKeepsIdsAndTheCounter) {
  const KxmSmartPtr<KxmModel> pzModel = TheModel();
  WithIds(pzModel, {1, 2});
  pzModel->CreateComponent(7);
  pzModel->LookupComponentByID(2)->DeleteElement();  // ids 1, 3; counter 3
  pzModel->GetModelComponentForZukInternalUse();

  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
    m_zSession.m_pzSession->Serialize(ar);
  }
  kxm_test::SessionFixture zReader;
  const KxmSmartPtr<KxmModel> pzReaderModel = zReader.m_pzSession->GetModel();
  for (int nPass = 0; nPass < 2; ++nPass) {
    SCOPED_TRACE(nPass);
    zFile.OnSeek(0, 0);
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, zReader.Family(), 2, {}, 4096, false);
    zReader.m_pzSession->Serialize(ar);
    EXPECT_TRUE(zReader.m_pzSession->GetModel() == pzReaderModel);
    KxmModel::ComponentVector vec;
    pzReaderModel->CollectAllComponentToList(vec);
    EXPECT_EQ(Ids(vec), (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(vec.at(2)->GetType(), 7);
    EXPECT_EQ(vec.at(2)->GetElementId(), 3);
    EXPECT_EQ(pzReaderModel->GetLastComponentID(), 3);
  }
}

}  // namespace KxmModel_test
