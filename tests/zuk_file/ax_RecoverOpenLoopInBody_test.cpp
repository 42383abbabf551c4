// Open-loop recovery of faces and bodies: open corners closed by merging their
// vertices, and a failing curve reported without stopping the pass.
#include "zuk_file/ax_RecoverOpenLoopInBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_element/OpenLoopWorld.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_RecoverOpenLoopInBody_test {

using test::OpenLoopWorld;

class RecoverOpenLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
    erSetOutputCallBack(&vecPrinted, test::CaptureLine);
  }
  void TearDown() override { erSetLogMode(0); }

  /// Corners 1 and 3 open below the tolerance, corner 2 open at it.
  OpenLoopWorld::OpenSquare OpenAtTwoCorners(int iEdgelessAfter = -1, double dZ = 0) {
    constexpr double kBelow = OpenLoopWorld::kTol / 2;
    return o.MakeOpenSquare({0, kBelow, OpenLoopWorld::kTol, kBelow}, {1, 1, 1, 1}, iEdgelessAfter, dZ);
  }
  /// Corners 1 and 3 closed onto the vertices where edges 1 and 3 start;
  /// corner 2 still open.
  void ExpectClosed(const OpenLoopWorld::OpenSquare& s) {
    EXPECT_EQ(s.aEdges[0]->GetEndVertex(), s.aStarts[1]);
    EXPECT_EQ(s.aEdges[2]->GetEndVertex(), s.aStarts[3]);
    EXPECT_EQ(s.aEdges[1]->GetEndVertex(), s.aCorners[2]);
    EXPECT_NE(s.aEdges[2]->GetStartVertex(), s.aCorners[2]);
    EXPECT_FALSE(o.InBody(s.aCorners[1]));
    EXPECT_FALSE(o.InBody(s.aCorners[3]));
    for (const auto& pzVertex : {s.aCorners[0], s.aStarts[1], s.aCorners[2], s.aStarts[2], s.aStarts[3]})
      EXPECT_TRUE(o.InBody(pzVertex));
  }

  test::ScopedErrorRecord errors;
  std::vector<std::string> vecPrinted;
  OpenLoopWorld o;
};

TEST_F(RecoverOpenLoop, FaceWithTwoOpenCorners) {
  const OpenLoopWorld::OpenSquare s = OpenAtTwoCorners();
  ASSERT_EQ(o.BodyVertices().size(), 7u);
  ASSERT_EQ(ax_RecoverOpenLoopInFace(s.pzFace.GetHeader()), 0);
  ExpectClosed(s);
  EXPECT_EQ(o.BodyVertices().size(), 5u);
  // A second pass finds nothing more to do.
  ASSERT_EQ(ax_RecoverOpenLoopInFace(s.pzFace.GetHeader()), 0);
  EXPECT_EQ(o.BodyVertices().size(), 5u);
}

TEST_F(RecoverOpenLoop, FailingCurveIsReportedAndThePassGoesOn) {
  // The curve without edge sits between corners 1 and 3.
  const OpenLoopWorld::OpenSquare s = OpenAtTwoCorners(1);
  ASSERT_EQ(ax_RecoverOpenLoopInFace(s.pzFace.GetHeader()), 0);
  ExpectClosed(s);
  EXPECT_TRUE(std::any_of(vecPrinted.begin(), vecPrinted.end(), [](const std::string& str) {
    return str.find("st_CheckEachUvc") != std::string::npos;
  }));
}

TEST_F(RecoverOpenLoop, BodyPassClosesEveryFace) {
  const OpenLoopWorld::OpenSquare s1 = OpenAtTwoCorners(-1, 0);
  const OpenLoopWorld::OpenSquare s2 = OpenAtTwoCorners(3, 10);
  ASSERT_EQ(o.BodyVertices().size(), 14u);
  ASSERT_EQ(ax_RecoverOpenLoopInBody(o.w.pzBody), 0);
  ExpectClosed(s1);
  ExpectClosed(s2);
  EXPECT_EQ(o.BodyVertices().size(), 10u);
}

TEST_F(RecoverOpenLoop, MissingFaceOrBody) {
  EXPECT_EQ(ax_RecoverOpenLoopInFace(nullptr), 99);
  EXPECT_EQ(ax_RecoverOpenLoopInBody(nullptr), 99);
}

}  // namespace ax_RecoverOpenLoopInBody_test
