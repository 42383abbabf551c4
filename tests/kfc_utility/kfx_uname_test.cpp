#include "kfc_utility/kfx_uname.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kfc_utility/KxuLogCapture.h"
#include "platform/pf_OsVersion.h"

namespace kfx_uname_test_cpp {

TEST(kfx_uname, NameAndRunningSystemNumbers) {
  PfOsVersion system;
  ASSERT_EQ(pfGetOsVersion(&system), 0);

  char name[6] = {'x', 'x', 'x', 'x', 'x', 'x'};  // the smallest buffer callers may pass
  int32_t major = -1, minor = -1, build = -1;
  ASSERT_EQ(kfx_uname(name, &major, &minor, &build), 0);
  EXPECT_STREQ(name, "WINNT");
  EXPECT_EQ(major, system.iMajor);
  EXPECT_EQ(minor, system.iMinor);
  EXPECT_EQ(build, system.iBuild);

  // Number outputs may be left out.
  std::memset(name, 'x', sizeof name);
  ASSERT_EQ(kfx_uname(name, nullptr, &minor, nullptr), 0);
  EXPECT_STREQ(name, "WINNT");
}

TEST(kfx_uname, NullNameFailsWithoutTouchingNumbers) {
  const kxu_test::LogCapture capture;
  int32_t major = -1, minor = -1, build = -1;
  EXPECT_EQ(kfx_uname(nullptr, &major, &minor, &build), 1);
  EXPECT_EQ(major, -1);
  EXPECT_EQ(minor, -1);
  EXPECT_EQ(build, -1);
  const auto entries = kxu_test::LogCapture::Take();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "kfx_uname");
  EXPECT_EQ(entries[0].code, 1);
  EXPECT_EQ(entries[0].comment.rfind("NULL pointer,[src/kfc_utility/kfx_uname],[", 0), 0u);
}

TEST(kfx_GetWindowsOSVersionInfo, OptionalOutputsAndNoServicePacks) {
  EXPECT_EQ(kfx_GetWindowsOSVersionInfo(nullptr, nullptr, nullptr, nullptr, nullptr), 0);

  int32_t major = -1, minor = -1, build = -1, spMajor = -1, spMinor = -1;
  ASSERT_EQ(kfx_GetWindowsOSVersionInfo(&major, &minor, &build, &spMajor, &spMinor), 0);
  EXPECT_GE(major, 1);
  EXPECT_GE(minor, 0);
  EXPECT_GE(build, 0);
  EXPECT_EQ(spMajor, 0);
  EXPECT_EQ(spMinor, 0);

  int32_t onlyBuild = -1;
  ASSERT_EQ(kfx_GetWindowsOSVersionInfo(nullptr, nullptr, &onlyBuild, nullptr, nullptr), 0);
  EXPECT_EQ(onlyBuild, build);
}

}  // namespace kfx_uname_test_cpp
