#include "zuk_env/ax_PrepareTempDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/pf_Directory.h"
#include "support/ErTestSupport.h"
#include "support/ScratchDir.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetTempDirectory.h"
#include "zuk_access/ax_SetParamFileName.h"
#include "zuk_access/ax_SetTempDirectory.h"

namespace ax_PrepareTempDirectory_test {

/// A fresh global model and an environment without any of the variables the
/// search reads.
struct TempDirModel : ::testing::Test {
  void SetUp() override {
    saved = ax_GetModel();
    ax_SetModel(model.get());
  }
  void TearDown() override { ax_SetModel(saved); }
  std::string Stored() const { return model->acTempDirectory; }
  void SetFileToWrite(const char* name) { std::strcpy(model->acFileNameToWrite, name); }

  test::ScopedEnvVar df{"DF_ZUK_TEMP_DIR", std::nullopt}, temp{"TEMP", std::nullopt}, tmp{"TMP", std::nullopt},
      tmpdir{"TMPDIR", std::nullopt}, drive{"HOMEDRIVE", std::nullopt}, path{"HOMEPATH", std::nullopt};
  _AX_MODEL* saved = nullptr;
  std::unique_ptr<_AX_MODEL> model = std::make_unique<_AX_MODEL>();
};

TEST_F(TempDirModel, SearchOrder) {
  test::ScratchDir scratch;
  const std::string missing = scratch / "missing";

  EXPECT_EQ(ax_PrepareTempDirectory(scratch.Path().c_str()), 0);
  EXPECT_EQ(Stored(), scratch.Path());

  {
    test::ScopedEnvVar a("DF_ZUK_TEMP_DIR", missing), b("TEMP", scratch.Path());
    EXPECT_EQ(ax_PrepareTempDirectory(missing.c_str()), 0);
    EXPECT_EQ(Stored(), scratch.Path());
  }
  struct Case {
    const char* what;
    const char* fileToWrite;
    std::string expected;
  };
  const Case cases[] = {
      {"backslash folder, no access test", "D:\\work\\part.x", "D:\\work"},
      {"slash folder", "parts/a.x", "parts"},
      {"no folder, no home", "a.x", ""},
      {"nothing at all", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::strcpy(model->acTempDirectory, "old");
    SetFileToWrite(c.fileToWrite);
    EXPECT_EQ(ax_PrepareTempDirectory(nullptr), 0);
    EXPECT_EQ(Stored(), c.expected);
  }
  SetFileToWrite("a.x");
  {
    test::ScopedEnvVar a("HOMEDRIVE", scratch.Path()), b("HOMEPATH", "");
    EXPECT_EQ(ax_PrepareTempDirectory(nullptr), 0);
    EXPECT_EQ(Stored(), scratch.Path());
  }
  {
    // Too long together: refused, never overflowing a file-name field.
    test::ScopedEnvVar a("HOMEDRIVE", scratch.Path()), b("HOMEPATH", "/" + std::string(300, 'x'));
    EXPECT_EQ(ax_PrepareTempDirectory(nullptr), 0);
    EXPECT_EQ(Stored(), "");
  }
}

TEST_F(TempDirModel, SettersAndGetterKeepTheStoredTextOnFailure) {
  EXPECT_EQ(ax_SetTempDirectory("dir"), 0);
  EXPECT_EQ(ax_SetTempDirectory(std::string(259, 'd').c_str()), 0);
  EXPECT_EQ(ax_SetTempDirectory(std::string(260, 'e').c_str()), 99);
  EXPECT_EQ(ax_SetTempDirectory(nullptr), 99);
  char buffer[260] = {};
  EXPECT_EQ(ax_GetTempDirectory(buffer), 0);
  EXPECT_EQ(std::string(buffer), std::string(259, 'd'));
  EXPECT_EQ(ax_GetTempDirectory(nullptr), 99);

  EXPECT_EQ(ax_SetParamFileName("ifcprm"), 0);
  EXPECT_EQ(ax_SetParamFileName(std::string(260, 'p').c_str()), 99);
  EXPECT_EQ(ax_SetParamFileName(nullptr), 99);
  EXPECT_STREQ(model->acParamFileName, "ifcprm");

  ax_SetModel(nullptr);
  EXPECT_EQ(ax_SetTempDirectory("dir"), 99);
  EXPECT_EQ(ax_GetTempDirectory(buffer), 99);
}

TEST_F(TempDirModel, PrivateDirectoryIsNeverAtTheRoot) {
  ax_RemovePrivateTempDirectory();
  test::ScratchDir scratch;
  test::ScopedEnvVar a("TMPDIR", scratch.Path());
  ASSERT_EQ(Stored(), "");  // empty: the system temporary folder stands in
  std::string path;
  ASSERT_EQ(ax_GetPrivateTempDirectory(&path), 0);
  EXPECT_EQ(path.rfind(scratch.Path() + "/zuk_", 0), 0u) << path;
  EXPECT_TRUE(pfIsPrivateDirectory(path.c_str()));
  std::string again;
  ASSERT_EQ(ax_GetPrivateTempDirectory(&again), 0);
  EXPECT_EQ(again, path);
  EXPECT_EQ(ax_GetPrivateTempDirectory(nullptr), 1);

  EXPECT_EQ(ax_RemovePrivateTempDirectory(), 0);
  EXPECT_FALSE(pfIsWritableDirectory(path.c_str()));
}

}  // namespace ax_PrepareTempDirectory_test
