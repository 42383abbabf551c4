// Distinct edges of faces in order of first use, with their use counts.
#include "zuk_element/ax_CollectAllEdgeInFace.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_element/SharedEdgeSquares.h"
#include "zuk_utility/ax_free.h"

namespace ax_CollectAllEdgeInFace_test {

struct CollectEdges : ::testing::Test, test::SharedEdgeSquares {
  void TearDown() override { erClear(); }
};

TEST_F(CollectEdges, OrderOfFirstUseAndCounts) {
  _AX_FACE* const apzFace[2] = {sq.pzFace.GetHeader(), pzFace2.GetHeader()};
  int32_t nEdge = 0;
  _AX_EDGE** apzEdge = nullptr;
  int32_t* anCount = nullptr;
  ASSERT_EQ(ax_CollectAllEdgeInFacesWithCounter(2, apzFace, &nEdge, &apzEdge, &anCount), 0);
  const std::vector<_AX_EDGE*> vecWant = {sq.aEdges[0].GetHeader(), sq.aEdges[1].GetHeader(),
                                          sq.aEdges[2].GetHeader(), sq.aEdges[3].GetHeader(),
                                          aEdges2[0].GetHeader(),   aEdges2[1].GetHeader(),
                                          aEdges2[2].GetHeader()};
  ASSERT_EQ(nEdge, 7);
  EXPECT_EQ(std::vector<_AX_EDGE*>(apzEdge, apzEdge + nEdge), vecWant);
  EXPECT_EQ(std::vector<int32_t>(anCount, anCount + nEdge), (std::vector<int32_t>{2, 1, 1, 1, 1, 1, 1}));
  ax_free(&apzEdge);
  ax_free(&anCount);
}

TEST_F(CollectEdges, OneFaceListsASeamOnce) {
  // A second loop that runs along edge 1 again makes it a seam of the face.
  const auto pzInner = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kOuterLoop);
  w.AddUvc(pzInner, sq.aEdges[1], 0);
  int32_t nEdge = 0;
  _AX_EDGE** apzEdge = nullptr;
  ASSERT_EQ(ax_CollectAllEdgeInFace(sq.pzFace.GetHeader(), &nEdge, &apzEdge), 0);
  ASSERT_EQ(nEdge, 4);
  EXPECT_EQ(apzEdge[1], sq.aEdges[1].GetHeader());
  ax_free(&apzEdge);
  EXPECT_EQ(ax_CollectAllEdgeInFace(sq.pzFace.GetHeader(), &nEdge, nullptr), 0) << "the count alone";
  EXPECT_EQ(nEdge, 4);
}

TEST_F(CollectEdges, EmptyFaceAndFailures) {
  const auto pzEmpty = w.AddFace(w.AddTSur());
  int32_t nEdge = -1;
  _AX_EDGE** apzEdge = nullptr;
  ASSERT_EQ(ax_CollectAllEdgeInFace(pzEmpty.GetHeader(), &nEdge, &apzEdge), 0);
  EXPECT_EQ(nEdge, 0);
  EXPECT_EQ(apzEdge, nullptr);
  EXPECT_EQ(ax_CollectAllEdgeInFace(nullptr, &nEdge, &apzEdge), 99);
  EXPECT_EQ(apzEdge, nullptr) << "nothing handed out";
  EXPECT_EQ(ax_CollectAllEdgeInFacesWithCounter(2, nullptr, &nEdge, nullptr, nullptr), 99);
}

}  // namespace ax_CollectAllEdgeInFace_test
