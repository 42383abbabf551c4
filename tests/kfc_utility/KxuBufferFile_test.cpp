// The buffered file: what reaches the inner file for reads and writes around
// the buffer size, the fixed direction, and positions while bytes are buffered.
#include "kfc_utility/KxuBufferFile.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "kfc_utility/KxuFileTestSupport.h"

namespace KxuBufferFile_test {

using kfc::KxuBufferFile;
using kxu_test::ExpectRuntimeError;
using kxu_test::Pattern;
using kxu_test::SpyFile;

TEST(KxuBufferFile, ReadsServeTheBufferThenWholeBuffersDirectlyThenRefill) {
  const std::vector<uint8_t> data = Pattern(40);
  SpyFile zInner(data);
  KxuBufferFile zFile(&zInner, 16);
  std::vector<uint8_t> got(45);
  EXPECT_EQ(zFile.OnRead(got.data(), 5), 5u);
  EXPECT_EQ(zFile.OnRead(got.data() + 5, 30), 30u);
  EXPECT_EQ(zFile.OnRead(got.data() + 35, 10), 5u);
  got.resize(40);
  EXPECT_EQ(got, data);
  // 16 into the buffer, 16 straight to the caller, 8 into the buffer, then nothing.
  EXPECT_EQ(zInner.readGiven, (std::vector<uint64_t>{0, 16, 16, 8, 0, 0}));
}

TEST(KxuBufferFile, WritesFillTheBufferThenWholeBuffersGoStraightThrough) {
  SpyFile zInner;
  const std::vector<uint8_t> data = Pattern(40);
  {
    KxuBufferFile zFile(&zInner, 16);
    zFile.OnWrite(data.data(), 10);
    zFile.OnWrite(data.data() + 10, 30);
    EXPECT_EQ(zInner.writes, (std::vector<uint64_t>{16, 16}));
    EXPECT_EQ(zFile.OnGetPosition(), 40);
    EXPECT_EQ(zFile.OnGetLength(), 40);  // bytes still buffered count
  }
  EXPECT_EQ(zInner.writes, (std::vector<uint64_t>{16, 16, 8}));
  EXPECT_EQ(zInner.Content(), data);
}

TEST(KxuBufferFile, RoundTripsTransfersOfEverySizeAroundTheBuffer) {
  const std::vector<uint64_t> sizes = {1, 15, 16, 17, 31, 32, 33, 0, 5, 48, 100, 3};
  const uint64_t nTotal = std::accumulate(sizes.begin(), sizes.end(), uint64_t{0});
  const std::vector<uint8_t> data = Pattern(nTotal, 3);
  SpyFile zInner;
  {
    KxuBufferFile zWriter(&zInner, 16);
    uint64_t uAt = 0;
    for (const uint64_t n : sizes) {
      zWriter.OnWrite(data.data() + uAt, n);
      uAt += n;
    }
  }
  ASSERT_EQ(zInner.Content(), data);

  zInner.OnSeek(0, 0);
  KxuBufferFile zReader(&zInner, 16);
  std::vector<uint8_t> got(nTotal);
  uint64_t uAt = 0;
  for (const uint64_t n : sizes) {
    SCOPED_TRACE(uAt);
    ASSERT_EQ(zReader.OnRead(got.data() + uAt, n), n);
    uAt += n;
    EXPECT_EQ(zReader.OnGetPosition(), static_cast<int64_t>(uAt));
  }
  EXPECT_EQ(got, data);
}

TEST(KxuBufferFile, DirectionIsFixedByTheFirstTransfer) {
  SpyFile zInner(Pattern(20));
  uint8_t acBuf[8] = {};
  {
    KxuBufferFile zFile(&zInner, 16);
    zFile.OnWrite(acBuf, 4);
    EXPECT_EQ(zFile.OnRead(acBuf, 0), 0u);
    ExpectRuntimeError("IsLoading()", [&] { zFile.OnRead(acBuf, 1); });
    ExpectRuntimeError("lpBuf != NULL", [&] { zFile.OnWrite(nullptr, 1); });
  }
  KxuBufferFile zFile(&zInner, 16);
  zFile.OnRead(acBuf, 1);
  ExpectRuntimeError("IsStoring()", [&] { zFile.OnWrite(acBuf, 1); });
}

TEST(KxuBufferFile, SeekingGivesUnreadBytesBack) {
  SpyFile zInner(Pattern(40));
  KxuBufferFile zFile(&zInner, 16);
  uint8_t acBuf[5] = {};
  zFile.OnRead(acBuf, 5);
  EXPECT_EQ(zInner.OnGetPosition(), 16);
  EXPECT_EQ(zFile.OnSeek(0, 1), 5);
  EXPECT_EQ(zInner.OnGetPosition(), 5);
}

TEST(KxuBufferFile, RefusesANullInnerFileAndAnEmptyBuffer) {
  SpyFile zInner;
  ExpectRuntimeError("pzFile != NULL", [] { KxuBufferFile zFile(nullptr, 16); });
  ExpectRuntimeError("nBufferSize > 0", [&] { KxuBufferFile zFile(&zInner, 0); });
}

}  // namespace KxuBufferFile_test
