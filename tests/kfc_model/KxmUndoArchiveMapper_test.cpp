// The undo archive mapper: objects travel as their holders and come back as the
// same live objects, other values as themselves, and nothing is kept or leaked.
#include "kfc_model/KxmUndoArchiveMapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmUndoArchiveMapper_test {

using kfc::KxmArchive;
using kfc::KxmObject;
using kfc::KxmSmartPtr;
using kfc::KxmUndoArchiveMapper;
using kfc::KxuMemFile;
using kxm_test::ArchivedItem;
using kxm_test::ArchiveSession;
using kxm_test::Bytes;

constexpr uint32_t kRawStoring = KxmArchive::kModeStoring | KxmArchive::kModeRaw;
constexpr uint32_t kRawLoading = KxmArchive::kModeLoading | KxmArchive::kModeRaw;

int64_t Value(const void* p) { return static_cast<int64_t>(reinterpret_cast<std::uintptr_t>(p)); }

class KxmUndoArchiveMapperTest : public ::testing::Test {
 protected:
  void SetUp() override { m_nLive = ArchivedItem::Live(); }
  void TearDown() override { EXPECT_EQ(ArchivedItem::Live(), m_nLive) << "an object was leaked"; }

  template <class Step>
  Bytes Store(const Step& write) {
    KxuMemFile zFile(1024);
    {
      KxmUndoArchiveMapper zMapper;
      KxmArchive ar(&zFile, kRawStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
      write(ar);
    }
    return kxm_test::FileBytes(zFile);
  }

  template <class Step>
  void Load(const Bytes& vecBytes, const Step& read) {
    KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    KxmUndoArchiveMapper zMapper;
    KxmArchive ar(&zFile, kRawLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    read(ar);
  }

  ArchiveSession m_zSession;
  int m_nLive = 0;
};

TEST_F(KxmUndoArchiveMapperTest, ObjectsComeBackAsTheSameLiveObjectsAndOtherValuesUnchanged) {
  const KxmSmartPtr<ArchivedItem> pA(m_zSession.Make<ArchivedItem>(1));
  const KxmSmartPtr<ArchivedItem> pB(m_zSession.Make<ArchivedItem>(2));
  int iThing = 0;
  const KxmSmartPtr<ArchivedItem> pNull;
  const int nLiveBefore = ArchivedItem::Live();
  const Bytes vecBytes = Store([&](KxmArchive& ar) {
    ar << pA << pB << pA << pNull;
    ar.WriteVoidPointer(&iThing);
    ar.WriteMeaningCode(77);
  });
  // The holder itself is what the record keeps, not an index or the contents.
  const int64_t iHolder = Value(pA.GetHeader());
  EXPECT_NE(std::search(vecBytes.begin(), vecBytes.end(), reinterpret_cast<const uint8_t*>(&iHolder),
                        reinterpret_cast<const uint8_t*>(&iHolder) + sizeof(iHolder)),
            vecBytes.end());

  Load(vecBytes, [&](KxmArchive& ar) {
    KxmSmartPtr<ArchivedItem> pReadA, pReadB, pReadAgain, pReadNull(m_zSession.Make<ArchivedItem>(9));
    ar >> pReadA >> pReadB >> pReadAgain >> pReadNull;
    EXPECT_EQ(pReadA.GetPointer(), pA.GetPointer());
    EXPECT_EQ(pReadB.GetPointer(), pB.GetPointer());
    EXPECT_EQ(pReadAgain.GetPointer(), pA.GetPointer());
    EXPECT_TRUE(pReadNull.IsNull()) << "a null reference reads as null";
    EXPECT_EQ(ar.ReadVoidPointer(), &iThing);
    EXPECT_EQ(ar.ReadMeaningCode(), 77);
    uint8_t nExtra = 0;
    EXPECT_EQ(ar.Read(&nExtra, 1), 0u) << "everything was read";
  });
  EXPECT_EQ(ArchivedItem::Live(), nLiveBefore) << "nothing was created";
  EXPECT_EQ(pA.GetHeader()->GetReferenceCount(), 1u) << "the archives took no reference they kept";
  EXPECT_EQ(pB.GetHeader()->GetReferenceCount(), 1u);
}

TEST_F(KxmUndoArchiveMapperTest, AnObjectWithoutAHolderIsWrittenWholeAndReadAsACopy) {
  // Never held by a smart pointer yet: no holder to name it by.
  ArchivedItem* const pLoose = m_zSession.Make<ArchivedItem>(5);
  ASSERT_EQ(pLoose->GetObjectHeader(), nullptr);
  const Bytes vecBytes = Store([&](KxmArchive& ar) {
    ar.TryToWriteObjectEx(nullptr);
    ar.TryToWriteObjectEx(pLoose);
  });
  const KxmSmartPtr<ArchivedItem> pOwner(pLoose);

  KxmSmartPtr<ArchivedItem> pCopy;
  Load(vecBytes, [&](KxmArchive& ar) {
    KxmSmartPtr<ArchivedItem> pNull;
    ar >> pNull >> pCopy;
    EXPECT_TRUE(pNull.IsNull());
    ASSERT_FALSE(pCopy.IsNull());
    ar.SerializeRelationsAtOnce(pCopy.GetPointer());
    ar.SerializeSmartPtrsAtOnce(pCopy.GetPointer());
  });
  ASSERT_FALSE(pCopy.IsNull());
  EXPECT_NE(pCopy.GetPointer(), pLoose);
  EXPECT_EQ(pCopy->m_iValue, 5);
  EXPECT_EQ(pCopy.GetHeader()->GetReferenceCount(), 1u) << "the reading mapper gave its reference back";
}

TEST_F(KxmUndoArchiveMapperTest, SlotsAnswerHoldersAndValues) {
  const KxmSmartPtr<ArchivedItem> pA(m_zSession.Make<ArchivedItem>(1));
  const int64_t iHolder = Value(pA.GetHeader());
  KxuMemFile zFile(1024);
  {
    KxmUndoArchiveMapper zMapper;
    KxmArchive ar(&zFile, kRawStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    EXPECT_EQ(zMapper.OnGetObjectIndex(pA.GetPointer()), iHolder) << "a raw archive needs no registration";
    EXPECT_EQ(zMapper.OnMapObject(pA.GetPointer()), iHolder);
    EXPECT_EQ(zMapper.OnMapObject(pA.GetPointer()), iHolder) << "twice, the same holder";
    EXPECT_EQ(zMapper.OnMapObject(nullptr), 0);
    EXPECT_EQ(zMapper.OnGetObjectIndex(nullptr), 0);
    EXPECT_EQ(zMapper.OnMapObject(kfc::KxmUnknownPointer<KxmObject>()), 0);

    EXPECT_EQ(zMapper.OnGetObject(iHolder), pA.GetPointer());
    EXPECT_EQ(zMapper.OnGetObject(0), nullptr);
    EXPECT_EQ(zMapper.OnGetObject(-1), kfc::KxmUnknownPointer<KxmObject>()) << "the unknown marker is not followed";

    int iThing = 0;
    EXPECT_EQ(zMapper.OnMapVoidPointer(&iThing, false), Value(&iThing));
    EXPECT_EQ(zMapper.OnGetVoidPointerIndex(&iThing), Value(&iThing));
    EXPECT_EQ(zMapper.OnGetVoidPointer(Value(&iThing)), &iThing);
    for (const int32_t iCode : {0, 1, 77, -3}) {
      EXPECT_EQ(zMapper.OnMapMeaningCode(iCode), iCode);
      EXPECT_EQ(zMapper.OnGetMeaningCodeIndex(iCode), iCode);
      EXPECT_EQ(zMapper.OnGetMeaningCode(iCode), iCode);
    }
  }
  EXPECT_EQ(pA.GetHeader()->GetReferenceCount(), 1u);
}

TEST_F(KxmUndoArchiveMapperTest, APlainStoringArchiveNamesOnlyRegisteredObjects) {
  const KxmSmartPtr<ArchivedItem> pA(m_zSession.Make<ArchivedItem>(1));
  KxuMemFile zFile(1024);
  KxmUndoArchiveMapper zMapper;
  KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
  EXPECT_EQ(zMapper.OnGetObjectIndex(pA.GetPointer()), 0) << "not registered: written whole";
  zMapper.OnMapObject(pA.GetPointer());
  EXPECT_EQ(zMapper.OnGetObjectIndex(pA.GetPointer()), Value(pA.GetHeader()));
}

}  // namespace KxmUndoArchiveMapper_test
