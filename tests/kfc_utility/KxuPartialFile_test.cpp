// Slices of another file: reads and writes never leave the slice, the slice
// grows only up to its write limit, and direct buffers stay inside it. Also the
// null file and the length found by seeking.
#include "kfc_utility/KxuPartialFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "kfc_utility/KxuFileTestSupport.h"
#include "kfc_utility/KxuNullFile.h"

namespace KxuPartialFile_test {

using kfc::KxuPartialFile;
using kxu_test::ExpectRuntimeError;
using kxu_test::Pattern;
using kxu_test::SpyFile;

constexpr uint64_t kInnerSize = 1000;

TEST(KxuPartialFile, ReadsStopAtTheSliceEnd) {
  const std::vector<uint8_t> inner = Pattern(kInnerSize);
  SpyFile zInner(inner);
  KxuPartialFile zSlice(&zInner, 100, 150);
  EXPECT_EQ(zSlice.OnGetLength(), 50);

  EXPECT_EQ(zSlice.OnSeek(0, 2), 50);
  uint8_t acBuf[200] = {};
  EXPECT_EQ(zSlice.OnRead(acBuf, 100), 0u);

  EXPECT_EQ(zSlice.OnSeek(-10, 2), 40);
  ASSERT_EQ(zSlice.OnRead(acBuf, 100), 10u);
  EXPECT_EQ(std::vector<uint8_t>(acBuf, acBuf + 10),
            std::vector<uint8_t>(inner.begin() + 140, inner.begin() + 150));
  EXPECT_EQ(zSlice.OnGetPosition(), 50);

  // Any other nFrom counts from the slice's start.
  EXPECT_EQ(zSlice.OnSeek(7, 7), 7);
  EXPECT_EQ(zInner.OnGetPosition(), 107);
}

TEST(KxuPartialFile, ReadsFindNothingWhileTheInnerPositionIsOutsideTheSlice) {
  SpyFile zInner(Pattern(kInnerSize));
  KxuPartialFile zSlice(&zInner, 100, 150);
  uint8_t acBuf[100] = {};
  for (const int64_t iInnerPos : {0, 99, 150, 151, 900}) {
    SCOPED_TRACE(iInnerPos);
    zInner.OnSeek(iInnerPos, 0);
    zInner.readAsked.clear();
    EXPECT_EQ(zSlice.OnRead(acBuf, 100), 0u);
    EXPECT_TRUE(zInner.readAsked.empty());
  }
}

TEST(KxuPartialFile, WritesGrowTheSliceUpToTheWriteLimit) {
  const std::vector<uint8_t> data = Pattern(11, 5);
  {
    SpyFile zInner(Pattern(kInnerSize));
    KxuPartialFile zSlice(KxuPartialFile::kModeRead | KxuPartialFile::kModeWrite, &zInner, 100,
                          110, 120);
    zSlice.OnSeek(0, 2);
    zSlice.OnWrite(data.data(), 10);
    EXPECT_EQ(zSlice.OnGetLength(), 20);
    EXPECT_EQ(zInner.Content()[119], data[9]);
  }
  {
    SpyFile zInner(Pattern(kInnerSize));
    const std::vector<uint8_t> before = zInner.Content();
    KxuPartialFile zSlice(KxuPartialFile::kModeWrite, &zInner, 100, 110, 120);
    zSlice.OnSeek(0, 2);
    ExpectRuntimeError("Some data cannot be written.", [&] { zSlice.OnWrite(data.data(), 11); });
    EXPECT_EQ(zInner.Content(), before);
    EXPECT_EQ(zSlice.OnGetLength(), 10);
  }
}

TEST(KxuPartialFile, WritesOutsideTheSliceOrWrappingAroundAreRefusedWhole) {
  const std::vector<uint8_t> data = Pattern(8, 9);
  struct Case {
    const char* what;
    int64_t innerPos;
    uint64_t count;
  };
  const Case cases[] = {
      {"before the start", 99, 1},
      {"count wraps the end offset", 100, std::numeric_limits<uint64_t>::max()},
      {"end beyond a signed length", 100, uint64_t{1} << 63},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SpyFile zInner(Pattern(kInnerSize));
    KxuPartialFile zSlice(KxuPartialFile::kModeWrite, &zInner, 100, 110, KxuPartialFile::kUnlimited);
    zInner.OnSeek(k.innerPos, 0);
    ExpectRuntimeError("Some data cannot be written.", [&] { zSlice.OnWrite(data.data(), k.count); });
    EXPECT_TRUE(zInner.writes.empty());
    EXPECT_EQ(zSlice.OnGetLength(), 10);
  }
}

TEST(KxuPartialFile, AccessModeIsCheckedBeforeAnythingMoves) {
  SpyFile zInner(Pattern(kInnerSize));
  KxuPartialFile zReadOnly(&zInner, 0, 10);
  const uint8_t b = 0;
  ExpectRuntimeError("IsWritable()", [&] { zReadOnly.OnWrite(&b, 0); });
  KxuPartialFile zWriteOnly(KxuPartialFile::kModeWrite, &zInner, 0, 10, 20);
  uint8_t acBuf[4];
  ExpectRuntimeError("IsReadable()", [&] { zWriteOnly.OnRead(acBuf, 4); });
  EXPECT_TRUE(zInner.writes.empty());
}

TEST(KxuPartialFile, DirectBuffersAreAskedOnlyInsideTheSlice) {
  SpyFile zInner(Pattern(kInnerSize));
  KxuPartialFile zSlice(&zInner, 100, 150);
  EXPECT_EQ(zSlice.OnGetDirectBuffer(true, 0, 0), nullptr);
  EXPECT_EQ(zSlice.OnGetDirectBuffer(true, 40, 11), nullptr);
  EXPECT_EQ(zSlice.OnGetDirectBuffer(true, std::numeric_limits<uint64_t>::max(), 2), nullptr);
  EXPECT_EQ(zSlice.OnGetDirectBuffer(true, 2, std::numeric_limits<uint64_t>::max()), nullptr);
  EXPECT_TRUE(zInner.directAsked.empty());
  zSlice.OnGetDirectBuffer(false, 40, 10);
  ASSERT_EQ(zInner.directAsked.size(), 1u);
  EXPECT_EQ(zInner.directAsked[0], (std::pair<uint64_t, uint64_t>{140, 10}));
}

TEST(KxuPartialFile, RefusesSlicesThatCannotBeDescribed) {
  SpyFile zInner;
  ExpectRuntimeError("pzFile != NULL", [] { KxuPartialFile zSlice(nullptr, 0, 1); });
  ExpectRuntimeError("uStart <= uEnd", [&] { KxuPartialFile zSlice(&zInner, 2, 1); });
  ExpectRuntimeError("uStart <= uEnd",
                     [&] { KxuPartialFile zSlice(&zInner, 0, std::numeric_limits<uint64_t>::max()); });
}

TEST(KxuNullFile, HoldsNothingAndAcceptsEverything) {
  kfc::KxuNullFile zNull;
  uint8_t acBuf[16] = {};
  EXPECT_EQ(zNull.OnRead(acBuf, sizeof(acBuf)), 0u);
  zNull.OnWrite(acBuf, sizeof(acBuf));
  EXPECT_EQ(zNull.OnSeek(5, 0), 0);
  EXPECT_EQ(zNull.OnGetLength(), 0);
  EXPECT_EQ(zNull.OnGetFilePath(), "");
  EXPECT_EQ(zNull.OnGetDirectBuffer(true, 0, 1), nullptr);
}

TEST(KxuFile, LengthBySeekingLeavesThePosition) {
  SpyFile zFile(Pattern(300));
  zFile.OnSeek(123, 0);
  EXPECT_EQ(zFile.GetLengthBySeek(), 300);
  EXPECT_EQ(zFile.OnGetPosition(), 123);
}

}  // namespace KxuPartialFile_test
