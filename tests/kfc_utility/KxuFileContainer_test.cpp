// The file container interface's checks and lock, the debug-history replay,
// and the single-file container's record format byte by byte.
#include "kfc_utility/KxuFileContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "kfc_utility/KxuContainerTestSupport.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuPrivateTestDir.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxuFileContainer_test {

using kfc::KxuFile;
using kfc::KxuFileContainer;
using kxu_test::AllBytes;
using kxu_test::B;
using kxu_test::Bytes;
using kxu_test::Fill;
using kxu_test::MemFileWith;
using kxu_test::RaisedCondition;
using kxu_test::RestOf;
using kxu_test::U64;

const Bytes kHeader = B({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});

// A single-file container over a memory file of its own.
struct SingleFile {
  std::unique_ptr<kfc::KxuMemFile> pzStorage = MemFileWith("");
  std::unique_ptr<KxuFileContainer> pzContainer{kfc::CreateSingleFileContainer(pzStorage.get())};

  uint64_t Add(const Bytes& bytes) { return pzContainer->AddFile(MemFileWith(bytes).get()); }
  Bytes Read(uint64_t iFile) {
    const std::unique_ptr<KxuFile> pzFile(pzContainer->OpenFileToRead(iFile));
    return RestOf(*pzFile);
  }
  Bytes Storage() { return AllBytes(*pzStorage); }
};

// A small record: type 1, used flag, one-byte sizes.
Bytes SmallRecord(int used, int body, int fileSize, const Bytes& content) {
  return B({1, used, body, fileSize}) + content + B({body, 1, used});
}

TEST(SingleFileFileContainer, RecordFormatOfNewFiles) {
  SingleFile c;
  EXPECT_EQ(c.Storage(), kHeader);

  EXPECT_EQ(c.Add(Fill(10, 'a')), 18u);
  const Bytes small = SmallRecord(1, 10, 10, Fill(10, 'a'));
  EXPECT_EQ(c.Storage(), kHeader + small);

  EXPECT_EQ(c.Add(Fill(300, 'b')), 35u);
  const Bytes large = B({2, 1}) + U64(300) + U64(300) + Fill(300, 'b') + U64(300) + B({2, 1});
  ASSERT_EQ(large.size(), 328u);
  EXPECT_EQ(c.Storage(), kHeader + small + large);

  EXPECT_EQ(c.Add(""), 363u);
  EXPECT_EQ(c.Read(18), Fill(10, 'a'));
  EXPECT_EQ(c.Read(35), Fill(300, 'b'));
  EXPECT_EQ(c.Read(363), "");
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

TEST(SingleFileFileContainer, SmallRemovedRecordStaysOutsideTheTree) {
  SingleFile c;
  ASSERT_EQ(c.Add(Fill(10, 'a')), 18u);
  c.pzContainer->RemoveFile(18);
  EXPECT_EQ(c.Storage(), kHeader + SmallRecord(0, 10, 0, Fill(10, 'a')));
  EXPECT_EQ(c.Add(Fill(10, 'c')), 35u);
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

TEST(SingleFileFileContainer, RemovedRecordIsReusedWholeWithSlack) {
  SingleFile c;
  ASSERT_EQ(c.Add(Fill(100, 'A')), 18u);
  ASSERT_EQ(c.Add(Fill(100, 'B')), 125u);
  const Bytes recordB = SmallRecord(1, 100, 100, Fill(100, 'B'));

  c.pzContainer->RemoveFile(18);
  const Bytes node = B({1, 0, 100, 24}) + U64(0) + U64(0) + U64(0) + Fill(76, 'A') + B({100, 1, 0});
  EXPECT_EQ(c.Storage(), kHeader + node + recordB);

  EXPECT_EQ(c.Add(Fill(50, 'n')), 18u);
  EXPECT_EQ(c.Storage(),
            kHeader + SmallRecord(1, 100, 50, Fill(50, 'n') + Fill(50, 'A')) + recordB);
  EXPECT_EQ(c.Read(18), Fill(50, 'n'));
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

TEST(SingleFileFileContainer, RemovalMergesWithUnusedPredecessor) {
  SingleFile c;
  ASSERT_EQ(c.Add(Fill(100, 'A')), 18u);
  ASSERT_EQ(c.Add(Fill(100, 'B')), 125u);
  c.pzContainer->RemoveFile(18);
  c.pzContainer->RemoveFile(125);
  // One unused record of body 100 + 100 + 7 = 207, a tree node: the old bytes
  // behind its links are A's content, A's trailer, B's header and content.
  const Bytes merged = B({1, 0, 207, 24}) + U64(0) + U64(0) + U64(0) + Fill(76, 'A') +
                       B({100, 1, 0}) + B({1, 1, 100, 100}) + Fill(100, 'B') + B({207, 1, 0});
  EXPECT_EQ(c.Storage(), kHeader + merged);
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
  EXPECT_EQ(c.Add(Fill(200, 'x')), 18u);
}

TEST(SingleFileFileContainer, SmallRemovalBecomesSlackOfUsedPredecessor) {
  SingleFile c;
  ASSERT_EQ(c.Add(Fill(100, 'A')), 18u);
  ASSERT_EQ(c.Add(Fill(20, 'B')), 125u);
  c.pzContainer->RemoveFile(125);
  // A's body grows by B's extent (27 bytes) and keeps its 100 content bytes.
  const Bytes slack = B({100, 1, 1}) + B({1, 1, 20, 20}) + Fill(20, 'B');
  EXPECT_EQ(c.Storage(), kHeader + SmallRecord(1, 127, 100, Fill(100, 'A') + slack));
  EXPECT_EQ(c.Read(18), Fill(100, 'A'));
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

TEST(SingleFileFileContainer, LargeUnusedRecordIsSplitForSmallerNeed) {
  SingleFile c;
  ASSERT_EQ(c.Add(Fill(1000, 'A')), 18u);
  ASSERT_EQ(c.Add(Fill(10, 'B')), 1046u);
  c.pzContainer->RemoveFile(18);
  EXPECT_EQ(c.Add(Fill(250, 'n')), 18u);
  // The taken part stays large (a small body would be 271); the rest, 750
  // bytes in all, is a large unused record of body 722 and the tree's root.
  const Bytes taken = B({2, 1}) + U64(250) + U64(250) + Fill(250, 'n') + U64(250) + B({2, 1});
  const Bytes rest = B({2, 0}) + U64(722) + U64(24) + U64(0) + U64(0) + U64(0) + Fill(698, 'A') +
                     U64(722) + B({2, 0});
  EXPECT_EQ(c.Storage(), kHeader + taken + rest + SmallRecord(1, 10, 10, Fill(10, 'B')));
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

TEST(SingleFileFileContainer, SecondRemovalReportsAndChangesNothing) {
  SingleFile c;
  ASSERT_EQ(c.Add(Fill(30, 'a')), 18u);
  ASSERT_EQ(c.Add(Fill(30, 'b')), 55u);
  c.pzContainer->RemoveFile(18);
  const Bytes before = c.Storage();
  const kxu_test::LogCapture capture;
  c.pzContainer->RemoveFile(18);
  EXPECT_EQ(c.Storage(), before);
}

TEST(SingleFileFileContainer, RemovedFileCannotBeOpened) {
  SingleFile c;
  ASSERT_EQ(c.Add(Fill(30, 'a')), 18u);
  c.pzContainer->RemoveFile(18);
  {
    const kxu_test::LogCapture capture;
    EXPECT_EQ(c.pzContainer->OnOpenFile(18, KxuFileContainer::OPEN_MODE_READ), nullptr);
    const auto entries = kxu_test::LogCapture::Take();
    ASSERT_FALSE(entries.empty());
    // The error stack keeps only the start of a long name.
    EXPECT_TRUE(
        std::string("SingleFileFileContainer::OpenExistingFile").starts_with(entries[0].name));
    EXPECT_EQ(entries[0].comment.substr(0, 20), "removed file poitner");
  }
  EXPECT_EQ(RaisedCondition([&] { c.pzContainer->OpenFileToRead(18); }), "pzFile != NULL");
  EXPECT_EQ(RaisedCondition([&] { c.pzContainer->OpenFileToRead(7); }),
            "GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition()");
}

TEST(SingleFileFileContainer, ChainMembersLeaveTheTreeWhenMerged) {
  SingleFile c;
  // Unused records of one size chain behind one tree node: A, then C, then B.
  const uint64_t a = c.Add(Fill(80, 'a'));
  const uint64_t x = c.Add(Fill(10, 'x'));
  const uint64_t b = c.Add(Fill(80, 'b'));
  const uint64_t y = c.Add(Fill(10, 'y'));
  const uint64_t cc = c.Add(Fill(80, 'c'));
  const uint64_t z = c.Add(Fill(10, 'z'));
  for (const uint64_t iFile : {a, b, cc}) c.pzContainer->RemoveFile(iFile);
  ASSERT_TRUE(c.pzContainer->OnIsValidStructure());
  // Y lies between B (end of the chain) and C (middle of the chain).
  c.pzContainer->RemoveFile(y);
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
  EXPECT_EQ(c.Read(x), Fill(10, 'x'));
  EXPECT_EQ(c.Read(z), Fill(10, 'z'));
  // The merged record (two bodies of 80, one of 10, two frames of 7) takes a file whole.
  EXPECT_EQ(c.Add(Fill(184, 'm')), b);
  EXPECT_EQ(c.Add(Fill(80, 'n')), a);
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
}

// Adds and removes files of random sizes, checking the structure and every
// live file's bytes after each step.
TEST(SingleFileFileContainer, RandomAddsAndRemovesKeepStructureAndContent) {
  SingleFile c;
  std::mt19937 random(20261217);
  std::map<uint64_t, Bytes> live;
  for (int step = 0; step < 600; ++step) {
    SCOPED_TRACE(step);
    const bool bRemove = !live.empty() && random() % 5 < 2;
    if (bRemove) {
      auto it = live.begin();
      std::advance(it, static_cast<long>(random() % live.size()));
      c.pzContainer->RemoveFile(it->first);
      live.erase(it);
    } else {
      const std::size_t size = random() % 4 == 0 ? random() % 1500 : random() % 120;
      const Bytes bytes = Fill(size, static_cast<char>('a' + step % 26));
      const uint64_t iFile = c.Add(bytes);
      ASSERT_EQ(live.count(iFile), 0u);
      live[iFile] = bytes;
    }
    ASSERT_TRUE(c.pzContainer->OnIsValidStructure());
    for (const auto& [iFile, bytes] : live) ASSERT_EQ(c.Read(iFile), bytes);
  }
}

TEST(SingleFileFileContainer, DamagedStorageIsRefusedWithoutOverrun) {
  struct Case {
    const char* what;
    std::size_t offset;  // in the storage
    Bytes bytes;         // written there after A (100) and B (10) were added and A removed
    const char* condition;
    bool bWalkFails;  // the structure check walks records, not every tree link
  };
  const Case cases[] = {
      {"tree link outside the records", 22, U64(0) + U64(99999) + U64(0),
       "GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition()", false},
      {"tree link to itself", 22, U64(0) + U64(18) + U64(0), "iStep <= GetMaxRecordCount()", false},
      {"body size past the end", 20, B({250}), "iFile + iRecordSize <= GetBaseEndPosition()", true},
      {"record type unknown", 18, B({9}), "invalid type", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SingleFile c;
    ASSERT_EQ(c.Add(Fill(100, 'A')), 18u);
    ASSERT_EQ(c.Add(Fill(10, 'B')), 125u);
    c.pzContainer->RemoveFile(18);
    c.pzStorage->OnSeek(static_cast<int64_t>(k.offset), 0);
    c.pzStorage->OnWrite(k.bytes.data(), k.bytes.size());
    EXPECT_EQ(RaisedCondition([&] { c.Add(Fill(10, 'x')); }), k.condition);
    const kxu_test::LogCapture capture;
    EXPECT_EQ(c.pzContainer->OnIsValidStructure(), !k.bWalkFails);
  }
}

// Counts the calls that reach the implementation.
class CountingContainer : public KxuFileContainer {
 public:
  uint64_t OnAddFile(KxuFile*) override {
    ++m_nCalls;
    return m_iAnswer;
  }
  KxuFile* OnOpenFile(uint64_t, OpenMode) override {
    ++m_nCalls;
    return nullptr;
  }
  void OnRemoveFile(uint64_t) override { ++m_nCalls; }

  int m_nCalls = 0;
  uint64_t m_iAnswer = 0;
};

TEST(KxuFileContainer, PublicOperationsCheckBeforeTheImplementation) {
  CountingContainer c;
  const auto file = MemFileWith("x");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* condition;
    int calls;
  };
  const Case cases[] = {
      {"add null", [&] { c.AddFile(nullptr); }, "pzFile != NULL", 0},
      {"open to read 0", [&] { c.OpenFileToRead(0); }, "iFile != NULL_FILE_INDEX", 0},
      {"open to write 0", [&] { c.OpenFileToWrite(0); }, "iFile != NULL_FILE_INDEX", 0},
      {"open to read-write 0", [&] { c.OpenFileToReadWrite(0); }, "iFile != NULL_FILE_INDEX", 0},
      {"remove 0", [&] { c.RemoveFile(0); }, "iFile != NULL_FILE_INDEX", 0},
      {"add answered 0", [&] { c.AddFile(file.get()); }, "iFile != NULL_FILE_INDEX", 1},
      {"open answered null", [&] { c.OpenFileToRead(5); }, "pzFile != NULL", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.m_nCalls = 0;
    EXPECT_EQ(RaisedCondition(k.call), k.condition);
    EXPECT_EQ(c.m_nCalls, k.calls);
  }
  EXPECT_TRUE(c.OnIsValidStructure());
}

TEST(KxuFileContainer, OpenFileLocksUntilDeleted) {
  SingleFile c;
  const uint64_t iFile = c.Add("0123456789");
  std::unique_ptr<KxuFile> pzOpen(c.pzContainer->OpenFileToReadWrite(iFile));
  EXPECT_EQ(RaisedCondition([&] { c.pzContainer->OpenFileToRead(iFile); }), "!IsLocked()");
  EXPECT_EQ(RaisedCondition([&] { c.Add("x"); }), "!IsLocked()");
  EXPECT_EQ(RaisedCondition([&] { c.pzContainer->RemoveFile(iFile); }), "!IsLocked()");
  {
    const kxu_test::LogCapture capture;
    EXPECT_FALSE(c.pzContainer->OnIsValidStructure());
  }
  pzOpen.reset();
  EXPECT_TRUE(c.pzContainer->OnIsValidStructure());
  EXPECT_EQ(c.Read(iFile), "0123456789");
}

TEST(KxuFileContainer, OpenedFileIsWrittenInPlaceAndNeverGrows) {
  SingleFile c;
  const uint64_t iFirst = c.Add("0123456789");
  const uint64_t iSecond = c.Add("abc");
  {
    const std::unique_ptr<KxuFile> pzFile(c.pzContainer->OpenFileToWrite(iFirst));
    pzFile->OnSeek(4, 0);
    pzFile->OnWrite("XYZ456", 6);
    EXPECT_EQ(RaisedCondition([&] { pzFile->OnWrite("!", 1); }), "Some data cannot be written.");
    EXPECT_EQ(RaisedCondition([&] { pzFile->OnRead(nullptr, 0); }), "IsReadable()");
  }
  {
    const std::unique_ptr<KxuFile> pzFile(c.pzContainer->OpenFileToRead(iFirst));
    EXPECT_EQ(RaisedCondition([&] { pzFile->OnWrite("!", 1); }), "IsWritable()");
  }
  EXPECT_EQ(c.Read(iFirst), "0123XYZ456");
  EXPECT_EQ(c.Read(iSecond), "abc");
  EXPECT_EQ(RaisedCondition([&] {
              c.pzContainer->OnOpenFile(iFirst, static_cast<KxuFileContainer::OpenMode>(3));
            }),
            "invalid mode flag");
}

TEST(KxuFileContainer, RepeatDebugHistory) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  struct Case {
    const char* what;
    const char* history;
    const char* condition;  // null: replays without error
    std::size_t storageSize;
  };
  const Case cases[] = {
      // 10 zero bytes at 18 (17 bytes, removed), an empty file at 35 (7 bytes).
      {"adds and a removal", "Add 1 10 Add 2 0 Remove 1 0\n", nullptr, 42},
      {"empty history", "", nullptr, 18},
      {"lower-case command is skipped", "add 1 5 Add 2 5", nullptr, 30},
      {"id added twice", "Add 1 5 Add 1 5", "zFileIndexMap.find(iFile) == zFileIndexMap.end()", 30},
      {"id never added", "Remove 9 0", "itFound != zFileIndexMap.end()", 18},
      {"id not a number", "Add x 5", "!!iss && iss.eof()", 18},
      {"size missing", "Add 1", "!strValue.empty()", 18},
      {"size beyond any scratch file", "Add 1 99999999999999", "iSize <= MAX_HISTORY_FILE_SIZE",
       18},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SingleFile c;
    const std::string path = dir.Write("history.txt", k.history);
    if (k.condition == nullptr) {
      c.pzContainer->RepeatDebugHistory(path.c_str());
    } else {
      EXPECT_EQ(RaisedCondition([&] { c.pzContainer->RepeatDebugHistory(path.c_str()); }),
                k.condition);
    }
    EXPECT_EQ(c.Storage().size(), k.storageSize);
  }
  SingleFile c;
  EXPECT_EQ(RaisedCondition([&] { c.pzContainer->RepeatDebugHistory(dir.Path("none").c_str()); }),
            "!ifs.fail()");
}

// Found by fuzzing: the replay builds each file in memory a kilobyte at a
// time, and the memory file's block table once grew by one entry per write, so
// that this history copied gigabytes of table and ran for minutes.
TEST(KxuFileContainer, RepeatDebugHistoryOfALargeFileWrittenInSmallPieces) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  const std::string path = dir.Write("history.txt", "Add 1777777777777777 55555554 10 \n");
  SingleFile c;
  const kxu_test::LogCapture capture;  // the trailing "10" is an invalid command
  c.pzContainer->RepeatDebugHistory(path.c_str());
  EXPECT_EQ(c.pzStorage->OnGetLength(), 55555554 + 46) << "the zero bytes and the container's framing";
}

}  // namespace KxuFileContainer_test
