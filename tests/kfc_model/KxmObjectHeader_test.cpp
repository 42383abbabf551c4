// Object headers and smart references: the reference word in steps of 2 with its
// lock bit, deletion on the last reference, UUIDs and the header manager.
#include "kfc_model/KxmObjectHeader.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <cstring>
#include <string>
#include <vector>

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHeaderManager.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmObjectHeader_test {

using kfc::KxmHeaderManager;
using kfc::KxmObject;
using kfc::KxmObjectHeader;
using kfc::KxmSmartPtr;
using kxm_test::CountedObject;
using kxm_test::PersistentObject;
using kxu_test::RaisedCondition;

KxmHeaderManager& Manager() { return KxmHeaderManager::GetInstance(); }

std::vector<uint8_t> UuidOf(const KxmObjectHeader* pzHeader) {
  return std::vector<uint8_t>(pzHeader->GetUuid(), pzHeader->GetUuid() + KxmObjectHeader::kUuidSize);
}

class KxmObjectHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(kfc::KfxIsPersistIdDisabled()) << "run without HOX_DISABLE_PERSIST_ID_IMPLEMENTATION";
    m_nLiveBefore = CountedObject::Live();
    m_nEntriesBefore = Manager().GetUuidEntryCount();
  }
  void TearDown() override {
    EXPECT_EQ(CountedObject::Live(), m_nLiveBefore) << "objects leaked";
    EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore) << "UUID entries leaked";
  }
  int m_nLiveBefore = 0;
  uint64_t m_nEntriesBefore = 0;
};

TEST_F(KxmObjectHeaderTest, FirstReferenceMakesTheHeaderAndTheLastDeletesTheObject) {
  CountedObject* const pObject = new CountedObject();
  EXPECT_EQ(pObject->GetObjectHeader(), nullptr);
  KxmSmartPtr<CountedObject> p(pObject);
  KxmObjectHeader* const pzHeader = p.GetHeader();
  ASSERT_NE(pzHeader, nullptr);
  EXPECT_EQ(pObject->GetObjectHeader(), pzHeader);
  EXPECT_EQ(pzHeader->GetReferenceWord(), 2u);
  EXPECT_EQ(pzHeader->GetElementTypeCode(), KxmObjectHeader::kNoElementType);
  EXPECT_FALSE(pzHeader->IsLongForm());
  {
    const KxmSmartPtr<KxmObject> q = p;  // up-cast shares the header
    EXPECT_EQ(q.GetHeader(), pzHeader);
    EXPECT_EQ(pzHeader->GetReferenceWord(), 4u);
    EXPECT_TRUE(q == p);
  }
  EXPECT_EQ(pzHeader->GetReferenceWord(), 2u);
  EXPECT_EQ(CountedObject::Live(), m_nLiveBefore + 1);
  p.Release();
  EXPECT_EQ(CountedObject::Live(), m_nLiveBefore);
  EXPECT_TRUE(p.IsNull());
}

TEST_F(KxmObjectHeaderTest, TheLockTakesOneReferenceAndKeepsTheObjectUntilUnlocked) {
  KxmSmartPtr<CountedObject> p(new CountedObject());
  KxmObjectHeader* const pzHeader = p.GetHeader();
  EXPECT_TRUE(pzHeader->Lock());
  EXPECT_EQ(pzHeader->GetReferenceWord(), 5u);
  EXPECT_FALSE(pzHeader->Lock()) << "a second lock takes nothing";
  EXPECT_EQ(pzHeader->GetReferenceWord(), 5u);
  p.Release();
  EXPECT_EQ(pzHeader->GetReferenceWord(), 3u);
  EXPECT_TRUE(pzHeader->IsLocked());
  EXPECT_EQ(CountedObject::Live(), m_nLiveBefore + 1) << "the lock keeps the object";
  EXPECT_TRUE(pzHeader->Unlock());
  EXPECT_EQ(CountedObject::Live(), m_nLiveBefore);

  KxmSmartPtr<CountedObject> r(new CountedObject());
  EXPECT_FALSE(r.GetHeader()->Unlock()) << "unlocking an unlocked header drops nothing";
  EXPECT_EQ(r.GetHeader()->GetReferenceWord(), 2u);
}

TEST_F(KxmObjectHeaderTest, ADropFromThreeReleasesLikeADropFromTwo) {
  KxmSmartPtr<CountedObject> p(new CountedObject());
  KxmObjectHeader* const pzHeader = p.GetHeader();
  pzHeader->Lock();
  pzHeader->AddReference();  // a relation's reference
  p.Release();
  EXPECT_EQ(pzHeader->GetReferenceWord(), 5u);
  pzHeader->ReleaseReference();
  EXPECT_EQ(pzHeader->GetReferenceWord(), 3u);
  EXPECT_EQ(CountedObject::Live(), m_nLiveBefore + 1);
  pzHeader->ReleaseReferenceBySmartPtr();
  EXPECT_EQ(CountedObject::Live(), m_nLiveBefore);
}

TEST_F(KxmObjectHeaderTest, AReferenceHeldByARelationDeletesThroughDeleteThis) {
  kxm_test::SessionFixture zSession;
  CountedObject* const pObject = zSession.Make<CountedObject>();
  KxmObjectHeader* const pzHeader = pObject->CreateObjectHeader(false);
  pzHeader->AddReference();
  pzHeader->ReleaseReference();
  KxmSmartPtr<CountedObject> p(zSession.Make<CountedObject>());
  p.Release();
  // Kind 1 is DeleteThis, kind 2 the deletion on the last smart reference.
  EXPECT_EQ(zSession.m_zEvents.m_vecKinds, (std::vector<int32_t>{1, 2}));
}

TEST_F(KxmObjectHeaderTest, APersistentObjectGetsARegisteredVersion4Uuid) {
  PersistentObject* const pObject = new PersistentObject();
  KxmSmartPtr<PersistentObject> p(pObject);
  const KxmObjectHeader* const pzHeader = p.GetHeader();
  ASSERT_TRUE(pzHeader->IsLongForm());
  EXPECT_TRUE(KxmObjectHeader::HasUuid(pzHeader));
  const std::vector<uint8_t> vecUuid = UuidOf(pzHeader);
  EXPECT_EQ(vecUuid[6] & 0xF0, 0x40) << "version 4";
  EXPECT_EQ(vecUuid[8] & 0xC0, 0x80) << "variant 10";
  EXPECT_EQ(pObject->m_nStores, 1);
  EXPECT_TRUE(pObject->m_bLastStoreWasNew);
  EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore + 1);

  EXPECT_EQ(pObject->GetPersistIdBinary(), vecUuid);
  const std::string strId = pObject->GetPersistIdText();
  EXPECT_EQ(strId, kfc::KfxPersistIdFromBinary(vecUuid.data()));
  bool bMultiple = true;
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(nullptr, vecUuid.data(), &bMultiple), pObject);
  EXPECT_FALSE(bMultiple);
  EXPECT_EQ(KxmObjectHeader::FindObjectByPersistId(nullptr, strId, nullptr), pObject);
  EXPECT_EQ(RaisedCondition([] { KxmObjectHeader::FindObjectByPersistId(nullptr, "not-a-uuid", nullptr); }),
            "invalid uuid string");

  p.Release();
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(nullptr, vecUuid.data(), nullptr), nullptr);
}

TEST_F(KxmObjectHeaderTest, AHeaderAskedForNoNewUuidIsLongButNilAndUnregistered) {
  PersistentObject* const pObject = new PersistentObject();
  KxmObjectHeader* const pzHeader = pObject->CreateObjectHeader(true);
  ASSERT_TRUE(pzHeader->IsLongForm());
  EXPECT_FALSE(KxmObjectHeader::HasUuid(pzHeader));
  EXPECT_EQ(pObject->m_nStores, 0);
  EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore);
  EXPECT_EQ(pObject->GetPersistIdText(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(pObject->CreateObjectHeader(false), pzHeader) << "an existing header is kept";
  KxmSmartPtr<PersistentObject> p(pObject);
  EXPECT_EQ(p.GetHeader(), pzHeader);
  p.Release();  // destroys the header without touching the map (TearDown checks)
}

TEST_F(KxmObjectHeaderTest, SetUuidMovesTheEntryAndTheSameValueChangesNothing) {
  KxmSmartPtr<PersistentObject> p(new PersistentObject());
  KxmObjectHeader* const pzHeader = p.GetHeader();
  const std::vector<uint8_t> vecOld = UuidOf(pzHeader);

  bool bDuplicated = true;
  KxmObjectHeader::SetUuid(pzHeader, vecOld.data(), &bDuplicated);
  EXPECT_FALSE(bDuplicated);
  EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore + 1);

  std::vector<uint8_t> vecNew = vecOld;
  vecNew[15] ^= 0xFF;
  KxmObjectHeader::SetUuid(pzHeader, vecNew.data(), &bDuplicated);
  EXPECT_FALSE(bDuplicated);
  EXPECT_EQ(UuidOf(pzHeader), vecNew);
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(nullptr, vecOld.data(), nullptr), nullptr);
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(nullptr, vecNew.data(), nullptr), p.GetPointer());
  EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore + 1);

  KxmObjectHeader::RenewUuid(pzHeader);
  EXPECT_NE(UuidOf(pzHeader), vecNew);
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(nullptr, vecNew.data(), nullptr), nullptr);
  EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore + 1);
}

TEST_F(KxmObjectHeaderTest, ADuplicateInOneSessionGetsAFreshUuidAndOtherSessionsMayShare) {
  kxm_test::SessionFixture zFirst, zSecond;
  KxmSmartPtr<PersistentObject> a(zFirst.Make<PersistentObject>());
  KxmSmartPtr<PersistentObject> b(zFirst.Make<PersistentObject>());
  KxmSmartPtr<PersistentObject> c(zSecond.Make<PersistentObject>());
  const std::vector<uint8_t> vecShared = UuidOf(a.GetHeader());

  bool bDuplicated = false;
  b->SetPersistIdBinary(vecShared.data(), &bDuplicated);
  EXPECT_TRUE(bDuplicated);
  EXPECT_NE(UuidOf(b.GetHeader()), vecShared);
  EXPECT_FALSE(b->m_bLastStoreWasNew) << "the property takes the id as set";

  c->SetPersistIdBinary(vecShared.data(), &bDuplicated);
  EXPECT_FALSE(bDuplicated);
  EXPECT_EQ(UuidOf(c.GetHeader()), vecShared);

  bool bMultiple = false;
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(zFirst.m_pzSession.Get(), vecShared.data(), &bMultiple),
            a.GetPointer());
  EXPECT_FALSE(bMultiple);
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(zSecond.m_pzSession.Get(), vecShared.data(), nullptr),
            c.GetPointer());
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(nullptr, vecShared.data(), &bMultiple), a.GetPointer());
  EXPECT_TRUE(bMultiple);
}

TEST_F(KxmObjectHeaderTest, PinnedAndDeferredHeadersOutliveTheirObjects) {
  KxmSmartPtr<PersistentObject> p(new PersistentObject());
  KxmObjectHeader* const pzPinned = p.GetHeader();
  const std::vector<uint8_t> vecUuid = UuidOf(pzPinned);
  Manager().PinHeader(pzPinned);
  p.Release();
  EXPECT_EQ(pzPinned->GetObject(), nullptr) << "the header stays, empty";
  EXPECT_EQ(Manager().GetUuidEntryCount(), m_nEntriesBefore + 1) << "a kept header keeps its UUID";
  EXPECT_EQ(KxmObjectHeader::FindObjectByUuid(nullptr, vecUuid.data(), nullptr), nullptr);

  const uint64_t nDeferredBefore = Manager().GetDeferredHeaderCount();
  Manager().SetDeferFreeing(true);
  EXPECT_TRUE(Manager().UnpinHeader(pzPinned));
  KxmSmartPtr<CountedObject> q(new CountedObject());
  q.Release();
  EXPECT_EQ(Manager().GetDeferredHeaderCount(), nDeferredBefore + 2);
  Manager().SetDeferFreeing(false);
  Manager().ReleaseDeferredHeaders();
  EXPECT_EQ(Manager().GetDeferredHeaderCount(), 0u);
}

TEST_F(KxmObjectHeaderTest, WorkerThreadsReferencingFreshObjectsShareOneHeaderEach) {
  constexpr int kObjects = 64;
  constexpr int kRounds = 20;
  std::vector<CountedObject*> vecObjects;
  for (int i = 0; i < kObjects; ++i)
    vecObjects.push_back(i % 2 == 0 ? new CountedObject() : new PersistentObject());
  std::vector<uint32_t> vecWords(kObjects, 0);
  int nThreads = 0;
#pragma omp parallel num_threads(4)
  {
#pragma omp single
    nThreads = omp_get_num_threads();
    // Every thread takes a reference to every object at once, while no object
    // has a header yet, and holds them over the barrier.
    std::vector<KxmSmartPtr<CountedObject>> vecHeld(vecObjects.begin(), vecObjects.end());
#pragma omp barrier
#pragma omp single
    for (int i = 0; i < kObjects; ++i) vecWords[i] = vecObjects[i]->GetObjectHeader()->GetReferenceWord();
    for (int r = 0; r < kRounds; ++r) {
      for (const KxmSmartPtr<CountedObject>& p : vecHeld) KxmSmartPtr<KxmObject> q(p);
    }
  }
  for (int i = 0; i < kObjects; ++i) EXPECT_EQ(vecWords[i], 2u * nThreads) << "object " << i;
  EXPECT_EQ(CountedObject::Live(), m_nLiveBefore) << "the last reference deleted each object once";
}

}  // namespace KxmObjectHeader_test
