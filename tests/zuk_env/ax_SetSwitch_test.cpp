// The approximation switch setters take 0 and 1 and refuse anything else
// without touching the switch.
#include "zuk_env/ax_SetSwitch.h"

#include <gtest/gtest.h>

#include <string>

#include "support/SwitchTableGuard.h"
#include "zuk_env/ax_SwitchValue.h"

namespace ax_SetSwitch_test {

TEST(ax_SetSwitch, ApproximationSwitchesTakeOnlyZeroAndOne) {
  test::SwitchTableGuard zGuard;
  struct Case {
    const char* acWhat;
    int (*pfnSet)(int32_t);
    int32_t iSwitch;
  };
  for (const Case& k : {Case{"curves", &ax_SwitchCurveApx, zuk::APPROXIMATE_CRV},
                        Case{"surfaces", &ax_SwitchSurfaceApx, zuk::APPROXIMATE_SRF}}) {
    SCOPED_TRACE(k.acWhat);
    EXPECT_EQ(k.pfnSet(1), 0);
    EXPECT_EQ(ax_GetSwitchValue(k.iSwitch, nullptr), 1);
    for (const int32_t iBad : {2, -1, 256}) {
      SCOPED_TRACE(std::to_string(iBad));
      EXPECT_EQ(k.pfnSet(iBad), 1);
      EXPECT_EQ(ax_GetSwitchValue(k.iSwitch, nullptr), 1);
    }
    EXPECT_EQ(k.pfnSet(0), 0);
    EXPECT_EQ(ax_GetSwitchValue(k.iSwitch, nullptr), 0);
  }
  // Each setter touches its own switch only.
  EXPECT_EQ(ax_SwitchCurveApx(1), 0);
  EXPECT_EQ(ax_GetSwitchValue(zuk::APPROXIMATE_SRF, nullptr), 0);
}

}  // namespace ax_SetSwitch_test
