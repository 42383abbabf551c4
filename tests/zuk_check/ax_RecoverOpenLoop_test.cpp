// Open-loop recovery over the loaded bodies of the current model.
#include "zuk_check/ax_RecoverOpenLoop.h"

#include <gtest/gtest.h>

#include "support/ErTestSupport.h"
#include "zuk_element/OpenLoopWorld.h"

namespace ax_RecoverOpenLoop_test {

using test::OpenLoopWorld;

TEST(ax_RecoverOpenLoop, ClosesTheFacesOfLoadedBodies) {
  test::ScopedErrorRecord errors;
  OpenLoopWorld o;
  const OpenLoopWorld::OpenSquare s = o.MakeOpenSquare({OpenLoopWorld::kTol / 4, 0, OpenLoopWorld::kTol / 2, 0});
  ASSERT_EQ(o.BodyVertices().size(), 6u);
  ASSERT_EQ(ax_RecoverOpenLoop(), 0);
  EXPECT_EQ(s.aEdges[3]->GetEndVertex(), s.aStarts[0]);
  EXPECT_EQ(s.aEdges[1]->GetEndVertex(), s.aStarts[2]);
  EXPECT_FALSE(o.InBody(s.aCorners[0]));
  EXPECT_FALSE(o.InBody(s.aCorners[2]));
  EXPECT_EQ(o.BodyVertices().size(), 4u);
}

}  // namespace ax_RecoverOpenLoop_test
