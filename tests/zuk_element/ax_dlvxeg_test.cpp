// Deleting a vertex use with or without its emptied vertex, and releasing a
// curve element's geometry, once and again.
#include "zuk_element/ax_dlvxeg.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "zuk_element/ax_FreeCurveGeometry.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_dlvxeg_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;

bool InBody(const BrepWorld& w, const Ptr<kfc::KxmBrepVertex>& pzVertex) {
  for (void* p : test::ListMembers(w.pzBody, 8))
    if (p == pzVertex.GetHeader()) return true;
  return false;
}

class VertexUse : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override { erSetLogMode(0); }
  test::ScopedErrorRecord errors;
  BrepWorld w;
  Ptr<kfc::KxmBrepVertex> pzStart = w.AddVertex({0, 0, 0});
  Ptr<kfc::KxmBrepVertex> pzEnd = w.AddVertex({1, 0, 0});
  Ptr<kfc::KxmBrepEdge> pzEdge = w.AddEdge(pzStart, pzEnd);
};

TEST_F(VertexUse, LastUseTakesTheVertexAlong) {
  const Ptr<kfc::KxmBrepTVertex> pzUse = pzEdge->GetStartTVertex();
  _AX_VTXEDG* pzHandle = pzUse.GetHeader();
  ASSERT_EQ(ax_dlvxeg(&pzHandle), 0);
  EXPECT_EQ(pzHandle, nullptr);
  EXPECT_TRUE(pzEdge->GetStartTVertex().IsNull());
  EXPECT_FALSE(InBody(w, pzStart));
  EXPECT_TRUE(pzStart->GetPoint().IsNull());
  EXPECT_TRUE(InBody(w, pzEnd));
}

TEST_F(VertexUse, KeptVertexStaysUnlockedInTheBody) {
  const Ptr<kfc::KxmBrepTVertex> pzUse = pzEdge->GetEndTVertex();
  _AX_VTXEDG* pzHandle = pzUse.GetHeader();
  ASSERT_EQ(ax_dlvxeg2(&pzHandle, 0), 0);
  EXPECT_EQ(pzHandle, nullptr);
  EXPECT_TRUE(pzEdge->GetEndTVertex().IsNull());
  EXPECT_TRUE(InBody(w, pzEnd));
  EXPECT_TRUE(test::ListMembers(pzEnd.GetHeader(), 0).empty());
  EXPECT_FALSE(pzEnd.GetHeader()->IsLocked());
  EXPECT_FALSE(pzEnd->GetPoint().IsNull());
}

TEST_F(VertexUse, VertexWithOtherUsesStays) {
  const Ptr<kfc::KxmBrepEdge> pzOther = w.AddEdge(pzEnd, w.AddVertex({2, 0, 0}));
  _AX_VTXEDG* pzHandle = pzEdge->GetEndTVertex().GetHeader();
  ASSERT_EQ(ax_dlvxeg(&pzHandle), 0);
  EXPECT_TRUE(InBody(w, pzEnd));
  EXPECT_EQ(test::ListMembers(pzEnd.GetHeader(), 0), (std::vector<void*>{pzOther->GetStartTVertex().GetHeader()}));
}

TEST_F(VertexUse, NullHandleFails) {
  EXPECT_EQ(ax_dlvxeg(nullptr), 99);
  _AX_VTXEDG* pzNone = nullptr;
  EXPECT_EQ(ax_dlvxeg2(&pzNone, 1), 99);
}

TEST_F(VertexUse, CurveGeometryReleasedTwice) {
  const Ptr<kfc::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
  ASSERT_NE(pzCurve->GetCurve().Get(), nullptr);
  EXPECT_EQ(ax_FreeCurveGeometry(pzCurve.GetHeader()), 0);
  EXPECT_EQ(pzCurve->GetCurve().Get(), nullptr);
  EXPECT_EQ(ax_FreeCurveGeometry(pzCurve.GetHeader()), 0);
  EXPECT_EQ(pzEdge->GetCurve(), pzCurve);  // only the geometry went

  erClear();
  EXPECT_EQ(ax_FreeCurveGeometry(nullptr), 1);
  int32_t nEntry = 0;
  erGetNumEntry(&nEntry);
  EXPECT_EQ(nEntry, 1);
}

}  // namespace ax_dlvxeg_test
