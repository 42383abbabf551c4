// The ends of a UV curve in its loop: a curve that runs against its edge starts
// at the edge's end, and its points and tangents follow the loop, not the edge.
#include "zuk_element/ax_GetUvcInfoInLoop.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace ax_GetUvcInfoInLoop_test {

using test::BrepWorld;

TEST(ax_GetUvcInfoInLoop2, EndsFollowTheLoopDirection) {
  ASSERT_EQ(ax_InitializeModelTolerance(ax_GetModel()), 0);
  BrepWorld w;
  const auto a = w.AddVertex({0, 0, 0});
  const auto b = w.AddVertex({2, 0, 0});
  const auto pzEdge = w.AddEdge(a, b);
  const auto pzLoop = w.AddLoop(w.AddFace(w.AddTSur()), kfc::KxmBrepLoop::kOuterLoop);
  struct Case {
    const char* what;
    int32_t iDir;
    _AX_VERTEX* pzStart;
    _AX_VERTEX* pzEnd;
    BrepWorld::Xyz start, end, tangent;  // exact: a line with integer control points, derivative (2, 0, 0)
  };
  const Case cases[] = {
      {"with the edge", 1, BrepWorld::Handle(a), BrepWorld::Handle(b), {0, 0, 0}, {2, 0, 0}, {2, 0, 0}},
      {"against the edge", -1, BrepWorld::Handle(b), BrepWorld::Handle(a), {2, 0, 0}, {0, 0, 0}, {-2, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto pzUvc = w.AddUvc(pzLoop, pzEdge, k.iDir);
    int32_t iDir = 0;
    _AX_EDGE* pzGot = nullptr;
    _AX_VERTEX* pzStart = nullptr;
    _AX_VERTEX* pzEnd = nullptr;
    BrepWorld::Xyz start{}, end{}, startTan{}, endTan{};
    ASSERT_EQ(ax_GetUvcInfoInLoop2(BrepWorld::Handle(pzUvc), &iDir, &pzGot, &pzStart, &pzEnd, start.data(),
                                   end.data(), startTan.data(), endTan.data()),
              0);
    EXPECT_EQ(iDir, k.iDir);
    EXPECT_EQ(pzGot, BrepWorld::Handle(pzEdge));
    EXPECT_EQ(pzStart, k.pzStart);
    EXPECT_EQ(pzEnd, k.pzEnd);
    EXPECT_EQ(start, k.start);
    EXPECT_EQ(end, k.end);
    EXPECT_EQ(startTan, k.tangent);
    EXPECT_EQ(endTan, k.tangent);
    // Only what is asked for is read: a vertex alone needs no curve.
    pzStart = nullptr;
    EXPECT_EQ(ax_GetUvcInfoInLoop(BrepWorld::Handle(pzUvc), nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(pzStart, k.pzStart);
  }
  erClear();
}

}  // namespace ax_GetUvcInfoInLoop_test
