// Point-set elements: storage form, change announcements, transform, and the
// archive contents in current, old-schema and memento archives.
#include "kfc_model/KxmMultiPoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kfc_model/KfxHandleCompRep.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmPointArrayWithAttr.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmMultiPoint_test {

using kfc::_fw_vec;
using kfc::KfxCreateObject;
using kfc::KxmArchive;
using kfc::KxmCompRep;
using kfc::KxmMultiPoint;
using kfc::KxmPointArrayWithAttr;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

std::vector<double> Coords(const KxmMultiPoint& zSet) {
  std::vector<_fw_vec> vec(zSet.GetAllPoint(0, nullptr));
  zSet.GetAllPoint(vec.size(), vec.data());
  std::vector<double> vecFlat;
  for (const _fw_vec& z : vec) vecFlat.insert(vecFlat.end(), {z.x, z.y, z.z});
  return vecFlat;
}

// Translation by (1, 2, 3).
constexpr double kShift[16] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};

TEST(KxmMultiPoint, ANewSetIsAnEmptyAttributedArrayWithoutAttributes) {
  const kxm_test::SessionFixture zSession;
  const KxmSmartPtr<KxmMultiPoint> pzSet = KfxCreateObject<KxmMultiPoint>(zSession.Family());
  EXPECT_EQ(pzSet->GetMultiPointType(), KxmMultiPoint::ARRAY_ATTR_TYPE);
  EXPECT_EQ(pzSet->GetAllPoint(0, nullptr), 0u);
  EXPECT_EQ(pzSet->GetRequiredIndexSizeForZukInternalUse(), 0u);
  const KxmPointArrayWithAttr* pzArray = static_cast<const KxmMultiPoint&>(*pzSet).GetPointArrayWithAttr();
  ASSERT_NE(pzArray, nullptr);
  EXPECT_FALSE(pzArray->HasColor() || pzArray->HasIntensity() || pzArray->HasNormal());
  EXPECT_TRUE(pzSet->IsKindOf(kfc::KxmCompRepChildElement::StaticRuntimeClass()));
}

TEST(KxmMultiPoint, EveryChangeIsAnnouncedBeforeItHappens) {
  kxm_test::SessionFixture zSession;
  const KxmSmartPtr<KxmMultiPoint> pzSet = KfxCreateObject<KxmMultiPoint>(zSession.Family());
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"add",
       [&] {
         pzSet->AddPoint(_fw_vec{1, 2, 3});
       }},
      {"reserve", [&] { pzSet->ReservePoint(8); }},
      {"new storage", [&] { pzSet->InitializeMultiPointByPointArray(true, false, false); }},
      {"storage for change", [&] { pzSet->GetPointArrayWithAttr(); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    zSession.m_zEvents.m_vecKinds.clear();
    k.change();
    EXPECT_EQ(zSession.m_zEvents.m_vecKinds, (std::vector<int32_t>{3, 7}));
  }
  zSession.m_zEvents.m_vecKinds.clear();
  static_cast<const KxmMultiPoint&>(*pzSet).GetPointArrayWithAttr();
  pzSet->GetAllPoint(0, nullptr);
  EXPECT_TRUE(zSession.m_zEvents.m_vecKinds.empty()) << "reading announces nothing";
}

TEST(KxmMultiPoint, InitializingDiscardsThePointsAndSetsTheFlags) {
  const kxm_test::SessionFixture zSession;
  const KxmSmartPtr<KxmMultiPoint> pzSet = KfxCreateObject<KxmMultiPoint>(zSession.Family());
  pzSet->AddPoint(_fw_vec{1, 1, 1});
  KxmPointArrayWithAttr* pzArray = pzSet->InitializeMultiPointByPointArray(true, false, true);
  ASSERT_EQ(pzArray, pzSet->GetPointArrayWithAttr());
  EXPECT_EQ(pzSet->GetAllPoint(0, nullptr), 0u);
  EXPECT_TRUE(pzArray->HasColor() && !pzArray->HasIntensity() && pzArray->HasNormal());
  for (int i = 0; i < 5; ++i) pzSet->AddPoint(_fw_vec{double(i), 0, 0});
  EXPECT_EQ(pzSet->GetRequiredIndexSizeForZukInternalUse(), 3u);
}

TEST(KxmMultiPoint, TransformMovesThePointsThroughTheCheckedEntry) {
  const kxm_test::SessionFixture zSession;
  const KxmSmartPtr<KxmMultiPoint> pzSet = KfxCreateObject<KxmMultiPoint>(zSession.Family());
  pzSet->AddPoint(_fw_vec{1, 0, 0});
  pzSet->Transform(1e-9, kShift);
  EXPECT_EQ(Coords(*pzSet), (std::vector<double>{2, 2, 3}));
  EXPECT_EQ(RaisedCondition([&] { pzSet->Transform(0.0, kShift); }), "dZeroTol > 0");
  EXPECT_EQ(RaisedCondition([&] { pzSet->Transform(1e-9, nullptr); }), "adTransform != NULL");
  EXPECT_EQ(Coords(*pzSet), (std::vector<double>{2, 2, 3}));
}

// ---- archives -------------------------------------------------------------

class MultiPointArchive : public ::testing::Test {
 protected:
  // A representation holding one point set with colours and normals, two points.
  KxmSmartPtr<KxmCompRep> MakeRep() const {
    const KxmSmartPtr<KxmCompRep> pzRep = KfxCreateObject<KxmCompRep>(m_zSession.Family());
    const KxmSmartPtr<KxmMultiPoint> pzSet = kfc::KfxCreateMultiPoint(pzRep);
    Fill(*pzSet);
    return pzRep;
  }
  static void Fill(KxmMultiPoint& zSet) {
    KxmPointArrayWithAttr* pzArray = zSet.InitializeMultiPointByPointArray(true, false, true);
    const uint8_t acColor[3] = {10, 20, 30};
    pzArray->AddPointWithAttr(_fw_vec{1, 2, 3}, acColor, 1.0f, _fw_vec{0, 0, 1});
    zSet.AddPoint(_fw_vec{4, 5, 6});
  }

  kxm_test::Bytes Store(const KxmSmartPtr<kfc::KxmObject>& pzTop, uint32_t nRaw,
                        const kfc::KxmLibInfoTable& zTable = {}) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring | nRaw, &zMapper, m_zSession.Family(), 2, zTable, 4096, nRaw == 0);
      ar << pzTop;
    }
    return kxm_test::FileBytes(zFile);
  }
  template <class T>
  KxmSmartPtr<T> Load(const kxm_test::Bytes& vecBytes, uint32_t nRaw) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | nRaw, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<T> pzRead;
    ar >> pzRead;
    return pzRead;
  }
  static KxmSmartPtr<KxmMultiPoint> OnlySet(const KxmSmartPtr<KxmCompRep>& pzRep) {
    std::vector<KxmSmartPtr<KxmMultiPoint>> vecSets;
    EXPECT_EQ(kfc::KfxGetCompRepAllMultiPoint(pzRep, &vecSets), 1);
    return vecSets.empty() ? KxmSmartPtr<KxmMultiPoint>() : vecSets.front();
  }

  kxm_test::ArchiveSession m_zSession;
};

TEST_F(MultiPointArchive, FileAndMementoArchivesKeepPointsAndAttributes) {
  const std::vector<double> vecExpected = {1, 2, 3, 4, 5, 6};
  {
    SCOPED_TRACE("file archive");
    const KxmSmartPtr<KxmCompRep> pzRead =
        Load<KxmCompRep>(Store(KxmSmartPtr<kfc::KxmObject>(MakeRep().GetPointer()), 0), 0);
    ASSERT_FALSE(pzRead.IsNull());
    const KxmSmartPtr<KxmMultiPoint> pzSet = OnlySet(pzRead);
    ASSERT_FALSE(pzSet.IsNull());
    EXPECT_EQ(Coords(*pzSet), vecExpected);
    const KxmPointArrayWithAttr* pzArray = static_cast<const KxmMultiPoint&>(*pzSet).GetPointArrayWithAttr();
    ASSERT_NE(pzArray, nullptr);
    EXPECT_TRUE(pzArray->HasColor() && !pzArray->HasIntensity() && pzArray->HasNormal());
    uint8_t acColor[3];
    pzArray->GetColor(0, acColor);
    EXPECT_EQ(acColor[2], 30);
    EXPECT_EQ(pzArray->GetNormal(0).z, 1.0);
  }
  {
    SCOPED_TRACE("memento archive");
    const KxmSmartPtr<KxmMultiPoint> pzSet = KfxCreateObject<KxmMultiPoint>(m_zSession.Family());
    Fill(*pzSet);
    const KxmSmartPtr<KxmMultiPoint> pzRead = Load<KxmMultiPoint>(
        Store(KxmSmartPtr<kfc::KxmObject>(pzSet.GetPointer()), KxmArchive::kModeRaw), KxmArchive::kModeRaw);
    ASSERT_FALSE(pzRead.IsNull());
    EXPECT_EQ(Coords(*pzRead), vecExpected);
    EXPECT_TRUE(static_cast<const KxmMultiPoint&>(*pzRead).GetPointArrayWithAttr()->HasNormal());
  }
}

TEST_F(MultiPointArchive, ArchivesForOldReadersKeepOnlyTheCoordinates) {
  const KxmSmartPtr<KxmCompRep> pzRead =
      Load<KxmCompRep>(Store(KxmSmartPtr<kfc::KxmObject>(MakeRep().GetPointer()), 0, {{"KFC", 1}}), 0);
  ASSERT_FALSE(pzRead.IsNull());
  const KxmSmartPtr<KxmMultiPoint> pzSet = OnlySet(pzRead);
  ASSERT_FALSE(pzSet.IsNull());
  EXPECT_EQ(Coords(*pzSet), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  const KxmPointArrayWithAttr* pzArray = static_cast<const KxmMultiPoint&>(*pzSet).GetPointArrayWithAttr();
  ASSERT_NE(pzArray, nullptr);
  EXPECT_FALSE(pzArray->HasColor() || pzArray->HasIntensity() || pzArray->HasNormal());
}

// Contents written and read directly in a memento archive, with full-width
// counts, so that the stored type can be patched: the storage type follows the
// element's own contents, and the point record ends the stream.
class MultiPointContents : public MultiPointArchive {
 protected:
  kxm_test::Bytes StoreContents(KxmMultiPoint& zSet) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring | KxmArchive::kModeRaw, &zMapper, m_zSession.Family(), 2, {}, 4096,
                    false);
      zSet.SerializeContents(ar);
    }
    return kxm_test::FileBytes(zFile);
  }
  void LoadContents(KxmMultiPoint& zSet, const kxm_test::Bytes& vecBytes) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | KxmArchive::kModeRaw, &zMapper, m_zSession.Family(), 2, {}, 4096,
                  false);
    zSet.SerializeContents(ar);
  }
};

TEST_F(MultiPointContents, StoredTypesLoadAsAttributedArraysAndCloudsAreRefused) {
  const KxmSmartPtr<KxmMultiPoint> pzSource = KfxCreateObject<KxmMultiPoint>(m_zSession.Family());
  pzSource->AddPoint(_fw_vec{1, 2, 3});
  const kxm_test::Bytes vecGood = StoreContents(*pzSource);
  // Record of the flagless array: count 4, point 24, flags 3, three counts 4.
  const std::size_t nType = vecGood.size() - (4 + 24 + 3 + 12) - 4;
  ASSERT_EQ(vecGood[nType], uint8_t{KxmMultiPoint::ARRAY_ATTR_TYPE});

  const KxmSmartPtr<KxmMultiPoint> pzTarget = KfxCreateObject<KxmMultiPoint>(m_zSession.Family());
  {
    SCOPED_TRACE("a plain array: the point vector alone");
    kxm_test::Bytes vecPlain(vecGood.begin(), vecGood.begin() + nType);
    const kxm_test::Bytes vecRecord = {0, 0, 0, 0, 1, 0, 0, 0};  // type 0, one point
    vecPlain.insert(vecPlain.end(), vecRecord.begin(), vecRecord.end());
    vecPlain.insert(vecPlain.end(), vecGood.begin() + nType + 8, vecGood.begin() + nType + 8 + 24);
    LoadContents(*pzTarget, vecPlain);
    EXPECT_EQ(pzTarget->GetMultiPointType(), KxmMultiPoint::ARRAY_ATTR_TYPE);
    EXPECT_EQ(Coords(*pzTarget), (std::vector<double>{1, 2, 3}));
  }
  {
    SCOPED_TRACE("an unknown type: empty, nothing more read");
    kxm_test::Bytes vecUnknown(vecGood.begin(), vecGood.begin() + nType);
    vecUnknown.insert(vecUnknown.end(), {7, 0, 0, 0});
    LoadContents(*pzTarget, vecUnknown);
    EXPECT_EQ(pzTarget->GetMultiPointType(), KxmMultiPoint::ARRAY_ATTR_TYPE);
    EXPECT_EQ(pzTarget->GetAllPoint(0, nullptr), 0u);
  }
  {
    SCOPED_TRACE("a point cloud: refused, the set unchanged");
    pzTarget->AddPoint(_fw_vec{9, 9, 9});
    kxm_test::Bytes vecCloud = vecGood;
    vecCloud[nType] = KxmMultiPoint::CLOUD_TYPE;
    EXPECT_EQ(RaisedCondition([&] { LoadContents(*pzTarget, vecCloud); }), "point cloud storage is not available");
    EXPECT_EQ(Coords(*pzTarget), (std::vector<double>{9, 9, 9}));
  }
}

TEST_F(MultiPointContents, BadCountsAreRefusedAndTheSetKeepsItsPoints) {
  const KxmSmartPtr<KxmMultiPoint> pzSource = KfxCreateObject<KxmMultiPoint>(m_zSession.Family());
  Fill(*pzSource);
  const kxm_test::Bytes vecGood = StoreContents(*pzSource);
  // Record: count 4, 2 points 48, flags 3, colour count 4 and 6 bytes, intensity count 4, normal count 4 and 48.
  const std::size_t nRecord = vecGood.size() - (4 + 48 + 3 + 4 + 6 + 4 + 4 + 48);
  struct Case {
    const char* what;
    std::size_t nOffset;
    uint8_t nValue;
  };
  const Case cases[] = {
      {"point count far beyond the data", nRecord + 3, 0xFF},
      {"one point fewer than the attributes", nRecord, 1},
      {"normal count beyond the data", vecGood.size() - 48 - 1, 0x40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    kxm_test::Bytes vecBad = vecGood;
    vecBad[k.nOffset] = k.nValue;
    const KxmSmartPtr<KxmMultiPoint> pzTarget = KfxCreateObject<KxmMultiPoint>(m_zSession.Family());
    pzTarget->AddPoint(_fw_vec{7, 7, 7});
    EXPECT_THROW(LoadContents(*pzTarget, vecBad), kfc::KxuException);
    EXPECT_EQ(Coords(*pzTarget), (std::vector<double>{7, 7, 7}));
  }
  const KxmSmartPtr<KxmMultiPoint> pzTarget = KfxCreateObject<KxmMultiPoint>(m_zSession.Family());
  LoadContents(*pzTarget, vecGood);
  EXPECT_EQ(Coords(*pzTarget), (std::vector<double>{1, 2, 3, 4, 5, 6})) << "the unpatched record reads";
}

}  // namespace KxmMultiPoint_test
