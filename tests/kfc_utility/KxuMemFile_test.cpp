// The memory file: growth in whole blocks, the lent first block, reads and
// seeks at and past the length, and failed growth that leaves the file as it was.
#include "kfc_utility/KxuMemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "kfc_utility/KxuFileTestSupport.h"

namespace KxuMemFile_test {

using kfc::KxuMemFile;
using kxu_test::Pattern;

// Counts the blocks it hands out and frees, and can refuse the n-th allocation.
class CountingMemFile : public KxuMemFile {
 public:
  explicit CountingMemFile(uint64_t nBlockSize, void* pFirst = nullptr, int iFailAt = -1)
      : KxuMemFile(nBlockSize, pFirst), m_iFailAt(iFailAt) {}
  ~CountingMemFile() override { Close(); }

  void* Alloc(uint64_t nSize) override {
    if (allocs == m_iFailAt) return nullptr;
    ++allocs;
    return KxuMemFile::Alloc(nSize);
  }
  void Free(void* pBlock) override {
    freed.push_back(pBlock);
    KxuMemFile::Free(pBlock);
  }

  int allocs = 0;
  std::vector<void*> freed;

 private:
  int m_iFailAt;
};

std::vector<uint8_t> ReadAll(KxuMemFile& zFile) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(zFile.OnGetLength()));
  zFile.OnSeek(0, 0);
  EXPECT_EQ(zFile.OnRead(bytes.data(), bytes.size()), bytes.size());
  return bytes;
}

TEST(KxuMemFile, GrowsInWholeBlocksAndKeepsTheBytesAcrossThem) {
  CountingMemFile zFile(1024);
  const std::vector<uint8_t> data = Pattern(2500);
  zFile.OnWrite(data.data(), data.size());
  EXPECT_EQ(zFile.allocs, 3);
  EXPECT_EQ(zFile.OnGetLength(), 2500);
  EXPECT_EQ(zFile.OnGetPosition(), 2500);
  EXPECT_EQ(ReadAll(zFile), data);

  // An overwrite in the middle, across a block boundary, changes only those bytes.
  std::vector<uint8_t> expected = data;
  const std::vector<uint8_t> patch = Pattern(100, 77);
  std::copy(patch.begin(), patch.end(), expected.begin() + 1000);
  zFile.OnSeek(1000, 0);
  zFile.OnWrite(patch.data(), patch.size());
  EXPECT_EQ(zFile.allocs, 3);
  EXPECT_EQ(ReadAll(zFile), expected);
}

TEST(KxuMemFile, UsesTheLentFirstBlockAndNeverFreesIt) {
  std::vector<uint8_t> first(1024);
  CountingMemFile zFile(1024, first.data());
  const std::vector<uint8_t> data = Pattern(1025);
  zFile.OnWrite(data.data(), 1024);
  EXPECT_EQ(zFile.allocs, 0);
  EXPECT_EQ(first[1023], data[1023]);
  zFile.OnWrite(data.data() + 1024, 1);
  EXPECT_EQ(zFile.allocs, 1);
  EXPECT_EQ(ReadAll(zFile), data);

  zFile.Close();
  zFile.Close();
  ASSERT_EQ(zFile.freed.size(), 1u);
  EXPECT_NE(zFile.freed[0], first.data());
  EXPECT_EQ(zFile.OnGetLength(), 0);
  EXPECT_THROW(zFile.OnWrite(data.data(), 1), kfc::KxuMemoryException);
}

TEST(KxuMemFile, ReadsAndSeeksAtAndPastTheLength) {
  KxuMemFile zFile(4);
  const std::vector<uint8_t> data = Pattern(10);
  zFile.OnWrite(data.data(), data.size());
  uint8_t acBuf[100] = {};

  EXPECT_EQ(zFile.OnSeek(4, 0), 4);
  EXPECT_EQ(zFile.OnRead(acBuf, 100), 6u);
  EXPECT_EQ(acBuf[0], data[4]);
  EXPECT_EQ(zFile.OnRead(acBuf, 100), 0u);
  EXPECT_EQ(zFile.OnSeek(5, 2), 15);
  EXPECT_EQ(zFile.OnRead(acBuf, 100), 0u);
  EXPECT_EQ(zFile.OnSeek(0, 2), 10);
  EXPECT_EQ(zFile.OnSeek(-4, 1), 6);

  // Unknown origins and targets before the start are refused, position kept.
  EXPECT_EQ(zFile.OnSeek(0, 3), -1);
  EXPECT_EQ(zFile.OnSeek(-7, 1), -1);
  EXPECT_EQ(zFile.OnSeek(std::numeric_limits<int64_t>::min(), 2), -1);
  EXPECT_EQ(zFile.OnGetPosition(), 6);
}

TEST(KxuMemFile, FailedGrowthFreesItsBlocksAndLeavesTheFileAsItWas) {
  CountingMemFile zFile(16, nullptr, 3);
  const std::vector<uint8_t> data = Pattern(100);
  zFile.OnWrite(data.data(), 20);  // blocks 1 and 2
  ASSERT_EQ(zFile.allocs, 2);
  EXPECT_THROW(zFile.OnWrite(data.data() + 20, 80), kfc::KxuMemoryException);
  EXPECT_EQ(zFile.freed.size(), 1u);  // the third block, got before the fourth failed
  EXPECT_EQ(zFile.OnGetLength(), 20);
  EXPECT_EQ(zFile.OnGetPosition(), 20);
  EXPECT_EQ(ReadAll(zFile), std::vector<uint8_t>(data.begin(), data.begin() + 20));
}

TEST(KxuMemFile, SizesThatCannotBeHeldAreMemoryExceptions) {
  KxuMemFile zZeroBlocks(0);
  const uint8_t b = 1;
  EXPECT_THROW(zZeroBlocks.OnWrite(&b, 1), kfc::KxuMemoryException);
  KxuMemFile zFile(1024);
  zFile.OnSeek(std::numeric_limits<int64_t>::max(), 0);
  EXPECT_THROW(zFile.OnWrite(&b, 1), kfc::KxuMemoryException);
  EXPECT_THROW(zFile.GrowFile(std::numeric_limits<uint64_t>::max()), kfc::KxuMemoryException);
  EXPECT_EQ(zFile.OnGetLength(), 0);
}

}  // namespace KxuMemFile_test

namespace KxuMemFile_test {

// Hands out blocks full of a marker byte, as reused heap memory may be.
class DirtyMemFile : public KxuMemFile {
 public:
  using KxuMemFile::KxuMemFile;
  void* Alloc(uint64_t nSize) override {
    void* const pBlock = KxuMemFile::Alloc(nSize);
    if (pBlock != nullptr) std::memset(pBlock, 0xAB, nSize);
    return pBlock;
  }
};

TEST(KxuMemFile, AWritePastTheLengthFillsTheGapWithZeros) {
  uint8_t acFirst[8];
  std::memset(acFirst, 0xCD, sizeof acFirst);
  struct Case {
    const char* what;
    void* pFirst;
  };
  const Case cases[] = {{"allocated blocks", nullptr}, {"gap starting in the lent block", acFirst}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DirtyMemFile zFile(8, k.pFirst);
    const uint8_t acHead[3] = {1, 2, 3};
    const uint8_t acTail[2] = {8, 9};
    zFile.OnWrite(acHead, 3);
    ASSERT_EQ(zFile.OnSeek(30, 0), 30);  // the gap spans several blocks
    zFile.OnWrite(acTail, 2);
    std::vector<uint8_t> expected(32, 0);
    expected[0] = 1, expected[1] = 2, expected[2] = 3, expected[30] = 8, expected[31] = 9;
    EXPECT_EQ(ReadAll(zFile), expected);
    // Overwriting inside the length clears nothing.
    ASSERT_EQ(zFile.OnSeek(1, 0), 1);
    zFile.OnWrite(acTail, 1);
    expected[1] = 8;
    EXPECT_EQ(ReadAll(zFile), expected);
  }
}

}  // namespace KxuMemFile_test
