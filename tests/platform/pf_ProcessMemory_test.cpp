// Process memory figures and plain file opening.
#include "platform/pf_ProcessMemory.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/pf_File.h"
#include "support/ScratchDir.h"

namespace pf_ProcessMemory_test {

TEST(pfGetProcessMemory, ReadsEveryFigure) {
  PfProcessMemory zBefore{};
  ASSERT_EQ(pfGetProcessMemory(&zBefore), 0);
  EXPECT_GT(zBefore.nWorkingSet, 0u);
  EXPECT_GT(zBefore.nPagefileUsage, 0u);
  // Touch 64 MiB: the resident set and its peak see it.
  std::vector<char> vecBlock(64u << 20, 1);
  asm volatile("" : : "r"(vecBlock.data()) : "memory");  // the block must really be made
  PfProcessMemory zAfter{};
  ASSERT_EQ(pfGetProcessMemory(&zAfter), 0);
  EXPECT_GE(zAfter.nPeakWorkingSet, zBefore.nWorkingSet + (32u << 20));
  EXPECT_GE(zAfter.nPeakPagefileUsage, zAfter.nPagefileUsage);
  EXPECT_EQ(pfGetProcessMemory(nullptr), 1);
}

TEST(pfOpenFile, ModesAndRefusals) {
  const test::ScratchDir zDir;
  const std::string strPath = zDir / "f";
  PfFileHandle hFile = kPfInvalidFile;
  EXPECT_EQ(pfOpenFile(strPath.c_str(), kPfOpenRead, &hFile), 2) << "reading needs an existing file";
  EXPECT_EQ(hFile, kPfInvalidFile);
  ASSERT_EQ(pfOpenFile(strPath.c_str(), kPfOpenWriteTruncate, &hFile), 0);
  uint64_t n = 0;
  EXPECT_EQ(pfWriteFile(hFile, "abcd", 4, &n), 0);
  pfCloseFile(hFile);
  ASSERT_EQ(pfOpenFile(strPath.c_str(), kPfOpenRead, &hFile), 0);
  char ac[8] = {};
  EXPECT_EQ(pfReadFile(hFile, ac, sizeof ac, &n), 0);
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(pfWriteFile(hFile, "x", 1, &n), 2) << "a file opened for reading takes no writes";
  pfCloseFile(hFile);
  EXPECT_EQ(pfOpenFile(strPath.c_str(), 7, &hFile), 1);
  EXPECT_EQ(pfOpenFile(nullptr, kPfOpenRead, &hFile), 1);
  int64_t iTime = 0;
  EXPECT_EQ(pfGetFileModifyTime(strPath.c_str(), &iTime), 0);
  EXPECT_GT(iTime, 1'600'000'000);
  EXPECT_EQ(pfGetFileModifyTime((zDir / "none").c_str(), &iTime), 2);
}

}  // namespace pf_ProcessMemory_test
