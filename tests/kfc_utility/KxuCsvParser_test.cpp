// The CSV grammar through Parse and whole files through KfxReadCsvFile.
#include "kfc_utility/KxuCsvParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuPrivateTestDir.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxuCsvParser_test {

using Table = std::vector<std::vector<std::string>>;

// Records the callbacks as one text: each field in brackets, "$" for a line end.
class Recorder : public kfc::KxuCsvParser {
 public:
  void OnField(const std::string& strField) override { m_strEvents += "[" + strField + "]"; }
  void OnEndOfLine() override { m_strEvents += "$"; }
  const std::string& Events() const { return m_strEvents; }

 private:
  std::string m_strEvents;
};

std::string ParseText(const std::string& input) {
  kfc::KxuMemFile zFile(1024);
  zFile.OnWrite(input.data(), input.size());
  zFile.OnSeek(0, 0);
  Recorder zRecorder;
  zRecorder.Parse(&zFile);
  return zRecorder.Events();
}

TEST(KxuCsvParser, Grammar) {
  struct Case {
    const char* what;
    std::string input, events;
  };
  const Case cases[] = {
      {"quoted comma, last line without line end", "a,\"b,c\"\nd", "[a][b,c]$[d]"},
      {"doubled quote collapses", "\"x\"\"y\"", "[x\"y]"},
      {"blank line gives one empty field", "a,\n\nb", "[a][]$[]$[b]"},
      {"empty input", "", ""},
      {"only a line feed", "\n", "[]$"},
      {"unterminated quote takes the rest", "\"abc\n,d", "[abc\n,d]"},
      {"text around a quoted part joins it", "ab\"c\"d", "[abcd]"},
      {"CR LF line ends", "a,b\r\nc\r\n", "[a][b]$[c]$"},
      {"trailing comma gives an empty field", "a,b,", "[a][b][]"},
      {"spaces stay", " a , b \n", "[ a ][ b ]$"},
      {"line feed inside quotes stays", "\"a\nb\",c\n", "[a\nb][c]$"},
      {"empty quoted field", "\"\",\"\"\n", "[][]$"},
      {"multi-byte characters are whole", "\xE2\x82\xAC,\xC3\xA9\n", "[\xE2\x82\xAC][\xC3\xA9]$"},
      {"zero byte is an ordinary character", std::string("a\0b,c", 5), std::string("[a\0b][c]", 8)},
      // UTF-8 is the code page here: a lead byte without its continuation
      // bytes is one character of its own, as any other malformed sequence.
      {"lead byte at the very end", "a,\xC3", "[a][\xC3]"},
      {"lead byte before a comma", "\xC3,b", "[\xC3][b]"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(ParseText(k.input), k.events);
  }
}

TEST(KxuCsvParser, LongFieldIsWholeAcrossManyWindows) {
  const std::string strBody(200000, 'x');
  EXPECT_EQ(ParseText("\"" + strBody + "\"\"" + strBody + "\",z\n"),
            "[" + strBody + "\"" + strBody + "][z]$");
}

TEST(KxuCsvParser, NullInputIsRefused) {
  Recorder zRecorder;
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zRecorder.Parse(nullptr); }), "pzInput != NULL");
}

TEST(KfxReadCsvFile, ReadsTablesFromFiles) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  struct Case {
    const char* what;
    std::string bytes;
    Table table;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"only a line feed", "\n", {{""}}},
      {"LF line ends", "a,b\n\"c,d\",e\n", {{"a", "b"}, {"c,d", "e"}}},
      {"CR LF line ends", "a,b\r\n\"c,d\",e\r\n", {{"a", "b"}, {"c,d", "e"}}},
      {"blank line and trailing comma", "a,\n\nb", {{"a", ""}, {""}, {"b"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string path = dir.Write("in.csv", k.bytes);
    Table table{{"stale"}};
    kfc::KfxReadCsvFile(path.c_str(), &table);
    EXPECT_EQ(table, k.table);
  }
}

TEST(KfxReadCsvFile, FailuresLeaveTheTableEmpty) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  Table table{{"stale"}};
  EXPECT_THROW(kfc::KfxReadCsvFile(dir.Path("missing.csv").c_str(), &table), kfc::KxuFileException);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxReadCsvFile(nullptr, &table); }),
            "pcFileName != NULL");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { kfc::KfxReadCsvFile("x.csv", nullptr); }),
            "pzOutput != NULL");
}

}  // namespace KxuCsvParser_test
