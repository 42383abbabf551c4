// The polygon-set stream in binary archives: exact bytes of a small set, round
// trips through file and memory archives, property values that hold a set, and
// damaged or cut streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmPolygonSetArchiveReader.h"
#include "kfc_model/KxmPolygonSetArchiveWriter.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmPolygonSetArchive_test {

using kfc::KxmArchive;
using kfc::KxmDefaultPolygonSet;
using kxm_test::ArchiveSession;
using kxm_test::Bytes;
using kxu_test::RaisedCondition;

enum class Kind { kCompactFile, kPlainFile, kRaw };

uint32_t ModeOf(Kind eKind, uint32_t nDirection) {
  return eKind == Kind::kRaw ? nDirection | KxmArchive::kModeRaw : nDirection;
}

// The bytes an archive of the kind writes after its head.
Bytes Store(const ArchiveSession& s, Kind eKind, const std::function<void(KxmArchive&)>& write) {
  auto run = [&](const std::function<void(KxmArchive&)>& step) {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, ModeOf(eKind, KxmArchive::kModeStoring), &zMapper, s.Family(), 2, {}, 4096,
                    eKind == Kind::kCompactFile);
      step(ar);
    }
    return kxm_test::FileBytes(zFile);
  };
  const std::size_t nHead = run([](KxmArchive&) {}).size();
  const Bytes vecAll = run(write);
  return Bytes(vecAll.begin() + static_cast<std::ptrdiff_t>(nHead), vecAll.end());
}

// Reads a body behind the head of the same kind of archive.
void Load(const ArchiveSession& s, Kind eKind, const Bytes& vecBody, const std::function<void(KxmArchive&)>& read) {
  Bytes vecAll;
  if (eKind != Kind::kRaw) {
    kfc::KxuMemFile zHeadFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zHeadFile, KxmArchive::kModeStoring, &zMapper, s.Family(), 2, {}, 4096,
                    eKind == Kind::kCompactFile);
    }
    vecAll = kxm_test::FileBytes(zHeadFile);
  }
  vecAll.insert(vecAll.end(), vecBody.begin(), vecBody.end());
  kfc::KxuMemFile zFile(1024);
  kxm_test::FillFile(zFile, vecAll);
  kfc::KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, ModeOf(eKind, KxmArchive::kModeLoading), &zMapper, s.Family(), 2, {}, 4096, false);
  read(ar);
}

Bytes StoreSet(const ArchiveSession& s, Kind eKind, const kfc::KxmPolygonSet& zSet) {
  return Store(s, eKind, [&](KxmArchive& ar) { ar << zSet; });
}

std::unique_ptr<KxmDefaultPolygonSet> LoadSet(const ArchiveSession& s, Kind eKind, const Bytes& vecBody) {
  auto pzSet =
      std::make_unique<KxmDefaultPolygonSet>(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  Load(s, eKind, vecBody, [&](KxmArchive& ar) { ar >> *pzSet; });
  return pzSet;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes v;
  for (const Bytes& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

Bytes Le(double d) {
  Bytes v(8);
  uint64_t n = 0;
  std::memcpy(&n, &d, 8);
  for (int i = 0; i < 8; ++i) v[static_cast<std::size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
  return v;
}

// One triangle (0,0,0), (1,0,0), (0,1,0) without normals.
std::unique_ptr<KxmDefaultPolygonSet> Triangle() {
  auto p = std::make_unique<KxmDefaultPolygonSet>(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  p->AddVertex({0, 0, 0});
  p->AddVertex({1, 0, 0});
  p->AddVertex({0, 1, 0});
  const int64_t aiCorners[3] = {1, 2, 3};
  p->AddPolygon(3, aiCorners, nullptr, nullptr);
  return p;
}

// Per-T-vertex normals: a square with a triangular hole, two loose
// triangles, a strip of two and a fan of two triangles, and two groups.
std::unique_ptr<KxmDefaultPolygonSet> RichSet() {
  auto p = std::make_unique<KxmDefaultPolygonSet>(kfc::KXM_NORM_VEC_MODE_PER_TVERTEX, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  for (int i = 0; i < 8; ++i) p->AddVertex({double(i), double(i * i), -0.5 * i});
  p->AddVector({0, 0, 1});
  p->AddVector({0, 1, 0});
  const int64_t aiSquare[4] = {1, 2, 3, 4}, aiSquareN[4] = {1, 1, 1, 1};
  const int64_t aiHole[3] = {5, 6, 7}, aiHoleN[3] = {2, 2, 2};
  p->AddPolygon(4, aiSquare, aiSquareN, nullptr);
  p->AddInnerLoopToLastPolygon(3, aiHole, aiHoleN, nullptr);
  const int64_t aiTri[3] = {1, 5, 8}, aiTriN[3] = {1, 2, 1};
  p->AddPolygon(3, aiTri, aiTriN, nullptr);
  p->AddPolygon(3, aiTri, aiTriN, nullptr);
  const int64_t aiRun[4] = {1, 2, 3, 4}, aiRunN[4] = {1, 2, 1, 2};
  p->AddTriStrip(2, aiRun, aiRunN);
  p->AddTriFan(2, aiRun, aiRunN);
  p->AddPolygonGroup({2, 3});
  p->AddPolygonGroup({1, 1, 4});
  return p;
}

std::vector<int64_t> List(const std::function<uint64_t(uint64_t, int64_t*)>& list) {
  std::vector<int64_t> v(list(0, nullptr));
  if (!v.empty()) list(v.size(), v.data());
  return v;
}

TEST(KxmPolygonSetArchive, OneTriangleIsTheDocumentedBytes) {
  const ArchiveSession s;
  const Bytes vecZeros8(8, 0), vecZeros16(16, 0), vecZeros24(24, 0);
  const Bytes vecExpected = Cat({
      {0x01, 0x02, 0x02, 0x03},                    // header: 1, no normals, triangulated, 3 bits
      {0xFF, 0x88, 0x27, 0x00, 0x00, 0x18, 0x03},  // vertices, 24-byte records, 3
      {0x01},
      vecZeros24,
      {0x02},
      Le(1.0),
      vecZeros16,
      {0x03},
      vecZeros8,
      Le(1.0),
      vecZeros8,
      {0x09},
      {0xFF, 0x9C, 0x27, 0x00, 0x00, 0x00, 0x01},  // polygons, variable records, 1
      {0x01, 0x05, 0x00, 0x03, 0x01, 0x02, 0x03},  // polygon 1, block of 5: kind 0, 3 corners
      {0x09, 0x63},
  });
  const Bytes vecStream = StoreSet(s, Kind::kCompactFile, *Triangle());
  EXPECT_EQ(vecStream.size(), 103u);
  EXPECT_EQ(vecStream, vecExpected);

  const auto pzRead = LoadSet(s, Kind::kCompactFile, vecStream);
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return pzRead->GetAllPolygonIndex(n, a); }), (std::vector<int64_t>{1}));
  EXPECT_EQ(pzRead->GetVertexCoord(3).y, 1.0);
  EXPECT_EQ(pzRead->GetTVertexVertexIndex(1, 1, 3), 3);
}

TEST(KxmPolygonSetArchive, EmptyAndAbsentSetsAreHeaderAndEndCode) {
  const ArchiveSession s;
  const KxmDefaultPolygonSet zEmpty(kfc::KXM_NORM_VEC_MODE_PER_VERTEX, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  const Bytes vecEmpty = StoreSet(s, Kind::kCompactFile, zEmpty);
  EXPECT_EQ(vecEmpty, (Bytes{0x01, 0x01, 0x02, 0x01, 0x63}));
  EXPECT_EQ(LoadSet(s, Kind::kCompactFile, vecEmpty)->GetNormalVectorMode(), kfc::KXM_NORM_VEC_MODE_PER_VERTEX);

  const Bytes vecAbsent = Store(s, Kind::kCompactFile,
                                [](KxmArchive& ar) { kfc::KxmPolygonSetArchiveWriter(ar).WritePolygonSet(nullptr); });
  EXPECT_EQ(vecAbsent, (Bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x63}));
  EXPECT_EQ(RaisedCondition([&] { LoadSet(s, Kind::kCompactFile, vecAbsent); }),
            "IsSupportedNormalVectorMode(eNormalVectorMode)");
}

TEST(KxmPolygonSetArchive, RoundTripKeepsLoopsNormalsGroupsStripsAndFansInEveryArchiveKind) {
  const ArchiveSession s;
  const auto pzSet = RichSet();
  for (const Kind eKind : {Kind::kCompactFile, Kind::kPlainFile, Kind::kRaw}) {
    SCOPED_TRACE(static_cast<int>(eKind));
    const Bytes vecStream = StoreSet(s, eKind, *pzSet);
    const auto pzRead = LoadSet(s, eKind, vecStream);
    EXPECT_EQ(pzRead->GetNormalVectorMode(), kfc::KXM_NORM_VEC_MODE_PER_TVERTEX);
    EXPECT_EQ(pzRead->GetDataType(), kfc::KXM_POLYGON_SET_TYPE_GENERAL);
    EXPECT_EQ(pzRead->GetAllLoopIndexInPolygon(1, 0, nullptr), 2u);
    EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return pzRead->GetAllTriStripIndex(n, a); }),
              (std::vector<int64_t>{4}));
    EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return pzRead->GetAllTriFanIndex(n, a); }), (std::vector<int64_t>{6}));
    EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return pzRead->GetAllPolygonIndexInPolygonGroup(2, n, a); }),
              (std::vector<int64_t>{1, 1, 4}));
    // Indices already run 1, 2, 3 ..., so the set read writes the same stream.
    EXPECT_EQ(StoreSet(s, eKind, *pzRead), vecStream);
  }
}

TEST(KxmPolygonSetArchive, PerVertexNormalsTravelAsVectorsWithoutPerCornerIndices) {
  const ArchiveSession s;
  KxmDefaultPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_PER_VERTEX, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  for (int i = 0; i < 4; ++i) {
    zSet.AddVertex({double(i), 0, 0});
    zSet.AddVector({0, 0, double(i)});
  }
  const int64_t aiQuad[4] = {1, 2, 3, 4};
  zSet.AddPolygon(4, aiQuad, nullptr, nullptr);
  const Bytes vecStream = StoreSet(s, Kind::kCompactFile, zSet);
  const auto pzRead = LoadSet(s, Kind::kCompactFile, vecStream);
  EXPECT_EQ(pzRead->GetDataType(), kfc::KXM_POLYGON_SET_TYPE_SINGLE_LOOP);
  EXPECT_EQ(pzRead->GetTVertexNormalVectorIndex(1, 1, 4), 4);
  EXPECT_EQ(pzRead->GetVector(4).z, 3.0);
  EXPECT_EQ(StoreSet(s, Kind::kCompactFile, *pzRead), vecStream);
}

TEST(KxmPolygonSetArchive, IndicesWithGapsAreRenumbered) {
  const ArchiveSession s;
  // Vertices 5, 9 and 12 and polygon 7, as a set with its own numbering writes them.
  const Bytes vecStream = Cat({
      {0x01, 0x02, 0x02, 0x04},
      {0xFF, 0x88, 0x27, 0x00, 0x00, 0x18, 0x03},
      {0x05},
      Le(5),
      Le(0),
      Le(0),
      {0x09},
      Le(9),
      Le(0),
      Le(0),
      {0x0C},
      Le(12),
      Le(0),
      Le(0),
      {0x09},
      {0xFF, 0x9C, 0x27, 0x00, 0x00, 0x00, 0x01},
      {0x07, 0x05, 0x00, 0x03, 0x0C, 0x05, 0x09},
      {0x09, 0x63},
  });
  const auto pzRead = LoadSet(s, Kind::kCompactFile, vecStream);
  EXPECT_EQ(pzRead->GetAllVertexIndex(0, nullptr), 3u);
  EXPECT_EQ(pzRead->GetTVertexVertexIndex(1, 1, 1), 3);
  EXPECT_EQ(pzRead->GetVertexCoord(3).x, 12.0);
  EXPECT_EQ(pzRead->GetTVertexVertexIndex(1, 1, 2), 1);
}

TEST(KxmPolygonSetArchive, UnknownArraysAreSkippedByRecordSizeOrBlock) {
  const ArchiveSession s;
  const Bytes vecTriangle = StoreSet(s, Kind::kCompactFile, *Triangle());
  // Before the end code: a fixed-record array of code 10160 with 3-byte
  // records, and a variable one of code 10190 whose entries are blocks.
  Bytes vecStream(vecTriangle.begin(), vecTriangle.end() - 1);
  const Bytes vecExtra = Cat({
      {0xFF, 0xB0, 0x27, 0x00, 0x00, 0x03, 0x02, 0x01, 0xAA, 0xBB, 0xCC, 0x02, 0xDD, 0xEE, 0xFF, 0x09},
      {0xFF, 0xCE, 0x27, 0x00, 0x00, 0x00, 0x01, 0x01, 0x02, 0x11, 0x22, 0x09},
      {0x63},
  });
  vecStream.insert(vecStream.end(), vecExtra.begin(), vecExtra.end());
  const auto pzRead = LoadSet(s, Kind::kCompactFile, vecStream);
  EXPECT_EQ(pzRead->GetAllPolygonIndex(0, nullptr), 1u);
}

TEST(KxmPolygonSetArchive, RequiredIndexSizeBelow64IsAccepted) {
  const ArchiveSession s;
  struct Case {
    const char* what;
    Bytes header;
    bool bAccepted;
  };
  const Case cases[] = {
      {"63", {0x01, 0x02, 0x02, 0x3F}, true},
      {"64", {0x01, 0x02, 0x02, 0x40}, false},
      {"negative", {0x01, 0x02, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Bytes vecStream = Cat({k.header, {0x63}});
    EXPECT_EQ(RaisedCondition([&] { LoadSet(s, Kind::kCompactFile, vecStream); }),
              k.bAccepted ? "<nothing raised>" : "This polygon model is too large and this program cannot open it.");
  }
}

TEST(KxmPolygonSetArchive, DamagedStreamsAreRefused) {
  const ArchiveSession s;
  const Bytes vecTriangle = StoreSet(s, Kind::kCompactFile, *Triangle());
  const std::size_t nPolygonTitle = 4 + 7 + 3 * 25 + 1;  // header, vertex array, its end code
  auto patched = [&](std::size_t nAt, Bytes vecBytes, std::size_t nErase) {
    Bytes v = vecTriangle;
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(nAt), v.begin() + static_cast<std::ptrdiff_t>(nAt + nErase));
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(nAt), vecBytes.begin(), vecBytes.end());
    return v;
  };
  struct Case {
    const char* what;
    Bytes stream;
    std::string condition;
  };
  const Case cases[] = {
      {"vertex count beyond the stream", patched(10, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0x10}, 1), "<no runtime error>"},
      {"corner count beyond the stream", patched(nPolygonTitle + 10, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0x10}, 1),
       "<no runtime error>"},
      {"corner of no vertex", patched(nPolygonTitle + 11, {0x04}, 1), "itFound != zIndexMap.end()"},
      {"wrong end code", patched(vecTriangle.size() - 2, {0x08}, 1), "iCode == iValue"},
      {"polygon block shorter than its content", patched(nPolygonTitle + 8, {0x02}, 1),
       "nCurrentPos - m_nHeadPos <= m_nSerialSize"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition([&] { LoadSet(s, Kind::kCompactFile, k.stream); }), k.condition);
  }
}

TEST(KxmPolygonSetArchive, EveryCutOfTheStreamIsRefusedInFileAndMemoryArchives) {
  const ArchiveSession s;
  const auto pzSet = RichSet();
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    SCOPED_TRACE(static_cast<int>(eKind));
    const Bytes vecStream = StoreSet(s, eKind, *pzSet);
    for (std::size_t n = 0; n < vecStream.size(); ++n) {
      SCOPED_TRACE(n);
      const Bytes vecCut(vecStream.begin(), vecStream.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_THROW(LoadSet(s, eKind, vecCut), kfc::KxuException);
    }
  }
}

// A strip must name polygons of the stream, last not before first, after the
// previous strip; otherwise the set read could never be written again.
TEST(KxmPolygonSetArchive, StripsThatNameNoPolygonsOfTheStreamAreRefused) {
  const ArchiveSession s;
  const Bytes vecTriangle = StoreSet(s, Kind::kCompactFile, *Triangle());
  auto withStrip = [&](Bytes vecEntry) {
    Bytes v(vecTriangle.begin(), vecTriangle.end() - 1);
    const Bytes vecTitle{0xFF, 0xBA, 0x27, 0x00, 0x00, 0x10, 0x01};
    v.insert(v.end(), vecTitle.begin(), vecTitle.end());
    v.insert(v.end(), vecEntry.begin(), vecEntry.end());
    v.push_back(0x09);
    v.push_back(0x63);
    return v;
  };
  EXPECT_EQ(RaisedCondition([&] {
              LoadSet(s, Kind::kCompactFile, withStrip({0x01, 0x01, 0x01}));
            }),
            "<nothing raised>");
  EXPECT_EQ(RaisedCondition([&] {
              LoadSet(s, Kind::kCompactFile, withStrip({0x01, 0x02, 0x02}));
            }),
            "itFound != zIndexMap.end()");
}

TEST(KxmPolygonSetArchive, GroupsMustCarryTheIndicesTheTargetHandsOut) {
  const ArchiveSession s;
  KxmDefaultPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  zSet = *Triangle();
  zSet.AddPolygonGroup({1});
  Bytes vecStream = StoreSet(s, Kind::kCompactFile, zSet);
  // The group entry follows its title (code, record size 0, count 1).
  const Bytes vecTitle{0xFF, 0xA6, 0x27, 0x00, 0x00, 0x00, 0x01, 0x01};
  const auto it = std::search(vecStream.begin(), vecStream.end(), vecTitle.begin(), vecTitle.end());
  ASSERT_NE(it, vecStream.end());
  *(it + 7) = 0x02;
  EXPECT_EQ(RaisedCondition([&] { LoadSet(s, Kind::kCompactFile, vecStream); }), "iGroup == iOldIndex");
}

TEST(KxmPolygonSetArchive, PolygonSetPropertyValueRoundTrip) {
  const ArchiveSession s;
  const kfc::KxmPropertyValue zValue(RichSet().get(), kfc::KXM_PROPTYPE_POLYGON_SET);
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    SCOPED_TRACE(static_cast<int>(eKind));
    const Bytes vecStream = Store(s, eKind, [&](KxmArchive& ar) { ar << zValue; });
    kfc::KxmPropertyValue zRead;
    Load(s, eKind, vecStream, [&](KxmArchive& ar) { ar >> zRead; });
    ASSERT_EQ(zRead.GetPropertyMajorType(), kfc::KXM_PROPTYPE_POLYGON_SET);
    ASSERT_NE(zRead.GetDefaultPolygonSet(), nullptr);
    EXPECT_EQ(StoreSet(s, eKind, *zRead.GetDefaultPolygonSet()), StoreSet(s, eKind, *zValue.GetDefaultPolygonSet()));

    // A cut value leaves the value empty.
    kfc::KxmPropertyValue zCut;
    const Bytes vecCut(vecStream.begin(), vecStream.end() - 3);
    EXPECT_THROW(Load(s, eKind, vecCut, [&](KxmArchive& ar) { ar >> zCut; }), kfc::KxuException);
    EXPECT_EQ(zCut.GetPropertyMajorType(), kfc::KXM_PROPTYPE_UNKNOWN);
  }
}

}  // namespace KxmPolygonSetArchive_test
