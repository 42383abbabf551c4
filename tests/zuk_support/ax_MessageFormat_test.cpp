// Check-message format files: opening and indexing, lookups by number with
// continuation lines, and the statuses that send callers to their built-in text.
#include "zuk_support/ax_MessageFormat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ScratchDir.h"
#include "zuk_support/ax_CheckFileStatus.h"

namespace ax_MessageFormat_test {

// Each test starts and ends with no format file open.
struct FormatFile : ::testing::Test {
  void SetUp() override { ax_CloseMessageFormatFile(); }
  void TearDown() override { ax_CloseMessageFormatFile(); }

  std::string Write(const std::string& strName, const std::string& strContent) {
    const std::string strPath = dir / strName;
    std::ofstream(strPath, std::ios::binary) << strContent;
    return strPath;
  }
  int Open(const std::string& strContent) {
    return ax_OpenMessageFormatFile(Write("ZukCheck.msg", strContent).c_str());
  }
  // The format of iMsgNo, or "#status" when the lookup fails.
  static std::string Lookup(int iMsgNo, int bKeepLineBreak = 1) {
    char acBuffer[kAxMessageFormatSize];
    const int iStatus = ax_GetMessageFormat(iMsgNo, bKeepLineBreak, acBuffer);
    return iStatus == 0 ? std::string(acBuffer) : "#" + std::to_string(iStatus);
  }

  test::ScratchDir dir;
};

TEST_F(FormatFile, NothingOpenSendsEveryLookupToTheBuiltInFormat) {
  EXPECT_EQ(Lookup(101), "#71");
  EXPECT_EQ(Lookup(0), "#71");
  EXPECT_EQ(ax_CloseMessageFormatFile(), 0);
}

TEST_F(FormatFile, OneMessageFile) {
  ASSERT_EQ(Open("8501,Edge %ld is too short\n"), 0);
  EXPECT_EQ(Lookup(8501), "Edge %ld is too short\n");
  EXPECT_EQ(Lookup(101), "#11");
  EXPECT_EQ(Lookup(9000), "#12");
  EXPECT_EQ(Lookup(0), "#72");
}

TEST_F(FormatFile, ContinuationLines) {
  ASSERT_EQ(Open("100,title\n"
                 "101,first\n"
                 "   ,second\n"
                 "   ,third\n"
                 "x  ,not mine\n"
                 "102,a, with comma\n"
                 "   ,b\n"
                 "103,last\n"),
            0);
  EXPECT_EQ(Lookup(101), "first\nsecond\nthird\n");
  EXPECT_EQ(Lookup(101, 0), "first");
  EXPECT_EQ(Lookup(100), "title\n") << "the next message's line is no continuation";
  EXPECT_EQ(Lookup(102), "a, with comma\nb\n");
  EXPECT_EQ(Lookup(103), "last\n");
  EXPECT_EQ(Lookup(104), "#12");
}

TEST_F(FormatFile, GapsAndDisorder) {
  ASSERT_EQ(Open("10,a\n20,b\n30,c\n40,d\n50,e\n"), 0);
  EXPECT_EQ(Lookup(30), "c\n");
  EXPECT_EQ(Lookup(40), "d\n");
  EXPECT_EQ(Lookup(25), "#13");
  ax_CloseMessageFormatFile();

  ASSERT_EQ(Open("10,a\n40,d\n20,b\n30,c\n50,e\n"), 0);
  EXPECT_EQ(Lookup(40), "#13") << "lookups assume ascending numbers";
  EXPECT_EQ(Lookup(20), "b\n");
  EXPECT_EQ(Lookup(10), "a\n");
  EXPECT_EQ(Lookup(50), "e\n");
}

TEST_F(FormatFile, IndexGrowsPastItsFirstCapacity) {
  std::string strContent = "; comment line\n0,zero is not a message\n";
  for (int i = 1; i <= 301; ++i) strContent += std::to_string(i) + ",m" + std::to_string(i) + "\n";
  ASSERT_EQ(Open(strContent), 0);
  for (int iMsgNo : {1, 150, 300, 301}) {
    SCOPED_TRACE(iMsgNo);
    EXPECT_EQ(Lookup(iMsgNo), "m" + std::to_string(iMsgNo) + "\n");
  }
}

TEST_F(FormatFile, CrLfFileGivesLineFeeds) {
  ASSERT_EQ(Open("12,one\r\n   ,two\r\n13,three\r\n"), 0);
  EXPECT_EQ(Lookup(12), "one\ntwo\n");
  EXPECT_EQ(Lookup(13, 0), "three");
}

TEST_F(FormatFile, LongMessageIsCutToTheBuffer) {
  std::string strContent = "5," + std::string(300, 'a') + "\n";
  for (int i = 0; i < 6; ++i) strContent += " ," + std::string(300, 'b') + "\n";
  ASSERT_EQ(Open(strContent), 0);
  const std::string strText = Lookup(5);
  EXPECT_EQ(strText.size(), static_cast<std::size_t>(kAxMessageFormatSize - 1));
  EXPECT_EQ(strText.substr(0, 3), "aaa");
}

TEST_F(FormatFile, OpenFailures) {
  EXPECT_EQ(ax_OpenMessageFormatFile((dir / "missing.msg").c_str()), 51);
  EXPECT_EQ(ax_OpenMessageFormatFile(dir.Path().c_str()), 51) << "a directory";
  EXPECT_EQ(ax_OpenMessageFormatFile(Write("empty.msg", "").c_str()), 52);
  EXPECT_EQ(Lookup(1), "#71");
}

TEST_F(FormatFile, BadIndexKeepsTheFileOpen) {
  // Only text and zero-numbered lines: nothing to index.
  EXPECT_EQ(Open("title line\n0,zero\n   ,continuation\n"), 54);
  EXPECT_EQ(Lookup(1), "#73");
  EXPECT_EQ(ax_OpenMessageFormatFile("anything"), 0) << "a file is open already";
  ax_CloseMessageFormatFile();

  // A numbered line without a comma stops the index; earlier entries stay.
  EXPECT_EQ(Open("5,five\n7 no comma\n9,nine\n"), 54);
  EXPECT_EQ(Lookup(5), "five\n");
  EXPECT_EQ(Lookup(9), "#12");
}

TEST_F(FormatFile, NullBufferIsRefused) {
  ASSERT_EQ(Open("1,x\n"), 0);
  EXPECT_EQ(ax_GetMessageFormat(1, 1, nullptr), 99);
}

TEST(ax_CheckFileStatus, FileDirectoryMissing) {
  test::ScratchDir dir;
  const std::string strFile = dir / "f.txt";
  std::ofstream(strFile) << "x";
  EXPECT_EQ(ax_CheckFileStatus(strFile.c_str()), 0);
  EXPECT_EQ(ax_CheckFileStatus(dir.Path().c_str()), 2);
  EXPECT_EQ(ax_CheckFileStatus((dir / "none").c_str()), 1);
  EXPECT_EQ(ax_CheckFileStatus(nullptr), 99);
}

}  // namespace ax_MessageFormat_test
