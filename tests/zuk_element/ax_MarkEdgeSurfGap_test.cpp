// The gap marks of parameter curves ("$Gap") and edges ("$Uv3dGap"): written,
// read back, removed with -1; a curve without edge carries no edge mark.
#include "zuk_element/ax_MarkEdgeSurfGap.h"

#include <gtest/gtest.h>

#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"

namespace ax_MarkEdgeSurfGap_test {

using test::BrepWorld;

class EdgeGapMarks : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override { erSetLogMode(0); }
  test::ScopedErrorRecord errors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(EdgeGapMarks, WrittenReadAndRemoved) {
  _AX_UVCRV* const pzUvc = sq.aUvcs[0].GetHeader();
  int bMarked = -7;
  int iValue = -7;
  void* pOut = &bMarked;
  EXPECT_EQ(ax_SetGapUvc(pzUvc, 0, &pOut), 0);
  EXPECT_EQ(pOut, nullptr);
  EXPECT_EQ(ax_GapIsMarkedToUvc(pzUvc, &bMarked, &iValue), 0);
  EXPECT_EQ(bMarked, 1);
  EXPECT_EQ(iValue, 0);
  EXPECT_EQ(ax_GapIsMarkedToUvc(pzUvc, nullptr, nullptr), 0);
  EXPECT_EQ(ax_RemoveGapUvcMark(pzUvc), 0);
  EXPECT_EQ(ax_GapIsMarkedToUvc(pzUvc, &bMarked, &iValue), 0);
  EXPECT_EQ(bMarked, 0);
  EXPECT_EQ(iValue, -1);

  // The edge mark set through one curve is the edge's, seen from the other.
  EXPECT_EQ(ax_SetGapUv3dViaUvc(pzUvc, 1), 0);
  EXPECT_EQ(ax_GetGapUv3d(sq.aEdges[0].GetHeader(), &bMarked, &iValue), 0);
  EXPECT_EQ(bMarked, 1);
  EXPECT_EQ(iValue, 1);
  EXPECT_EQ(ax_GetGapUv3d(sq.aEdges[1].GetHeader(), &bMarked, nullptr), 0);
  EXPECT_EQ(bMarked, 0);
  EXPECT_EQ(ax_SetGapUv3d(sq.aEdges[0].GetHeader(), -1), 0);
  EXPECT_EQ(ax_GetGapUv3dViaUvc(pzUvc, &bMarked, &iValue), 0);
  EXPECT_EQ(bMarked, 0);
  EXPECT_EQ(iValue, -1);
}

TEST_F(EdgeGapMarks, CurveWithoutEdgeAndNullElements) {
  const BrepWorld::Ptr<kfc::KxmBrepTEdge> pzLoose = w.Make<kfc::KxmBrepTEdge>();
  int bMarked = -7;
  EXPECT_EQ(ax_SetGapUv3dViaUvc(pzLoose.GetHeader(), 1), 0);
  EXPECT_EQ(ax_GetGapUv3dViaUvc(pzLoose.GetHeader(), &bMarked, nullptr), 0);
  EXPECT_EQ(bMarked, 0);
  EXPECT_EQ(ax_SetGapUvc(nullptr, 1, nullptr), 99);
  EXPECT_EQ(ax_SetGapUv3d(nullptr, 1), 99);
  EXPECT_EQ(ax_SetGapUv3dViaUvc(nullptr, -1), 99);
}
}  // namespace ax_MarkEdgeSurfGap_test
