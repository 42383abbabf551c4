// The failure mark of the intersection recalculation, found by the pair
// (edge, face) of a parameter curve: one per pair, in either attach order.
#include "zuk_element/ax_HandleUvcFailToRecalcIntAttr.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_element/SharedEdgeSquares.h"

namespace ax_HandleUvcFailToRecalcIntAttr_test {

struct FailMark : ::testing::Test, test::SharedEdgeSquares {
  void TearDown() override { erClear(); }
  static int Marked(const test::BrepWorld::Ptr<kfc::KxmBrepTEdge>& pzUvc) {
    int bMarked = -1;
    EXPECT_EQ(ax_IsMarkUvcFailToRecalcIntAttr(pzUvc.GetHeader(), &bMarked), 0);
    return bMarked;
  }
  _AX_UVCRV* Shared() const { return sq.aUvcs[0].GetHeader(); }
};

TEST_F(FailMark, OnePerPairAndEachPairItsOwn) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_MarkEdgeFailToRecalcIntAttr(Shared(), &pzAttr), 0);
  ASSERT_NE(pzAttr, nullptr);
  EXPECT_EQ(Marked(sq.aUvcs[0]), 1);
  EXPECT_EQ(Marked(uvc2Shared), 0) << "the same edge in the other face is another pair";

  _AX_ATTRIBUTE* pzSecond = nullptr;
  EXPECT_EQ(ax_MarkEdgeFailToRecalcIntAttr(Shared(), &pzSecond), 0);
  EXPECT_EQ(pzSecond, nullptr) << "a marked pair gets no second mark";
  EXPECT_EQ(Related(sq.aEdges[0].GetHeader(), kAxUvcFailToRecalcIntAttrType), 1);

  ASSERT_EQ(ax_MarkEdgeFailToRecalcIntAttr(uvc2Shared.GetHeader(), nullptr), 0);
  EXPECT_EQ(Related(sq.aEdges[0].GetHeader(), kAxUvcFailToRecalcIntAttrType), 2);
  ASSERT_EQ(ax_DeleteUvcFailToRecalcIntAttr(Shared()), 0);
  EXPECT_EQ(Marked(sq.aUvcs[0]), 0);
  EXPECT_EQ(Marked(uvc2Shared), 1);
  EXPECT_EQ(ax_DeleteUvcFailToRecalcIntAttr(Shared()), 0) << "nothing to delete";
}

TEST_F(FailMark, MarkAttachedFaceFirstIsFound) {
  Attribute(kAxUvcFailToRecalcIntAttrType, {sq.pzFace.GetHeader(), sq.aEdges[0].GetHeader()});
  EXPECT_EQ(Marked(sq.aUvcs[0]), 1);
  ASSERT_EQ(ax_DeleteUvcFailToRecalcIntAttr(Shared()), 0);
  EXPECT_EQ(Related(sq.pzFace.GetHeader(), kAxUvcFailToRecalcIntAttrType), 0);
}

TEST_F(FailMark, Failures) {
  // A mark on the edge alone cannot identify a pair.
  Attribute(kAxUvcFailToRecalcIntAttrType, {sq.aEdges[0].GetHeader()});
  int bMarked = 0;
  const auto pzLoose = w.Make<kfc::KxmBrepTEdge>();
  struct Case {
    const char* what;
    int iStatus;
    int iWant;
  };
  const Case cases[] = {
      {"is-marked: mark with one element", ax_IsMarkUvcFailToRecalcIntAttr(Shared(), &bMarked), 2},
      {"delete: mark with one element", ax_DeleteUvcFailToRecalcIntAttr(Shared()), 2},
      {"mark: curve without edge", ax_MarkEdgeFailToRecalcIntAttr(pzLoose.GetHeader(), nullptr), 2},
      {"is-marked: no output", ax_IsMarkUvcFailToRecalcIntAttr(Shared(), nullptr), 1},
      {"is-marked: no curve", ax_IsMarkUvcFailToRecalcIntAttr(nullptr, &bMarked), 1},
      {"mark: no curve", ax_MarkEdgeFailToRecalcIntAttr(nullptr, nullptr), 1},
      {"delete: no curve", ax_DeleteUvcFailToRecalcIntAttr(nullptr), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.iStatus, c.iWant);
  }
}

}  // namespace ax_HandleUvcFailToRecalcIntAttr_test
