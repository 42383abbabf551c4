// The point storages of point-set elements: the plain and the attributed
// array, their archive records and the readers that feed them to a point cloud.
#include "kfc_model/KxmPointArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmPointArrayReader.h"
#include "kfc_model/KxmPointArrayWithAttr.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmPointArray_test {

using kfc::_fw_vec;
using kfc::KxmArchive;
using kfc::KxmPointArray;
using kfc::KxmPointArrayWithAttr;
using kxu_test::RaisedCondition;

_fw_vec P(double x, double y = 0.0, double z = 0.0) { return _fw_vec{x, y, z}; }

std::vector<double> Flat(const std::vector<_fw_vec>& vecPoint) {
  std::vector<double> vec;
  for (const _fw_vec& z : vecPoint) vec.insert(vec.end(), {z.x, z.y, z.z});
  return vec;
}

std::vector<_fw_vec> AllPoints(const kfc::KxmMultiPointImpl& zImpl) {
  std::vector<_fw_vec> vec(zImpl.GetAllPoint(0, nullptr));
  zImpl.GetAllPoint(vec.size(), vec.data());
  return vec;
}

// Translation by (1, 2, 3), rows acting on columns (x, y, z, 1).
constexpr double kShift[16] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
// A quarter turn about z.
constexpr double kTurn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(KxmPointArray, GetAllPointCopiesWhatFitsAndAlwaysAnswersTheCount) {
  KxmPointArray zArray;
  for (int i = 0; i < 3; ++i) zArray.AddPoint(P(i));
  EXPECT_EQ(zArray.GetAllPoint(0, nullptr), 3u);
  std::vector<_fw_vec> vecTwo(2, P(-1));
  EXPECT_EQ(zArray.GetAllPoint(2, vecTwo.data()), 3u);
  EXPECT_EQ(Flat(vecTwo), (std::vector<double>{0, 0, 0, 1, 0, 0}));
  std::vector<_fw_vec> vecMore(5, P(-1));
  EXPECT_EQ(zArray.GetAllPoint(5, vecMore.data()), 3u);
  EXPECT_EQ(vecMore[3].x, -1) << "nothing written past the count";
  EXPECT_EQ(RaisedCondition([&] { zArray.GetAllPoint(1, nullptr); }), "nAllocatedPoint == 0 || azPoint != NULL");
}

TEST(KxmPointArray, IndexSizeIsTheBitLengthOfThePointCount) {
  for (const uint32_t nPoints : {0u, 1u, 2u, 3u, 255u, 256u, 1000u}) {
    SCOPED_TRACE(nPoints);
    KxmPointArray zPlain;
    KxmPointArrayWithAttr zAttr(true, true, true);
    for (uint32_t i = 0; i < nPoints; ++i) {
      zPlain.AddPoint(P(i));
      zAttr.AddPoint(P(i));
    }
    const uint32_t nExpected = nPoints == 0 ? 0 : 32 - __builtin_clz(nPoints);
    EXPECT_EQ(zPlain.GetRequiredIndexSizeForZukInternalUse(), nExpected);
    EXPECT_EQ(zAttr.GetRequiredIndexSizeForZukInternalUse(), nExpected);
  }
}

TEST(KxmPointArray, ClearAllGivesTheMemoryBackAndClonesAreIndependent) {
  KxmPointArray zArray;
  zArray.ReservePoint(100);
  EXPECT_GE(zArray.GetPointVector().capacity(), 100u);
  zArray.AddPoint(P(7));
  const auto pzClone = zArray.CreateClone();
  zArray.ClearAll();
  EXPECT_EQ(zArray.GetPointVector().capacity(), 0u);
  EXPECT_EQ(Flat(AllPoints(*pzClone)), (std::vector<double>{7, 0, 0}));
}

TEST(KxmPointArray, ReservingMoreThanCanExistFailsAndKeepsThePoints) {
  KxmPointArray zPlain;
  KxmPointArrayWithAttr zAttr(true, true, true);
  zPlain.AddPoint(P(1));
  zAttr.AddPoint(P(1));
  const uint64_t nTooMany = std::numeric_limits<uint64_t>::max();
  EXPECT_THROW(zPlain.ReservePoint(nTooMany), kfc::KxuRuntimeError);
  EXPECT_THROW(zAttr.ReservePoint(nTooMany), kfc::KxuRuntimeError);
  EXPECT_EQ(Flat(AllPoints(zPlain)), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(zAttr.GetSize(), 1u);
  EXPECT_EQ(zAttr.GetIntensity(0), 1.0f);
}

TEST(KxmPointArrayWithAttr, AddPointAppendsTheDefaultOfEachKeptAttributeOnly) {
  struct Case {
    const char* what;
    bool bColor, bIntensity, bNormal;
  };
  const Case cases[] = {
      {"colour and normal, no intensity", true, false, true},
      {"intensity only", false, true, false},
      {"none", false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmPointArrayWithAttr zArray(k.bColor, k.bIntensity, k.bNormal);
    zArray.AddPoint(P(1, 2, 3));
    const uint8_t acGiven[3] = {10, 20, 30};
    zArray.AddPointWithAttr(P(4), acGiven, 0.5f, P(0, 0, 1));
    ASSERT_EQ(zArray.GetSize(), 2u);
    EXPECT_EQ(Flat({zArray.GetPoint(0), zArray.GetPoint(1)}), (std::vector<double>{1, 2, 3, 4, 0, 0}));
    uint8_t acColor[3] = {9, 9, 9};
    if (k.bColor) {
      zArray.GetColor(0, acColor);
      EXPECT_EQ(std::vector<uint8_t>(acColor, acColor + 3), (std::vector<uint8_t>{0, 0, 0}));
      zArray.GetColor(1, acColor);
      EXPECT_EQ(std::vector<uint8_t>(acColor, acColor + 3), (std::vector<uint8_t>{10, 20, 30}));
    } else {
      EXPECT_THROW(zArray.GetColor(0, acColor), kfc::KxuRuntimeError) << "no colours are kept";
    }
    if (k.bIntensity) {
      EXPECT_EQ(zArray.GetIntensity(0), 1.0f);
      EXPECT_EQ(zArray.GetIntensity(1), 0.5f);
    } else {
      EXPECT_THROW(zArray.GetIntensity(0), kfc::KxuRuntimeError);
    }
    if (k.bNormal) {
      EXPECT_EQ(Flat({zArray.GetNormal(0), zArray.GetNormal(1)}), (std::vector<double>{0, 0, 0, 0, 0, 1}));
    } else {
      EXPECT_THROW(zArray.GetNormal(0), kfc::KxuRuntimeError);
    }
    const auto pzClone = zArray.CreateClone();
    const auto& zClone = static_cast<const KxmPointArrayWithAttr&>(*pzClone);
    EXPECT_EQ(zClone.HasColor(), k.bColor);
    EXPECT_EQ(zClone.HasIntensity(), k.bIntensity);
    EXPECT_EQ(zClone.HasNormal(), k.bNormal);
    EXPECT_EQ(zClone.GetSize(), 2u);
  }
}

TEST(KxmPointArrayWithAttr, AccessPastTheEndIsTheContainersRangeError) {
  KxmPointArrayWithAttr zArray(true, true, true);
  zArray.AddPoint(P(1));
  uint8_t acColor[3];
  const std::string strRange = "invalid vector<T> subscript";
  EXPECT_EQ(RaisedCondition([&] { zArray.GetPoint(1); }), strRange);
  EXPECT_EQ(RaisedCondition([&] { zArray.GetColor(1, acColor); }), strRange);
  EXPECT_EQ(RaisedCondition([&] { zArray.GetIntensity(1); }), strRange);
  EXPECT_EQ(RaisedCondition([&] { zArray.GetNormal(1); }), strRange);
  EXPECT_EQ(RaisedCondition([&] { zArray.GetColor(std::numeric_limits<uint64_t>::max(), acColor); }), strRange);
  EXPECT_EQ(RaisedCondition([&] { zArray.GetColor(0, nullptr); }), "acColor != NULL");
}

TEST(KxmPointArrayWithAttr, ClearAllAndSwapReleaseTheAttributes) {
  KxmPointArrayWithAttr zArray(true, true, true);
  zArray.ReservePoint(10);
  zArray.AddPoint(P(1));
  zArray.ClearAll();
  EXPECT_EQ(zArray.GetSize(), 0u);
  EXPECT_TRUE(zArray.HasColor() && zArray.HasIntensity() && zArray.HasNormal()) << "the flags stay";
  zArray.AddPoint(P(2));
  std::vector<_fw_vec> vecPoints = {P(5), P(6)};
  zArray.SwapPointVec_OnlyForSerialize(vecPoints);
  EXPECT_FALSE(zArray.HasColor() || zArray.HasIntensity() || zArray.HasNormal());
  EXPECT_EQ(zArray.GetSize(), 2u);
  EXPECT_EQ(Flat(vecPoints), (std::vector<double>{2, 0, 0})) << "the caller receives the old points";
  EXPECT_THROW(zArray.GetNormal(0), kfc::KxuRuntimeError);
}

TEST(KxmPointArrayWithAttr, TransformMovesPointsAndTurnsNormalsOrChangesNothing) {
  KxmPointArrayWithAttr zArray(false, false, true);
  const uint8_t acNone[3] = {0, 0, 0};
  zArray.AddPointWithAttr(P(1), acNone, 1.0f, P(2, 0, 0));
  EXPECT_EQ(zArray.Transform(1e-9, kShift), &zArray);
  EXPECT_EQ(Flat({zArray.GetPoint(0), zArray.GetNormal(0)}), (std::vector<double>{2, 2, 3, 1, 0, 0}))
      << "normals keep unit length and ignore the translation";
  zArray.Transform(1e-9, kTurn);
  EXPECT_NEAR(zArray.GetNormal(0).y, 1.0, 1e-12);

  // A point added without its normal keeps (0, 0, 0), which no transform can
  // turn into a direction: the whole array stays as it was.
  zArray.AddPoint(P(7));
  const std::vector<double> vecBefore = Flat({zArray.GetPoint(0), zArray.GetPoint(1), zArray.GetNormal(0)});
  EXPECT_EQ(RaisedCondition([&] { zArray.Transform(1e-9, kShift); }), "direction becomes 0-length");
  EXPECT_EQ(Flat({zArray.GetPoint(0), zArray.GetPoint(1), zArray.GetNormal(0)}), vecBefore);

  KxmPointArray zPlain;
  zPlain.AddPoint(P(0));
  EXPECT_EQ(zPlain.Transform(1e-9, kShift), &zPlain);
  EXPECT_EQ(Flat(AllPoints(zPlain)), (std::vector<double>{1, 2, 3}));
}

// ---- archive records ------------------------------------------------------

// Records travel through a raw archive; bCompact off keeps every count 4 bytes wide.
template <class Array>
kxm_test::Bytes StoreRecord(Array& zArray) {
  const kxm_test::ArchiveSession zSession;
  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeStoring | KxmArchive::kModeRaw, &zMapper, zSession.Family(), 2, {}, 4096,
                  false);
    zArray.Serialize(ar);
  }
  return kxm_test::FileBytes(zFile);
}

template <class Array>
void LoadRecord(Array& zArray, const kxm_test::Bytes& vecBytes) {
  const kxm_test::ArchiveSession zSession;
  kfc::KxuMemFile zFile(1024);
  kxm_test::FillFile(zFile, vecBytes);
  kfc::KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, KxmArchive::kModeLoading | KxmArchive::kModeRaw, &zMapper, zSession.Family(), 2, {}, 4096,
                false);
  zArray.Serialize(ar);
}

TEST(KxmPointArrayWithAttr, RecordOfAnEmptyArrayAndRoundTrip) {
  KxmPointArrayWithAttr zEmpty(true, false, true);
  EXPECT_EQ(StoreRecord(zEmpty), (kxm_test::Bytes{0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  KxmPointArrayWithAttr zArray(true, true, true);
  const uint8_t acColor[3] = {10, 20, 30};
  zArray.AddPointWithAttr(P(1, 2, 3), acColor, 0.25f, P(0, 1, 0));
  zArray.AddPoint(P(4, 5, 6));
  KxmPointArrayWithAttr zRead(false, false, false);
  LoadRecord(zRead, StoreRecord(zArray));
  ASSERT_EQ(zRead.GetSize(), 2u);
  EXPECT_TRUE(zRead.HasColor() && zRead.HasIntensity() && zRead.HasNormal());
  EXPECT_EQ(Flat({zRead.GetPoint(0), zRead.GetPoint(1), zRead.GetNormal(0)}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 0, 1, 0}));
  uint8_t acRead[3];
  zRead.GetColor(0, acRead);
  EXPECT_EQ(std::vector<uint8_t>(acRead, acRead + 3), (std::vector<uint8_t>{10, 20, 30}));
  EXPECT_EQ(zRead.GetIntensity(0), 0.25f);
  EXPECT_EQ(zRead.GetIntensity(1), 1.0f);

  KxmPointArray zPlain;
  zPlain.AddPoint(P(8, 9, 10));
  KxmPointArray zPlainRead;
  LoadRecord(zPlainRead, StoreRecord(zPlain));
  EXPECT_EQ(Flat(AllPoints(zPlainRead)), (std::vector<double>{8, 9, 10}));
}

// The point count is read from the stream; the attribute counts must agree
// with it, or readers of the array would index past an attribute vector.
TEST(KxmPointArrayWithAttr, RecordsWithBadCountsAreRefusedAndChangeNothing) {
  KxmPointArrayWithAttr zSource(true, false, false);
  const uint8_t acColor[3] = {1, 2, 3};
  zSource.AddPointWithAttr(P(1), acColor, 1.0f, P(0));
  const kxm_test::Bytes vecGood = StoreRecord(zSource);
  // Layout: count 4, point 24, flags 3, colour count 4, colours 3, two counts 4 + 4.
  ASSERT_EQ(vecGood.size(), 4u + 24 + 3 + 4 + 3 + 8);

  struct Case {
    const char* what;
    std::size_t nOffset;
    uint8_t nValue;
    std::string strCondition;
  };
  const Case cases[] = {
      {"intensity flag without intensities", 29, 1, "the attribute counts match the point count"},
      {"colour flag cleared with colours stored", 28, 0, "the attribute counts match the point count"},
      {"point count beyond the data", 3, 0x7F, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    kxm_test::Bytes vecBad = vecGood;
    vecBad[k.nOffset] = k.nValue;
    KxmPointArrayWithAttr zTarget(false, false, true);
    const uint8_t acNone[3] = {0, 0, 0};
    zTarget.AddPointWithAttr(P(42), acNone, 1.0f, P(0, 0, 1));
    if (k.strCondition.empty()) {
      EXPECT_THROW(LoadRecord(zTarget, vecBad), kfc::KxuException);
    } else {
      EXPECT_EQ(RaisedCondition([&] { LoadRecord(zTarget, vecBad); }), k.strCondition);
    }
    ASSERT_EQ(zTarget.GetSize(), 1u) << "the array keeps what it had";
    EXPECT_EQ(zTarget.GetPoint(0).x, 42);
    EXPECT_TRUE(zTarget.HasNormal() && !zTarget.HasColor());
  }
}

// ---- readers --------------------------------------------------------------

struct Batch {
  bool bOk;
  uint32_t nCount;
  bool bEnd;
  std::vector<float> vecPosition, vecNormal;
  std::vector<uint8_t> vecColor;
  std::vector<uint64_t> vecIndex;
};

Batch ReadBatch(kfc::KxmEpPointReader& zReader, uint32_t nRequest, bool bEndBefore = false) {
  Batch z{false, nRequest, bEndBefore, {}, {}, {}, {}};
  // At least one slot, so that a request of 0 still passes real buffers.
  const std::size_t n = std::max<std::size_t>(nRequest, 1);
  z.vecPosition.assign(3 * n, -1.0f);
  z.vecNormal.assign(3 * n, -1.0f);
  z.vecColor.assign(4 * n, 7);
  z.vecIndex.assign(n, 999);
  z.bOk =
      zReader.Read(&z.nCount, z.vecPosition.data(), z.vecNormal.data(), z.vecColor.data(), z.vecIndex.data(), &z.bEnd);
  return z;
}

TEST(LC_PointCloudReaderFromArrayAttr, BatchesOfFourOverTenPoints) {
  KxmPointArrayWithAttr zArray(false, false, false);
  for (int i = 0; i < 10; ++i) zArray.AddPoint(P(i, 0.1, 0));
  kfc::LC_PointCloudReaderFromArrayAttr zReader(&zArray);
  EXPECT_EQ(zReader.GetSize(), 10);
  EXPECT_FALSE(zReader.HasIndex(0));
  float afBox[6] = {};
  EXPECT_FALSE(zReader.GetBoundingBox(afBox));

  const Batch zZeroAtStart = ReadBatch(zReader, 0, false);
  EXPECT_TRUE(zZeroAtStart.bOk);
  EXPECT_FALSE(zZeroAtStart.bEnd) << "a request of 0 before the end leaves the flag";

  const uint32_t anExpected[3] = {4, 4, 2};
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    const Batch z = ReadBatch(zReader, 4);
    ASSERT_TRUE(z.bOk);
    EXPECT_EQ(z.nCount, anExpected[b]) << "written back";
    EXPECT_EQ(z.bEnd, b == 2);
    for (uint32_t i = 0; i < z.nCount; ++i) {
      EXPECT_EQ(z.vecIndex[i], uint64_t(4 * b + i));
      EXPECT_EQ(z.vecPosition[3 * i], float(4 * b + i));
      EXPECT_EQ(z.vecPosition[3 * i + 1], 0.1f) << "narrowed to float";
    }
  }
  const Batch zZeroAtEnd = ReadBatch(zReader, 0, false);
  EXPECT_TRUE(zZeroAtEnd.bOk);
  EXPECT_TRUE(zZeroAtEnd.bEnd);
  const Batch zPastEnd = ReadBatch(zReader, 4);
  EXPECT_EQ(zPastEnd.nCount, 0u);
  EXPECT_TRUE(zPastEnd.bEnd);
}

TEST(LC_PointCloudReaderFromArrayAttr, ColoursGainAFourthByteAndMissingAttributesReadAsZero) {
  const uint8_t acColor[3] = {10, 20, 30};
  KxmPointArrayWithAttr zWith(true, false, true);
  zWith.AddPointWithAttr(P(1), acColor, 1.0f, P(0, 0, 1));
  kfc::LC_PointCloudReaderFromArrayAttr zWithReader(&zWith);
  EXPECT_TRUE(zWithReader.HasColor() && zWithReader.HasNormal());
  const Batch zA = ReadBatch(zWithReader, 1);
  EXPECT_EQ(zA.vecColor, (std::vector<uint8_t>{10, 20, 30, 255}));
  EXPECT_EQ(zA.vecNormal, (std::vector<float>{0, 0, 1}));

  KxmPointArrayWithAttr zWithout(false, true, false);
  zWithout.AddPointWithAttr(P(1), acColor, 1.0f, P(0, 0, 1));
  kfc::LC_PointCloudReaderFromArrayAttr zWithoutReader(&zWithout);
  EXPECT_FALSE(zWithoutReader.HasColor() || zWithoutReader.HasNormal());
  const Batch zB = ReadBatch(zWithoutReader, 1);
  EXPECT_EQ(zB.vecColor, (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_EQ(zB.vecNormal, (std::vector<float>{0, 0, 0}));

  KxmPointArray zPlain;
  zPlain.AddPoint(P(3, 4, 5));
  kfc::LC_PointCloudReaderFromArray zPlainReader(&zPlain);
  const Batch zC = ReadBatch(zPlainReader, 2);
  EXPECT_EQ(zC.nCount, 1u);
  EXPECT_TRUE(zC.bEnd);
  EXPECT_EQ(std::vector<float>(zC.vecPosition.begin(), zC.vecPosition.begin() + 3), (std::vector<float>{3, 4, 5}));
  EXPECT_EQ(std::vector<uint8_t>(zC.vecColor.begin(), zC.vecColor.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 255}));
}

TEST(LC_PointCloudReaderFromArrayAttr, RequiredOutputsMissingAnswerFalseOptionalOnesMayBeNull) {
  KxmPointArrayWithAttr zArray(true, false, true);
  zArray.AddPoint(P(1));
  kfc::LC_PointCloudReaderFromArrayAttr zReader(&zArray);
  uint32_t nCount = 1;
  uint64_t iIndex = 0;
  bool bEnd = false;
  EXPECT_FALSE(zReader.Read(nullptr, nullptr, nullptr, nullptr, &iIndex, &bEnd));
  EXPECT_FALSE(zReader.Read(&nCount, nullptr, nullptr, nullptr, nullptr, &bEnd));
  EXPECT_FALSE(zReader.Read(&nCount, nullptr, nullptr, nullptr, &iIndex, nullptr));
  EXPECT_TRUE(zReader.Read(&nCount, nullptr, nullptr, nullptr, &iIndex, &bEnd));
  EXPECT_EQ(nCount, 1u);
  EXPECT_TRUE(bEnd);
}

}  // namespace KxmPointArray_test
