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
