// Vertex merge: which coordinate survives, the order of the merged use ring,
// what happens to the merged-away vertex, and the moves that go with it.
#include "zuk_element/ax_mrgvtx.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_SetVertexData.h"
#include "zuk_element/OpenLoopWorld.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_mrgvtx_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;

void* H(const Ptr<kfc::KxmBrepTVertex>& p) { return p.GetHeader(); }
_AX_VERTEX* V(const Ptr<kfc::KxmBrepVertex>& p) { return p.GetHeader(); }

/// The vertex's uses in ring order.
std::vector<void*> Ring(const Ptr<kfc::KxmBrepVertex>& pzVertex) {
  int n = 0;
  void** ap = nullptr;
  EXPECT_EQ(ax_GetAllElement(V(pzVertex), 0, &n, &ap), 0);
  std::vector<void*> vec(ap, ap + n);
  ax_free(&ap);
  return vec;
}

/// K at the origin and V slightly off, with far ends for the edges at each.
class Merge : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override { erSetLogMode(0); }
  /// An edge from pzFrom to a new far vertex (bOut) or from it to pzFrom.
  Ptr<kfc::KxmBrepEdge> Spoke(const Ptr<kfc::KxmBrepVertex>& pzAt, double dY, bool bOut) {
    const Ptr<kfc::KxmBrepVertex> pzFar = w.AddVertex({5, dY, 0});
    return bOut ? w.AddEdge(pzAt, pzFar) : w.AddEdge(pzFar, pzAt);
  }
  test::ScopedErrorRecord errors;
  test::OpenLoopWorld o;
  BrepWorld& w = o.w;
  const BrepWorld::Xyz kAtK = {0, 0, 0};
  const BrepWorld::Xyz kAtV = {0.001, 0.002, 0};
  Ptr<kfc::KxmBrepVertex> pzK = w.AddVertex(kAtK);
  Ptr<kfc::KxmBrepVertex> pzV = w.AddVertex(kAtV);
};

TEST_F(Merge, IntoItselfChangesNothing) {
  const Ptr<kfc::KxmBrepEdge> pzA = Spoke(pzK, 1, true);
  _AX_VERTEX* pzSame = V(pzK);
  ASSERT_EQ(ax_mrgvtx(V(pzK), &pzSame), 0);
  EXPECT_EQ(pzSame, V(pzK));
  EXPECT_TRUE(o.InBody(pzK));
  EXPECT_EQ(Ring(pzK), (std::vector<void*>{H(pzA->GetStartTVertex())}));
}

TEST_F(Merge, KeptRingReadsItsOwnUsesThenTheOthersInOrder) {
  const Ptr<kfc::KxmBrepEdge> pzA = Spoke(pzK, 1, true);
  const Ptr<kfc::KxmBrepEdge> pzB = Spoke(pzK, 2, false);
  const Ptr<kfc::KxmBrepEdge> pzC = Spoke(pzV, 3, true);
  const Ptr<kfc::KxmBrepEdge> pzD = Spoke(pzV, 4, false);
  const std::vector<void*> vecK = Ring(pzK);
  const std::vector<void*> vecV = Ring(pzV);
  ASSERT_EQ(vecK.size(), 2u);
  ASSERT_EQ(vecV.size(), 2u);
  int32_t nModifyBefore = 0;
  ASSERT_EQ(ax_GetVertexAllModifyNum(V(pzK), &nModifyBefore), 0);
  ASSERT_EQ(ax_SetVertexStatus(V(pzK), 2), 0);

  _AX_VERTEX* pzMerged = V(pzV);
  ASSERT_EQ(ax_mrgvtx(V(pzK), &pzMerged), 0);

  EXPECT_EQ(pzMerged, nullptr);
  EXPECT_EQ(Ring(pzK), (std::vector<void*>{vecK[0], vecK[1], vecV[0], vecV[1]}));
  EXPECT_EQ(pzC->GetStartVertex(), pzK);
  EXPECT_EQ(pzD->GetEndVertex(), pzK);
  EXPECT_EQ(pzA->GetStartVertex(), pzK);
  EXPECT_EQ(BrepWorld::PointOf(pzK), kAtK) << "no degenerate curve: K keeps its coordinate";
  EXPECT_FALSE(o.InBody(pzV));
  EXPECT_TRUE(o.InBody(pzK));
  int32_t nModifyAfter = 0;
  int32_t iStatus = -1;
  ASSERT_EQ(ax_GetVertexAllModifyNum(V(pzK), &nModifyAfter), 0);
  ASSERT_EQ(ax_GetVertexStatus(V(pzK), &iStatus), 0);
  EXPECT_EQ(nModifyAfter, nModifyBefore + 1);
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(pzB->GetEndVertex(), pzK);
}

TEST_F(Merge, KeptVertexWithoutUsesTakesTheRingInOrder) {
  const Ptr<kfc::KxmBrepEdge> pzC = Spoke(pzV, 3, true);
  const Ptr<kfc::KxmBrepEdge> pzD = Spoke(pzV, 4, false);
  const Ptr<kfc::KxmBrepEdge> pzE = Spoke(pzV, 5, true);
  const std::vector<void*> vecV = Ring(pzV);
  ASSERT_EQ(vecV.size(), 3u);
  _AX_VERTEX* pzMerged = V(pzV);
  ASSERT_EQ(ax_mrgvtx(V(pzK), &pzMerged), 0);
  EXPECT_EQ(Ring(pzK), vecV);
  for (const auto& pzEdge : {pzC, pzE}) EXPECT_EQ(pzEdge->GetStartVertex(), pzK);
  EXPECT_EQ(pzD->GetEndVertex(), pzK);
  EXPECT_FALSE(o.InBody(pzV));
  EXPECT_TRUE(o.InBody(pzK)) << "K, held by its new uses, stays in the body";
}

TEST_F(Merge, DegenerateCurveAtTheMergedVertexDecidesTheCoordinate) {
  struct Case {
    const char* acWhat;
    bool bDegenerateAtV;  // a degenerate curve ends at V (else at K)
    BrepWorld::Xyz xyzExpected;
  };
  const Case cases[] = {
      {"degenerate edge at V: K moves onto V", true, kAtV},
      {"degenerate edge at K only: K stays", false, kAtK},
  };
  double dY = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acWhat);
    dY += 10;  // each case on vertices of its own
    const Ptr<kfc::KxmBrepVertex> pzKept = w.AddVertex(kAtK);
    const Ptr<kfc::KxmBrepVertex> pzGone = w.AddVertex(kAtV);
    const Ptr<kfc::KxmBrepEdge> pzPlain = Spoke(pzGone, dY, true);
    const Ptr<kfc::KxmBrepEdge> pzDegen = Spoke(c.bDegenerateAtV ? pzGone : pzKept, dY + 1, true);
    pzDegen->GetCurve()->SetDegenerateFlag(1);
    _AX_VERTEX* pzMerged = V(pzGone);
    ASSERT_EQ(ax_mrgvtx(V(pzKept), &pzMerged), 0);
    EXPECT_EQ(BrepWorld::PointOf(pzKept), c.xyzExpected);
    EXPECT_EQ(pzPlain->GetStartVertex(), pzKept);
    EXPECT_FALSE(o.InBody(pzGone));
  }
}

TEST_F(Merge, UnusedVertexIsDeletedAndItsAttributesFollow) {
  const Ptr<kfc::KxmAttribute> pzMark = w.pzRep->CreateAttribute();
  pzMark->SetAttributeType(23);  // a mark independent of its elements
  kfc::KfxAttachAttribute(Ptr<kfc::KxmElement>(pzV), pzMark, nullptr, nullptr);
  const Ptr<kfc::KxmBrepEdge> pzA = Spoke(pzK, 1, true);

  _AX_VERTEX* pzMerged = V(pzV);
  ASSERT_EQ(ax_mrgvtx(V(pzK), &pzMerged), 0);

  EXPECT_EQ(pzMerged, nullptr);
  EXPECT_FALSE(o.InBody(pzV));
  EXPECT_EQ(Ring(pzK), (std::vector<void*>{H(pzA->GetStartTVertex())}));
  int iListType = 0;
  ASSERT_EQ(ax_GetElementAttrUseListType(V(pzK), &iListType), 0);
  int nUse = 0;
  void** apUse = nullptr;
  ASSERT_EQ(ax_GetAllElement(V(pzK), iListType, &nUse, &apUse), 0);
  ASSERT_EQ(nUse, 1);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ax_GetAtuAttribute(apUse[0], &pzAttr), 0);
  EXPECT_EQ(pzAttr, pzMark.GetHeader());
  ax_free(&apUse);
}

TEST_F(Merge, RefusedArguments) {
  _AX_VERTEX* pzNone = nullptr;
  _AX_VERTEX* pzOther = V(pzV);
  EXPECT_EQ(ax_mrgvtx(nullptr, &pzOther), 1);
  EXPECT_EQ(ax_mrgvtx(V(pzK), nullptr), 1);
  EXPECT_EQ(ax_mrgvtx(V(pzK), &pzNone), 1);
  EXPECT_EQ(pzOther, V(pzV));
  EXPECT_TRUE(o.InBody(pzV));

  // An edge handle in place of V: the walk over its uses fails, nothing moves.
  const Ptr<kfc::KxmBrepEdge> pzA = Spoke(pzK, 1, true);
  _AX_VERTEX* pzEdge = pzA.GetHeader();
  EXPECT_EQ(ax_mrgvtx(V(pzK), &pzEdge), 11);
  EXPECT_EQ(pzEdge, pzA.GetHeader());
  EXPECT_EQ(Ring(pzK), (std::vector<void*>{H(pzA->GetStartTVertex())}));
}

TEST_F(Merge, ReplaceVertexAndPointGeometry) {
  const double adTo[3] = {7, 8, 9};
  ASSERT_EQ(ax_ReplaceVertexGeometry(V(pzK), adTo), 0);
  EXPECT_EQ(BrepWorld::PointOf(pzK), (BrepWorld::Xyz{7, 8, 9}));
  const double adBack[3] = {1, 2, 3};
  ASSERT_EQ(ax_ReplacePointGeometry(pzK->GetPoint().GetHeader(), adBack), 0);
  EXPECT_EQ(BrepWorld::PointOf(pzK), (BrepWorld::Xyz{1, 2, 3}));

  EXPECT_EQ(ax_ReplaceVertexGeometry(nullptr, adTo), 1);
  EXPECT_EQ(ax_ReplaceVertexGeometry(V(pzK), nullptr), 2);
  EXPECT_EQ(ax_ReplacePointGeometry(nullptr, adTo), 1);
  EXPECT_EQ(ax_ReplacePointGeometry(pzK->GetPoint().GetHeader(), nullptr), 2);
  EXPECT_EQ(BrepWorld::PointOf(pzK), (BrepWorld::Xyz{1, 2, 3}));
}

}  // namespace ax_mrgvtx_test
