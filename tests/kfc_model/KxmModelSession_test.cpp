// The model session: its model from creation to destruction, model swaps and
// their refusals, cached meaning codes, the temporary directory and the
// resolution of duplicated persistent ids.
#include "kfc_model/KxmModelSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmModelSession_test {

using kfc::KxmModel;
using kfc::KxmModelSession;
using kfc::KxmSmartPtr;
using kfc::KxuString;
using kxu_test::RaisedCondition;

// The model and its components go while the session's dispatcher still tells
// its listeners (event 1 or 2: deleted).
TEST(KxmModelSession, ReleasingTheLastReferenceDeletesTheModelFirst) {
  kxm_test::EventRecorder zEvents;
  kfc::KxmObject* pModel = nullptr;
  kfc::KxmObject* pComponent = nullptr;
  {
    kxm_test::SessionFixture zSession;
    KxmModelSession& zS = *zSession.m_pzSession;
    EXPECT_TRUE(zS.GetUndoManager()->GetModelSession() == &zS);
    EXPECT_TRUE(zS.GetUndoManager()->GetDispatcher() == &zS.GetModelEventDispatcher());
    pModel = zS.GetModel().GetPointer();
    pComponent = zS.GetModel()->CreateComponent(1).GetPointer();
    zS.GetUndoManager()->SetEnable(true);
    EXPECT_TRUE(KxmModelSession::IsUndoEnabledInAnySession());
    zS.GetModelEventDispatcher().AddListener(&zEvents);
  }
  EXPECT_FALSE(KxmModelSession::IsUndoEnabledInAnySession());
  EXPECT_TRUE(zEvents.GetDispatcher() == nullptr);
  std::vector<kfc::KxmObject*> vecDeleted;
  for (std::size_t i = 0; i < zEvents.m_vecKinds.size(); ++i) {
    if (zEvents.m_vecKinds[i] == 1 || zEvents.m_vecKinds[i] == 2) vecDeleted.push_back(zEvents.m_vecObjects[i]);
  }
  EXPECT_NE(std::find(vecDeleted.begin(), vecDeleted.end(), pModel), vecDeleted.end());
  EXPECT_NE(std::find(vecDeleted.begin(), vecDeleted.end(), pComponent), vecDeleted.end());
}

TEST(KxmModelSession, SetModelRefusesBeforeAnyChange) {
  kxm_test::SessionFixture zSession;
  KxmModelSession& zS = *zSession.m_pzSession;
  const KxmSmartPtr<KxmModel> pzOld = zS.GetModel();
  const KxmSmartPtr<KxmModel> pzNew = kfc::KfxCreateObject<KxmModel>(zS.GetObjectFamily());

  EXPECT_EQ(RaisedCondition([&] { zS.SetModelForKfcInternalUse(pzOld); }), "m_pzModel != pzModel");
  EXPECT_EQ(RaisedCondition([&] { zS.SetModelForKfcInternalUse(nullptr); }), "!pzModel.IsNull()");
  zS.GetUndoManager()->SetEnable(true);
  EXPECT_EQ(RaisedCondition([&] { zS.SetModelForKfcInternalUse(pzNew); }), "!GetUndoManager()->IsEnable()");
  EXPECT_TRUE(zS.GetModel() == pzOld);
  zS.GetUndoManager()->SetEnable(false);

  pzNew->SetChangedFlag(true);
  zS.SetModelForKfcInternalUse(pzNew);
  EXPECT_TRUE(zS.GetModel() == pzNew);
  EXPECT_FALSE(pzNew->GetChangedFlag()) << "the swapped-in model must announce changes again";
}

// Each getter asks the singleton once, in its own category.
TEST(KxmModelSession, MeaningCodesAreCachedPerKeyAndCategory) {
  kxm_test::SessionFixture zSession;
  KxmModelSession& zS = *zSession.m_pzSession;
  struct Case {
    int32_t (KxmModelSession::*pfnGetter)();
    const char* key;
    int32_t category;
  };
  const Case cases[] = {
      {&KxmModelSession::GetPickMeaningCode, "$Pick", 1},
      {&KxmModelSession::GetDisplayMeaningCode, "$Display", 1},
      {&KxmModelSession::GetLayerMeaningCode, "$Layer", 1},
      {&KxmModelSession::GetColorMeaningCode, "$Color", 1},
      {&KxmModelSession::GetSymbolMeaningCode, "$Symbol", 1},
      {&KxmModelSession::GetLineTypeMeaningCode, "$LineType", 1},
      {&KxmModelSession::GetLineWidthMeaningCode, "$LineWidth", 1},
      {&KxmModelSession::GetNameMeaningCode, "$Name", 1},
      {&KxmModelSession::GetXformMeaningCode, "$Xform", 1},
      {&KxmModelSession::GetPersistIdMeaningCode, "$PersistId", 1},
      {&KxmModelSession::GetConnectOccinstAsminstMeaningCode, "$ConnectOccInstAsmInst", 0},
      {&KxmModelSession::GetConnectOccurrenceAssemblyMeaningCode, "$ConnectOccurrenceAssembly", 0},
      {&KxmModelSession::GetConnectComprepBodyMeaningCode, "$ConnectCompRepBody", 0},
      {&KxmModelSession::GetConnectOcctreeBodyMeaningCode, "$ConnectOccTreeBody", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    const int32_t iCode = (zS.*k.pfnGetter)();
    EXPECT_NE(iCode, 0);
    EXPECT_EQ((zS.*k.pfnGetter)(), iCode);
    EXPECT_EQ(zS.PrepareMeaningCode(k.category, KxuString(k.key, KxuString::GetDefaultEncoding())), iCode);
    KxuString strKey("", KxuString::GetDefaultEncoding());
    EXPECT_EQ(zS.GetKeyFromMeaningCode(strKey, k.category, iCode).GetUTF8String(), k.key);
  }
}

TEST(KxmModelSession, TheTemporaryDirectoryIsMadeOnceAndKeepsItsFirstName) {
  kxm_test::SessionFixture zSession;
  const std::string strFirst = zSession.m_pzSession->GetTemporaryDirectoryPath("one");
  EXPECT_FALSE(strFirst.empty());
  EXPECT_EQ(zSession.m_pzSession->GetTemporaryDirectoryPath("two"), strFirst);
}

struct Resolved {
  std::vector<std::string> m_vecOld;
};
void OnDuplicate(kfc::KxmObject*, const char* pcOld, const char*, void* pUserData) {
  static_cast<Resolved*>(pUserData)->m_vecOld.push_back(pcOld);
}

// Two objects share a persistent id while duplicates are tolerated; switching
// the tolerance off resolves them once, and switching it off again does nothing.
TEST(KxmModelSession, ClearingTheToleranceResolvesDuplicatedPersistIdsOnce) {
  kxm_test::SessionFixture zSession;
  KxmModelSession& zS = *zSession.m_pzSession;
  Resolved zResolved;
  zS.SetDuplicatedPersistIdCallback(&OnDuplicate, &zResolved);
  zS.SetPersistIdDuplicationCheckFlags(1);
  const KxmSmartPtr<kxm_test::PersistentObject> pA(zSession.Make<kxm_test::PersistentObject>());
  const KxmSmartPtr<kxm_test::PersistentObject> pB(zSession.Make<kxm_test::PersistentObject>());
  const std::vector<uint8_t> vecId = pA->GetPersistIdBinary();
  ASSERT_EQ(vecId.size(), 16u);
  bool bDuplicated = false;
  pB->SetPersistIdBinary(vecId.data(), &bDuplicated);
  ASSERT_EQ(pB->GetPersistIdText(), pA->GetPersistIdText());

  zS.SetPersistIdDuplicationCheckFlags(0);
  EXPECT_NE(pB->GetPersistIdText(), pA->GetPersistIdText());
  EXPECT_EQ(zResolved.m_vecOld.size(), 1u);
  zS.SetPersistIdDuplicationCheckFlags(0);
  EXPECT_EQ(zResolved.m_vecOld.size(), 1u);
}

}  // namespace KxmModelSession_test
