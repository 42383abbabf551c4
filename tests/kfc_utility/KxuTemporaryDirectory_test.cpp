// The temporary directory: numbered directories below one private parent per
// process and folder, redirection by the owner's variable, removal that never
// follows a planted link, and the ten attempts of a path that is too long.
#include "kfc_utility/KxuTemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kfc_utility/KxuFileTestSupport.h"
#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"
#include "support/ErTestSupport.h"
#include "support/ScratchDir.h"

namespace KxuTemporaryDirectory_test {

namespace fs = std::filesystem;
using kfc::KxuString;
using kfc::KxuTemporaryDirectory;

constexpr const char* kVariable = "ZUK_TEST_TEMPORARY_DIRECTORY";

KxuString Acp(const std::string& strText) { return KxuString(strText, kfc::kKxuEncodingAcp); }

std::string ParentPrefix() { return "Hox_KFC_" + std::to_string(pfGetCurrentProcessId()) + "_"; }

long NumberOf(const std::string& strDirectory) {
  return std::stol(fs::path(strDirectory).filename().string());
}

bool StartsWith(const std::string& strText, const std::string& strPrefix) {
  return strText.rfind(strPrefix, 0) == 0;
}

TEST(KxuTemporaryDirectory, NumberedDirectoriesShareOnePrivateParent) {
  const test::ScratchDir zTemp;
  const test::ScopedEnvVar zTmpDir("TMPDIR", zTemp.Path());
  { KxuTemporaryDirectory zNeverOpened(Acp("")); }
  EXPECT_TRUE(fs::is_empty(zTemp.Path()));

  KxuTemporaryDirectory zFirst(Acp(""));
  KxuTemporaryDirectory zSecond(Acp(""));
  EXPECT_FALSE(zFirst.IsOpen());
  EXPECT_EQ(zFirst.GetDirectoryPath(), "");
  zFirst.Open();
  zSecond.Open();
  ASSERT_TRUE(zFirst.IsOpen());
  const fs::path zParent = fs::path(zFirst.GetDirectoryPath()).parent_path();
  EXPECT_EQ(zParent.parent_path(), fs::path(zTemp.Path()));
  EXPECT_TRUE(StartsWith(zParent.filename().string(), ParentPrefix()));
  EXPECT_TRUE(pfIsPrivateDirectory(zParent.c_str()));
  EXPECT_EQ(fs::path(zSecond.GetDirectoryPath()).parent_path(), zParent);
  EXPECT_EQ(NumberOf(zSecond.GetDirectoryPath()), NumberOf(zFirst.GetDirectoryPath()) + 1);

  const std::string strFirst = zFirst.GetDirectoryPath();
  zFirst.Open();  // already open: nothing changes
  EXPECT_EQ(zFirst.GetDirectoryPath(), strFirst);

  std::ofstream(strFirst + "/a.txt") << "a";
  fs::create_directories(strFirst + "/sub/deeper");
  std::ofstream(strFirst + "/sub/deeper/b.txt") << "b";
  zFirst.Close();
  EXPECT_FALSE(fs::exists(strFirst));
  EXPECT_TRUE(fs::exists(zParent));  // still holds the second directory
  EXPECT_EQ(zFirst.GetDirectoryPath(), "");
  zFirst.Close();
  zSecond.Close();
  EXPECT_TRUE(fs::is_empty(zTemp.Path()));
}

TEST(KxuTemporaryDirectory, TheOwnersVariableRedirectsOnlyToAWritableDirectory) {
  const test::ScratchDir zTemp;
  const test::ScratchDir zRedirect;
  const test::ScopedEnvVar zTmpDir("TMPDIR", zTemp.Path());
  std::ofstream(zRedirect / "file") << "x";
  struct Case {
    const char* what;
    std::string value;
    std::string expectedFolder;
  };
  const Case cases[] = {
      {"writable directory", zRedirect.Path(), zRedirect.Path()},
      {"a file", zRedirect / "file", zTemp.Path()},
      {"missing directory", zRedirect / "missing", zTemp.Path()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const test::ScopedEnvVar zVariable(kVariable, k.value);
    KxuTemporaryDirectory zDir(Acp(kVariable));
    zDir.Open();
    const fs::path zParent = fs::path(zDir.GetDirectoryPath()).parent_path();
    EXPECT_EQ(zParent.parent_path(), fs::path(k.expectedFolder));
    EXPECT_TRUE(StartsWith(zParent.filename().string(), ParentPrefix()));
  }
  EXPECT_TRUE(fs::is_empty(zTemp.Path()));
}

TEST(KxuTemporaryDirectory, RemovalDoesNotFollowPlantedLinks) {
  const test::ScratchDir zTemp;
  const test::ScratchDir zOutside;
  const test::ScopedEnvVar zTmpDir("TMPDIR", zTemp.Path());
  fs::create_directory(zOutside / "victim");
  std::ofstream(zOutside / "victim/precious.txt") << "keep";
  std::ofstream(zOutside / "alone.txt") << "keep";

  KxuTemporaryDirectory zDir(Acp(""));
  zDir.Open();
  const std::string strDir = zDir.GetDirectoryPath();
  fs::create_directory_symlink(zOutside / "victim", strDir + "/dirlink");
  fs::create_symlink(zOutside / "alone.txt", strDir + "/filelink");
  fs::create_directory(strDir + "/sub");
  fs::create_directory_symlink(zOutside.Path(), strDir + "/sub/up");
  zDir.Close();

  EXPECT_FALSE(fs::exists(fs::symlink_status(strDir)));
  EXPECT_TRUE(fs::exists(zOutside / "victim/precious.txt"));
  EXPECT_TRUE(fs::exists(zOutside / "alone.txt"));
  EXPECT_TRUE(fs::is_empty(zTemp.Path()));
}

TEST(KxuTemporaryDirectory, APathTooLongIsTriedTenTimesThenRefused) {
  const test::ScratchDir zTemp;
  const test::ScopedEnvVar zTmpDir("TMPDIR", zTemp.Path());
  const std::string strDeep = zTemp / std::string(230, 'd');
  fs::create_directory(strDeep);

  KxuTemporaryDirectory zBefore(Acp(""));
  zBefore.Open();
  const long nBefore = NumberOf(zBefore.GetDirectoryPath());
  zBefore.Close();

  {
    const test::ScopedEnvVar zVariable(kVariable, strDeep);
    KxuTemporaryDirectory zDir(Acp(kVariable));
    kxu_test::LogCapture zCapture;
    EXPECT_THROW(zDir.Open(), kfc::KxuRuntimeError);
    EXPECT_FALSE(zDir.IsOpen());
    int nTooLong = 0;
    bool bRaised = false;
    for (const kxu_test::LogEntry& e : kxu_test::LogCapture::Take()) {
      // The error stack keeps names cut to its own width.
      if (StartsWith(e.name, "KxuTemporaryDirectory::MakeSub") &&
          StartsWith(e.comment, "Temporary Directory Path Too Long,")) {
        ++nTooLong;
      }
      if (e.name == "KxuRuntimeError" && StartsWith(e.comment, "MakeSubDirectory,")) bRaised = true;
    }
    EXPECT_EQ(nTooLong, 10);
    EXPECT_TRUE(bRaised);
  }
  EXPECT_TRUE(fs::is_empty(strDeep));  // the empty parent was not left behind

  KxuTemporaryDirectory zAfter(Acp(""));
  zAfter.Open();
  EXPECT_EQ(NumberOf(zAfter.GetDirectoryPath()), nBefore + 11);
}

}  // namespace KxuTemporaryDirectory_test
