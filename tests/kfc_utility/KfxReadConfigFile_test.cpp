// The configuration file reader on a table of files and queries.
#include "kfc_utility/KfxReadConfigFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_utility/KxuPrivateTestDir.h"
#include "kfc_utility/KxuScopedEncoding.h"

namespace KfxReadConfigFile_test {

using kfc::KxuString;

const std::string kBasic =
    "[Check]\n"
    "# comment=1\n"
    "Tol=0.01\n";

struct Query {
  const char* what;
  std::string file;  // null-free content; "\x01" names no file at all
  const char* section;
  const char* key;
  int32_t status;
  std::string value;                // first value when found
  std::vector<std::string> values;  // all values, multiple form
};

std::vector<std::string> Texts(std::vector<KxuString> values) {
  std::vector<std::string> texts;
  for (KxuString& v : values) texts.push_back(v.GetAcpString());
  return texts;
}

TEST(KfxReadConfigFile, FindsValuesByExactSectionAndKey) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  const std::string strLong(3000, 'v');
  const Query queries[] = {
      {"plain key", kBasic, "Check", "Tol", 0, "0.01", {"0.01"}},
      {"key is case-sensitive", kBasic, "Check", "tol", -1, "", {}},
      {"comment line never matches", kBasic, "Check", "# comment", -1, "", {}},
      {"section is case-sensitive", kBasic, "check", "Tol", -1, "", {}},
      {"header with trailing blanks", "[Check]  \t\nTol=1\n", "Check", "Tol", 0, "1", {"1"}},
      {"space inside the brackets", "[ Check]\nTol=1\n", "Check", "Tol", -1, "", {}},
      {"space before the equals sign", "[S]\nTol =1\n", "S", "Tol", -1, "", {}},
      {"space after the equals sign stays", "[S]\nTol= 1\n", "S", "Tol", 0, " 1", {" 1"}},
      {"value with an equals sign", "[S]\nK=a=b\n", "S", "K", 0, "a=b", {"a=b"}},
      {"key before any header", "Tol=1\n[S]\n", "S", "Tol", -1, "", {}},
      {"section twice", "[S]\nK=1\n[T]\nK=2\n[S]\nK=3\n", "S", "K", 0, "1", {"1", "3"}},
      {"line of 3,000 characters", "[S]\nK=" + strLong + "\n", "S", "K", 0, strLong, {strLong}},
      {"piece boundary at the line feed",
       "[S]\nK=" + std::string(1020, 'w') + "\nL=2\n",
       "S",
       "L",
       0,
       "2",
       {"2"}},
      {"CR LF line ends", "[S]\r\nK=1\r\n", "S", "K", 0, "1", {"1"}},
      {"blank lines", "\n\n[S]\n\nK=1\n\n", "S", "K", 0, "1", {"1"}},
      {"last line without line end", "[S]\nK=1", "S", "K", 0, "1", {"1"}},
      {"lead byte at the very end", "[S]\nK=1\xC3", "S", "K", 0, "1\xC3", {"1\xC3"}},
      {"empty file", "", "S", "K", -1, "", {}},
      {"missing file", "\x01", "S", "K", 2, "", {}},
      {"null section", kBasic, nullptr, "Tol", 3, "", {}},
      {"null key", kBasic, "Check", nullptr, 3, "", {}},
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(q.what);
    const std::string path =
        q.file == "\x01" ? dir.Path("missing.ini") : dir.Write("c.ini", q.file);
    KxuString zValue("unchanged", 1);
    EXPECT_EQ(kfc::KfxReadConfigFile(path.c_str(), q.section, q.key, &zValue), q.status);
    EXPECT_EQ(zValue.GetAcpString(), q.status == 0 ? q.value : "unchanged");
    std::vector<KxuString> values;
    EXPECT_EQ(kfc::KfxReadConfigFileMultipleValue(path.c_str(), q.section, q.key, &values),
              q.status);
    EXPECT_EQ(Texts(values), q.values);
  }
}

TEST(KfxReadConfigFile, ArgumentStatuses) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  const std::string path = dir.Write("c.ini", kBasic);
  KxuString zValue("", 0);
  EXPECT_EQ(kfc::KfxReadConfigFile(nullptr, "Check", "Tol", &zValue), 1);
  EXPECT_EQ(kfc::KfxReadConfigFile("", "Check", "Tol", &zValue), 1);
  EXPECT_EQ(kfc::KfxReadConfigFile(path.c_str(), "Check", "Tol", nullptr), 3);
  EXPECT_EQ(kfc::KfxReadConfigFileMultipleValue(path.c_str(), "Check", "Tol", nullptr), 3);

  // Values held before the call count as found.
  std::vector<KxuString> values{KxuString("old", 0)};
  EXPECT_EQ(kfc::KfxReadConfigFileMultipleValue(path.c_str(), "Check", "none", &values), 0);
  EXPECT_EQ(values.size(), 1u);
}

TEST(KfxReadConfigFile, TextsInUTF8AndTheDefaultEncodingPutBack) {
  const kxu_test::PrivateTestDir dir;
  ASSERT_TRUE(dir.IsValid());
  const std::string path = dir.Write("c.ini", "[Gr\xC3\xBC\xC3\x9F]\nK=\xC3\xA9\n");
  const kxu_test::ScopedDefaultEncoding encoding(kfc::kKxuEncodingUTF8);
  KxuString zValue("", 1);
  EXPECT_EQ(kfc::KfxReadConfigFile(path.c_str(), "Gr\xC3\xBC\xC3\x9F", "K", &zValue), 0);
  EXPECT_EQ(zValue.GetUTF8String(), "\xC3\xA9");
  EXPECT_EQ(KxuString::GetDefaultEncoding(), kfc::kKxuEncodingUTF8);
}

}  // namespace KfxReadConfigFile_test
