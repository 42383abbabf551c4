#include "platform/pf_OsVersion.h"

#include <gtest/gtest.h>

namespace pf_OsVersion_test_cpp {

TEST(pfParseOsRelease, ReleaseTexts) {
  struct Case {
    const char* release;
    int32_t status;
    int32_t major, minor, build;
  };
  const Case cases[] = {
      {"6.1.0-28-amd64", 0, 6, 1, 0},
      {"5.10", 0, 5, 10, 0},
      {"4.19.0-rc1", 0, 4, 19, 0},
      {"10.0.19045", 0, 10, 0, 19045},
      {"6.8.12+bpo-amd64", 0, 6, 8, 12},
      {"6.1-rc2", 0, 6, 1, 0},
      {"6.1.0.7", 0, 6, 1, 0},
      {"6", 0, 6, 0, 0},
      {"6.", 0, 6, 0, 0},
      {"6.x.5", 0, 6, 0, 0},
      {"2147483647.0.2147483647", 0, 2147483647, 0, 2147483647},
      {"garbage", 2, -1, -1, -1},
      {"", 2, -1, -1, -1},
      {"-6.1", 2, -1, -1, -1},
      {" 6.1", 2, -1, -1, -1},
      {"v6.1", 2, -1, -1, -1},
      {"2147483648", 2, -1, -1, -1},
      {"6.99999999999999999999", 2, -1, -1, -1},
      {"6.1.4294967296", 2, -1, -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.release);
    PfOsVersion v;
    v.iMajor = v.iMinor = v.iBuild = -1;
    EXPECT_EQ(pfParseOsRelease(k.release, &v), k.status);
    EXPECT_EQ(v.iMajor, k.major);
    EXPECT_EQ(v.iMinor, k.minor);
    EXPECT_EQ(v.iBuild, k.build);
  }
  PfOsVersion v;
  EXPECT_EQ(pfParseOsRelease(nullptr, &v), 1);
  EXPECT_EQ(pfParseOsRelease("6.1", nullptr), 1);
}

TEST(pfGetOsVersion, RunningSystem) {
  PfOsVersion v;
  v.iMajor = -1;
  ASSERT_EQ(pfGetOsVersion(&v), 0);
  EXPECT_GE(v.iMajor, 1);
  EXPECT_GE(v.iMinor, 0);
  EXPECT_GE(v.iBuild, 0);
  EXPECT_EQ(pfGetOsVersion(nullptr), 1);
}

}  // namespace pf_OsVersion_test_cpp
