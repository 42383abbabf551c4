// Degenerate edges in loops: a new one is made at a vertex without one, an
// existing one is used again, and the degenerate flag keeps only 0 and 1.
#include "zuk_uv/ax_InsertDegenEdge.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"

namespace ax_InsertDegenEdge_test {

using test::BrepWorld;

struct Square {
  Square() {
    EXPECT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  }
  ~Square() {
    ax_ClearCurrentBody();
    erClear();
  }
  int LoopSize() const {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(BrepWorld::Handle(sq.pzLoop), 3, &n, &ap), 0);
    ax_free(&ap);
    return n;
  }
  BrepWorld w;
  BrepWorld::Square sq;
};

TEST(ax_InsertDegenEdge, NewEdgeAtTheFrontVertexThenReusedThere) {
  Square z;
  _AX_UVCRV* const pzFirst = BrepWorld::Handle(z.sq.aUvcs[0]);
  _AX_UVCRV* pzNew = nullptr;
  ASSERT_EQ(ax_InsertDegenEdge(pzFirst, nullptr, nullptr, 11, &pzNew), 0);
  ASSERT_NE(pzNew, nullptr);
  _AX_UVCRV* pzPrev = nullptr;
  ASSERT_EQ(ax_GetUvcPrevInLoop(pzFirst, &pzPrev), 0);
  EXPECT_EQ(pzPrev, pzNew);
  int iFlag = 0, iDir = 0;
  ASSERT_EQ(ax_GetUvcBndFlag(pzNew, &iFlag), 0);
  ASSERT_EQ(ax_GetUvcDirectionFlag(pzNew, &iDir), 0);
  EXPECT_EQ(iFlag, 11);
  EXPECT_EQ(iDir, 1);
  // A point edge at the first vertex, both ends on it, flagged degenerate.
  _AX_EDGE* pzEdge = nullptr;
  _AX_CURVE* pzCurve = nullptr;
  ASSERT_EQ(ax_GetUvcEdge(pzNew, &pzEdge), 0);
  ASSERT_EQ(ax_GetEdgeCurve(pzEdge, &pzCurve), 0);
  int32_t iDegen = 0;
  ASSERT_EQ(ax_GetCurveDegenFlag(pzCurve, &iDegen), 0);
  EXPECT_EQ(iDegen, 1);
  _AX_VERTEX *pzStart = nullptr, *pzEnd = nullptr;
  ASSERT_EQ(ax_GetEdgeStartVertex(pzEdge, &pzStart), 0);
  ASSERT_EQ(ax_GetEdgeEndVertex(pzEdge, &pzEnd), 0);
  EXPECT_EQ(pzStart, BrepWorld::Handle(z.sq.aVertices[0]));
  EXPECT_EQ(pzEnd, pzStart);
  NW_CURVE* pzPoint = nullptr;
  ASSERT_EQ(ax_GetCurveGeometryPtr(pzCurve, &pzPoint), 0);
  double adCpnt[8] = {};
  ASSERT_EQ(nwGetDbl(pzPoint, adCpnt, nullptr), 0);
  for (const double c : {adCpnt[0], adCpnt[1], adCpnt[2], adCpnt[4], adCpnt[5], adCpnt[6]}) EXPECT_EQ(c, 0.0);

  // At the same vertex the degenerate edge is used a second time.
  _AX_UVCRV* pzSecond = nullptr;
  ASSERT_EQ(ax_InsertDegenEdge(pzFirst, nullptr, nullptr, 11, &pzSecond), 0);
  _AX_EDGE* pzSecondEdge = nullptr;
  ASSERT_EQ(ax_GetUvcEdge(pzSecond, &pzSecondEdge), 0);
  EXPECT_EQ(pzSecondEdge, pzEdge);
  int nUse = 0;
  ASSERT_EQ(ax_GetEdgeNumUvc(pzEdge, &nUse), 0);
  EXPECT_EQ(nUse, 2);
  EXPECT_EQ(z.LoopSize(), 6);
}

TEST(ax_SetCurveDegenFlag, KeepsZeroAndOneOthersBecomeMinusOne) {
  Square z;
  _AX_CURVE* pzCurve = nullptr;
  ASSERT_EQ(ax_GetEdgeCurve(BrepWorld::Handle(z.sq.aEdges[0]), &pzCurve), 0);
  const int32_t aiIn[] = {1, 0, 5, -3};
  const int32_t aiStored[] = {1, 0, -1, -1};
  for (size_t i = 0; i < std::size(aiIn); ++i) {
    SCOPED_TRACE(aiIn[i]);
    ASSERT_EQ(ax_SetCurveDegenFlag(pzCurve, aiIn[i]), 0);
    EXPECT_EQ(z.sq.aEdges[0]->GetCurve()->GetDegenerateFlag(), aiStored[i]);
  }
  EXPECT_EQ(ax_SetCurveDegenFlag(nullptr, 1), 1);
}

}  // namespace ax_InsertDegenEdge_test
