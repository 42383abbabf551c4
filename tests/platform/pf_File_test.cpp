// Scratch files: created exclusively, never through a planted link, and gone
// with their handle; mappings: views only on the granularity and inside the mapping.
#include "platform/pf_File.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/pf_Mapping.h"
#include "support/ScratchDir.h"

namespace pf_File_test {

namespace fs = std::filesystem;

TEST(pfCreateScratchFile, RefusesExistingNamesAndLinks) {
  const test::ScratchDir zDir;
  std::ofstream(zDir / "existing") << "keep";
  fs::create_symlink(zDir / "target", zDir / "link");
  for (const char* acName : {"existing", "link"}) {
    SCOPED_TRACE(acName);
    PfFileHandle hFile = 7;
    EXPECT_EQ(pfCreateScratchFile((zDir / acName).c_str(), false, &hFile), 2);
    EXPECT_EQ(hFile, kPfInvalidFile);
  }
  EXPECT_FALSE(fs::exists(zDir / "target"));

  PfFileHandle hFile = kPfInvalidFile;
  ASSERT_EQ(pfCreateScratchFile((zDir / "kept").c_str(), false, &hFile), 0);
  EXPECT_EQ(fs::status(zDir / "kept").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  pfCloseFile(hFile);
  EXPECT_TRUE(fs::exists(zDir / "kept"));

  ASSERT_EQ(pfCreateScratchFile((zDir / "dies").c_str(), true, &hFile), 0);
  uint64_t nWritten = 0;
  EXPECT_EQ(pfWriteFile(hFile, "abc", 3, &nWritten), 0);
  pfCloseFile(hFile);
  EXPECT_FALSE(fs::exists(zDir / "dies"));
}

TEST(pfMapView, ViewsStartOnTheGranularityAndStayInsideTheMapping) {
  const test::ScratchDir zDir;
  PfFileHandle hFile = kPfInvalidFile;
  ASSERT_EQ(pfCreateScratchFile((zDir / "m").c_str(), true, &hFile), 0);
  PfFileMapping* pzMapping = nullptr;
  ASSERT_EQ(pfCreateFileMapping(hFile, 2 * kPfAllocationGranularity, false, &pzMapping), 0);
  uint64_t nSize = 0;
  EXPECT_EQ(pfGetFileSize(hFile, &nSize), 0);
  EXPECT_EQ(nSize, 2 * kPfAllocationGranularity);

  void* pBase = nullptr;
  EXPECT_EQ(pfMapView(pzMapping, 4096, 4096, true, &pBase), 2);
  EXPECT_EQ(pfMapView(pzMapping, kPfAllocationGranularity, kPfAllocationGranularity + 1, true, &pBase), 2);
  ASSERT_EQ(pfMapView(pzMapping, kPfAllocationGranularity, kPfAllocationGranularity, false, &pBase), 0);
  std::memcpy(pBase, "view", 4);
  pfUnmapView(pBase, kPfAllocationGranularity);
  pfCloseFileMapping(&pzMapping);
  EXPECT_EQ(pzMapping, nullptr);

  int64_t iPos = 0;
  EXPECT_EQ(pfSeekFile(hFile, static_cast<int64_t>(kPfAllocationGranularity), 0, &iPos), 0);
  char acBuf[4] = {};
  uint64_t nRead = 0;
  EXPECT_EQ(pfReadFile(hFile, acBuf, 4, &nRead), 0);
  EXPECT_EQ(std::string(acBuf, 4), "view");

  // A read-only mapping neither grows the file nor gives writable views.
  ASSERT_EQ(pfCreateFileMapping(hFile, 0, true, &pzMapping), 0);
  EXPECT_EQ(pfMapView(pzMapping, 0, 16, false, &pBase), 3);
  pfCloseFileMapping(&pzMapping);
  EXPECT_EQ(pfCreateFileMapping(hFile, 3 * kPfAllocationGranularity, true, &pzMapping), 3);
  pfCloseFile(hFile);
}

}  // namespace pf_File_test
