// Joining names to paths, and refusing names that the ANSI code page cannot hold
// exactly.
#include "kfc_utility/KxuFilePath.h"

#include <gtest/gtest.h>

#include <optional>

#include "kfc_utility/KxuExactFileName.h"
#include "kfc_utility/KxuFileTestSupport.h"

namespace KxuFilePath_test {

using kfc::KxuFilePath;
using kfc::KxuString;

TEST(KxuFilePath, AppendNameAddsOneSeparatorWhereNeeded) {
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"/dir", "/dir/b.txt"},
      {"/dir/", "/dir/b.txt"},
      {"D:\\dir\\", "D:\\dir\\b.txt"},
      {"D:/dir/", "D:/dir/b.txt"},
      {"", "b.txt"},
      {"rel", "rel/b.txt"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    KxuFilePath zPath(KxuString(k.path, kfc::kKxuEncodingAcp));
    EXPECT_EQ(zPath.AppendName("b.txt").GetAcpPath(), k.expected);
  }
}

TEST(KxuFilePath, NamesThatWouldChangeAreRefused) {
  std::optional<kxu_test::ScopedDefaultEncoding> zUtf8;
  zUtf8.emplace(kfc::kKxuEncodingUTF8);
  KxuFilePath zPath(std::string("/dir"));
  kxu_test::LogCapture zCapture;
  EXPECT_THROW(zPath.AppendName("bad\xff"), kfc::KxuRuntimeError);
  EXPECT_THROW(zPath.AppendName(std::string("nul\0x", 5)), kfc::KxuRuntimeError);
  bool bAtLine220 = false;
  for (const kxu_test::LogEntry& e : kxu_test::LogCapture::Take()) {
    if (e.name == "KxuFilePath::AppendName" && e.comment.find("],[220]") != std::string::npos) {
      bAtLine220 = true;
    }
  }
  EXPECT_TRUE(bAtLine220);
  EXPECT_EQ(zPath.AppendName("caf\xc3\xa9").GetAcpPath(), "/dir/caf\xc3\xa9");
  zUtf8.reset();

  // ANSI-coded names pass through byte for byte.
  std::string strAcp;
  EXPECT_TRUE(kfc::KfxGetExactAcpName(KxuString("raw\xff", kfc::kKxuEncodingAcp), &strAcp));
  EXPECT_EQ(strAcp, "raw\xff");
}

}  // namespace KxuFilePath_test

namespace KxuFilePath_test {

TEST(KxuFilePath, TakesPathsApartAtTheLastSeparatorOfEitherKind) {
  struct Case {
    std::string path;
    std::string directory;
    std::string extension;
    std::string withoutLastSeparator;
  };
  const Case cases[] = {
      {"a/b\\c.txt", "a/b\\", ".txt", "a/b\\c.txt"},
      {"c.txt", "", ".txt", "c.txt"},
      {"dir.old\\file", "dir.old\\", "", "dir.old\\file"},
      {"dir\\file.tar.gz", "dir\\", ".gz", "dir\\file.tar.gz"},
      {"dir\\.profile", "dir\\", "", "dir\\.profile"},
      {".profile", "", "", ".profile"},
      {"D:\\dir\\", "D:\\dir\\", "", "D:\\dir"},
      {"D:/dir/", "D:/dir/", "", "D:/dir"},
      {"\\", "\\", "", ""},
      {"\\\\", "\\\\", "", ""},
      {"//", "//", "", ""},
      {"a/", "a/", "", "a"},
      {"", "", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    KxuFilePath zPath(KxuString(k.path, kfc::kKxuEncodingAcp));
    EXPECT_EQ(zPath.GetDirectory(), k.directory);
    EXPECT_EQ(zPath.GetExtension(), k.extension);
    EXPECT_EQ(zPath.RemoveLastSeparator().GetAcpPath(), k.withoutLastSeparator);
  }
}

TEST(KxuFilePath, MultiByteNamesAreNeverSplitInsideACharacter) {
  // Under UTF-8 no byte of a multi-byte character is a separator or a dot, so
  // a name full of them keeps its directory and its extension.
  const std::string strName = "\xe3\x83\xbb\xef\xbc\x8e\xe2\x88\x95";
  KxuFilePath zPath(KxuString("d\\" + strName + ".x", kfc::kKxuEncodingAcp));
  EXPECT_EQ(zPath.GetDirectory(), "d\\");
  EXPECT_EQ(zPath.GetExtension(), ".x");
}

}  // namespace KxuFilePath_test
