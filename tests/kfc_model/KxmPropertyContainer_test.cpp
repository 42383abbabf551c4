// The property container on a small owner class: storing, finding, replacing and
// removing by key and code, order and capacity, the hooks, the persist id, copies
// between containers, transforms, and release with the owner.
#include "kfc_model/KxmPropertyContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmPropertyTestSupport.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmPropertyContainer_test {

using kfc::KxmPropertyContainer;
using kfc::KxmPropertyValue;
using kfc::KxuString;
using kxm_test::SessionFixture;
using kxu_test::RaisedCondition;

KxuString Text(const char* acText) { return KxuString(acText, kfc::kKxuEncodingUTF8); }

/// An object with persistent ids that carries properties and notes its hooks.
class PropertyOwner : public kxm_test::PersistentObject, public KxmPropertyContainer {
 public:
  kfc::KxmObject* GetPropertyContainerOwner() override { return this; }
  kfc::KxmModelSession* GetPropertyContainerModelSession() const override { return GetModelSessionRaw(); }
  void CachePersistIdFromPropertyToObjHeader(bool* pbCached) override {
    m_vecPropertyHooks.push_back("cache");
    *pbCached = m_bHeaderTakesPersistId;
  }
  void OnPersistIdChanged(const KxuString& strOld, const KxuString& strNew) override {
    m_vecPropertyHooks.push_back("changed " + strOld.GetUTF8String() + " " + strNew.GetUTF8String());
  }
  void OnPreModifyProperty(int32_t iCode) override { m_vecPropertyHooks.push_back("pre " + Key(iCode)); }
  void OnPropertyModified(int32_t iCode) override { m_vecPropertyHooks.push_back("modified " + Key(iCode)); }

  std::string Key(int32_t iCode) const { return GetKeyFromMeaningCode(iCode).GetUTF8String(); }
  /// The keys in array order.
  std::vector<std::string> Order() const {
    std::vector<std::string> vecKeys;
    for (std::size_t i = 0; i < GetValueMapSizeForKfcInternalUse(); ++i)
      vecKeys.push_back(Key(GetValueMapEntryForKfcInternalUse(i).GetMeaningCode()));
    return vecKeys;
  }
  int32_t Integer(const char* acKey) const { return GetProperty(acKey)->GetInteger(); }

  std::vector<std::string> m_vecPropertyHooks;
  bool m_bHeaderTakesPersistId = false;
};

/// A session and one owner in it, held by a smart reference.
struct ContainerFixture : SessionFixture {
  ContainerFixture() : m_pzOwner(Make<PropertyOwner>()) {}
  kfc::KxmSmartPtr<PropertyOwner> NewOwner() { return kfc::KxmSmartPtr<PropertyOwner>(Make<PropertyOwner>()); }
  kfc::KxmSmartPtr<PropertyOwner> m_pzOwner;
};

TEST(KxmPropertyContainer, SetsFindsReplacesAndRemovesByKeyOrCode) {
  ContainerFixture f;
  PropertyOwner& zOwner = *f.m_pzOwner;
  zOwner.SetProperty("$Layer", KxmPropertyValue(int32_t{4}));
  const int32_t iLayer = zOwner.GetMeaningCode("$Layer");
  EXPECT_GT(iLayer, 0);

  KxmPropertyValue zRead;
  ASSERT_TRUE(zOwner.GetProperty(iLayer, &zRead));
  EXPECT_EQ(zRead.GetInteger(), 4);
  EXPECT_EQ(zRead.GetMeaningCode(), -1);  // the output keeps its own code
  EXPECT_EQ(zOwner.GetStoredProperty(iLayer)->GetMeaningCode(), iLayer);
  EXPECT_TRUE(zOwner.GetProperty("$Layer", nullptr));

  zOwner.SetProperty(iLayer, KxmPropertyValue(Text("top")));
  EXPECT_EQ(zOwner.GetPropertyType("$Layer").GetValue(), kfc::KXM_PROPTYPE_TEXT);
  EXPECT_EQ(zOwner.GetValueMapSizeForKfcInternalUse(), 1u);

  EXPECT_TRUE(zOwner.RemoveProperty("$Layer"));
  EXPECT_FALSE(zOwner.RemoveProperty(iLayer));
  EXPECT_FALSE(zOwner.GetProperty(iLayer, &zRead));
  EXPECT_EQ(zOwner.GetPropertyType(iLayer).GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
  EXPECT_EQ(zOwner.m_vecPropertyHooks,
            (std::vector<std::string>{"pre $Layer", "modified $Layer", "pre $Layer", "modified $Layer", "pre $Layer",
                                      "modified $Layer", "pre $Layer"}));
  EXPECT_EQ(RaisedCondition([&] { zOwner.GetProperty("$Layer"); }), "pzPropertyValue");
}

TEST(KxmPropertyContainer, EveryChangeIsAnnouncedToTheOwnerFirst) {
  ContainerFixture f;
  std::vector<std::string> vecObjectHooks;
  f.m_pzOwner->m_pvecHooks = &vecObjectHooks;
  f.m_pzOwner->SetProperty("a", KxmPropertyValue(int32_t{1}));
  f.m_pzOwner->SetProperty_Impl(f.m_pzOwner->GetMeaningCode("a"), KxmPropertyValue(int32_t{2}), true);
  EXPECT_EQ(vecObjectHooks.size(), 1u);
  f.m_pzOwner->RemoveProperty("a");
  f.m_pzOwner->RemoveProperty("a");  // nothing to remove: no announcement
  f.m_pzOwner->ClearValueMap();
  EXPECT_EQ(vecObjectHooks, (std::vector<std::string>{"OnPreModify", "OnPreModify", "OnPreModify"}));
  f.m_pzOwner->m_pvecHooks = nullptr;
}

TEST(KxmPropertyContainer, KeepsInsertionOrderAndGrowsByATenth) {
  ContainerFixture f;
  PropertyOwner& zOwner = *f.m_pzOwner;
  std::vector<std::size_t> vecCapacities;
  for (int i = 0; i < 11; ++i) {
    zOwner.SetProperty("k" + std::to_string(i), KxmPropertyValue(int32_t{i}));
    vecCapacities.push_back(zOwner.GetValueMapCapacityForKfcInternalUse());
  }
  EXPECT_EQ(vecCapacities, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
  for (int i = 0; i < 11; ++i) EXPECT_EQ(zOwner.Integer(("k" + std::to_string(i)).c_str()), i);

  ContainerFixture g;
  PropertyOwner& zAbc = *g.m_pzOwner;
  for (const char* acKey : {"a", "b", "c"}) zAbc.SetProperty(acKey, KxmPropertyValue(Text(acKey)));
  zAbc.RemoveProperty("a");
  EXPECT_EQ(zAbc.Order(), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(zAbc.GetValueMapCapacityForKfcInternalUse(), 2u);
  EXPECT_EQ(zAbc.GetProperty("c")->GetText(), Text("c"));
  zAbc.RemoveProperty("b");  // the last entry: nothing moves
  EXPECT_EQ(zAbc.Order(), (std::vector<std::string>{"c"}));
  zAbc.RemoveProperty("c");
  EXPECT_EQ(zAbc.GetValueMapCapacityForKfcInternalUse(), 0u);
  EXPECT_TRUE(zAbc.OnIsEmptyPropertyContainer());
}

TEST(KxmPropertyContainer, AskingForAKeyRegistersIt) {
  ContainerFixture f;
  const kfc::KxuRefCountPtr<kfc::KxmSingleton> pzSingleton = kfc::KxmSingleton::GetInstance();
  const int32_t iBefore = pzSingleton->MakeNewMeaningCodeForKfcInternalUse(kfc::KxmSingleton::CODE_CATEGORY_PROPERTY_KEY);
  EXPECT_FALSE(f.m_pzOwner->GetProperty("never set here", nullptr));
  const int32_t iAfter = pzSingleton->MakeNewMeaningCodeForKfcInternalUse(kfc::KxmSingleton::CODE_CATEGORY_PROPERTY_KEY);
  EXPECT_EQ(iAfter, iBefore + 2);
  EXPECT_EQ(f.m_pzOwner->GetMeaningCode("never set here"), iBefore + 1);
}

TEST(KxmPropertyContainer, RefusesOwnersWithoutSessionAndBadCodes) {
  const kfc::KxmSmartPtr<PropertyOwner> pzLoose(new PropertyOwner());
  EXPECT_EQ(RaisedCondition([&] { pzLoose->SetProperty("a", KxmPropertyValue(int32_t{1})); }), "pzModel != NULL");
  EXPECT_EQ(RaisedCondition([&] { pzLoose->GetProperty("a", nullptr); }), "pzModel != NULL");
  EXPECT_TRUE(pzLoose->OnIsEmptyPropertyContainer());

  ContainerFixture f;
  EXPECT_EQ(RaisedCondition([&] { f.m_pzOwner->SetProperty(-1, KxmPropertyValue(int32_t{1})); }), "iMeaningCode > 0");
  EXPECT_EQ(RaisedCondition([&] { f.m_pzOwner->CollectAllStoredPropertyKey(nullptr); }), "pzCollectedKeys != NULL");
}

TEST(KxmPropertyContainer, PersistIdIsCachedAndChangesAreReported) {
  ContainerFixture f;
  PropertyOwner& zOwner = *f.m_pzOwner;
  zOwner.SetProperty("$PersistId", KxmPropertyValue(Text("old")));
  zOwner.SetProperty("$PersistId", KxmPropertyValue(Text("new")));
  zOwner.SetProperty("$PersistId", KxmPropertyValue(Text("")));
  EXPECT_EQ(zOwner.m_vecPropertyHooks, (std::vector<std::string>{"cache", "cache", "changed old new", "cache"}));

  EXPECT_EQ(RaisedCondition([&] { zOwner.SetProperty("$PersistId", KxmPropertyValue(int32_t{1})); }),
            "GetPropertyMajorType() == KXM_PROPTYPE_TEXT");
  EXPECT_EQ(zOwner.GetProperty("$PersistId")->GetPropertyMajorType(), kfc::KXM_PROPTYPE_TEXT);

  // When the header takes the id, the property shows the header's form.
  zOwner.m_bHeaderTakesPersistId = true;
  zOwner.SetProperty("$PersistId", KxmPropertyValue(Text("ANY FORM")));
  const std::string strHeaderForm = zOwner.GetPersistIdText();
  EXPECT_EQ(strHeaderForm.size(), 36u);
  EXPECT_EQ(zOwner.GetProperty("$PersistId")->GetText().GetUTF8String(), strHeaderForm);

  zOwner.SetProperty("$Layer", KxmPropertyValue(int32_t{2}));
  EXPECT_EQ(zOwner.GetStoredPropertyNumberWithoutPersistId(), 1);
  KxmPropertyContainer::KeySet zKeys;
  zOwner.CollectAllStoredPropertyKey(&zKeys);
  EXPECT_EQ(zKeys, (KxmPropertyContainer::KeySet{"$Layer", "$PersistId"}));
  zKeys.clear();
  zOwner.CollectAllPropertyKeyWithoutPersistId(&zKeys);
  EXPECT_EQ(zKeys, (KxmPropertyContainer::KeySet{"$Layer"}));
}

TEST(KxmPropertyContainer, CopiesOnlyCopiableValuesFromAnotherContainer) {
  ContainerFixture f;
  const kfc::KxmSmartPtr<PropertyOwner> pzSource = f.NewOwner();
  pzSource->SetProperty("plain", KxmPropertyValue(int32_t{5}));
  pzSource->SetProperty("cancelled", KxmPropertyValue::MakeCancelled());
  pzSource->SetProperty("name", KxmPropertyValue(Text("n")));
  PropertyOwner& zTarget = *f.m_pzOwner;

  struct Case {
    const char* key;
    bool copiable;
  };
  for (const Case& k : {Case{"plain", true}, Case{"cancelled", false}, Case{"absent", false}}) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(zTarget.IsCopiablePropertyFrom(k.key, pzSource.GetPointer()), k.copiable);
  }
  EXPECT_EQ(RaisedCondition([&] { zTarget.IsCopiablePropertyFrom("plain", nullptr); }),
            "pzSourceContainer != NULL");

  EXPECT_TRUE(zTarget.SetPropertyFrom("plain", pzSource.GetPointer()));
  EXPECT_FALSE(zTarget.SetPropertyFrom("cancelled", pzSource.GetPointer()));
  EXPECT_EQ(zTarget.Integer("plain"), 5);

  EXPECT_EQ(zTarget.CopyValueMapFrom(pzSource.GetPointer()), 2);
  EXPECT_EQ(zTarget.Order(), (std::vector<std::string>{"plain", "name"}));
  EXPECT_EQ(RaisedCondition([&] { zTarget.CopyValueMapFrom(&zTarget); }), "pzSourceContainer != this");
}

TEST(KxmPropertyContainer, TransformDropsInertiaAndGoesOnPastAFailedEntry) {
  ContainerFixture f;
  PropertyOwner& zOwner = *f.m_pzOwner;
  const double adInertia[2] = {1, 2};
  const double adPoint[3] = {1, 2, 3};
  const test::CurvePtr pzFlatLine = kxm_test::MakeLine(2);
  zOwner.SetProperty("inertia 1", KxmPropertyValue(adInertia, 2, kfc::KXM_PROPTYPE_INERTIA_ARRAY));
  zOwner.SetProperty("flat curve", KxmPropertyValue(pzFlatLine.get(), kfc::KXM_PROPTYPE_3D_CURVE));
  zOwner.SetProperty("inertia 2", KxmPropertyValue(adInertia, 2, kfc::KXM_PROPTYPE_INERTIA_ARRAY));
  zOwner.SetProperty("point", KxmPropertyValue(adPoint, kfc::KXM_PROPTYPE_3D_COORD));
  const NW_CURVE* const pzStoredCurve = zOwner.GetProperty("flat curve")->GetCurve();

  const kxm_test::Matrix zMove = kxm_test::Translation(10, 0, 0);
  zOwner.TransformProperties(1e-12, zMove.data());
  EXPECT_EQ(zOwner.Order(), (std::vector<std::string>{"point", "flat curve"}));
  EXPECT_EQ(zOwner.GetProperty("point")->GetFloatingPoint3()[0], 11.0);
  EXPECT_EQ(zOwner.GetProperty("flat curve")->GetCurve(), pzStoredCurve);

  zOwner.SetProperty("length", KxmPropertyValue(1.5, kfc::KXM_PROPTYPE_LENGTH));
  zOwner.ScalePropertiesToConvertLengthUnitForVizInternalUse(1e-12, 2.0);
  EXPECT_EQ(zOwner.GetProperty("point")->GetFloatingPoint3()[0], 22.0);
  EXPECT_EQ(zOwner.GetProperty("length")->GetFloatingPoint(), 3.0);
}

TEST(KxmPropertyContainer, ValuesGoWithTheLastReferenceToTheOwner) {
  const int nLiveBefore = kxm_test::CountedObject::Live();
  const test::CurvePtr pzLine = kxm_test::MakeLine();
  const KxmPropertyValue zCurve(pzLine.get(), kfc::KXM_PROPTYPE_CURVE);
  {
    ContainerFixture f;
    f.m_pzOwner->SetProperty("curve", zCurve);
    f.m_pzOwner->SetProperty("name", KxmPropertyValue(Text("kept until the owner goes")));
    const kfc::KxmSmartPtr<PropertyOwner> pzSecond = f.NewOwner();
    pzSecond->SetProperty("curve", zCurve);
    EXPECT_EQ(zCurve.GetShareCountForKfcInternalUse(), 3);
    EXPECT_EQ(kxm_test::CountedObject::Live(), nLiveBefore + 2);

    kfc::KxmSmartPtr<PropertyOwner> pzOther = f.m_pzOwner;
    f.m_pzOwner.Release();
    EXPECT_EQ(kxm_test::CountedObject::Live(), nLiveBefore + 2);
    pzOther.Release();
    EXPECT_EQ(kxm_test::CountedObject::Live(), nLiveBefore + 1);
    EXPECT_EQ(zCurve.GetShareCountForKfcInternalUse(), 2);
  }
  EXPECT_EQ(kxm_test::CountedObject::Live(), nLiveBefore);
  EXPECT_EQ(zCurve.GetShareCountForKfcInternalUse(), 1);
}

}  // namespace KxmPropertyContainer_test
