#include <gtest/gtest.h>

#include "support/AssemblyWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetBodyInstances.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetBodyInstances_test {

TEST(ax_GetBodyInstances, TheInstancesThatUseTheBody) {
  test::ScopedErrorRecord errors;
  test::AssemblyWorld world;
  _AX_BODY* const pzBody = world.NewBody();
  _AX_ASSEMBLY* const pzTop = world.NewAssembly();
  int nInstance = -1;
  _AX_INSTANCE** apInstance = nullptr;
  EXPECT_EQ(ax_GetBodyInstances(pzBody, &nInstance, &apInstance), 0);
  EXPECT_EQ(nInstance, 0);
  EXPECT_EQ(apInstance, nullptr);

  _AX_INSTANCE* const pzFirst = world.Place(pzTop, pzBody);
  _AX_INSTANCE* const pzSecond = world.Place(pzTop, pzBody);
  world.Place(pzTop, nullptr);  // an empty instance uses no body
  EXPECT_EQ(ax_GetBodyInstances(pzBody, &nInstance, &apInstance), 0);
  ASSERT_EQ(nInstance, 2);
  EXPECT_EQ(apInstance[0], pzFirst);
  EXPECT_EQ(apInstance[1], pzSecond);
  ax_free(&apInstance);
  EXPECT_EQ(ax_GetBodyInstances(pzBody, &nInstance, nullptr), 0) << "the count alone";
  EXPECT_EQ(nInstance, 2);
  EXPECT_EQ(ax_GetBodyInstances(nullptr, &nInstance, nullptr), 2);
  EXPECT_EQ(ax_GetBodyInstances(pzBody, nullptr, nullptr), 1);
}

}  // namespace ax_GetBodyInstances_test
