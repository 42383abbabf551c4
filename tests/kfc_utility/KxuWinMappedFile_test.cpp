// Scratch files and mapped files: exclusive creation, deletion with the handle,
// views placed on the granularity, one pointer out at a time, and the handle's
// position after a mapping ends.
#include "kfc_utility/KxuWinMappedFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "kfc_utility/KxuFileTestSupport.h"
#include "support/ScratchDir.h"

namespace KxuWinMappedFile_test {

using kfc::KxuString;
using kfc::KxuWinFile;
using kfc::KxuWinMappedFile;
using kxu_test::ExpectRuntimeError;
using kxu_test::Pattern;

constexpr uint64_t kGranularity = 65536;

KxuString Utf8(const std::string& strText) { return KxuString(strText, kfc::kKxuEncodingUTF8); }

void WriteTextFile(const std::string& strPath, const std::string& strText) {
  std::ofstream(strPath, std::ios::binary) << strText;
}

std::string ReadTextFile(const std::string& strPath) {
  std::ifstream zIn(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(zIn), std::istreambuf_iterator<char>());
}

TEST(KxuWinFile, ScratchFileIsGoneAfterClose) {
  const test::ScratchDir zDir;
  const std::vector<uint8_t> data = Pattern(5000);
  KxuWinFile zFile(Utf8(zDir / "s.tmp"));
  EXPECT_EQ(zFile.OnGetFilePath(), zDir / "s.tmp");
  zFile.OnWrite(data.data(), data.size());
  EXPECT_EQ(zFile.OnGetLength(), 5000);
  EXPECT_EQ(zFile.OnSeek(-1000, 2), 4000);
  std::vector<uint8_t> got(2000);
  EXPECT_EQ(zFile.OnRead(got.data(), got.size()), 1000u);
  EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 1000),
            std::vector<uint8_t>(data.begin() + 4000, data.end()));
  zFile.Close();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(zDir / "s.tmp")));
  EXPECT_TRUE(std::filesystem::is_empty(zDir.Path()));
}

TEST(KxuWinFile, NeverCreatesThroughAnExistingNameOrAPlantedLink) {
  const test::ScratchDir zDir;
  WriteTextFile(zDir / "existing", "keep me");
  WriteTextFile(zDir / "target", "keep me too");
  std::filesystem::create_symlink(zDir / "target", zDir / "link");
  std::filesystem::create_symlink(zDir / "nowhere", zDir / "dangling");
  for (const char* acName : {"existing", "link", "dangling"}) {
    SCOPED_TRACE(acName);
    KxuWinFile zFile;
    EXPECT_FALSE(zFile.Open(Utf8(zDir / acName)));
    EXPECT_FALSE(zFile.IsOpened());
  }
  EXPECT_EQ(ReadTextFile(zDir / "existing"), "keep me");
  EXPECT_EQ(ReadTextFile(zDir / "target"), "keep me too");
  EXPECT_FALSE(std::filesystem::exists(zDir / "nowhere"));
  try {
    KxuWinFile zFile(Utf8(zDir / "existing"));
    ADD_FAILURE() << "created over an existing file";
  } catch (const kfc::KxuFileException& e) {
    EXPECT_EQ(e.GetCause(), kfc::KxuFileException::generic);
    EXPECT_EQ(e.GetFileName(), zDir / "existing");
  }
}

TEST(KxuWinFile, ClosedAndUnknownSeeksAreConditions) {
  KxuWinFile zClosed;
  ExpectRuntimeError("m_hFile != INVALID_HANDLE_VALUE", [&] { zClosed.DetachFile(); });
  uint8_t acBuf[4] = {};
  ExpectRuntimeError("iRet != 0", [&] { zClosed.OnRead(acBuf, 4); });
  const test::ScratchDir zDir;
  KxuWinMappedFile zFile(Utf8(zDir / "u.tmp"));
  ExpectRuntimeError("unknown nFrom value.", [&] { zFile.OnSeek(0, 5); });
  ASSERT_TRUE(zFile.PrepareFileMapping(1024, false));
  ExpectRuntimeError("unknown nFrom value.", [&] { zFile.OnSeek(0, 5); });
}

TEST(KxuWinMappedFile, AViewSpansTheMappingUntilItGrows) {
  const test::ScratchDir zDir;
  KxuWinMappedFile zFile(Utf8(zDir / "m.tmp"));
  ASSERT_TRUE(zFile.PrepareFileMapping(1024, false));
  EXPECT_EQ(zFile.OnGetLength(), static_cast<int64_t>(kGranularity));
  EXPECT_EQ(zFile.OnGetDirectBuffer(true, 70000, 10), nullptr);

  ASSERT_TRUE(zFile.PrepareFileMapping(4 * kGranularity, false));
  KxuWinMappedFile::MappedView zView;
  ASSERT_NE(zFile.GetMappedPointer(65530, 100, zView, true), nullptr);
  zFile.OnReleaseDirectBuffer();
  EXPECT_EQ(zView.uFirst, 0u);
  EXPECT_EQ(zView.uLast, 4 * kGranularity);
  uint8_t* const pBase = zView.pBase;
  ASSERT_NE(zFile.GetMappedPointer(140000, 100, zView, true), nullptr);
  zFile.OnReleaseDirectBuffer();
  EXPECT_EQ(zView.pBase, pBase) << "a covered range reuses the view";
  pfUnmapView(zView.pBase, zView.uLast - zView.uFirst);
}

TEST(KxuWinMappedFile, APointerAtAnUnalignedOffsetShowsTheFileBytes) {
  const test::ScratchDir zDir;
  const std::vector<uint8_t> data = Pattern(3 * kGranularity, 11);
  KxuWinMappedFile zFile(Utf8(zDir / "o.tmp"));
  zFile.OnWrite(data.data(), data.size());
  zFile.OnSeek(0, 0);
  ASSERT_TRUE(zFile.PrepareFileMapping(data.size(), true));
  const uint8_t* const p = zFile.OnGetDirectBuffer(true, 70000, 1000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::memcmp(p, data.data() + 70000, 1000), 0);
  // A second pointer is refused until the first is released.
  EXPECT_EQ(zFile.OnGetDirectBuffer(true, 0, 10), nullptr);
  zFile.OnReleaseDirectBuffer();
  EXPECT_NE(zFile.OnGetDirectBuffer(true, 0, 10), nullptr);
  zFile.OnReleaseDirectBuffer();

  // Mapped reads go through the views and keep their own position.
  zFile.OnSeek(131000, 0);
  std::vector<uint8_t> got(2000);
  EXPECT_EQ(zFile.OnRead(got.data(), got.size()), 2000u);
  EXPECT_EQ(std::memcmp(got.data(), data.data() + 131000, 2000), 0);
  EXPECT_EQ(zFile.OnGetPosition(), 133000);
}

TEST(KxuWinMappedFile, ReadOnlyMappingsGiveNoWritablePointer) {
  const test::ScratchDir zDir;
  KxuWinMappedFile zFile(Utf8(zDir / "r.tmp"));
  const std::vector<uint8_t> data = Pattern(kGranularity);
  zFile.OnWrite(data.data(), data.size());
  ASSERT_TRUE(zFile.PrepareFileMapping(kGranularity, true));
  EXPECT_EQ(zFile.OnGetDirectBuffer(false, 0, 10), nullptr);
  ExpectRuntimeError("fail to get view.", [&] { zFile.OnWrite(data.data(), 10); });
  // Beyond the mapping a read fails rather than coming back short.
  zFile.OnSeek(kGranularity - 5, 0);
  uint8_t acBuf[10] = {};
  ExpectRuntimeError("fail to get view.", [&] { zFile.OnRead(acBuf, 10); });
  // A read-only mapping cannot be larger than the file.
  EXPECT_FALSE(zFile.PrepareFileMapping(2 * kGranularity, true));
  EXPECT_FALSE(zFile.IsMapped());
}

TEST(KxuWinMappedFile, EndingTheMappingMovesTheHandleToTheKeptPosition) {
  const test::ScratchDir zDir;
  KxuWinMappedFile zFile(Utf8(zDir / "k.tmp"));
  ASSERT_TRUE(zFile.PrepareFileMapping(2 * kGranularity, false));
  const std::vector<uint8_t> data = Pattern(5000, 21);
  for (std::size_t i = 0; i < data.size(); i += 1000) zFile.OnWrite(data.data() + i, 1000);
  EXPECT_EQ(zFile.OnGetPosition(), 5000);
  zFile.CloseFileMapping();
  EXPECT_FALSE(zFile.IsMapped());
  EXPECT_EQ(zFile.OnGetPosition(), 5000);
  // What went through the views is in the file.
  zFile.OnSeek(0, 0);
  std::vector<uint8_t> got(5000);
  EXPECT_EQ(zFile.OnRead(got.data(), got.size()), 5000u);
  EXPECT_EQ(got, data);
}

}  // namespace KxuWinMappedFile_test
