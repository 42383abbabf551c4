// The core-to-kernel surface type conversion, code by code.
#include "zuk_geometry/ac_CnvTypNHtoAX.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry_core/er_ErrorStack.h"

namespace ac_CnvTypNHtoAX_test {

TEST(ac_CnvTypNHtoAX, EveryCoreCodeAndTheRefusals) {
  // Core -1..9: undetermined, NURBS, plane, cylinder, cone, sphere, torus,
  // revolution, tabulated cylinder, infinite plane, helix.
  const int32_t aiExpected[11] = {1, 1, 2, 4, 5, 3, 6, 7, 8, 2, 1};
  for (int32_t iCore = -1; iCore <= 9; ++iCore) {
    SCOPED_TRACE(std::to_string(iCore));
    int32_t iType = 0;
    EXPECT_EQ(ac_CnvTypNHtoAX(iCore, &iType), 0);
    EXPECT_EQ(iType, aiExpected[iCore + 1]);
  }
  erClear();
  for (const int32_t iBad : {-2, 10}) {
    int32_t iType = 77;
    EXPECT_EQ(ac_CnvTypNHtoAX(iBad, &iType), 2);
    EXPECT_EQ(iType, 77);
  }
  EXPECT_EQ(ac_CnvTypNHtoAX(0, nullptr), 1);
  const char* acName = nullptr;
  const char* acComment = nullptr;
  int32_t iCode = 0;
  ASSERT_EQ(erPop(&acName, &iCode, &acComment), 0);
  ASSERT_NE(acName, nullptr);
  EXPECT_STREQ(acName, "ac_CnvTypNHtoAX");
  EXPECT_EQ(iCode, 1);
  erClear();
}

}  // namespace ac_CnvTypNHtoAX_test
