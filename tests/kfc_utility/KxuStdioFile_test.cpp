// Standard-library files: alternating reads and writes, seeks, opening and
// detaching, and the stream-buffer file's own position and partial writes.
#include "kfc_utility/KxuStdioFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "kfc_utility/KxuFileTestSupport.h"
#include "kfc_utility/KxuStreamBufFile.h"
#include "support/ScratchDir.h"

namespace KxuStdioFile_test {

using kfc::KxuStdioFile;
using kfc::KxuStreamBufFile;
using kfc::KxuString;
using kxu_test::ExpectRuntimeError;
using kxu_test::Pattern;

KxuString Utf8(const std::string& strText) { return KxuString(strText, kfc::kKxuEncodingUTF8); }

TEST(KxuStdioFile, AReadAfterAWriteContinuesAfterTheWrittenBytes) {
  const test::ScratchDir zDir;
  const std::vector<uint8_t> data = Pattern(30);
  {
    KxuStdioFile zFile(Utf8(zDir / "a.bin"), "wb");
    zFile.OnWrite(data.data(), data.size());
  }
  KxuStdioFile zFile(Utf8(zDir / "a.bin"), "r+b");
  EXPECT_EQ(zFile.OnGetFilePath(), zDir / "a.bin");
  const std::vector<uint8_t> patch = Pattern(10, 50);
  zFile.OnWrite(patch.data(), patch.size());
  uint8_t acBuf[5] = {};
  ASSERT_EQ(zFile.OnRead(acBuf, 5), 5u);
  EXPECT_EQ(std::vector<uint8_t>(acBuf, acBuf + 5),
            std::vector<uint8_t>(data.begin() + 10, data.begin() + 15));
  zFile.OnWrite(patch.data(), 1);  // a write after a read lands at the position too
  EXPECT_EQ(zFile.OnGetPosition(), 16);
  EXPECT_EQ(zFile.OnGetLength(), 30);
  EXPECT_EQ(zFile.OnGetPosition(), 16);
  EXPECT_EQ(zFile.OnSeek(-2, 2), 28);
}

TEST(KxuStdioFile, FailuresAreConditionsNotCrashes) {
  const test::ScratchDir zDir;
  KxuStdioFile zFile(Utf8(zDir / "b.bin"), "w+b");
  ExpectRuntimeError("unknown nFrom value.", [&] { zFile.OnSeek(0, 3); });
  zFile.Close();
  ExpectRuntimeError("m_pFile", [&] { zFile.DetachFile(); });
  uint8_t acBuf[4] = {};
  ExpectRuntimeError("m_pFile", [&] { zFile.OnRead(acBuf, 4); });
  ExpectRuntimeError("m_pFile", [&] { zFile.OnWrite(acBuf, 4); });
}

TEST(KxuStdioFile, OpenFailuresThrowAFileExceptionWithThePath) {
  const test::ScratchDir zDir;
  const std::string strMissing = zDir / "missing/c.bin";
  try {
    KxuStdioFile zFile(Utf8(strMissing), "rb");
    ADD_FAILURE() << "opened a missing file";
  } catch (const kfc::KxuFileException& e) {
    EXPECT_EQ(e.GetCause(), kfc::KxuFileException::generic);
    EXPECT_EQ(e.GetFileName(), strMissing);
  }
  // A name whose bytes are not UTF-8 is not opened under a look-alike name,
  // neither held as UTF-8 nor passed on through a UTF-8 default encoding.
  KxuStdioFile zFile;
  EXPECT_FALSE(zFile.Open(Utf8(zDir / "bad\xff.bin"), "wb"));
  const kxu_test::ScopedDefaultEncoding zUtf8(kfc::kKxuEncodingUTF8);
  EXPECT_FALSE(zFile.Open(KxuString(zDir / "bad\xff.bin", kfc::kKxuEncodingAcp), "wb"));
  EXPECT_FALSE(zFile.IsOpened());
  EXPECT_TRUE(std::filesystem::is_empty(zDir.Path()));
}

TEST(KxuStdioFile, DetachHandsTheStreamOverOpen) {
  const test::ScratchDir zDir;
  KxuStdioFile zFile(Utf8(zDir / "d.bin"), "wb");
  std::FILE* const pFile = zFile.DetachFile();
  ASSERT_NE(pFile, nullptr);
  EXPECT_FALSE(zFile.IsOpened());
  EXPECT_EQ(zFile.OnGetFilePath(), "");
  EXPECT_EQ(std::fputs("x", pFile), 1);
  std::fclose(pFile);
}

// Takes at most three bytes per call, as a pipe or socket may.
class TrickleBuf : public std::stringbuf {
 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return std::stringbuf::xsputn(s, std::min<std::streamsize>(n, 3));
  }
};

TEST(KxuStreamBufFile, KeepsItsOwnPosition) {
  const test::ScratchDir zDir;
  auto pzBuf = std::make_unique<std::filebuf>();
  ASSERT_NE(pzBuf->open(zDir / "e.bin", std::ios_base::in | std::ios_base::out |
                                            std::ios_base::trunc | std::ios_base::binary),
            nullptr);
  pzBuf->sputn(std::string(300, 'x').data(), 300);
  pzBuf->pubseekoff(100, std::ios_base::beg);
  KxuStreamBufFile zFile(std::move(pzBuf));
  EXPECT_EQ(zFile.OnGetPosition(), 100);
  EXPECT_EQ(zFile.OnSeek(-5, 2), 295);
  EXPECT_EQ(zFile.OnSeek(-3, 3), 292);  // unknown nFrom counts from the current position
  EXPECT_EQ(zFile.OnSeek(7, 0), 7);
  ExpectRuntimeError("false", [&] { zFile.OnGetLength(); });
  // A string buffer cannot seek both areas from the current position.
  KxuStreamBufFile zString(std::make_unique<std::stringbuf>(std::string(10, 'y')));
  EXPECT_EQ(zString.OnGetPosition(), 0);
  ExpectRuntimeError("pubseekoff was failed.", [&] { zString.OnSeek(1, 1); });
  EXPECT_EQ(zString.OnGetPosition(), 0);
}

TEST(KxuStreamBufFile, WritesUntilTheBufferTookEverything) {
  KxuStreamBufFile zFile(std::make_unique<TrickleBuf>());
  const std::string strText = "abcdefghij";
  zFile.OnWrite(strText.data(), strText.size());
  EXPECT_EQ(zFile.OnGetPosition(), 10);
  std::unique_ptr<std::streambuf> pzBuf = zFile.DetachStreamBuf();
  EXPECT_EQ(static_cast<std::stringbuf*>(pzBuf.get())->str(), strText);
  ExpectRuntimeError("null access", [&] { zFile.OnWrite("a", 1); });
  ExpectRuntimeError("pzBuf != NULL", [&] { zFile.AttachStreamBuf(nullptr); });
}

}  // namespace KxuStdioFile_test
