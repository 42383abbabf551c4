// Clearing a face's gap marks: its vertex-surface marks, "$Gap" on its curves
// and "$Uv3dGap" on all its edges; the other face's own marks stay.
#include "zuk_element/ax_ClearFaceGapAttr.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_element/SharedEdgeSquares.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"
#include "zuk_element/ax_MarkVtxSurfGap.h"

namespace ax_ClearFaceGapAttr_test {

struct ClearFaceGap : ::testing::Test, test::SharedEdgeSquares {
  void TearDown() override { erClear(); }
  static int Gap(const test::BrepWorld::Ptr<kfc::KxmBrepTEdge>& pzUvc) {
    int bMarked = 0;
    EXPECT_EQ(ax_GapIsMarkedToUvc(pzUvc.GetHeader(), &bMarked, nullptr), 0);
    return bMarked;
  }
  static int Uv3d(const test::BrepWorld::Ptr<kfc::KxmBrepEdge>& pzEdge) {
    int bMarked = 0;
    EXPECT_EQ(ax_GetGapUv3d(pzEdge.GetHeader(), &bMarked, nullptr), 0);
    return bMarked;
  }
};

TEST_F(ClearFaceGap, RemovesTheFaceMarksAndLeavesTheOtherFaces) {
  const double adUv[2] = {0.0, 0.0};
  _AX_VERTEX* const pzCorner = sq.aVertices[0].GetHeader();
  ASSERT_EQ(ax_MarkVtxSurfGap(pzCorner, sq.pzFace.GetHeader(), 0.5, adUv, nullptr), 0);
  ASSERT_EQ(ax_MarkVtxSurfGap(pzCorner, pzFace2.GetHeader(), 0.5, adUv, nullptr), 0);
  // Another attribute type on the face is not a gap mark.
  Attribute(kAxVertexSurfGapAttrType + 1, {sq.pzFace.GetHeader()});
  for (const auto& pzUvc : sq.aUvcs) ASSERT_EQ(ax_SetGapUvc(pzUvc.GetHeader(), 1, nullptr), 0);
  ASSERT_EQ(ax_SetGapUvc(uvc2Shared.GetHeader(), 0, nullptr), 0);
  for (const auto& pzEdge : sq.aEdges) ASSERT_EQ(ax_SetGapUv3d(pzEdge.GetHeader(), 1), 0);
  ASSERT_EQ(ax_SetGapUv3d(aEdges2[1].GetHeader(), 1), 0);

  ASSERT_EQ(ax_ClearFaceGapAttr(sq.pzFace.GetHeader()), 0);

  EXPECT_EQ(Related(sq.pzFace.GetHeader(), kAxVertexSurfGapAttrType), 0);
  EXPECT_EQ(Related(pzFace2.GetHeader(), kAxVertexSurfGapAttrType), 1) << "the other face's mark";
  EXPECT_EQ(Related(sq.pzFace.GetHeader(), kAxVertexSurfGapAttrType + 1), 1);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Gap(sq.aUvcs[k]), 0);
    EXPECT_EQ(Uv3d(sq.aEdges[k]), 0) << "also the edge shared with the other face";
  }
  EXPECT_EQ(Gap(uvc2Shared), 1) << "the shared edge's curve in the other face keeps its own mark";
  EXPECT_EQ(Uv3d(aEdges2[1]), 1);
}

TEST_F(ClearFaceGap, FaceWithoutMarksAndNullFace) {
  EXPECT_EQ(ax_ClearFaceGapAttr(sq.pzFace.GetHeader()), 0);
  EXPECT_EQ(ax_ClearFaceGapAttr(nullptr), 1);
}

}  // namespace ax_ClearFaceGapAttr_test
