// The shared free functions: file copy in pieces, CSV quoting, folder listing
// (names the default encoding cannot hold are left out), cutting and cleaning text.
#include "kfc_utility/KxuGlobalFuncs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "kfc_utility/KxuFileTestSupport.h"
#include "kfc_utility/KxuString.h"
#include "support/ScratchDir.h"

namespace KxuGlobalFuncs_test {

using kxu_test::ExpectRuntimeError;
using kxu_test::ScopedDefaultEncoding;
using kxu_test::Pattern;
using kxu_test::SpyFile;

TEST(KfxCopyFile, CopiesFromThePositionInPiecesUntilAReadOfZero) {
  const std::vector<uint8_t> data = Pattern(2600);
  SpyFile zSource(data);
  zSource.OnSeek(100, 0);
  SpyFile zDestination;
  EXPECT_EQ(kfc::KfxCopyFile(&zSource, &zDestination), 0);
  EXPECT_EQ(zSource.readGiven, (std::vector<uint64_t>{1024, 1024, 452, 0}));
  EXPECT_EQ(zDestination.Content(), std::vector<uint8_t>(data.begin() + 100, data.end()));
  ExpectRuntimeError("pzSource != NULL", [&] { kfc::KfxCopyFile(nullptr, &zDestination); });
  ExpectRuntimeError("pzDestination != NULL", [&] { kfc::KfxCopyFile(&zSource, nullptr); });
}

TEST(KfxEscapeTextForCsvField, QuotesOnlyWhatNeedsQuoting) {
  struct Case {
    std::string text;
    bool always;
    std::string expected;
  };
  const Case cases[] = {
      {"plain text", false, "plain text"},
      {"a,b", false, "\"a,b\""},
      {"say \"hi\"", false, "\"say \"\"hi\"\"\""},
      {"two\nlines", false, "\"two\nlines\""},
      {"cr\r", false, "\"cr\r\""},
      {"", true, "\"\""},
      {"x", true, "\"x\""},
      {std::string("cut\0,here", 9), false, "cut"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(kfc::KfxEscapeTextForCsvField(k.text, k.always), k.expected);
  }
}

TEST(KfxGetFileListInFolder, ListsNamesWithoutDotsAndLeavesOutUnrepresentableOnes) {
  const test::ScratchDir zDir;
  std::ofstream(zDir / "one.txt") << "1";
  std::ofstream(zDir / "two.txt") << "2";
  std::filesystem::create_directory(zDir / "sub");
  std::vector<std::string> vecNames = {"kept"};
  kfc::KfxGetFileListInFolder(zDir.Path().c_str(), &vecNames);
  ASSERT_EQ(vecNames.size(), 4u);
  EXPECT_EQ(vecNames[0], "kept");
  std::sort(vecNames.begin() + 1, vecNames.end());
  EXPECT_EQ(vecNames, (std::vector<std::string>{"kept", "one.txt", "sub", "two.txt"}));

  std::vector<std::string> vecMissing;
  kfc::KfxGetFileListInFolder((zDir / "missing").c_str(), &vecMissing);
  EXPECT_TRUE(vecMissing.empty());
  ExpectRuntimeError("pvecFileList != NULL",
                     [&] { kfc::KfxGetFileListInFolder(zDir.Path().c_str(), nullptr); });

  // Bytes that are not UTF-8 cannot be a UTF-8 name; a look-alike would name another file.
  const ScopedDefaultEncoding zUtf8(kfc::kKxuEncodingUTF8);
  std::ofstream(zDir / "bad\xff") << "3";
  std::vector<std::string> vecUtf8;
  kfc::KfxGetFileListInFolder(zDir.Path().c_str(), &vecUtf8);
  EXPECT_EQ(vecUtf8.size(), 3u);
  EXPECT_EQ(std::count(vecUtf8.begin(), vecUtf8.end(), "bad\xff"), 0);
}

TEST(KfxStrRightCut, CutsOnCharacterBoundariesAndDropsTrailingBlanks) {
  struct Case {
    const char* what;
    uint64_t maximum;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"trailing blanks within the maximum", 5, "ab   ", "ab"},
      {"plain length cut", 4, "abcdef", "abcd"},
      {"blank run cut, text follows", 3, "ab   cd", "ab "},
      {"blank run cut, reaches the end", 3, "ab   ", "ab"},
      {"maximum 0", 0, "abc", ""},
      {"tab and control characters are blanks", 10, "ab\t\x01 ", "ab"},
      {"three-byte character fits", 4, "a\xe3\x81\x82" "b", "a\xe3\x81\x82"},
      {"three-byte character does not fit", 3, "a\xe3\x81\x82" "b", "a"},
      {"empty text", 3, "", ""},
  };
  const ScopedDefaultEncoding zUtf8(kfc::kKxuEncodingUTF8);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<char> acText(k.text.begin(), k.text.end());
    acText.push_back('\0');
    kfc::KfxStrRightCut(k.maximum, acText.data());
    EXPECT_EQ(std::string(acText.data()), k.expected);
  }
  ExpectRuntimeError("acStr != NULL", [] { kfc::KfxStrRightCut(3, nullptr); });
}

TEST(KfxStrValidate, ReplacesEachByteOfAnInvalidCharacter) {
  struct Case {
    const char* what;
    int32_t encoding;
    std::string invalid;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"line feeds to spaces", kfc::kKxuEncodingUTF8, "\n", "a\nb\n", "a b "},
      {"multi-byte character, UTF-8", kfc::kKxuEncodingUTF8, "\xc3\xa9", "caf\xc3\xa9!", "caf__!"},
      {"multi-byte character, ANSI", kfc::kKxuEncodingAcp, "/\xc3\xa9", "a/\xc3\xa9/", "a____"},
      {"a trail byte alone is no match, ANSI", kfc::kKxuEncodingAcp, "\xa9", "\xc3\xa9", "\xc3\xa9"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const ScopedDefaultEncoding zEncoding(k.encoding);
    std::vector<char> acText(k.text.begin(), k.text.end());
    acText.push_back('\0');
    const int cMod = k.what[0] == 'l' ? ' ' : '_';
    kfc::KfxStrValidate(k.invalid.c_str(), cMod, acText.data());
    EXPECT_EQ(std::string(acText.data()), k.expected);
  }
  char acText[] = "abc";
  ExpectRuntimeError("only ASCII character is supported (cMod)",
                     [&] { kfc::KfxStrValidate("a", 200, acText); });
  ExpectRuntimeError("NULL char*", [&] { kfc::KfxStrValidate(nullptr, '_', acText); });
  EXPECT_STREQ(acText, "abc");
}

}  // namespace KxuGlobalFuncs_test
