// The object base classes: change notification, the three deletions with their
// model events, the memento dispatch, plug-in lookup and runtime-class identity.
#include "kfc_model/KxmObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_model/KxmUndoEvent.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmObject_test {

using kfc::KxmObject;
using kfc::KxmSmartPtr;
using kxm_test::CountedObject;
using kxu_test::RaisedCondition;
using Hooks = std::vector<std::string>;
using Kinds = std::vector<int32_t>;

class UndoRecorder : public kfc::KxuEventListener<kfc::KxmUndoEvent> {
 public:
  void OnEvent(const kfc::KxmUndoEvent* pEvent) override { m_vecTypes.push_back(pEvent->m_iType); }
  std::vector<int32_t> m_vecTypes;
};

class KxmObjectTest : public ::testing::Test {
 protected:
  CountedObject* MakeHooked() {
    CountedObject* const p = m_zSession.Make<CountedObject>();
    p->m_pvecHooks = &m_vecHooks;
    return p;
  }
  Kinds& Events() { return m_zSession.m_zEvents.m_vecKinds; }

  kxm_test::SessionFixture m_zSession;
  Hooks m_vecHooks;
};

TEST_F(KxmObjectTest, NotifyChangedSendsEvent3UnlessTheChangedFlagIsSet) {
  KxmSmartPtr<CountedObject> p(MakeHooked());
  p->NotifyChanged();
  EXPECT_EQ(Events(), Kinds{3});
  p->SetChangedFlag(true);
  p->NotifyChanged();
  EXPECT_EQ(Events(), Kinds{3});
  EXPECT_EQ(m_vecHooks, (Hooks{"OnPreModify", "OnPreModify"}));
  EXPECT_EQ(m_zSession.m_zEvents.m_vecObjects.front(), p.GetPointer());
}

TEST_F(KxmObjectTest, EachDeletionRunsItsHooksAndEventsInOrder) {
  struct Case {
    const char* what;
    void (*deleteIt)(CountedObject*);
    Hooks hooks;
    Kinds events;
  };
  const Case cases[] = {
      {"DeleteThis", [](CountedObject* p) { p->DeleteThis(); }, {"OnFinalize", "~"}, {1}},
      {"last smart reference", [](CountedObject* p) { KxmSmartPtr<CountedObject> q(p); },
       {"OnFinalize", "~"}, {2}},
      {"without events", [](CountedObject* p) { p->DeleteThisWithoutThrowEvent(); },
       {"OnFinalizeWithoutThrowEvent", "~"}, {}},
      {"pre-delete without events", [](CountedObject* p) {
         p->OnPreDeleteThisWithoutThrowEvent();
         p->DeleteThisWithoutThrowEvent();
       },
       {"OnFinalizeWithoutThrowEvent", "OnFinalizeWithoutThrowEvent", "~"}, {7}},
  };
  const int nLiveBefore = CountedObject::Live();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    m_vecHooks.clear();
    Events().clear();
    k.deleteIt(MakeHooked());
    EXPECT_EQ(m_vecHooks, k.hooks);
    EXPECT_EQ(Events(), k.events);
    EXPECT_EQ(CountedObject::Live(), nLiveBefore);
  }
}

TEST_F(KxmObjectTest, AnObjectWithoutFamilySendsNothingAndHasNoPlugin) {
  kxm_test::EventRecorder zOther;
  m_zSession.m_pzSession->GetModelEventDispatcher().AddListener(&zOther);
  KxmSmartPtr<CountedObject> p(new CountedObject());
  p->NotifyChanged();
  p->OnPreDeleteThisWithoutThrowEvent();
  EXPECT_TRUE(zOther.m_vecKinds.empty());
  EXPECT_TRUE(p->GetModelSession().IsNull());
  EXPECT_EQ(p->GetModelSessionRaw(), nullptr);
  EXPECT_EQ(RaisedCondition([&] { p->GetObjectPlugin(); }), "pzObjectFamily != NULL");
  EXPECT_TRUE(p->IsDeletedObject());
  EXPECT_TRUE(p->IsSerializable());
}

TEST_F(KxmObjectTest, TheSessionIsCountedAndThePluginComesFromTheFamily) {
  KxmSmartPtr<CountedObject> p(MakeHooked());
  const int64_t nBefore = m_zSession.m_pzSession->GetRefCount();
  {
    const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = p->GetModelSession();
    EXPECT_EQ(pzSession.Get(), m_zSession.m_pzSession.Get());
    EXPECT_EQ(m_zSession.m_pzSession->GetRefCount(), nBefore + 1);
  }
  kfc::KxmObjectFamily* const pzFamily = m_zSession.Family();
  EXPECT_EQ(p->GetObjectPlugin(), pzFamily->GetDefaultObjectPlugin());
  kfc::KxmObjectPlugin* const pzOwn = new kfc::KxmObjectPlugin();
  pzFamily->AddObjectPlugin(CountedObject::StaticRuntimeClass(), pzOwn);
  EXPECT_EQ(p->GetObjectPlugin(), pzOwn);
  pzFamily->SetDefaultObjectPlugin(nullptr);
  pzFamily->RemoveObjectPlugin(CountedObject::StaticRuntimeClass());
  EXPECT_EQ(RaisedCondition([&] { p->GetObjectPlugin(); }), "pzPlugin != NULL");
}

TEST_F(KxmObjectTest, OnPostLoadMementoDispatchesByMementoType) {
  kfc::KxuMemFile zFile(1024);
  kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading | kfc::KxmArchive::kModeRaw, nullptr, nullptr, 1, {},
                     4096, false);
  UndoRecorder zUndo;
  kfc::KxmUndoEventDispatcher zListeners;
  zListeners.AddListener(&zUndo);
  struct Case {
    int32_t type;
    Kinds modelEvents;
    std::vector<int32_t> undoEvents;
    Hooks hooks;
  };
  const Case cases[] = {
      {0, {}, {3}, {"OnPostSerialize"}}, {1, {}, {3}, {"OnPostSerialize"}}, {2, {}, {}, {}},
      {3, {7}, {3}, {"OnPostSerialize"}}, {4, {}, {}, {"OnPostSerialize"}}, {5, {}, {}, {}},
  };
  KxmSmartPtr<CountedObject> p(MakeHooked());
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    m_vecHooks.clear();
    Events().clear();
    zUndo.m_vecTypes.clear();
    p->OnPostLoadMemento(k.type, ar, &zListeners);
    EXPECT_EQ(Events(), k.modelEvents);
    EXPECT_EQ(zUndo.m_vecTypes, k.undoEvents);
    EXPECT_EQ(m_vecHooks, k.hooks);
  }
  m_vecHooks.clear();
  p->OnPostLoadMemento(0, ar, nullptr);
  EXPECT_EQ(m_vecHooks, Hooks{"OnPostSerialize"}) << "no memento listeners is allowed";
}

// A hook that throws a standard exception: the deletion reports and throws on.
class FailingObject : public CountedObject {
 public:
  void OnFinalize() override { throw std::runtime_error("finalize refused"); }
};

TEST_F(KxmObjectTest, AFailedDeletionThrowsOnAsTheLibrarysErrorAndKeepsTheObject) {
  FailingObject* const p = new FailingObject();
  EXPECT_EQ(RaisedCondition([&] { p->DeleteThis(); }), "finalize refused");
  // The smart reference's release reports instead of throwing from a destructor.
  const int nLive = CountedObject::Live();
  { KxmSmartPtr<FailingObject> q(p); }
  EXPECT_EQ(CountedObject::Live(), nLive);
  kfc::KxmObjectHeader* const pzHeader = p->GetObjectHeader();
  EXPECT_EQ(pzHeader->GetReferenceWord(), 0u);
  p->DeleteThisWithoutThrowEvent();
  kfc::KxmObjectHeader::Destroy(pzHeader);
}

TEST(KxmObjectBase, KindTestsFollowTheBaseClassChain) {
  KxmSmartPtr<kxm_test::PersistentObject> p(new kxm_test::PersistentObject());
  EXPECT_TRUE(p->IsKindOf(kfc::KxmObjectBase::StaticRuntimeClass()));
  EXPECT_TRUE(p->IsKindOf(KxmObject::StaticRuntimeClass()));
  EXPECT_TRUE(p->IsKindOf(CountedObject::StaticRuntimeClass()));
  EXPECT_FALSE(p->IsKindOf(nullptr));
  KxmSmartPtr<CountedObject> q(new CountedObject());
  EXPECT_FALSE(q->IsKindOf(kxm_test::PersistentObject::StaticRuntimeClass()));
  EXPECT_EQ(q->GetRuntimeClassId(), CountedObject::StaticRuntimeClass()->GetClassId());
}

}  // namespace KxmObject_test
