// Polyline sets: filling both layouts, listing runs, transform, index size and
// archive contents, with damaged records refused.
#include "kfc_model/KxmMultiPolyline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "kfc_model/KfxHandleCompRep.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmMultiPolyline_test {

using kfc::_fw_vec;
using kfc::KfxCreateObject;
using kfc::KxmArchive;
using kfc::KxmCompRep;
using kfc::KxmMultiPolyline;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

_fw_vec P(double x, double y = 0.0, double z = 0.0) { return _fw_vec{x, y, z}; }

std::vector<int64_t> Indices(const KxmMultiPolyline& zSet, int64_t iPolyline) {
  std::vector<int64_t> vec(zSet.GetAllVertexIndexInPolyline(iPolyline, 0, nullptr));
  zSet.GetAllVertexIndexInPolyline(iPolyline, vec.size(), vec.data());
  return vec;
}

std::vector<double> Xs(const KxmMultiPolyline& zSet, int64_t iPolyline) {
  std::vector<_fw_vec> vec(zSet.GetAllCoordInPolyline(iPolyline, 0, nullptr));
  zSet.GetAllCoordInPolyline(iPolyline, vec.size(), vec.data());
  std::vector<double> vecX;
  for (const _fw_vec& z : vec) vecX.push_back(z.x);
  return vecX;
}

class MultiPolyline : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmMultiPolyline> Make(kfc::KxmPolylineSetType eType = kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY) const {
    KxmSmartPtr<KxmMultiPolyline> p = KfxCreateObject<KxmMultiPolyline>(m_zSession.Family());
    if (eType != kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY) p->InitializePolylineSet(eType);
    return p;
  }
  // Two polylines, x = 1, 2, 3 and x = 4, 5.
  KxmSmartPtr<KxmMultiPolyline> MakePointArraySet() const {
    const KxmSmartPtr<KxmMultiPolyline> p = Make();
    p->AddPolyline();
    for (int x : {1, 2, 3}) p->AddVertexForLastPolyline(P(x));
    p->AddPolyline();
    for (int x : {4, 5}) p->AddVertexForLastPolyline(P(x));
    return p;
  }
  // A pool of three vertices; polylines 1 -> 2 -> 3 and 3 -> 1.
  KxmSmartPtr<KxmMultiPolyline> MakeIndexArraySet() const {
    const KxmSmartPtr<KxmMultiPolyline> p = Make(kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
    for (int x : {10, 20, 30}) p->AddVertex(P(x));
    p->AddPolyline();
    for (int64_t i : {1, 2, 3}) p->AddVertexForLastPolyline(i);
    p->AddPolyline();
    for (int64_t i : {3, 1}) p->AddVertexForLastPolyline(i);
    return p;
  }

  kxm_test::SessionFixture m_zSession;
};

TEST_F(MultiPolyline, ANewSetHasNothingToList) {
  const KxmSmartPtr<KxmMultiPolyline> p = Make();
  EXPECT_EQ(p->GetPolylineSetType(), kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
  EXPECT_EQ(p->GetAllPolylineIndex(0, nullptr), 0u);
  EXPECT_EQ(p->GetAllVertexIndex(0, nullptr), 0u);
  EXPECT_EQ(p->GetRequiredIndexSizeForZukInternalUse(), 1u) << "the placeholders count";
  EXPECT_EQ(RaisedCondition([&] { p->GetAllPolylineIndex(1, nullptr); }), "nAllocatedIndex == 0 || aiIndex != NULL");
}

TEST_F(MultiPolyline, PointArrayLayoutRunsOverTheCoordinates) {
  const KxmSmartPtr<KxmMultiPolyline> p = Make();
  EXPECT_EQ(p->AddPolyline(), 1);
  EXPECT_EQ(Indices(*p, 1), std::vector<int64_t>{}) << "a polyline without vertices yet";
  for (int64_t i : {1, 2, 3}) EXPECT_EQ(p->AddVertexForLastPolyline(P(double(i))), i);
  EXPECT_EQ(Indices(*p, 1), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(p->AddPolyline(), 2);
  EXPECT_EQ(p->AddVertexForLastPolyline(P(4)), 4) << "the second polyline starts at 4";
  EXPECT_EQ(Indices(*p, 2), (std::vector<int64_t>{4}));
  EXPECT_EQ(Xs(*p, 1), (std::vector<double>{1, 2, 3}));
  std::vector<int64_t> vecAll(4, -1);
  EXPECT_EQ(p->GetAllVertexIndex(2, vecAll.data()), 4u);
  EXPECT_EQ(vecAll, (std::vector<int64_t>{1, 2, -1, -1}));
  EXPECT_EQ(p->GetAllPolylineIndex(0, nullptr), 2u);
  EXPECT_EQ(RaisedCondition([&] { p->AddVertex(P(0)); }), "GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY");
  EXPECT_EQ(RaisedCondition([&] { p->AddVertexForLastPolyline(int64_t{1}); }),
            "GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY");
  EXPECT_EQ(p->GetAllVertexIndex(0, nullptr), 4u) << "a refused add changes nothing";
}

TEST_F(MultiPolyline, IndexArrayLayoutSharesPoolVertices) {
  const KxmSmartPtr<KxmMultiPolyline> p = MakeIndexArraySet();
  EXPECT_EQ(Indices(*p, 1), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(Indices(*p, 2), (std::vector<int64_t>{3, 1}));
  EXPECT_EQ(Xs(*p, 2), (std::vector<double>{30, 10}));
  EXPECT_EQ(p->GetAllVertexIndex(0, nullptr), 3u);
  EXPECT_EQ(RaisedCondition([&] { p->AddVertexForLastPolyline(P(0)); }),
            "GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_POINT_ARRAY");

  // An index outside the pool is taken, and found out when followed.
  p->AddPolyline();
  p->AddVertexForLastPolyline(int64_t{1});
  p->AddVertexForLastPolyline(int64_t{9});
  EXPECT_EQ(Indices(*p, 3), (std::vector<int64_t>{1, 9}));
  EXPECT_EQ(RaisedCondition([&] { Xs(*p, 3); }), "invalid vector<T> subscript");
}

TEST_F(MultiPolyline, PolylineNumbersOutsideTheSetFail) {
  for (const auto& p : {MakePointArraySet(), MakeIndexArraySet()}) {
    SCOPED_TRACE(p->GetPolylineSetType());
    EXPECT_EQ(RaisedCondition([&] { Indices(*p, 0); }), "iPolyline > 0");
    EXPECT_EQ(RaisedCondition([&] { Xs(*p, -1); }), "iPolyline > 0");
    EXPECT_EQ(RaisedCondition([&] { Indices(*p, 3); }), "invalid vector<T> subscript");
    EXPECT_EQ(RaisedCondition([&] { Xs(*p, 3); }), "invalid vector<T> subscript");
  }
}

TEST_F(MultiPolyline, ClearAndInitializeStartOverAndUnknownTypesAreRefused) {
  const KxmSmartPtr<KxmMultiPolyline> p = MakeIndexArraySet();
  p->Clear();
  EXPECT_EQ(p->GetAllPolylineIndex(0, nullptr), 0u);
  EXPECT_EQ(p->GetAllVertexIndex(0, nullptr), 0u);
  EXPECT_EQ(p->GetPolylineSetType(), kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
  EXPECT_EQ(p->AddPolyline(), 1);
  EXPECT_EQ(Indices(*p, 1), std::vector<int64_t>{}) << "runs start after the index placeholder";
  p->InitializePolylineSet(kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
  EXPECT_EQ(p->GetAllPolylineIndex(0, nullptr), 0u);
  EXPECT_EQ(RaisedCondition([&] { p->InitializePolylineSet(static_cast<kfc::KxmPolylineSetType>(2)); }),
            "eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY || eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY");
  EXPECT_EQ(p->GetPolylineSetType(), kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
}

TEST_F(MultiPolyline, IndexSizeIsTheBitLengthOfTheLargestVector) {
  const KxmSmartPtr<KxmMultiPolyline> p = Make();
  p->AddPolyline();
  for (int i = 0; i < 3; ++i) p->AddVertexForLastPolyline(P(i));
  p->AddPolyline();
  for (int i = 0; i < 2; ++i) p->AddVertexForLastPolyline(P(i));
  EXPECT_EQ(p->GetRequiredIndexSizeForZukInternalUse(), 3u) << "5 vertices, no indices, 2 polylines";
  while (p->GetAllVertexIndex(0, nullptr) < 1023) p->AddVertexForLastPolyline(P(0));
  EXPECT_EQ(p->GetRequiredIndexSizeForZukInternalUse(), 11u) << "1024 coordinates with the placeholder";
}

TEST_F(MultiPolyline, ReserveAndTransformAnnounceTheirChange) {
  const KxmSmartPtr<KxmMultiPolyline> p = MakePointArraySet();
  m_zSession.m_zEvents.m_vecKinds.clear();
  p->ReserveVertex(0);
  EXPECT_EQ(m_zSession.m_zEvents.m_vecKinds, (std::vector<int32_t>{3, 7}));
  EXPECT_THROW(p->ReserveVertex(UINT64_MAX), kfc::KxuRuntimeError);
  constexpr double kShift[16] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
  p->Transform(1e-9, kShift);
  EXPECT_EQ(Xs(*p, 2), (std::vector<double>{5, 6}));
  EXPECT_EQ(Indices(*p, 2), (std::vector<int64_t>{4, 5}));
}

// ---- archives -------------------------------------------------------------

class MultiPolylineArchive : public MultiPolyline {
 protected:
  kxm_test::ArchiveSession m_zArchiveSession;

  KxmSmartPtr<KxmMultiPolyline> MakeIn(const KxmSmartPtr<KxmCompRep>& pzRep, bool bIndexed) const {
    const KxmSmartPtr<KxmMultiPolyline> p = kfc::KfxCreateMultiPolyline(
        pzRep, bIndexed ? kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY : kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
    if (bIndexed) {
      for (int x : {10, 20}) p->AddVertex(P(x));
      p->AddPolyline();
      for (int64_t i : {2, 1, 2}) p->AddVertexForLastPolyline(i);
    } else {
      p->AddPolyline();
      for (int x : {1, 2}) p->AddVertexForLastPolyline(P(x));
      p->AddPolyline();
      p->AddVertexForLastPolyline(P(3));
    }
    return p;
  }
  kxm_test::Bytes Store(const KxmSmartPtr<kfc::KxmObject>& pzTop, uint32_t nRaw) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring | nRaw, &zMapper, m_zArchiveSession.Family(), 2, {}, 4096,
                    nRaw == 0);
      ar << pzTop;
    }
    return kxm_test::FileBytes(zFile);
  }
  template <class T>
  KxmSmartPtr<T> Load(const kxm_test::Bytes& vecBytes, uint32_t nRaw) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | nRaw, &zMapper, m_zArchiveSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<T> pzRead;
    ar >> pzRead;
    return pzRead;
  }
  kxm_test::Bytes StoreContents(KxmMultiPolyline& zSet) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring | KxmArchive::kModeRaw, &zMapper, m_zArchiveSession.Family(), 2,
                    {}, 4096, false);
      zSet.SerializeContents(ar);
    }
    return kxm_test::FileBytes(zFile);
  }
  void LoadContents(KxmMultiPolyline& zSet, const kxm_test::Bytes& vecBytes) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | KxmArchive::kModeRaw, &zMapper, m_zArchiveSession.Family(), 2, {},
                  4096, false);
    zSet.SerializeContents(ar);
  }
};

TEST_F(MultiPolylineArchive, BothLayoutsComeBackFromFileAndMementoArchives) {
  const KxmSmartPtr<KxmCompRep> pzRep = KfxCreateObject<KxmCompRep>(m_zArchiveSession.Family());
  MakeIn(pzRep, false);
  MakeIn(pzRep, true);
  const KxmSmartPtr<KxmCompRep> pzRead = Load<KxmCompRep>(Store(KxmSmartPtr<kfc::KxmObject>(pzRep.GetPointer()), 0), 0);
  ASSERT_FALSE(pzRead.IsNull());
  std::vector<KxmSmartPtr<KxmMultiPolyline>> vecSets;
  ASSERT_EQ(kfc::KfxGetCompRepAllMultiPolyline(pzRead, &vecSets), 2);
  EXPECT_EQ(vecSets[0]->GetPolylineSetType(), kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
  EXPECT_EQ(Xs(*vecSets[0], 1), (std::vector<double>{1, 2}));
  EXPECT_EQ(Indices(*vecSets[0], 2), (std::vector<int64_t>{3}));
  EXPECT_EQ(vecSets[1]->GetPolylineSetType(), kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
  EXPECT_EQ(Indices(*vecSets[1], 1), (std::vector<int64_t>{2, 1, 2}));
  EXPECT_EQ(Xs(*vecSets[1], 1), (std::vector<double>{20, 10, 20}));

  const KxmSmartPtr<KxmMultiPolyline> pzLoose = KfxCreateObject<KxmMultiPolyline>(m_zArchiveSession.Family());
  pzLoose->InitializePolylineSet(kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
  pzLoose->AddVertex(P(7));
  pzLoose->AddPolyline();
  pzLoose->AddVertexForLastPolyline(int64_t{1});
  const KxmSmartPtr<KxmMultiPolyline> pzMemento = Load<KxmMultiPolyline>(
      Store(KxmSmartPtr<kfc::KxmObject>(pzLoose.GetPointer()), KxmArchive::kModeRaw), KxmArchive::kModeRaw);
  ASSERT_FALSE(pzMemento.IsNull());
  EXPECT_EQ(Xs(*pzMemento, 1), (std::vector<double>{7}));
}

// Full-width counts: the type (4 bytes), coordinates (count 4, 24 each), then
// indices and starts as 64-bit compact counts (a byte 255 and 8 bytes each,
// or one byte for values below 255 when compaction is on; here 8 bytes plain).
TEST_F(MultiPolylineArchive, DamagedRecordsAreRefusedAndTheSetKeepsItsPolylines) {
  const KxmSmartPtr<KxmCompRep> pzRep = KfxCreateObject<KxmCompRep>(m_zArchiveSession.Family());
  const KxmSmartPtr<KxmMultiPolyline> pzSource = MakeIn(pzRep, false);
  const kxm_test::Bytes vecGood = StoreContents(*pzSource);
  // Point-array layout: 4 coordinates, no indices, 3 starts (0, 1, 3).
  const std::size_t nStarts = vecGood.size() - 4 * 8;  // count and three starts, 8 bytes each
  const std::size_t nType = nStarts - 8 - (4 + 4 * 24) - 4;
  ASSERT_EQ(vecGood[nType], 0);
  ASSERT_EQ(vecGood[nStarts + 8 * 3], 3) << "the last start";

  struct Case {
    const char* what;
    std::size_t nOffset;
    uint8_t nValue;
    std::string strCondition;
  };
  const Case cases[] = {
      {"unknown type", nType, 5,
       "eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY || eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY"},
      {"index layout with starts past the indices", nType, 1, "the polyline starts lie in order within their array"},
      {"start past the coordinates", nStarts + 8 * 3, 9, "the polyline starts lie in order within their array"},
      {"starts out of order", nStarts + 8 * 2, 4, "the polyline starts lie in order within their array"},
      {"no starts at all", nStarts, 0, ""},
      {"coordinate count beyond the data", nType + 4 + 3, 0x7F, ""},
      {"start count beyond the data", nStarts + 7, 0x7F, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    kxm_test::Bytes vecBad = vecGood;
    vecBad[k.nOffset] = k.nValue;
    const KxmSmartPtr<KxmMultiPolyline> pzTarget = MakePointArraySet();
    if (k.strCondition.empty()) {
      EXPECT_THROW(LoadContents(*pzTarget, vecBad), kfc::KxuException);
    } else {
      EXPECT_EQ(RaisedCondition([&] { LoadContents(*pzTarget, vecBad); }), k.strCondition);
    }
    EXPECT_EQ(pzTarget->GetPolylineSetType(), kfc::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
    EXPECT_EQ(Xs(*pzTarget, 1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Xs(*pzTarget, 2), (std::vector<double>{4, 5}));
  }
  const KxmSmartPtr<KxmMultiPolyline> pzTarget = MakePointArraySet();
  LoadContents(*pzTarget, vecGood);
  EXPECT_EQ(Xs(*pzTarget, 2), (std::vector<double>{3})) << "the unpatched record reads";
}

}  // namespace KxmMultiPolyline_test
