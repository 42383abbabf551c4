// The undo manager with its mementos: an operation on real model elements undone
// and redone exactly, undo points, limits, targets, merged points, revert, the
// scratch files of mementos, and the numbering of occurrence instances.
#include "kfc_model/KxmUndoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmOpMemento.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"

namespace KxmUndoManager_test {

using kfc::KxmComponent;
using kfc::KxmModel;
using kfc::KxmOpMemento;
using kfc::KxmSmartPtr;
using kfc::KxmUndoManager;

// Undo events as the manager's listeners receive them.
class UndoRecorder : public kfc::KxuEventListener<kfc::KxmUndoEvent> {
 public:
  void OnEvent(const kfc::KxmUndoEvent* pEvent) override {
    m_vecTypes.push_back(pEvent->m_iType);
    if (pEvent->m_iType == 6 || pEvent->m_iType == 4) m_vecTotals.push_back(pEvent->m_iTotal);
    if (pEvent->m_iType == 0 && m_bVeto) *pEvent->m_pbVeto = false;
  }
  std::vector<int32_t> m_vecTypes;
  std::vector<int32_t> m_vecTotals;
  bool m_bVeto = false;
};

// A model with undo switched on; the components made before the switch are
// the starting state.
struct UndoWorld {
  UndoWorld() {
    m_pzModel = m_zSession.m_pzSession->GetModel();
    m_pzFirst = m_pzModel->CreateComponent(1);
    m_pzFirst->SetTextProperty("Name", "first");
    m_pzDoomed = m_pzModel->CreateComponent(1);
    m_pzDoomed->SetIntegerProperty("Weight", 7);
    Manager().SetEnable(true);
  }
  ~UndoWorld() { Manager().SetEnable(false); }
  KxmUndoManager& Manager() const { return *m_zSession.m_pzSession->GetUndoManager(); }

  // Every permanent component in model order: id, name, weight.
  std::string Describe() const {
    KxmModel::ComponentVector vecComponents;
    m_pzModel->CollectAllComponentToList(vecComponents);
    std::string strText;
    for (const KxmSmartPtr<KxmComponent>& pzComponent : vecComponents) {
      std::string strName;
      int32_t iWeight = -1;
      pzComponent->GetTextProperty("Name", &strName);
      pzComponent->GetIntegerProperty("Weight", &iWeight);
      strText += std::to_string(pzComponent->GetComponentID()) + ":" + strName + ":" + std::to_string(iWeight) + ";";
    }
    return strText;
  }

  // One operation: a component created, a property changed, a component deleted.
  void ChangeModel() {
    m_pzModel->CreateComponent(1);
    m_pzFirst->SetTextProperty("Name", "renamed");
    m_pzDoomed->DeleteElement();
    m_pzDoomed.Release();
  }

  kxm_test::SessionFixture m_zSession;
  KxmSmartPtr<KxmModel> m_pzModel;
  KxmSmartPtr<KxmComponent> m_pzFirst;
  KxmSmartPtr<KxmComponent> m_pzDoomed;
};

TEST(KxmUndoManager, UndoRestoresCreatedChangedAndDeletedElementsExactly) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  const std::string strBefore = zWorld.Describe();
  kfc::KxmObjectHeader* const pzDoomedHeader = zWorld.m_pzDoomed.GetHeader();

  zWorld.ChangeModel();
  const std::string strAfter = zWorld.Describe();
  ASSERT_NE(strBefore, strAfter);
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));

  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  EXPECT_EQ(zWorld.Describe(), strBefore);
  EXPECT_FALSE(zManager.IsUndoable(nullptr));
  // The deleted component is back under its old header, so references to it hold again.
  KxmModel::ComponentVector vecComponents;
  zWorld.m_pzModel->CollectAllComponentToList(vecComponents);
  ASSERT_EQ(vecComponents.size(), 2u);
  EXPECT_EQ(vecComponents[1].GetHeader(), pzDoomedHeader);
  EXPECT_EQ(vecComponents[0].GetPointer(), zWorld.m_pzFirst.GetPointer());

  ASSERT_TRUE(zManager.IsRedoable(nullptr));
  ASSERT_TRUE(zManager.Redo(false, nullptr, nullptr));
  EXPECT_EQ(zWorld.Describe(), strAfter);
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  EXPECT_EQ(zWorld.Describe(), strBefore);
}

// Only the first change of an object in an operation is written; an object
// created in the operation is written not at all.
TEST(KxmUndoManager, EachObjectIsWrittenOncePerOperation) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  {
    KxmSmartPtr<KxmComponent> pzTemporary = zWorld.m_pzModel->CreateComponent(1);
    pzTemporary->SetTextProperty("Name", "short-lived");
    pzTemporary->DeleteElement();
  }
  zWorld.m_pzFirst->SetTextProperty("Name", "one");
  zWorld.m_pzFirst->SetTextProperty("Name", "two");
  kfc::KxmObjectHeader* const pzFirst = zWorld.m_pzFirst.GetHeader();
  const KxmOpMemento* const pzMemento = zManager.GetUndoDeque().PeekCurrentMemento();
  ASSERT_NE(pzMemento, nullptr);
  int nFirst = 0;
  for (const KxmOpMemento::Entry& zEntry : pzMemento->GetEntries()) {
    if (zEntry.m_pzHeader == pzFirst) {
      ++nFirst;
      EXPECT_EQ(zEntry.m_iKind, KxmOpMemento::kChanged);
    }
    EXPECT_NE(zEntry.m_iKind, KxmOpMemento::kReleased) << "the short-lived component left an entry";
  }
  EXPECT_EQ(nFirst, 1);
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  std::string strName;
  zWorld.m_pzFirst->GetTextProperty("Name", &strName);
  EXPECT_EQ(strName, "first");
}

// The geometry core's pre-change hook of this thread follows the managers: on
// while any session's manager is on, removed when the last one goes off.
TEST(KxmUndoManager, EnablingInstallsTheGeometryHookUntilNoManagerIsOn) {
  kxm_test::SessionFixture zA, zB;
  KxmUndoManager& zManagerA = *zA.m_pzSession->GetUndoManager();
  KxmUndoManager& zManagerB = *zB.m_pzSession->GetUndoManager();
  const NhModifyCallBack pfnBefore = nhSetModifyCallBack(nullptr);

  zManagerA.SetEnable(true);
  EXPECT_EQ(*nhRefModifyCallBack(), &KxmUndoManager::GeometryPreChangeHook);
  zManagerB.SetEnable(true);
  zManagerA.SetEnable(false);
  EXPECT_EQ(*nhRefModifyCallBack(), &KxmUndoManager::GeometryPreChangeHook) << "B is still on";
  zManagerB.SetEnable(false);
  EXPECT_EQ(nhIsModifyCallBackSet(), 0);

  EXPECT_EQ(nhSetModifyCallBack(pfnBefore), nullptr);
  EXPECT_EQ(nhIsModifyCallBackSet(), pfnBefore != nullptr ? 1 : 0);
}

// A geometry record about to change records its owning element's state before
// the change, once, and announces the shape change (model event 7).
TEST(KxmUndoManager, TheGeometryHookRecordsTheOwnerBeforeItsRecordChanges) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  NH_MODIFY_TRACKER zTracker{zWorld.m_pzFirst.GetPointer(), 0};
  NH_MODIFY_TRACKER zOwnerless{nullptr, 0};
  kfc::KxmObjectHeader* const pzFirst = zWorld.m_pzFirst.GetHeader();
  std::vector<int32_t>& vecKinds = zWorld.m_zSession.m_zEvents.m_vecKinds;

  KxmUndoManager::GeometryPreChangeHook(nullptr);
  nhCallModifyCallBack(&zOwnerless);
  EXPECT_EQ(zManager.GetUndoDeque().PeekCurrentMemento(), nullptr) << "nothing to record without an owner";

  vecKinds.clear();
  nhCallModifyCallBack(&zTracker);
  nhCallModifyCallBack(&zTracker);
  EXPECT_EQ(std::count(vecKinds.begin(), vecKinds.end(), 7), 2);
  const KxmOpMemento* const pzMemento = zManager.GetUndoDeque().PeekCurrentMemento();
  ASSERT_NE(pzMemento, nullptr);
  int nFirst = 0;
  for (const KxmOpMemento::Entry& zEntry : pzMemento->GetEntries()) {
    if (zEntry.m_pzHeader == pzFirst && zEntry.m_iKind == KxmOpMemento::kChanged) ++nFirst;
  }
  EXPECT_EQ(nFirst, 1);
}

TEST(KxmUndoManager, UndoPointsNeedAPendingMemento) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  EXPECT_FALSE(zManager.AddUndoPoint(nullptr, false)) << "nothing pending";
  ASSERT_TRUE(zManager.AddNullOperation());
  KxmOpMemento* pzPoint = nullptr;
  ASSERT_TRUE(zManager.AddUndoPoint(&pzPoint, false));
  EXPECT_EQ(pzPoint, zManager.GetUndoDeque().GetLast());

  // A pending memento without entries commits nothing and keeps the redo history.
  zWorld.m_pzFirst->SetTextProperty("Name", "x");
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  ASSERT_TRUE(zManager.GetRedoDeque().HasCommitted());
  zManager.GetUndoDeque().GetCurrentMemento();
  const std::size_t nCommitted = zManager.GetUndoDeque().GetCommittedCount();
  EXPECT_TRUE(zManager.Commit(nullptr, false));
  EXPECT_EQ(zManager.GetUndoDeque().GetCommittedCount(), nCommitted);
  EXPECT_TRUE(zManager.GetRedoDeque().HasCommitted());

  zManager.SetSuspended(true);
  zManager.AddNullOperation();
  EXPECT_FALSE(zManager.AddUndoPoint(nullptr, false)) << "suspended";
}

TEST(KxmUndoManager, LimitTrimsTheOldestPointAndZeroDisablesEverything) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  zManager.SetLimit(2);
  for (const char* pcName : {"a", "b", "c"}) {
    zWorld.m_pzFirst->SetTextProperty("Name", pcName);
    ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  }
  EXPECT_EQ(zManager.GetUndoDeque().GetCommittedCount(), 2u);
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  EXPECT_FALSE(zManager.Undo(false, false, nullptr, nullptr));
  std::string strName;
  zWorld.m_pzFirst->GetTextProperty("Name", &strName);
  EXPECT_EQ(strName, "a") << "the oldest point went with the trim";

  zManager.SetLimit(0);
  zWorld.m_pzFirst->SetTextProperty("Name", "d");
  EXPECT_FALSE(zManager.AddNullOperation());
  EXPECT_FALSE(zManager.AddUndoPoint(nullptr, false));
  EXPECT_FALSE(zManager.Undo(false, false, nullptr, nullptr));
  EXPECT_FALSE(zManager.Redo(false, nullptr, nullptr));
  EXPECT_FALSE(zManager.IsUndoable(nullptr));
}

TEST(KxmUndoManager, UndoToATargetIncludesTheTarget) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  std::vector<KxmOpMemento*> vecPoints;
  for (const char* pcName : {"a", "b", "c"}) {
    zWorld.m_pzFirst->SetTextProperty("Name", pcName);
    KxmOpMemento* pzPoint = nullptr;
    ASSERT_TRUE(zManager.AddUndoPoint(&pzPoint, false));
    vecPoints.push_back(pzPoint);
  }
  KxmOpMemento zStranger(nullptr);
  EXPECT_FALSE(zManager.Undo(false, false, &zStranger, nullptr));
  EXPECT_EQ(zManager.GetUndoDeque().GetCommittedCount(), 3u) << "a foreign target changes nothing";

  ASSERT_TRUE(zManager.Undo(false, false, vecPoints[1], nullptr));
  std::string strName;
  zWorld.m_pzFirst->GetTextProperty("Name", &strName);
  EXPECT_EQ(strName, "a");
  EXPECT_EQ(zManager.GetRedoDeque().GetCommittedCount(), 2u);
}

TEST(KxmUndoManager, RemovedPointMergesTwoSteps) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  for (const char* pcName : {"a", "b"}) {
    zWorld.m_pzFirst->SetTextProperty("Name", pcName);
    ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  }
  KxmOpMemento* const pzNewest = zManager.GetUndoDeque().GetLast();
  EXPECT_FALSE(zManager.RemoveUndoPoint(pzNewest, false));
  EXPECT_TRUE(zManager.RemoveUndoPoint(zManager.GetUndoDeque().GetLast(), true));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  std::string strName;
  zWorld.m_pzFirst->GetTextProperty("Name", &strName);
  EXPECT_EQ(strName, "a") << "one undo passes through the merged point";
}

TEST(KxmUndoManager, RedoWaitsForPendingChangesAndRedoStrictRollsThemBack) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  zWorld.m_pzFirst->SetTextProperty("Name", "a");
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  zWorld.m_pzDoomed->SetIntegerProperty("Weight", 99);
  EXPECT_FALSE(zManager.Redo(false, nullptr, nullptr)) << "changes are pending";
  ASSERT_TRUE(zManager.RedoStrict(false, nullptr, nullptr));
  std::string strName;
  int32_t iWeight = 0;
  zWorld.m_pzFirst->GetTextProperty("Name", &strName);
  zWorld.m_pzDoomed->GetIntegerProperty("Weight", &iWeight);
  EXPECT_EQ(strName, "a");
  EXPECT_EQ(iWeight, 7) << "the pending change was rolled back";
  EXPECT_FALSE(zManager.IsRedoable(nullptr));
}

TEST(KxmUndoManager, RevertDropsPendingChangesAndKeepsRedo) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  zWorld.m_pzFirst->SetTextProperty("Name", "a");
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  zWorld.m_pzFirst->SetTextProperty("Name", "pending");
  ASSERT_TRUE(zManager.Undo(true, false, nullptr, nullptr));
  std::string strName;
  zWorld.m_pzFirst->GetTextProperty("Name", &strName);
  EXPECT_EQ(strName, "first");
  EXPECT_EQ(zManager.GetRedoDeque().GetCommittedCount(), 1u);
}

TEST(KxmUndoManager, ListenersSeeStepsAndMayVeto) {
  UndoWorld zWorld;
  KxmUndoManager& zManager = zWorld.Manager();
  UndoRecorder zRecorder;
  zManager.AddListener(&zRecorder);
  zManager.AddNullOperation();
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  zRecorder.m_bVeto = true;
  EXPECT_FALSE(zManager.Undo(false, false, nullptr, nullptr));
  EXPECT_EQ(zRecorder.m_vecTypes, (std::vector<int32_t>{0}));
  zRecorder.m_bVeto = false;
  zRecorder.m_vecTypes.clear();
  // A memento of null operations only: begins and ends with a total of 0.
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  EXPECT_EQ(zRecorder.m_vecTypes, (std::vector<int32_t>{0, 1, 4, 5, 2}));
  EXPECT_EQ(zRecorder.m_vecTotals, (std::vector<int32_t>{0}));
  zManager.RemoveListener(&zRecorder);
}

// Storage in a directory: a scratch file of this process alone, whose name is
// gone from the directory at once.
TEST(KxmUndoManager, MementosKeepNoNamedFileInTheTemporaryDirectory) {
  std::string strTemp;
  ASSERT_EQ(pfGetTempPath(&strTemp), 0);
  std::string strDirectory;
  ASSERT_EQ(pfMakePrivateDirectory((strTemp + "kxm_undo_").c_str(), &strDirectory), 0);
  {
    UndoWorld zWorld;
    KxmUndoManager& zManager = zWorld.Manager();
    zManager.SetTemporaryDirectory(kfc::KxuString(strDirectory, kfc::kKxuEncodingUTF8), nullptr);
    const std::string strBefore = zWorld.Describe();
    zWorld.ChangeModel();
    const KxmOpMemento* const pzMemento = zManager.GetUndoDeque().PeekCurrentMemento();
    ASSERT_NE(pzMemento, nullptr);
    EXPECT_EQ(dynamic_cast<kfc::KxuMemFile*>(pzMemento->GetStorageFile()), nullptr);
    std::vector<std::string> vecNames;
    ASSERT_EQ(pfListDirectory(strDirectory.c_str(), &vecNames), 0);
    EXPECT_TRUE(vecNames.empty());
    ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
    ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
    EXPECT_EQ(zWorld.Describe(), strBefore);

    // A directory that its check refuses leaves the data in memory.
    zManager.SetTemporaryDirectory(kfc::KxuString(strDirectory, kfc::kKxuEncodingUTF8),
                                   [](const char*) { return false; });
    zWorld.m_pzFirst->SetTextProperty("Name", "x");
    EXPECT_NE(dynamic_cast<kfc::KxuMemFile*>(zManager.GetUndoDeque().PeekCurrentMemento()->GetStorageFile()),
              nullptr);
  }
  EXPECT_EQ(pfRemoveDirectory(strDirectory.c_str()), 0);
}

TEST(KxmOccTreeScope, InstanceNumbersRunPerScopeAndAreNotReused) {
  UndoWorld zWorld;
  const KxmSmartPtr<kfc::KxmOccTree> pzTree =
      zWorld.m_pzModel->GetModelComponentForZukInternalUse()->GetCurrentOccTree();
  ASSERT_FALSE(pzTree.IsNull());
  const KxmSmartPtr<kfc::KxmOccTreeScope> pzScope = pzTree->GetOccTreeScope();
  const int32_t nStart = pzScope->GetLastOccInstId();
  std::vector<KxmSmartPtr<kfc::KxmOccInst>> vecInstances;
  for (int i = 0; i < 3; ++i) vecInstances.push_back(pzScope->CreateOccInst(nullptr));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(vecInstances[i]->GetElementId(), nStart + i + 1);
  EXPECT_TRUE(vecInstances[0]->GetBaseInstance().IsNull());
  vecInstances[1]->DeleteElement();
  EXPECT_EQ(pzScope->CreateOccInst(vecInstances[0])->GetElementId(), nStart + 4);
}

}  // namespace KxmUndoManager_test
