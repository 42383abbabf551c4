// Nested do-for-all adaptors on a square face: a face-level walk reaches every
// UV curve below it, past failures in the checks' mode and stopping at the
// first answer in the searches' mode.
#include "zuk_access/ax_NestedDoForAll.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/StepScript.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"

namespace ax_NestedDoForAll_test {

using test::BrepWorld;

using Script = test::StepScript;
using test::ScriptedStep;

class NestedDoForAll : public ::testing::Test {
 protected:
  void TearDown() override { erClear(); }
  test::ScopedErrorRecord zErrors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(NestedDoForAll, FaceReachesEveryUvcPastFailures) {
  constexpr auto pfFaceToUvcs = ax_DoForAllBelow<kAxLoopsOfFace, ax_DoForAllBelow<kAxUvcsOfLoop, ScriptedStep>>;
  Script zScript{{0, 5, -2, 0}, {}};
  EXPECT_EQ(pfFaceToUvcs(BrepWorld::Handle(sq.pzFace), &zScript), 0);
  std::vector<void*> vecExpected;
  for (const auto& pzUvc : sq.aUvcs) vecExpected.push_back(BrepWorld::Handle(pzUvc));
  EXPECT_EQ(zScript.vecSeen, vecExpected);
}

TEST_F(NestedDoForAll, SearchStopsAtTheFirstAnswer) {
  Script zScript{{0, 1}, {}};
  EXPECT_EQ((ax_DoForAllBelow<kAxUvcsOfLoopUntilFound, ScriptedStep>(BrepWorld::Handle(sq.pzLoop), &zScript)), 1);
  EXPECT_EQ(zScript.vecSeen.size(), 2u);
}

}  // namespace ax_NestedDoForAll_test
