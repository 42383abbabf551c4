// The header manager's UUID map: duplicates a session tolerates and their later
// resolution, the unloaded and retired states of component representations, and
// the removal of a session's entries.
#include "kfc_model/KxmHeaderManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmHeaderManager_test {

using kfc::KxmHeaderManager;
using kfc::KxmModelSession;
using kfc::KxmObject;
using kfc::KxmObjectHeader;
using kfc::KxmSmartPtr;
using kxm_test::CountedObject;
using kxm_test::PersistentObject;
using kxm_test::SessionFixture;
using kxu_test::RaisedCondition;
using Uuid = std::vector<uint8_t>;

KxmHeaderManager& Manager() { return KxmHeaderManager::GetInstance(); }

Uuid UuidOf(const KxmSmartPtr<PersistentObject>& p) {
  return Uuid(p.GetHeader()->GetUuid(), p.GetHeader()->GetUuid() + KxmObjectHeader::kUuidSize);
}

// What the session answers; one test at a time sets it.
struct SessionAnswers {
  KxmModelSession* pzTolerant = nullptr;
  KxmModelSession* pzLoading = nullptr;
  KxmObjectHeader* pzLoadingRep = nullptr;
  std::vector<std::string> vecCalls;
};
SessionAnswers g_zAnswers;

class KxmHeaderManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_zQueriesBefore = Manager().GetSessionQueries();
    m_nEntriesBefore = Manager().GetUuidEntryCount();
    g_zAnswers = SessionAnswers();
    KxmHeaderManager::SessionQueries zQueries;
    zQueries.pfnAllowsDuplicatedUuid = [](KxmModelSession* pzSession) { return pzSession == g_zAnswers.pzTolerant; };
    zQueries.pfnGetLoadingCompRepHeader = [](KxmModelSession* pzSession) {
      return pzSession == g_zAnswers.pzLoading ? g_zAnswers.pzLoadingRep : nullptr;
    };
    zQueries.pfnOnDuplicatedUuid = [](KxmModelSession*, KxmObject*, const std::string& strOld,
                                      const std::string& strNew) {
      g_zAnswers.vecCalls.push_back("uuid " + std::string(strOld == strNew ? "kept" : "renewed"));
    };
    zQueries.pfnOnDuplicatedPersistId = [](KxmModelSession*, KxmObject*, const std::string& strOld,
                                           const std::string& strNew) {
      g_zAnswers.vecCalls.push_back("persist id " + std::string(strOld == strNew ? "kept" : "renewed"));
    };
    Manager().SetSessionQueries(zQueries);
  }
  void TearDown() override {
    Manager().SetSessionQueries(m_zQueriesBefore);
    EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore) << "UUID entries leaked";
  }

  SessionFixture m_zFirst;
  SessionFixture m_zSecond;
  uint64_t m_nEntriesBefore = 0;
  // Sessions answer through the queries they installed; later tests need them back.
  KxmHeaderManager::SessionQueries m_zQueriesBefore;
};

TEST_F(KxmHeaderManagerTest, ToleratedDuplicatesAreCollectedAndLaterResolvedKeepingTheFirst) {
  KxmModelSession* const pzSession = m_zFirst.m_pzSession.Get();
  g_zAnswers.pzTolerant = pzSession;
  std::vector<KxmSmartPtr<PersistentObject>> vecObjects;
  for (int i = 0; i < 4; ++i) vecObjects.emplace_back(m_zFirst.Make<PersistentObject>());
  const KxmSmartPtr<PersistentObject> pOther(m_zSecond.Make<PersistentObject>());
  EXPECT_TRUE(Manager().CollectWithDuplicatedUuid(pzSession).empty());

  const Uuid vecShared = UuidOf(vecObjects[0]);
  for (int i = 1; i < 3; ++i) {
    bool bDuplicated = true;
    vecObjects[i]->SetPersistIdBinary(vecShared.data(), &bDuplicated);
    EXPECT_FALSE(bDuplicated) << "tolerated: the id is kept";
  }
  pOther->SetPersistIdBinary(vecShared.data(), nullptr);
  EXPECT_EQ(g_zAnswers.vecCalls, (std::vector<std::string>{"uuid kept", "uuid kept"}));

  const auto vecGroups = kfc::KfxCollectHeadersWithDuplicatedUuid(pzSession);
  ASSERT_EQ(vecGroups.size(), 1u) << "the other session's object is not in this session's group";
  EXPECT_EQ(vecGroups[0], (std::vector<KxmObjectHeader*>{vecObjects[0].GetHeader(), vecObjects[1].GetHeader(),
                                                         vecObjects[2].GetHeader()}));
  const auto vecObjectGroups = kfc::KfxCollectObjectsWithDuplicatedUuid(pzSession);
  ASSERT_EQ(vecObjectGroups.size(), 1u);
  EXPECT_TRUE(vecObjectGroups[0][2] == vecObjects[2]);
  EXPECT_EQ(Manager().CollectWithDuplicatedUuid(nullptr)[0].size(), 4u) << "across sessions";

  g_zAnswers.vecCalls.clear();
  Manager().AvoidDuplicatedPersistId(pzSession);
  EXPECT_EQ(UuidOf(vecObjects[0]), vecShared);
  EXPECT_NE(UuidOf(vecObjects[1]), vecShared);
  EXPECT_NE(UuidOf(vecObjects[2]), UuidOf(vecObjects[1]));
  EXPECT_TRUE(vecObjects[2]->m_bLastStoreWasNew) << "the new id went into the property";
  EXPECT_EQ(g_zAnswers.vecCalls, (std::vector<std::string>{"persist id renewed", "persist id renewed"}));
  EXPECT_TRUE(Manager().CollectWithDuplicatedUuid(pzSession).empty());
  EXPECT_EQ(UuidOf(pOther), vecShared) << "another session's object is left alone";

  // Not tolerated: the newcomer is renewed at once and the callback still hears of it.
  g_zAnswers.pzTolerant = nullptr;
  g_zAnswers.vecCalls.clear();
  bool bDuplicated = false;
  vecObjects[3]->SetPersistIdBinary(vecShared.data(), &bDuplicated);
  EXPECT_TRUE(bDuplicated);
  EXPECT_EQ(g_zAnswers.vecCalls, std::vector<std::string>{"uuid renewed"});
}

TEST_F(KxmHeaderManagerTest, AnUnloadedRepresentationKeepsItsElementsIdsForItsReload) {
  KxmModelSession* const pzSession = m_zFirst.m_pzSession.Get();
  const KxmSmartPtr<CountedObject> pRep(m_zFirst.Make<CountedObject>());
  KxmSmartPtr<PersistentObject> pElement(m_zFirst.Make<PersistentObject>());
  const Uuid vecId = UuidOf(pElement);
  KxmObjectHeader* const pzElementHeader = pElement.GetHeader();

  Manager().SwitchUuidMapStateToUnloaded(pzElementHeader, pRep.GetPointer());
  KxmHeaderManager::EntryState eState = KxmHeaderManager::kLive;
  ASSERT_TRUE(Manager().GetEntryState(vecId.data(), pzElementHeader, &eState));
  EXPECT_EQ(eState, KxmHeaderManager::kRetired);
  ASSERT_TRUE(Manager().GetEntryState(vecId.data(), pRep.GetHeader(), &eState));
  EXPECT_EQ(eState, KxmHeaderManager::kUnloaded);
  EXPECT_EQ(Manager().FindFromUuidMap(nullptr, vecId.data(), nullptr), nullptr) << "a retired entry is never found";

  // Outside a reload the unloaded element counts as a duplicate in its session.
  const KxmSmartPtr<PersistentObject> pStranger(m_zFirst.Make<PersistentObject>());
  bool bDuplicated = false;
  pStranger->SetPersistIdBinary(vecId.data(), &bDuplicated);
  EXPECT_TRUE(bDuplicated);

  // The reload takes the unloaded entry over instead of adding one.
  g_zAnswers.pzLoading = pzSession;
  g_zAnswers.pzLoadingRep = pRep.GetHeader();
  const uint64_t nEntries = Manager().GetUuidEntryCount();
  const KxmSmartPtr<PersistentObject> pReloaded(m_zFirst.Make<PersistentObject>());
  pReloaded->SetPersistIdBinary(vecId.data(), &bDuplicated);
  EXPECT_FALSE(bDuplicated);
  EXPECT_EQ(UuidOf(pReloaded), vecId);
  EXPECT_EQ(Manager().GetUuidEntryCount(), nEntries) << "its own entry moved, nothing was added";
  ASSERT_TRUE(Manager().GetEntryState(vecId.data(), pReloaded.GetHeader(), &eState));
  EXPECT_EQ(eState, KxmHeaderManager::kLive);
  EXPECT_EQ(Manager().FindFromUuidMap(pzSession, vecId.data(), nullptr), pReloaded.GetHeader());

  // The retired entry goes with its header; an unloaded entry by the representation.
  pElement.Release();
  EXPECT_FALSE(Manager().GetEntryState(vecId.data(), pzElementHeader, nullptr));
  Manager().SwitchUuidMapStateToUnloaded(pReloaded.GetHeader(), pRep.GetPointer());
  Manager().RemoveFromUuidMapInUnloadedCompRep(vecId.data(), pRep.GetPointer());
  EXPECT_FALSE(Manager().GetEntryState(vecId.data(), pRep.GetHeader(), nullptr));
}

TEST_F(KxmHeaderManagerTest, ASessionToBeDestroyedTakesItsEntriesAlong) {
  std::vector<KxmSmartPtr<PersistentObject>> vecFirst, vecSecond;
  for (int i = 0; i < 3; ++i) {
    vecFirst.emplace_back(m_zFirst.Make<PersistentObject>());
    vecSecond.emplace_back(m_zSecond.Make<PersistentObject>());
  }
  Manager().RemoveFromUuidMapInModelToBeDestroyed(m_zFirst.m_pzSession.Get());
  EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore + 3);
  for (const KxmSmartPtr<PersistentObject>& p : vecFirst)
    EXPECT_EQ(Manager().FindFromUuidMap(nullptr, UuidOf(p).data(), nullptr), nullptr);
  for (const KxmSmartPtr<PersistentObject>& p : vecSecond)
    EXPECT_EQ(Manager().FindFromUuidMap(nullptr, UuidOf(p).data(), nullptr), p.GetHeader());
}

TEST_F(KxmHeaderManagerTest, NullArgumentsAreRefused) {
  const KxmSmartPtr<CountedObject> pRep(m_zFirst.Make<CountedObject>());
  const KxmSmartPtr<PersistentObject> pElement(m_zFirst.Make<PersistentObject>());
  const uint8_t acUuid[16] = {1};
  struct Case {
    const char* condition;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"pzHeader != NULL", [] { Manager().AddToUuidMap(nullptr, nullptr); }},
      {"pzModelSession != NULL", [] { Manager().AvoidDuplicatedPersistId(nullptr); }},
      {"pzModelSession != NULL", [] { Manager().RemoveFromUuidMapInModelToBeDestroyed(nullptr); }},
      {"acUuid != NULL", [&] { Manager().RemoveFromUuidMapInUnloadedCompRep(nullptr, pRep.GetPointer()); }},
      {"pzUnloadedCompRep != NULL", [&] { Manager().RemoveFromUuidMapInUnloadedCompRep(acUuid, nullptr); }},
      {"pzHeader != NULL", [&] { Manager().SwitchUuidMapStateToUnloaded(nullptr, pRep.GetPointer()); }},
      {"pzUnloadedCompRep != NULL", [&] { Manager().SwitchUuidMapStateToUnloaded(pElement.GetHeader(), nullptr); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.condition);
    EXPECT_EQ(RaisedCondition(k.call), k.condition);
  }
}

}  // namespace KxmHeaderManager_test
