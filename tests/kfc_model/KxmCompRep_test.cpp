// Component representations: type names, the scope made on demand, swapping
// contents, unloading and its guards, numbering after reading, the
// preprocessing bit and the data kept aside for undo.
#include "kfc_model/KxmCompRep.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmCompRep_test {

using kfc::KxmBrepVolume;
using kfc::KxmCompRep;
using kfc::KxmCompRepScope;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

int g_nLiveData = 0;
int g_nCreatedData = 0;

// Unloaded data that counts itself; its factory makes more of the same.
class CountedData : public kfc::KxmCompRepUnloadedData {
 public:
  CountedData() { ++g_nLiveData; }
  ~CountedData() override { --g_nLiveData; }
  std::unique_ptr<kfc::KxmCompRepUnloadedDataFactory> CreateFactory() const override;
};

class CountedFactory : public kfc::KxmCompRepUnloadedDataFactory {
 public:
  std::unique_ptr<kfc::KxmCompRepUnloadedData> CreateData(const KxmSmartPtr<KxmCompRep>&) override {
    ++g_nCreatedData;
    return std::make_unique<CountedData>();
  }
};

std::unique_ptr<kfc::KxmCompRepUnloadedDataFactory> CountedData::CreateFactory() const {
  return std::make_unique<CountedFactory>();
}

class CompRep : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmCompRep> NewRep(const char* acType = "brep") const {
    KxmSmartPtr<KxmCompRep> pzRep = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
    pzRep->SetCompRepTypeName(acType);
    return pzRep;
  }
  // A representation whose scope holds one volume.
  KxmSmartPtr<KxmCompRep> NewRepWithVolume(const char* acType = "PolygonRep") const {
    KxmSmartPtr<KxmCompRep> pzRep = NewRep(acType);
    pzRep->GetCompRepScope()->AddChildElement(kfc::KfxCreateObject<KxmBrepVolume>(m_zSession.Family()));
    return pzRep;
  }

  kxm_test::SessionFixture m_zSession;
};

TEST_F(CompRep, TypeNamesMatchExactly) {
  struct Case {
    const char* name;
    int32_t type;
    const char* back;
  };
  const Case cases[] = {
      {"brep", KxmCompRep::BREP_TYPE, "brep"},
      {"PolygonRep", KxmCompRep::POLYGON_REP_TYPE, "PolygonRep"},
      {"BREP", KxmCompRep::UNKNOWN_TYPE, ""},
      {"polygonrep", KxmCompRep::UNKNOWN_TYPE, ""},
      {"", KxmCompRep::UNKNOWN_TYPE, ""},
  };
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep("brep");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    pzRep->SetCompRepTypeName(k.name);
    EXPECT_EQ(pzRep->GetCompRepType(), k.type);
    EXPECT_EQ(pzRep->GetCompRepTypeName(), k.back);
  }
}

TEST_F(CompRep, ANewRepresentationHasNoScopeUntilAsked) {
  const KxmSmartPtr<KxmCompRep> pzRep = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
  EXPECT_EQ(pzRep->GetCompRepType(), KxmCompRep::UNKNOWN_TYPE);
  EXPECT_TRUE(pzRep->GetOwnerComponent().IsNull());
  EXPECT_TRUE(pzRep->IsLoaded());
  EXPECT_EQ(RaisedCondition([&] { pzRep->GetAttachedFileMap(); }), "m_zChildScopeRUH.IsPairSet()");
  const KxmSmartPtr<KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
  EXPECT_EQ(pzRep->GetAttachedFileMap(), &pzScope->GetAttachedFileMap());
  EXPECT_TRUE(pzRep->GetCompRepScope() == pzScope);
  EXPECT_TRUE(pzScope->GetOwnerCompRep() == pzRep);
}

TEST_F(CompRep, ClearScopeDeletesTheChildrenAndTheNextScopeIsNew) {
  const KxmSmartPtr<KxmCompRep> pzRep = NewRepWithVolume();
  const KxmSmartPtr<KxmCompRepScope> pzOld = pzRep->GetCompRepScope();
  const KxmSmartPtr<KxmBrepVolume> pzVolume(
      static_cast<KxmBrepVolume*>((*pzOld->GetChildElementRUH().Begin()).GetPointer()));
  pzRep->ClearScope();
  EXPECT_TRUE(pzVolume->IsDeletedObject());
  EXPECT_EQ(pzOld->GetChildElementRUH().GetSize(), 0u);
  EXPECT_TRUE(pzOld->GetOwnerCompRep().IsNull());
  const KxmSmartPtr<KxmCompRepScope> pzNew = pzRep->GetCompRepScope();
  EXPECT_FALSE(pzNew == pzOld);
  EXPECT_EQ(pzNew->GetChildElementRUH().GetSize(), 0u);
}

TEST_F(CompRep, SwapExchangesScopesAndOwnedDataOfTheSameType) {
  const KxmSmartPtr<KxmCompRep> pzA = NewRepWithVolume();
  const KxmSmartPtr<KxmCompRep> pzB = NewRep("PolygonRep");
  pzB->UnloadByUsingExistingDataForZukInternalUse(std::make_unique<CountedData>());
  const kfc::KxmCompRepUnloadedData* const pzDataB = pzB->GetUnloadedData();
  const KxmSmartPtr<KxmCompRepScope> pzScopeA = pzA->GetCompRepScope();
  const KxmSmartPtr<KxmCompRepScope> pzScopeB = pzB->GetCompRepScope();
  pzA->SwapCompRepContents(pzB);
  EXPECT_TRUE(pzA->GetCompRepScope() == pzScopeB);
  EXPECT_TRUE(pzB->GetCompRepScope() == pzScopeA);
  EXPECT_TRUE(pzScopeA->GetOwnerCompRep() == pzB);
  EXPECT_EQ(pzA->GetUnloadedData(), pzDataB);
  EXPECT_TRUE(pzB->IsLoaded());

  const KxmSmartPtr<KxmCompRep> pzBrep = NewRep("brep");
  EXPECT_EQ(RaisedCondition([&] { pzBrep->SwapCompRepContents(pzA); }),
            "GetCompRepType() == pzTargetCompRep->GetCompRepType()");
  EXPECT_EQ(RaisedCondition([&] { pzBrep->SwapCompRepContents(nullptr); }), "!pzTargetCompRep.IsNull()");
  // Two boundary representations need the one body operation of the kernel.
  EXPECT_EQ(RaisedCondition([&] { pzBrep->SwapCompRepContents(NewRep("brep")); }),
            "m_pzBodyOperation != NULL && m_pzBodyOperation == pzTargetCompRep->m_pzBodyOperation");
}

TEST_F(CompRep, UnloadingDropsTheContentsOnceAndKeepsTheFirstData) {
  const int nLive = g_nLiveData;
  const KxmSmartPtr<KxmCompRep> pzRep = NewRepWithVolume();
  CountedFactory zFactory;
  const int nCreated = g_nCreatedData;
  pzRep->UnloadToTemporaryFile(&zFactory);
  EXPECT_EQ(g_nCreatedData, nCreated + 1);
  EXPECT_FALSE(pzRep->IsLoaded());
  const kfc::KxmCompRepUnloadedData* const pzKept = pzRep->GetUnloadedData();

  pzRep->UnloadToTemporaryFile(&zFactory);  // already unloaded: the factory is not asked
  EXPECT_EQ(g_nCreatedData, nCreated + 1);
  pzRep->UnloadByUsingExistingDataForZukInternalUse(std::make_unique<CountedData>());
  EXPECT_EQ(pzRep->GetUnloadedData(), pzKept);
  EXPECT_EQ(g_nLiveData, nLive + 1);

  // Asking for the scope never loads: the new scope is empty.
  EXPECT_EQ(pzRep->GetCompRepScope()->GetChildElementRUH().GetSize(), 0u);
  EXPECT_FALSE(pzRep->IsLoaded());

  EXPECT_EQ(RaisedCondition([&] { pzRep->UnloadToTemporaryFile(nullptr); }), "pzFactory != NULL");
  EXPECT_EQ(RaisedCondition([&] { pzRep->UnloadByUsingExistingDataForZukInternalUse(nullptr); }),
            "pzExistingData.get() != NULL");
}

TEST_F(CompRep, TransformRefusesABadToleranceBeforeAnyChange) {
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep();
  CountedFactory zFactory;
  pzRep->UnloadToTemporaryFile(&zFactory);
  const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(RaisedCondition([&] { pzRep->TransformCompRep(0.0, adIdentity); }), "dZeroTol > 0");
  EXPECT_EQ(RaisedCondition([&] { pzRep->TransformCompRep(1e-9, nullptr); }), "adTransform != NULL");
  EXPECT_FALSE(pzRep->IsLoaded());
  // An unloaded representation is loaded for the transform and unloaded again.
  const int nCreated = g_nCreatedData;
  pzRep->TransformCompRep(1e-9, adIdentity);
  EXPECT_FALSE(pzRep->IsLoaded());
  EXPECT_EQ(g_nCreatedData, nCreated + 1);
}

TEST_F(CompRep, StoreDataTakesTheOwnedDataAsideAndBack) {
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep();
  EXPECT_EQ(pzRep->CreateStoredData(), nullptr);
  pzRep->UnloadByUsingExistingDataForZukInternalUse(std::make_unique<CountedData>());
  pzRep->SetLoadFlags(5);
  const kfc::KxmCompRepUnloadedData* const pzData = pzRep->GetUnloadedData();
  std::unique_ptr<kfc::KxmObject::StoreData> pzAside = pzRep->CreateStoredData();
  ASSERT_NE(pzAside, nullptr);
  EXPECT_TRUE(pzRep->IsLoaded());
  pzRep->SetLoadFlags(0);
  pzRep->RestoreStoredData(pzAside.get());
  EXPECT_EQ(pzRep->GetUnloadedData(), pzData);
  EXPECT_EQ(pzRep->GetLoadFlags(), 5u);
}

TEST_F(CompRep, PreprocessedBitTwo) {
  struct Case {
    const char* what;
    bool bHas;
    int32_t iBefore;
    bool bOn;
    bool bHasAfter;
    int32_t iAfter;
  };
  const Case cases[] = {
      {"off without property", false, 0, false, false, 0},
      {"on without property", false, 0, true, true, 2},
      {"off on 3", true, 3, false, true, 1},
      {"on on 1", true, 1, true, true, 3},
      {"on on 2 unchanged", true, 2, true, true, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<KxmCompRep> pzRep = NewRep();
    if (k.bHas) pzRep->SetIntegerProperty("$PreprocessedFlags", k.iBefore);
    pzRep->SetPreprocessedFlag(k.bOn);
    int32_t iValue = 0;
    EXPECT_EQ(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue), k.bHasAfter);
    EXPECT_EQ(iValue, k.iAfter);
  }
}

// A representation read without a number takes the next one of its component
// scope; one with a number keeps it.
TEST_F(CompRep, ReadWithoutIdTakesTheScopeCounter) {
  const KxmSmartPtr<kfc::KxmComponent> pzComponent = m_zSession.m_pzSession->GetModel()->CreateComponent(1);
  const KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
  KxmSmartPtr<KxmCompRep> pzRep;
  for (int i = 0; i < 7; ++i) {
    pzRep = NewRep();
    pzScope->AddRepresentation(pzRep);
  }
  ASSERT_EQ(pzScope->GetLastCompRepId(), 7);
  kfc::KxuMemFile zFile(256);
  kfc::KxmDocArchiveMapper zMapper;
  kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
  pzRep->SetElementId(-1);
  pzRep->OnPostSerialize(ar);
  EXPECT_EQ(pzRep->GetElementId(), 8);
  EXPECT_EQ(pzScope->GetLastCompRepId(), 8);
  pzRep->OnPostSerialize(ar);
  EXPECT_EQ(pzRep->GetElementId(), 8);
  const KxmSmartPtr<KxmCompRep> pzLoose = NewRep();
  pzLoose->SetElementId(-1);
  pzLoose->OnPostSerialize(ar);
  EXPECT_EQ(pzLoose->GetElementId(), -1);
}

}  // namespace KxmCompRep_test
