// The face use's direction and reserved values: what file and memento archives
// carry, the compact form of a negative direction, and an undo step.
#include <gtest/gtest.h>

#include <cstdint>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmBrepTFace_test {

using kfc::KxmArchive;
using kfc::KxmBrepTFace;
using kfc::KxmSmartPtr;

class BrepTFace : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmBrepTFace> Make(int32_t iDirection) const {
    KxmSmartPtr<KxmBrepTFace> p = kfc::KfxCreateObject<KxmBrepTFace>(m_zSession.Family());
    p->SetDirection(iDirection);
    p->SetReservedValue(1, 9);
    return p;
  }

  kxm_test::Bytes Store(const KxmSmartPtr<KxmBrepTFace>& pzTFace, bool bRaw) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      const uint32_t nMode = KxmArchive::kModeStoring | (bRaw ? uint32_t{KxmArchive::kModeRaw} : 0u);
      KxmArchive ar(&zFile, nMode, &zMapper, m_zSession.Family(), 2, {}, 4096, !bRaw);
      ar << KxmSmartPtr<kfc::KxmObject>(pzTFace.GetPointer());
    }
    return kxm_test::FileBytes(zFile);
  }

  KxmSmartPtr<KxmBrepTFace> Load(const kxm_test::Bytes& vecBytes, bool bRaw) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    const uint32_t nMode = KxmArchive::kModeLoading | (bRaw ? uint32_t{KxmArchive::kModeRaw} : 0u);
    KxmArchive ar(&zFile, nMode, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<KxmBrepTFace> pzRead;
    ar >> pzRead;
    return pzRead;
  }

  kxm_test::ArchiveSession m_zSession;
};

TEST_F(BrepTFace, ArchivesKeepTheDirectionAndDropTheReservedValues) {
  EXPECT_EQ(kfc::KfxCreateObject<KxmBrepTFace>(m_zSession.Family())->GetDirection(), 0);
  for (const bool bRaw : {false, true}) {
    for (const int32_t iDirection : {1, -1, 0, 2}) {
      SCOPED_TRACE(::testing::Message() << (bRaw ? "memento" : "file") << " direction " << iDirection);
      const KxmSmartPtr<KxmBrepTFace> pzRead = Load(Store(Make(iDirection), bRaw), bRaw);
      ASSERT_FALSE(pzRead.IsNull());
      EXPECT_EQ(pzRead->GetDirection(), iDirection);
      EXPECT_EQ(pzRead->GetReservedValue(1), 0);
    }
  }
}

// A compact file archive writes 1 as one byte, -1 as the escape and four bytes.
TEST_F(BrepTFace, NegativeDirectionTakesTheLongCompactForm) {
  EXPECT_EQ(Store(Make(-1), false).size(), Store(Make(1), false).size() + 4);
}

TEST_F(BrepTFace, ReservedIndexOutsideZeroAndOneThrows) {
  const KxmSmartPtr<KxmBrepTFace> pzTFace = Make(1);
  EXPECT_EQ(pzTFace->GetReservedValue(1), 9);
  EXPECT_THROW(pzTFace->GetReservedValue(2), kfc::KxuRuntimeError);
  EXPECT_THROW(pzTFace->SetReservedValue(-1, 0), kfc::KxuRuntimeError);
}

TEST_F(BrepTFace, UndoRestoresTheDirection) {
  const KxmSmartPtr<KxmBrepTFace> pzTFace = Make(1);
  kfc::KxmUndoManager& zManager = *m_zSession.m_pzSession->GetUndoManager();
  zManager.SetEnable(true);
  pzTFace->SetDirection(-1);
  ASSERT_TRUE(zManager.AddUndoPoint(nullptr, false));
  ASSERT_TRUE(zManager.Undo(false, false, nullptr, nullptr));
  zManager.SetEnable(false);
  EXPECT_EQ(pzTFace->GetDirection(), 1);
}

}  // namespace KxmBrepTFace_test
