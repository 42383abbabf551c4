// Archive forms of boxes and arrays: byte layouts in a compact archive, the empty
// box, and damaged counts that must not size anything.
#include "kfc_model/KxmArchiveValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmArchiveValue_test {

using kfc::KxmArchive;
using kxm_test::Bytes;

using Step = std::function<void(KxmArchive&)>;

class KxmArchiveValueTest : public ::testing::Test {
 protected:
  // The whole stream of a compact file archive (head and tables first).
  Bytes Store(const Step& write) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
      write(ar);
    }
    return kxm_test::FileBytes(zFile);
  }
  Bytes StoreAfterHead(const Step& write) const {
    const std::size_t nHead = Store([](KxmArchive&) {}).size();
    const Bytes vecAll = Store(write);
    return Bytes(vecAll.begin() + static_cast<std::ptrdiff_t>(nHead), vecAll.end());
  }
  void Load(const Bytes& vecBytes, const Step& read) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    read(ar);
  }

  kxm_test::ArchiveSession m_zSession;
};

TEST_F(KxmArchiveValueTest, Int64ArraysStoreEachValueAsA64BitCompactCount) {
  const std::vector<int64_t> vecValues = {-1, 254, 3};
  const Step write = [&](KxmArchive& ar) { kfc::KfxWriteInt64Array(ar, vecValues); };
  const Bytes vecExpected = {0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x03};
  EXPECT_EQ(StoreAfterHead(write), vecExpected);
  Load(Store(write), [&](KxmArchive& ar) { EXPECT_EQ(kfc::KfxReadInt64Array(ar), vecValues); });
}

TEST_F(KxmArchiveValueTest, BoxesReadBackEmptyOrWithTheirCornersInOrder) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    kfc::KxmBox3d stored;
    kfc::KxmBox3d read;
  };
  const Case cases[] = {
      {"proper", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
      {"empty", kfc::KfxEmptyBox3d(), kfc::KfxEmptyBox3d()},
      {"corners swapped", {3, 1, 5, 0, 4, 2}, {0, 1, 2, 3, 4, 5}},
      {"minimum x +inf", {kInf, 0, 0, 1, 1, 1}, kfc::KfxEmptyBox3d()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Step write = [&](KxmArchive& ar) {
      kfc::KfxWriteBox3d(ar, k.stored);
      kfc::KfxWritePoint3dArray(ar, {{1, 2, 3}, {4, 5, 6}});
    };
    EXPECT_EQ(StoreAfterHead(write).size(), 6 * 8 + 1 + 6 * 8u);
    Load(Store(write), [&](KxmArchive& ar) {
      EXPECT_EQ(kfc::KfxReadBox3d(ar), k.read);
      const std::vector<kfc::KxmPoint3d> vecPoints = kfc::KfxReadPoint3dArray(ar);
      EXPECT_EQ(vecPoints, (std::vector<kfc::KxmPoint3d>{{1, 2, 3}, {4, 5, 6}}));
    });
  }
}

TEST_F(KxmArchiveValueTest, AHugeCountEndsAtTheEndOfTheDataWithoutSizingAnything) {
  // Counts near the top of their ranges followed by one value: reading must
  // fail at the end of the stream, not ask for the memory first.
  const Bytes vecHead = Store([](KxmArchive&) {});
  struct Case {
    const char* what;
    Bytes vecTail;
    std::function<void(KxmArchive&)> read;
  };
  const Case cases[] = {
      {"int64 array",
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01},
       [](KxmArchive& ar) { kfc::KfxReadInt64Array(ar); }},
      {"point array", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, [](KxmArchive& ar) {
         kfc::KfxReadPoint3dArray(ar);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Bytes vecBytes = vecHead;
    vecBytes.insert(vecBytes.end(), k.vecTail.begin(), k.vecTail.end());
    Load(vecBytes, [&](KxmArchive& ar) { EXPECT_THROW(k.read(ar), kfc::KxmArchiveException); });
  }
}

}  // namespace KxmArchiveValue_test
