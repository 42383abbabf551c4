// File copy, size and time on real files in a scratch directory, including the
// failures that must not pass as a finished copy.
#include "zuk_support/ax_FileUtil.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/ScratchDir.h"

namespace ax_FileUtil_test {

std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 3);
  return s;
}

void Write(const std::string& strPath, const std::string& strBytes) {
  std::ofstream(strPath, std::ios::binary) << strBytes;
}

std::string Read(const std::string& strPath) {
  std::ifstream in(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ax_CopyFile, CopiesWholeFilesOfEverySize) {
  const test::ScratchDir zDir;
  // Around the 1024-byte block: a copy that ends exactly on a block must still end.
  for (size_t n : {size_t{0}, size_t{1}, size_t{1023}, size_t{1024}, size_t{2048}, size_t{2500}}) {
    SCOPED_TRACE(n);
    Write(zDir / "from", Pattern(n));
    Write(zDir / "to", Pattern(5000));  // a longer destination is emptied first
    EXPECT_EQ(ax_CopyFile((zDir / "from").c_str(), (zDir / "to").c_str()), 0);
    EXPECT_EQ(Read(zDir / "to"), Pattern(n));
  }
}

TEST(ax_CopyFile, Failures) {
  const test::ScratchDir zDir;
  Write(zDir / "from", "abc");
  const std::string strFrom = zDir / "from";
  const std::string strTo = zDir / "to";
  const std::string strNoDir = zDir / "missing/to";
  const std::string strMissing = zDir / "missing";
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    int status;
  };
  const Case cases[] = {
      {"no source name", nullptr, strTo.c_str(), 1},
      {"no destination name", strFrom.c_str(), nullptr, 2},
      {"source missing", strMissing.c_str(), strTo.c_str(), 3},
      {"destination folder missing", strFrom.c_str(), strNoDir.c_str(), 4},
      // A folder opens but cannot be read: that is a failed copy, not an empty one.
      {"source unreadable", zDir.Path().c_str(), strTo.c_str(), 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ax_CopyFile(c.from, c.to), c.status);
  }
}

TEST(ax_GetFileSize, SizeOrFailure) {
  const test::ScratchDir zDir;
  Write(zDir / "f", Pattern(2500));
  int64_t iSize = -1;
  EXPECT_EQ(ax_GetFileSize((zDir / "f").c_str(), &iSize), 0);
  EXPECT_EQ(iSize, 2500);
  EXPECT_EQ(ax_GetFileSize((zDir / "none").c_str(), &iSize), 99);
  EXPECT_EQ(ax_GetFileSize(nullptr, &iSize), 99);
  EXPECT_EQ(ax_GetFileSize((zDir / "f").c_str(), nullptr), 99);
}

TEST(ax_GetFileLastWriteTime, SecondsSince1970) {
  const test::ScratchDir zDir;
  Write(zDir / "f", "x");
  const timespec azTimes[2] = {{1'000'000'000, 0}, {1'234'567'890, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (zDir / "f").c_str(), azTimes, 0), 0);
  int64_t iTime = 0;
  EXPECT_EQ(ax_GetFileLastWriteTime((zDir / "f").c_str(), &iTime), 0);
  EXPECT_EQ(iTime, 1'234'567'890);
  EXPECT_EQ(ax_GetFileLastWriteTime((zDir / "none").c_str(), &iTime), 99);
  EXPECT_EQ(ax_GetFileLastWriteTime(nullptr, &iTime), 99);
  EXPECT_EQ(ax_GetFileLastWriteTime((zDir / "f").c_str(), nullptr), 99);
}

}  // namespace ax_FileUtil_test
