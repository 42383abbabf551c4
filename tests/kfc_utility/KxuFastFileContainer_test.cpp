// The fast file container's data and index formats byte by byte, its free-block
// index, and its behaviour on damaged files.
#include "kfc_utility/KxuFastFileContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kfc_utility/KxuContainerTestSupport.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuPrivateTestDir.h"
#include "kfc_utility/KxuRaisedCondition.h"
#include "kfc_utility/KxuString.h"
#include "kfc_utility/KxuWinMappedFile.h"

namespace KxuFastFileContainer_test {

using kfc::KxuFastFileContainer;
using kfc::KxuFile;
using kxu_test::AllBytes;
using kxu_test::B;
using kxu_test::Bytes;
using kxu_test::Fill;
using kxu_test::MemFileWith;
using kxu_test::RaisedCondition;
using kxu_test::RestOf;
using kxu_test::U64;

constexpr uint64_t kAll = ~uint64_t{0};

// A 360-byte index node; entry space beyond the values is zero.
Bytes Node(bool inner, int count, uint64_t low, uint64_t high, uint64_t parent, uint64_t self,
           const std::vector<uint64_t>& values, bool inUse = true) {
  Bytes node = B({inUse ? 1 : 0, inner ? 1 : 0, count, 0, 0, 0, 0, 0}) + U64(low) + U64(high) +
               U64(parent) + U64(self);
  for (const uint64_t v : values) node += U64(v);
  node.resize(360, '\0');
  return node;
}

// A fast container over memory files of its own.
struct Fast {
  explicit Fast(int order = 20)
      : pzData(MemFileWith("")),
        pzIndex(MemFileWith("")),
        pzContainer(std::make_unique<KxuFastFileContainer>(pzData.get(), pzIndex.get(), order)) {}

  uint64_t Add(const Bytes& bytes) { return pzContainer->AddFile(MemFileWith(bytes).get()); }
  Bytes Read(uint64_t iFile) {
    const std::unique_ptr<KxuFile> pzFile(pzContainer->OpenFileToRead(iFile));
    return RestOf(*pzFile);
  }
  Bytes Data() { return AllBytes(*pzData); }
  Bytes Index() { return AllBytes(*pzIndex); }

  std::unique_ptr<kfc::KxuMemFile> pzData;
  std::unique_ptr<kfc::KxuMemFile> pzIndex;
  std::unique_ptr<KxuFastFileContainer> pzContainer;
};

Bytes UsedBlock(uint64_t pos, uint64_t size, const Bytes& content, const Bytes& slack = "") {
  return U64(size) + U64(content.size()) + content + slack + U64(pos);
}

TEST(KxuFastFileContainer, FormatOfAddsRemovalsAndReuse) {
  Fast c;
  EXPECT_EQ(c.Data(), U64(0));
  EXPECT_EQ(c.Index(), U64(0) + Node(false, 0, 0, kAll, 0, 8, {}));

  EXPECT_EQ(c.Add(Fill(100, 'x')), 8u);
  EXPECT_EQ(c.Data(), U64(0) + UsedBlock(8, 124, Fill(100, 'x')));
  EXPECT_EQ(c.pzContainer->GetDataEnd(), 132u);

  c.pzContainer->RemoveFile(8);
  EXPECT_EQ(c.Data(), U64(0) + U64(124) + U64(124) + Fill(100, 'x') + U64(8));
  EXPECT_EQ(c.Index(), U64(0) + Node(false, 1, 0, kAll, 0, 8, {124, 8}));

  // Need 34: 124 >= 34 + 50, so the block is split.
  Fast split;
  split.Add(Fill(100, 'x'));
  split.pzContainer->RemoveFile(8);
  EXPECT_EQ(split.Add(Fill(10, 'n')), 8u);
  EXPECT_EQ(split.Data(),
            U64(0) + UsedBlock(8, 34, Fill(10, 'n')) + U64(90) + U64(90) + Fill(66, 'x') + U64(42));
  EXPECT_EQ(split.Index(), U64(0) + Node(false, 1, 0, kAll, 0, 8, {90, 42}));
  EXPECT_TRUE(split.pzContainer->OnIsValidStructure());

  // Need 84: 124 < 134, so the whole block is reused with 40 bytes of slack.
  EXPECT_EQ(c.Add(Fill(60, 'm')), 8u);
  EXPECT_EQ(c.Data(), U64(0) + UsedBlock(8, 124, Fill(60, 'm'), Fill(40, 'x')));
  EXPECT_EQ(c.Index(), U64(0) + Node(false, 0, 0, kAll, 0, 8, {}));
  EXPECT_EQ(c.Read(8), Fill(60, 'm'));
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

TEST(KxuFastFileContainer, RemovalBetweenFreeBlocksLeavesOneEntry) {
  Fast c;
  ASSERT_EQ(c.Add(Fill(10, 'a')), 8u);
  ASSERT_EQ(c.Add(Fill(10, 'b')), 42u);
  ASSERT_EQ(c.Add(Fill(10, 'c')), 76u);
  ASSERT_EQ(c.Add(Fill(10, 'd')), 110u);
  c.pzContainer->RemoveFile(8);
  c.pzContainer->RemoveFile(76);
  // A new entry goes before the entries of an equal key.
  EXPECT_EQ(c.Index(), U64(0) + Node(false, 2, 0, kAll, 0, 8, {34, 76, 34, 8}));
  c.pzContainer->RemoveFile(42);
  EXPECT_EQ(c.Index(), U64(0) + Node(false, 1, 0, kAll, 0, 8, {102, 8}));
  const Bytes data = c.Data();
  EXPECT_EQ(data.substr(8, 16), U64(102) + U64(102));
  EXPECT_EQ(data.substr(102, 8), U64(8));
  EXPECT_EQ(data.substr(110), UsedBlock(110, 34, Fill(10, 'd')));
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

TEST(KxuFastFileContainer, RemovedFilesAndTheLock) {
  Fast c;
  const uint64_t iFile = c.Add("0123456789");
  const uint64_t iOther = c.Add("abc");
  {
    std::unique_ptr<KxuFile> pzOpen(c.pzContainer->OpenFileToWrite(iFile));
    EXPECT_EQ(RaisedCondition([&] { c.Add("x"); }), "!IsLocked()");
    EXPECT_EQ(RaisedCondition([&] { c.pzContainer->OpenFileToRead(iOther); }), "!IsLocked()");
    EXPECT_EQ(RaisedCondition([&] { c.pzContainer->RemoveFile(iOther); }), "!IsLocked()");
    const kxu_test::LogCapture capture;
    EXPECT_FALSE(c.pzContainer->OnIsValidStructure());
    pzOpen->OnSeek(0, 2);
    EXPECT_EQ(RaisedCondition([&] { pzOpen->OnWrite("!", 1); }), "Some data cannot be written.");
  }
  c.pzContainer->RemoveFile(iFile);
  {
    const kxu_test::LogCapture capture;
    EXPECT_EQ(c.pzContainer->OnOpenFile(iFile, kfc::KxuFileContainer::OPEN_MODE_READ), nullptr);
    const auto entries = kxu_test::LogCapture::Take();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].comment.substr(0, 20), "removed file poitner");
  }
  // A second removal would index the block twice: it is refused and changes nothing.
  const Bytes data = c.Data();
  const Bytes index = c.Index();
  c.pzContainer->RemoveFile(iFile);
  EXPECT_EQ(c.Data(), data);
  EXPECT_EQ(c.Index(), index);
  EXPECT_EQ(c.Read(iOther), "abc");
}

TEST(KxuFastFileContainer, OrderIsEvenWithinTwoToTwenty) {
  struct Case {
    int order;
    uint32_t kept;
  };
  for (const Case k : {Case{7, 6}, Case{1, 2}, Case{100, 20}, Case{-4, 20}, Case{2, 2}}) {
    SCOPED_TRACE(k.order);
    EXPECT_EQ(Fast(k.order).pzContainer->GetOrder(), k.kept);
  }
}

TEST(KxuFastFileContainerIndex, SplitsDeepensAndRemovals) {
  Fast c(2);
  KxuFastFileContainer& x = *c.pzContainer;
  EXPECT_TRUE(x.InsertFreeBlock(0, 10, 1));
  EXPECT_TRUE(x.InsertFreeBlock(0, 20, 2));
  EXPECT_TRUE(x.InsertFreeBlock(0, 30, 3));
  // The full root leaf splits at the largest key of its lower half and deepens.
  const Bytes root = Node(true, 2, 0, kAll, 0, 8, {368, 728});
  const Bytes left = Node(false, 1, 0, 10, 8, 368, {10, 1});
  EXPECT_EQ(c.Index(), U64(0) + root + left + Node(false, 2, 10, kAll, 8, 728, {20, 2, 30, 3}));

  // A key equal to the split key goes to the lower leaf, before its equal.
  EXPECT_TRUE(x.InsertFreeBlock(0, 10, 4));
  EXPECT_EQ(c.Index().substr(368, 360), Node(false, 2, 0, 10, 8, 368, {10, 4, 10, 1}));

  EXPECT_EQ(x.FindFreeBlock(0, 31), std::nullopt);
  EXPECT_EQ(x.FindFreeBlock(0, 20), std::make_pair(uint64_t{20}, uint64_t{2}));
  EXPECT_EQ(x.FindFreeBlock(0, 11), std::make_pair(uint64_t{20}, uint64_t{2}));
  EXPECT_EQ(x.FindFreeBlock(0, 0), std::make_pair(uint64_t{10}, uint64_t{4}));

  // A value that no leaf covering the key holds: false, nothing written.
  const Bytes before = c.Index();
  EXPECT_FALSE(x.RemoveFreeBlock(0, 20, 4));
  EXPECT_EQ(c.Index(), before);

  // Emptying the left leaf frees its slot and widens its neighbour.
  EXPECT_TRUE(x.RemoveFreeBlock(0, 10, 4));
  EXPECT_TRUE(x.RemoveFreeBlock(0, 10, 1));
  const Bytes afterFree = c.Index();
  EXPECT_EQ(afterFree.substr(8, 360), Node(true, 1, 0, kAll, 0, 8, {728}));
  EXPECT_EQ(afterFree[368], 0);
  EXPECT_EQ(afterFree.substr(728, 360), Node(false, 2, 0, kAll, 8, 728, {20, 2, 30, 3}));

  // The next split reuses the freed slot for one half; only the other is appended.
  EXPECT_TRUE(x.InsertFreeBlock(0, 40, 5));
  const Bytes reused = c.Index();
  ASSERT_EQ(reused.size(), 8u + 4 * 360);
  EXPECT_EQ(reused.substr(8, 360), Node(true, 2, 0, kAll, 0, 8, {368, 1088}));
  EXPECT_EQ(reused.substr(368, 360), Node(false, 1, 0, 20, 8, 368, {20, 2}));
  EXPECT_EQ(reused.substr(1088, 360), Node(false, 2, 20, kAll, 8, 1088, {30, 3, 40, 5}));
  EXPECT_EQ(reused[728], 0);

  // Removing every entry leaves an empty root leaf.
  EXPECT_TRUE(x.RemoveFreeBlock(0, 20, 2));
  EXPECT_TRUE(x.RemoveFreeBlock(0, 30, 3));
  EXPECT_TRUE(x.RemoveFreeBlock(0, 40, 5));
  EXPECT_EQ(c.Index().substr(8, 360), Node(false, 0, 0, kAll, 0, 8, {}));
  EXPECT_EQ(x.FindFreeBlock(0, 0), std::nullopt);
}

// Every free block of the data file, walked independently of the container.
std::map<uint64_t, uint64_t> FreeBlocks(const Bytes& data) {
  std::map<uint64_t, uint64_t> blocks;
  auto field = [&](std::size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
    return v;
  };
  for (std::size_t pos = 8; pos < data.size();) {
    const uint64_t size = field(pos);
    EXPECT_EQ(field(pos + size - 8), pos);
    if (size == field(pos + 8)) blocks[pos] = size;
    pos += size;
  }
  return blocks;
}

// Adds and removes files of random sizes, checking the structure, every live
// file's bytes, that no two free blocks touch and that each one is indexed.
TEST(KxuFastFileContainer, RandomAddsAndRemovesKeepStructureAndContent) {
  for (const int order : {2, 4, 20}) {
    SCOPED_TRACE(order);
    Fast c(order);
    std::mt19937 random(order);
    std::map<uint64_t, Bytes> live;
    for (int step = 0; step < 500; ++step) {
      SCOPED_TRACE(step);
      if (!live.empty() && random() % 5 < 2) {
        auto it = live.begin();
        std::advance(it, static_cast<long>(random() % live.size()));
        c.pzContainer->RemoveFile(it->first);
        live.erase(it);
      } else {
        const Bytes bytes = Fill(random() % 4 == 0 ? random() % 3000 : random() % 200,
                                 static_cast<char>('a' + step % 26));
        const uint64_t iFile = c.Add(bytes);
        ASSERT_EQ(live.count(iFile), 0u);
        live[iFile] = bytes;
      }
      ASSERT_TRUE(c.pzContainer->OnIsValidStructure());
      for (const auto& [iFile, bytes] : live) ASSERT_EQ(c.Read(iFile), bytes);
      const auto blocks = FreeBlocks(c.Data().substr(0, c.pzContainer->GetDataEnd()));
      uint64_t previousEnd = 0;
      for (const auto& [pos, size] : blocks) {
        ASSERT_NE(pos, previousEnd) << "free blocks touch";
        previousEnd = pos + size;
        const auto found = c.pzContainer->FindFreeBlock(0, size);
        ASSERT_TRUE(found.has_value());
        ASSERT_EQ(found->first, size);
      }
    }
  }
}

TEST(KxuFastFileContainer, DamagedFilesAreRefusedWithoutOverrun) {
  enum Action { kNone, kAdd, kRemoveSecond };
  struct Case {
    const char* what;
    bool index;          // write into the index file, else into the data file
    std::size_t offset;  // after files at 8 (34 bytes) and 42 (34 bytes), 8 removed
    Bytes bytes;
    Action action;
    const char* condition;  // raised by the action
    bool valid;
  };
  const Case cases[] = {
      {"indexed size past the data end", true, 48, U64(9999), kAdd, "block inside the data file",
       true},
      {"indexed position past the data end", true, 48, U64(34) + U64(5000), kAdd,
       "block inside the data file", false},
      {"free neighbour's size wrong", false, 8, U64(9999) + U64(9999), kRemoveSecond,
       "previous block ends at iFile", false},
      {"neighbour's own position wrong", false, 34, U64(77), kRemoveSecond,
       "previous block before iFile", true},
      {"block size 0", false, 42, U64(0), kNone, nullptr, false},
      {"node count above the order", true, 10, B({21}), kAdd, "count <= order", false},
      {"node at another position", true, 40, U64(368), kAdd, "node position == iPos", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fast c;
    ASSERT_EQ(c.Add(Fill(10, 'a')), 8u);
    ASSERT_EQ(c.Add(Fill(10, 'b')), 42u);
    c.pzContainer->RemoveFile(8);
    kfc::KxuMemFile& file = k.index ? *c.pzIndex : *c.pzData;
    file.OnSeek(static_cast<int64_t>(k.offset), 0);
    file.OnWrite(k.bytes.data(), k.bytes.size());
    if (k.action == kAdd) {
      EXPECT_EQ(RaisedCondition([&] { c.Add(Fill(10, 'x')); }), k.condition);
    }
    if (k.action == kRemoveSecond) {
      EXPECT_EQ(RaisedCondition([&] { c.pzContainer->RemoveFile(42); }), k.condition);
    }
    const kxu_test::LogCapture capture;
    EXPECT_EQ(c.pzContainer->OnIsValidStructure(), k.valid);
  }
}

TEST(KxuFastFileContainer, IndexesThatNameNoBlockAreRefused) {
  Fast c;
  ASSERT_EQ(c.Add(Fill(10, 'a')), 8u);
  for (const uint64_t iFile : {uint64_t{4}, uint64_t{30}, uint64_t{42}, uint64_t{1} << 62}) {
    SCOPED_TRACE(iFile);
    EXPECT_EQ(RaisedCondition([&] { c.pzContainer->OpenFileToRead(iFile); }),
              "iFile + 24 <= data end");
    EXPECT_EQ(RaisedCondition([&] { c.pzContainer->RemoveFile(iFile); }), "iFile + 24 <= data end");
  }
  EXPECT_EQ(c.Read(8), Fill(10, 'a'));
}

TEST(KxuFastFileContainer, MappedScratchFilesGrowAheadOfNeed) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  kfc::KxuWinMappedFile zData(kfc::KxuString(dir.Path("data"), 0));
  kfc::KxuWinMappedFile zIndex(kfc::KxuString(dir.Path("data.urf"), 0));
  // Order 2 makes many small nodes, so that the index outgrows its first mapping too.
  KxuFastFileContainer c(&zData, &zIndex, 2);
  EXPECT_TRUE(zData.IsMapped());
  EXPECT_TRUE(zIndex.IsMapped());
  // Well past the first mapping of 64 KiB in both files.
  std::vector<uint64_t> files;
  for (int i = 0; i < 500; ++i) files.push_back(c.AddFile(MemFileWith(Fill(1000 + i, 'q')).get()));
  for (std::size_t i = 0; i < files.size(); i += 2) c.RemoveFile(files[i]);
  EXPECT_GT(zData.OnGetLength(), 65536);
  EXPECT_GT(zIndex.OnGetLength(), 65536);
  EXPECT_TRUE(c.OnIsValidStructure());
  for (std::size_t i = 1; i < files.size(); i += 2) {
    const std::unique_ptr<KxuFile> pzFile(c.OpenFileToRead(files[i]));
    EXPECT_EQ(RestOf(*pzFile), Fill(1000 + i, 'q'));
  }
}

}  // namespace KxuFastFileContainer_test
