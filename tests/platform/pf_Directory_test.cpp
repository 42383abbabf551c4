// Folder removal that never follows links, listing, and the private-directory test.
#include "platform/pf_Directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/pf_TempDir.h"
#include "support/ScratchDir.h"

namespace pf_Directory_test {

namespace fs = std::filesystem;

TEST(pfRemoveTree, RemovesLinksAsLinksNeverWhatTheyPointAt) {
  const test::ScratchDir zDir;
  const test::ScratchDir zOutside;
  std::ofstream(zOutside / "precious.txt") << "keep";
  const std::string strTree = zDir / "tree";
  fs::create_directories(strTree + "/a/b");
  std::ofstream(strTree + "/a/b/file.txt") << "x";
  fs::create_directory_symlink(zOutside.Path(), strTree + "/a/dirlink");
  fs::create_symlink(zOutside / "precious.txt", strTree + "/filelink");
  EXPECT_EQ(pfRemoveTree(strTree.c_str()), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(strTree)));
  EXPECT_TRUE(fs::exists(zOutside / "precious.txt"));

  // A link given as the tree itself goes, its target stays.
  fs::create_directory_symlink(zOutside.Path(), zDir / "toplink");
  EXPECT_EQ(pfRemoveTree((zDir / "toplink").c_str()), 0);
  EXPECT_TRUE(fs::exists(zOutside / "precious.txt"));

  EXPECT_EQ(pfRemoveTree((zDir / "missing").c_str()), 2);
  EXPECT_EQ(pfRemoveTree(nullptr), 1);
}

TEST(pfListDirectory, ListsEntriesWithoutDots) {
  const test::ScratchDir zDir;
  std::ofstream(zDir / "f") << "x";
  fs::create_directory(zDir / "d");
  std::vector<std::string> vecNames;
  EXPECT_EQ(pfListDirectory(zDir.Path().c_str(), &vecNames), 0);
  std::sort(vecNames.begin(), vecNames.end());
  EXPECT_EQ(vecNames, (std::vector<std::string>{"d", "f"}));
  EXPECT_EQ(pfListDirectory((zDir / "missing").c_str(), &vecNames), 2);
  EXPECT_EQ(vecNames.size(), 2u);
}

TEST(pfMakePrivateDirectory, MakesAFreshDirectoryClosedToOthers) {
  const test::ScratchDir zDir;
  std::string strFirst;
  std::string strSecond;
  ASSERT_EQ(pfMakePrivateDirectory((zDir / "p_").c_str(), &strFirst), 0);
  ASSERT_EQ(pfMakePrivateDirectory((zDir / "p_").c_str(), &strSecond), 0);
  EXPECT_NE(strFirst, strSecond);
  EXPECT_TRUE(pfIsPrivateDirectory(strFirst.c_str()));
  EXPECT_TRUE(pfIsWritableDirectory(strFirst.c_str()));
  fs::permissions(strSecond, fs::perms::group_read, fs::perm_options::add);
  EXPECT_FALSE(pfIsPrivateDirectory(strSecond.c_str()));
  fs::create_directory_symlink(strFirst, zDir / "link");
  EXPECT_FALSE(pfIsPrivateDirectory((zDir / "link").c_str()));
  EXPECT_EQ(pfMakeDirectory(strFirst.c_str()), 2);
}

}  // namespace pf_Directory_test
