// Mark attributes on the cube's elements: the body's attribute numbering, the
// edge marks and their tests, free-edge collection, the once-only periodic
// mark, the shared deviation mark and the body's selected fillet faces.
#include "zuk_element/ax_MarkElementAttribute.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/AttributeBodyWorld.h"
#include "zuk_element/TwoBodyWorld.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_free.h"

namespace ax_MarkElementAttribute_test {

using test::Ptr;
using Marks = test::AttributeBodyWorld;

/// The handle of an element, typed as the kernel calls take it.
template <class T>
kfc::KxmObjectHeader* O(const Ptr<T>& p) {
  return p.GetHeader();
}

/// The attributes of the type related to the element.
std::vector<_AX_ATTRIBUTE*> Related(void* pElement, int iType) {
  int n = 0;
  _AX_ATTRIBUTE** ap = nullptr;
  EXPECT_EQ(ax_GetElmRelatedAttribute(pElement, iType, &n, &ap), 0);
  std::vector<_AX_ATTRIBUTE*> vec(ap, ap + n);
  ax_free(&ap);
  return vec;
}

int Id(const _AX_ATTRIBUTE* pzAttr) {
  int iId = -1;
  EXPECT_EQ(ax_getidx(pzAttr, &iId), 0);
  return iId;
}

int MaxId(_AX_BODY* pzBody) {
  int iMax = -1;
  EXPECT_EQ(ax_MaxAttrIdBody(pzBody, &iMax), 0);
  return iMax;
}

/// A registered attribute of the type in the body under the id, related to
/// the elements in order.
_AX_ATTRIBUTE* NewMark(_AX_BODY* pzBody, int iId, int iType, const std::vector<void*>& vecElements) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ax_CreateAttribute(iId, iType, pzBody, &pzAttr), 0);
  for (void* pElement : vecElements) EXPECT_EQ(ax_AttachAttribute2(pElement, pzAttr, 0), 0);
  return pzAttr;
}

TEST_F(Marks, NumberingFollowsTheLargestIdOfTheBody) {
  EXPECT_EQ(MaxId(w.pzBody), 0) << "a body without attributes";
  NewMark(w.pzBody, 9, 23, {});
  NewMark(w.pzBody, 4, 23, {});
  EXPECT_EQ(MaxId(w.pzBody), 9) << "the largest, not the last";
  ASSERT_EQ(ax_MarkRemovableEdge(O(w.vecEdges[0])), 0);
  const std::vector<_AX_ATTRIBUTE*> vec = Related(O(w.vecEdges[0]), kAxRemovableEdgeAttrType);
  ASSERT_EQ(vec.size(), 1u);
  EXPECT_EQ(Id(vec[0]), 10);
}

TEST_F(Marks, EdgeMarksAndTheirTests) {
  ASSERT_EQ(ax_MarkRemovableEdge(O(w.vecEdges[0])), 0);
  ASSERT_EQ(ax_MarkEdgeOfFaceGroupBorder(O(w.vecEdges[1])), 0);
  // Another mark on the removable edge first: the walk passes over it.
  ASSERT_EQ(ax_MarkEdgeOfFaceGroupBorder(O(w.vecEdges[2])), 0);
  ASSERT_EQ(ax_MarkRemovableEdge(O(w.vecEdges[2])), 0);

  struct Case { const char* what; int iEdge; int bRemovable; int bBorder; };
  const Case cases[] = {
      {"removable only", 0, 1, 0},
      {"border only", 1, 0, 1},
      {"both, border mark first", 2, 1, 1},
      {"unmarked", 3, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_EDGE* const pEdge = O(w.vecEdges[static_cast<std::size_t>(k.iEdge)]);
    int bMarked = -1;
    ASSERT_EQ(ax_EdgeIsMarkedRemovable(pEdge, &bMarked), 0);
    EXPECT_EQ(bMarked, k.bRemovable);
    int bBorder = -1;
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_IsEdgeOfFaceGroupBorder(pEdge, &bBorder, &pzAttr), 0);
    EXPECT_EQ(bBorder, k.bBorder);
    const std::vector<_AX_ATTRIBUTE*> vec = Related(pEdge, kAxFaceGroupBorderEdgeAttrType);
    EXPECT_EQ(pzAttr, vec.empty() ? nullptr : vec[0]);
  }
  EXPECT_EQ(ax_EdgeIsMarkedRemovable(O(w.vecEdges[0]), nullptr), 1);
  EXPECT_EQ(ax_MarkRemovableEdge(nullptr), 1);
}

TEST_F(Marks, FreeEdgesByExtraction) {
  ASSERT_EQ(ax_MarkFreeEdgeByExtraction(O(w.vecEdges[0])), 0);
  const int iNext = MaxId(w.pzBody) + 1;
  _AX_ATTRIBUTE* const pzOnTwo = NewMark(w.pzBody, iNext, 16, {O(w.vecEdges[1]), O(w.vecEdges[2])});
  _AX_ATTRIBUTE* const pzOnFace = NewMark(w.pzBody, iNext + 1, 16, {O(w.vecFaces[0])});
  _AX_ATTRIBUTE* const pzWrongType = NewMark(w.pzBody, iNext + 2, 19, {O(w.vecEdges[3])});
  ASSERT_EQ(ax_MarkFreeEdgeByExtraction(O(w.vecEdges[4])), 0);

  struct Case { const char* what; _AX_ATTRIBUTE* pzAttr; int iStatus; };
  const Case cases[] = {
      {"wrong type", pzWrongType, 12},
      {"two edges", pzOnTwo, 22},
      {"on a face", pzOnFace, 24},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_EDGE* pzEdge = nullptr;
    EXPECT_EQ(ax_GetInfoFreeEdgeByExtractionAttr(k.pzAttr, &pzEdge), k.iStatus);
    EXPECT_EQ(pzEdge, nullptr);
  }

  int nEdge = -1;
  _AX_EDGE** apEdge = nullptr;
  ASSERT_EQ(ax_GetAllFreeEdgeByExtractionInBody(w.pzBody, &nEdge, &apEdge), 0);
  ASSERT_EQ(nEdge, 2) << "the invalid marks are passed over";
  EXPECT_EQ(apEdge[0], O(w.vecEdges[0]));
  EXPECT_EQ(apEdge[1], O(w.vecEdges[4]));
  ax_free(&apEdge);
  EXPECT_EQ(ax_GetAllFreeEdgeByExtractionInBody(w.pzBody, nullptr, &apEdge), 1);
}

TEST_F(Marks, PeriodicFailureIsMarkedOnce) {
  void* const pTSur = O(w.vecTSurfaces[0]);
  ASSERT_EQ(ax_MarkPeriodicSurfaceFailure(pTSur), 0);
  ASSERT_EQ(ax_MarkPeriodicSurfaceFailure(pTSur), 0);
  EXPECT_EQ(Related(pTSur, kAxPeriodicSurfaceFailureAttrType).size(), 1u);
  EXPECT_EQ(w.pzRep->GetCompRepScope()->GetAllAttribute().size(), 1u);
  EXPECT_EQ(ax_MarkPeriodicSurfaceFailure(nullptr), 1);
}

TEST_F(Marks, DeviationMarkIsSharedAndTakenApartElementByElement) {
  void* const apTSur[2] = {O(w.vecTSurfaces[0]), O(w.vecTSurfaces[1])};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_MarkSrfLargeDeviationFromOrgAttr2(2, apTSur, &pzAttr), 0);
  ASSERT_NE(pzAttr, nullptr);
  int n = 0;
  ASSERT_EQ(ax_GetAttrAllElements(pzAttr, &n, nullptr), 0);
  EXPECT_EQ(n, 2) << "one attribute on both";

  void* const apAgain[2] = {O(w.vecTSurfaces[2]), O(w.vecTSurfaces[1])};
  pzAttr = reinterpret_cast<_AX_ATTRIBUTE*>(&n);
  EXPECT_EQ(ax_MarkSrfLargeDeviationFromOrgAttr2(2, apAgain, &pzAttr), -1) << "one of them is marked";
  EXPECT_EQ(pzAttr, nullptr);
  EXPECT_TRUE(Related(apAgain[0], kAxSrfLargeDeviationAttrType).empty()) << "nothing created";
  EXPECT_EQ(ax_MarkSrfLargeDeviationFromOrgAttr2(0, apAgain, nullptr), 0);
  EXPECT_EQ(ax_MarkSrfLargeDeviationFromOrgAttr2(1, nullptr, nullptr), 1);

  ASSERT_EQ(ax_DeleteSrfLargeDeviationFromOrgAttr(apTSur[0]), 0);
  int bMarked = -1;
  ASSERT_EQ(ax_IsMarkSrfLargeDeviationFromOrgAttr(apTSur[0], &bMarked), 0);
  EXPECT_EQ(bMarked, 0);
  ASSERT_EQ(ax_IsMarkSrfLargeDeviationFromOrgAttr(apTSur[1], &bMarked), 0);
  EXPECT_EQ(bMarked, 1) << "the other keeps the shared mark";
  ASSERT_EQ(ax_DeleteSrfLargeDeviationFromOrgAttr(apTSur[1]), 0);
  EXPECT_TRUE(w.pzRep->GetCompRepScope()->GetAllAttribute().empty()) << "the last user deletes it";

  ASSERT_EQ(ax_MarkSrfLargeDeviationFromOrgAttr(apTSur[1]), 0);
  ASSERT_EQ(ax_IsMarkSrfLargeDeviationFromOrgAttr(apTSur[1], &bMarked), 0);
  EXPECT_EQ(bMarked, 1);
}

TEST(MarkAcrossBodies, DeviationMarkRefusesElementsOfTwoBodies) {
  test::TwoBodyWorld t;
  void* const apElement[2] = {O(t.sq.pzTSur), O(t.pzVertex2)};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ax_MarkSrfLargeDeviationFromOrgAttr2(2, apElement, &pzAttr), 14);
  EXPECT_EQ(pzAttr, nullptr);
  EXPECT_TRUE(t.w.pzRep->GetCompRepScope()->GetAllAttribute().empty());
  EXPECT_EQ(t.pzRep2->GetCompRepScope()->GetAllAttribute().size(), 1u) << "only the attribute it had";
}

TEST_F(Marks, SelectedFilletFaces) {
  int nFace = -1;
  _AX_FACE** apFace = nullptr;
  ASSERT_EQ(ax_GetSelectedFilletFaceInBody(w.pzBody, &nFace, &apFace), 0);
  EXPECT_EQ(nFace, 0);
  EXPECT_EQ(apFace, nullptr);
  EXPECT_EQ(ax_RemoveSelectedFilletFaceAttr(w.pzBody), 0) << "nothing to remove";
  _AX_ATTRIBUTE* pzAttr = reinterpret_cast<_AX_ATTRIBUTE*>(&nFace);
  EXPECT_EQ(st_GetSelectedFilletFaceAttr(w.pzBody, 0, &pzAttr), -1);
  EXPECT_EQ(pzAttr, nullptr);

  ASSERT_EQ(ax_MarkSelectedFilletFace(O(w.vecFaces[3])), 0);
  ASSERT_EQ(ax_MarkSelectedFilletFace(O(w.vecFaces[1])), 0);
  ASSERT_EQ(ax_MarkSelectedFilletFace(O(w.vecFaces[3])), 0) << "selected already";
  EXPECT_EQ(w.pzRep->GetCompRepScope()->GetAllAttribute().size(), 1u) << "one attribute per body";
  ASSERT_EQ(ax_GetSelectedFilletFaceInBody(w.pzBody, &nFace, &apFace), 0);
  ASSERT_EQ(nFace, 2);
  EXPECT_EQ(apFace[0], O(w.vecFaces[3]));
  EXPECT_EQ(apFace[1], O(w.vecFaces[1]));
  ax_free(&apFace);

  ASSERT_EQ(ax_RemoveSelectedFilletFaceAttr(w.pzBody), 0);
  ASSERT_EQ(ax_GetSelectedFilletFaceInBody(w.pzBody, &nFace, nullptr), 0);
  EXPECT_EQ(nFace, 0);
  EXPECT_EQ(Uses(O(w.vecFaces[3])), 0);
}

}  // namespace ax_MarkElementAttribute_test
