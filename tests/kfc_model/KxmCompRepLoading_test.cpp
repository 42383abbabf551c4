// Loading an unloaded representation back: the data reads while the session
// knows what it loads and undo records nothing; a failed read leaves the
// representation unloaded with its data.
#include "kfc_model/KxmCompRep.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmCompRepLoading_test {

using kfc::KxmCompRep;
using kfc::KxmSmartPtr;

// Notes what the session and undo manager looked like while it was read back.
class ProbeData : public kfc::KxmCompRepUnloadedData {
 public:
  explicit ProbeData(bool bFail) : m_bFail(bFail) {}
  std::unique_ptr<kfc::KxmCompRepUnloadedDataFactory> CreateFactory() const override { return nullptr; }
  void OnLoad(const KxmSmartPtr<KxmCompRep>& pzRep) override {
    kfc::KxmModelSession* const pzSession = pzRep->GetModelSessionRaw();
    m_bSawRepBeingLoaded = pzSession->GetCompRepBeingLoaded() == pzRep.GetPointer();
    m_bSawRecording = pzSession->GetUndoManager()->IsRecording();
    if (m_bFail) throw std::runtime_error("unreadable");
  }
  bool m_bFail;
  bool m_bSawRepBeingLoaded = false;
  bool m_bSawRecording = true;
};

class CompRepLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    const KxmSmartPtr<kfc::KxmComponentScope> pzScope =
        m_zSession.m_pzSession->GetModel()->CreateComponent(1)->GetComponentScope();
    m_pzRep = kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family());
    pzScope->AddRepresentation(m_pzRep);
  }
  ProbeData* Unload(bool bFail) {
    auto pzData = std::make_unique<ProbeData>(bFail);
    ProbeData* const pzProbe = pzData.get();
    m_pzRep->UnloadByUsingExistingDataForZukInternalUse(std::move(pzData));
    return pzProbe;
  }

  kxm_test::SessionFixture m_zSession;
  KxmSmartPtr<KxmCompRep> m_pzRep;
};

TEST_F(CompRepLoading, TheDataReadsWithoutUndoWhileTheSessionKnowsTheRepresentation) {
  const ProbeData* const pzProbe = Unload(false);
  EXPECT_FALSE(m_pzRep->IsLoaded());
  EXPECT_EQ(kxu_test::RaisedCondition([&] { m_pzRep->ClearUnloadedBrepData(); }), "IsLoaded()");

  const std::unique_ptr<kfc::KxmCompRepUnloadedData> pzUsed = m_pzRep->LoadTemporaryFile();
  EXPECT_EQ(pzUsed.get(), pzProbe) << "the data used is handed back";
  EXPECT_TRUE(pzProbe->m_bSawRepBeingLoaded);
  EXPECT_FALSE(pzProbe->m_bSawRecording);
  EXPECT_TRUE(m_pzRep->IsLoaded());
  EXPECT_EQ(m_zSession.m_pzSession->GetCompRepBeingLoaded(), nullptr);
  EXPECT_TRUE(m_zSession.m_pzSession->GetUndoManager()->IsRecording());
  EXPECT_EQ(m_pzRep->LoadTemporaryFile(), nullptr) << "nothing to load any more";
  m_pzRep->ClearUnloadedBrepData();
}

TEST_F(CompRepLoading, AFailedReadLeavesTheRepresentationUnloadedAndTheSessionClear) {
  const ProbeData* const pzProbe = Unload(true);
  EXPECT_THROW(m_pzRep->LoadTemporaryFile(), kfc::KxuRuntimeError);
  EXPECT_FALSE(m_pzRep->IsLoaded());
  EXPECT_EQ(m_pzRep->GetUnloadedData(), pzProbe);
  EXPECT_EQ(m_zSession.m_pzSession->GetCompRepBeingLoaded(), nullptr);
  EXPECT_TRUE(m_zSession.m_pzSession->GetUndoManager()->IsRecording());
}

}  // namespace KxmCompRepLoading_test
