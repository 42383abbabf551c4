#include "geometry_core/er_ErrorStack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/ErTestSupport.h"

namespace er_ErrorStack_test {

const std::regex kTimestamp(
    R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} printed in thread 000)");
constexpr const char* kTableHeader = "Index RC     FunctionName                        Comment";

// Each test starts from an empty record with no dump file, no callback, not
// immediate, and with neither dump variable set.
struct ErFixture : ::testing::Test {
  test::ScopedEnvVar outFile{"ER_OUTFILE", std::nullopt};
  test::ScopedEnvVar immediately{"ER_IMMEDIATELY", std::nullopt};
  test::ScopedEnvVar addMode{"HOX_ER_STAT_ADD_MODE", std::nullopt};
  test::ScopedErrorRecord record;
  std::vector<std::string> lines;
  void Capture() { erSetOutputCallBack(&lines, test::CaptureLine); }
};

TEST_F(ErFixture, PushAndPopAreLastInFirstOut) {
  erPush("first", 1, "one");
  erPush("second", 2, "two");
  int32_t n = -1;
  EXPECT_EQ(erGetNumEntry(&n), 0);
  EXPECT_EQ(n, 2);
  const char* name = nullptr;
  const char* comment = nullptr;
  int32_t code = -1;
  EXPECT_EQ(erPop(&name, &code, &comment), 0);
  EXPECT_STREQ(name, "second");
  EXPECT_EQ(code, 2);
  EXPECT_STREQ(comment, "two");
  EXPECT_EQ(erPop(nullptr, nullptr, nullptr), 0);
  erGetNumEntry(&n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(erPop(&name, &code, &comment), 0);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(comment, nullptr);
  EXPECT_EQ(erGetNumEntry(nullptr), 1);
}

TEST_F(ErFixture, FiftyFirstPushIsDropped) {
  for (int i = 0; i < kErMaxEntry; ++i) erPush("f", i, "c");
  EXPECT_EQ(erPush("dropped", 99, "late"), 0);
  EXPECT_EQ(record.Get().nNumEntry, kErMaxEntry);
  EXPECT_STREQ(record.Get().azEntry[kErMaxEntry - 1].szFuncName, "f");
  EXPECT_EQ(record.Get().azEntry[kErMaxEntry - 1].iCode, kErMaxEntry - 1);
}

TEST_F(ErFixture, LongTextsAreCutAtWholeCharacters) {
  const std::string ascii40(40, 'n');
  const std::string ascii400(400, 'c');
  const std::string e = "\xC3\xA9";      // é, two bytes
  const std::string euro = "\xE2\x82\xAC";  // €, three bytes
  struct Case {
    const char* what;
    std::string name, comment, expectedName, expectedComment;
  };
  const Case cases[] = {
      {"ascii", ascii40, ascii400, ascii40.substr(0, 34), ascii400.substr(0, 299)},
      {"exactly at the limits", std::string(34, 'n'), std::string(299, 'c'),
       std::string(34, 'n'), std::string(299, 'c')},
      {"two-byte character across the name limit", std::string(33, 'n') + e + "x",
       std::string(10, 'c') + euro, std::string(33, 'n'), std::string(10, 'c') + euro},
      {"three-byte character across the comment limit", std::string(32, 'n') + e,
       std::string(297, 'c') + euro, std::string(32, 'n') + e, std::string(297, 'c')},
      {"multibyte characters only", e + e + e + e + e + e + e + e + e + e + e + e + e + e + e + e +
                                        e + e,
       "", e + e + e + e + e + e + e + e + e + e + e + e + e + e + e + e + e, ""},
      {"not UTF-8: cut at the limit", std::string(40, '\x80'), "",
       std::string(34, '\x80'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    erClear();
    erPush(c.name.c_str(), 1, c.comment.c_str());
    EXPECT_EQ(record.Get().azEntry[0].szFuncName, c.expectedName);
    EXPECT_EQ(record.Get().azEntry[0].szComment, c.expectedComment);
  }
}

TEST_F(ErFixture, NullTextsArePushedEmpty) {
  EXPECT_EQ(erPush(nullptr, 4, nullptr), 0);
  ASSERT_EQ(record.Get().nNumEntry, 1);
  EXPECT_STREQ(record.Get().azEntry[0].szFuncName, "");
  EXPECT_EQ(record.Get().azEntry[0].iCode, 4);
}

TEST_F(ErFixture, PrintOfEmptyStackWritesHeadersOnlyToCallbackWithoutFile) {
  Capture();
  EXPECT_EQ(erPrint(), 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "erPrint : ");
  EXPECT_TRUE(std::regex_match(lines[1], kTimestamp)) << lines[1];
  EXPECT_EQ(lines[2], kTableHeader);
}

TEST_F(ErFixture, PrintWritesEveryEntryAndKeepsTheStack) {
  Capture();
  erPush("inner", 3, "why");
  erPush("outer", -12, "because");
  erPrint();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], " 0th       3  inner                               why");
  EXPECT_EQ(lines[4], " 1th     -12  outer                               because");
  EXPECT_EQ(record.Get().nNumEntry, 2);
}

TEST_F(ErFixture, ImmediatePushAppendsFourLinesToOutFile) {
  const std::string path = test::TempPath("er_immediate");
  std::remove(path.c_str());
  test::ScopedEnvVar out("ER_OUTFILE", path);
  test::ScopedEnvVar imm("ER_IMMEDIATELY", "");
  // The switch is sampled when a record is initialised: a new thread has a new one.
  std::thread([] {
    EXPECT_EQ(erGetRecord()->bImmediately, 1);
    erPush("nfSetTol", 1, "too small point coincident");
  }).join();
  const std::vector<std::string> got = test::ReadLines(path);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], "erPush : ");
  EXPECT_TRUE(std::regex_match(got[1], kTimestamp)) << got[1];
  EXPECT_EQ(got[2], kTableHeader);
  EXPECT_EQ(got[3], " 0th       1  nfSetTol                            too small point coincident");
  std::remove(path.c_str());
}

TEST_F(ErFixture, ImmediateClearAndPopOnEmptyStack) {
  Capture();
  record.Get().bImmediately = 1;
  EXPECT_EQ(erClear(), 0);
  EXPECT_TRUE(lines.empty()) << "an empty stack is left alone";
  const char* name = "x";
  int32_t code = 5;
  EXPECT_EQ(erPop(&name, &code, nullptr), 0);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "erPop : ");
  EXPECT_TRUE(std::regex_match(lines[1], kTimestamp));

  lines.clear();
  erPush("a", 1, "b");
  lines.clear();
  erClear();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "erClear : ");
  EXPECT_EQ(record.Get().nNumEntry, 0);
}

TEST_F(ErFixture, DumpPathOutFileAndPrintToFile) {
  const std::string statPath = test::TempPath("er_stat");
  const std::string otherPath = test::TempPath("er_other");
  const std::string outPath = test::TempPath("er_out");
  for (const std::string& p : {statPath, otherPath, outPath}) std::remove(p.c_str());
  ASSERT_EQ(erSetStatFile(statPath.c_str()), 0);
  erPush("f", 1, "c");
  erPrint();
  erPrint();
  EXPECT_EQ(test::ReadLines(statPath).size(), 8u) << "dumps append";

  EXPECT_EQ(erPrintToFile(otherPath.c_str()), 0);
  EXPECT_EQ(test::ReadLines(otherPath).size(), 4u);
  EXPECT_EQ(erPrintToFile(nullptr), 1);

  {
    test::ScopedEnvVar out("ER_OUTFILE", outPath);
    erPrint();
    erPrintToFile(otherPath.c_str());
  }
  EXPECT_EQ(test::ReadLines(outPath).size(), 8u) << "ER_OUTFILE wins over both paths";
  EXPECT_EQ(test::ReadLines(statPath).size(), 8u);
  EXPECT_EQ(test::ReadLines(otherPath).size(), 4u);
  for (const std::string& p : {statPath, otherPath, outPath}) std::remove(p.c_str());
}

TEST_F(ErFixture, UnopenableFileStillReachesCallback) {
  Capture();
  erSetStatFile("/nonexistent-dir/er.stat");
  erPush("f", 1, "c");
  EXPECT_EQ(erPrint(), 0);
  EXPECT_EQ(lines.size(), 4u);
}

TEST_F(ErFixture, PrintStringModes) {
  const std::string path = test::TempPath("er_string");
  std::remove(path.c_str());
  erSetStatFile(path.c_str());
  erPrintString("one", 0);
  erPrintString("two", 0);
  EXPECT_EQ(test::ReadLines(path), (std::vector<std::string>{"one", "two"}));
  erPrintString("three", 1);
  EXPECT_EQ(test::ReadLines(path), (std::vector<std::string>{"three"})) << "truncated";
  {
    test::ScopedEnvVar add("HOX_ER_STAT_ADD_MODE", "1");
    erPrintString("four", 1);
  }
  EXPECT_EQ(test::ReadLines(path), (std::vector<std::string>{"three", "four"}));
  {
    test::ScopedEnvVar out("ER_OUTFILE", path);
    erPrintString("", 0);
  }
  EXPECT_EQ(test::ReadLines(path), (std::vector<std::string>{""}))
      << "ER_OUTFILE is emptied, leaving one empty line";
  EXPECT_EQ(erPrintString(nullptr, 0), 1);
  std::remove(path.c_str());
}

TEST_F(ErFixture, StatFilePathLimits) {
  const std::string keep = "keep.stat";
  ASSERT_EQ(erSetStatFile(keep.c_str()), 0);
  EXPECT_EQ(erSetStatFile(std::string(256, 'p').c_str()), 2);
  char got[kErStatFileSize];
  EXPECT_EQ(erGetStatFile(got), 0);
  EXPECT_EQ(keep, got);
  const std::string longest(255, 'p');
  EXPECT_EQ(erSetStatFile(longest.c_str()), 0);
  erGetStatFile(got);
  EXPECT_EQ(longest, got);
  EXPECT_EQ(erSetStatFile(nullptr), 1);
  EXPECT_EQ(erGetStatFile(nullptr), 1);
}

TEST_F(ErFixture, OutputCallBackSetAndGet) {
  int userData = 0;
  EXPECT_EQ(erSetOutputCallBack(&userData, test::CaptureLine), erGetRecord());
  void* gotData = nullptr;
  ErOutputCallBack gotFn = nullptr;
  erGetOutputCallBack(&gotData, &gotFn);
  EXPECT_EQ(gotData, &userData);
  EXPECT_EQ(gotFn, test::CaptureLine);
  erGetOutputCallBack(nullptr, nullptr);
  erSetOutputCallBack(nullptr, nullptr);
}

TEST_F(ErFixture, CopyRecordInitialisesFromEnvironment) {
  ErRecord src{};
  src.nNumEntry = 3;
  ErRecord dst{};
  erCopyRecord(&src, nullptr);
  erCopyRecord(&dst, &dst);
  erCopyRecord(&src, &dst);
  EXPECT_EQ(dst.nNumEntry, 3);
  {
    test::ScopedEnvVar imm("ER_IMMEDIATELY", "0");  // any value counts
    erCopyRecord(nullptr, &dst);
  }
  EXPECT_EQ(dst.nNumEntry, 0);
  EXPECT_EQ(dst.bImmediately, 1);
  erCopyRecord(nullptr, &dst);
  EXPECT_EQ(dst.bImmediately, 0);
}

}  // namespace er_ErrorStack_test
