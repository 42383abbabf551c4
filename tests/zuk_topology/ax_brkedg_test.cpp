// Breaking an edge: the new vertex and edges, both UV curves of a shared edge
// replaced in their loops, refused breaks, several parameters on a wire.
#include "zuk_topology/ax_brkedg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_CreateEdge.h"
#include "zuk_element/ax_ForbidChange.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_free.h"

namespace ax_brkedg_test {

using test::BrepWorld;
using Xyz = BrepWorld::Xyz;
template <class T>
using Ptr = BrepWorld::Ptr<T>;

// Model length: the plane's and the lines' points are exact up to rounding.
constexpr double kTol = 1e-9;
constexpr int kLoopUvcList = 3;
constexpr double kCoord[2] = {1e-10, 1e-14};

Xyz PointOf(_AX_VERTEX* pzVertex) {
  Xyz p{-1, -1, -1};
  EXPECT_EQ(ax_GetVertexGeometry(pzVertex, p.data()), 0);
  return p;
}

void ExpectPoint(const Xyz& a, const Xyz& b) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], kTol);
}

_AX_VERTEX* Start(_AX_EDGE* pzEdge) {
  _AX_VERTEX* v = nullptr;
  EXPECT_EQ(ax_GetEdgeStartVertex(pzEdge, &v), 0);
  return v;
}
_AX_VERTEX* End(_AX_EDGE* pzEdge) {
  _AX_VERTEX* v = nullptr;
  EXPECT_EQ(ax_GetEdgeEndVertex(pzEdge, &v), 0);
  return v;
}

/// The edges of the loop's UV curves in loop order, with their 2D start and end.
struct LoopEntry {
  _AX_EDGE* pzEdge;
  Xyz uv0;
  Xyz uv1;
  int32_t iBoundary;
};
/// The ring is circular: the list is rotated to begin with pzFirst's curve.
std::vector<LoopEntry> LoopOf(const Ptr<kfc::KxmBrepLoop>& pzLoop, const Ptr<kfc::KxmBrepEdge>& pzFirst) {
  std::vector<LoopEntry> vec;
  auto& ring = pzLoop->GetTEdgeRing();
  for (auto it = ring.Begin(); !(it == ring.End()); ++it) {
    const Ptr<kfc::KxmBrepTEdge> pzUvc = it.GetCurrent();
    LoopEntry e{BrepWorld::Handle(pzUvc->GetEdge()), {9, 9, 9}, {9, 9, 9}, pzUvc->GetBoundaryFlag()};
    const Ptr<kfc::KxmBrepUVGeom> pzUvg = pzUvc->GetUVGeom();
    if (!pzUvg.IsNull() && pzUvg->GetCurve(0).Get() != nullptr) {
      nwGtPtVc(kCoord, 0, 0.0, pzUvg->GetCurve(0).Get(), e.uv0.data(), nullptr, nullptr);
      nwGtPtVc(kCoord, 0, 1.0, pzUvg->GetCurve(0).Get(), e.uv1.data(), nullptr, nullptr);
    }
    vec.push_back(e);
  }
  const auto it = std::find_if(vec.begin(), vec.end(),
                               [&pzFirst](const LoopEntry& e) { return e.pzEdge == BrepWorld::Handle(pzFirst); });
  EXPECT_NE(it, vec.end());
  std::rotate(vec.begin(), it, vec.end());
  return vec;
}

/// Faces on the plane z = 0 (u = x, v = y) in the current body; the UV curves'
/// 2D lines run with their edges.
struct BreakWorld : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    ax_InitializeModelTolerance(ax_GetModel());
  }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
  }

  Ptr<kfc::KxmBrepLoop> AddFace(const std::vector<std::pair<Ptr<kfc::KxmBrepEdge>, int32_t>>& vecUses) {
    const auto pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    const auto pzFace = w.AddFace(pzTSur);
    const auto pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    for (const auto& [pzEdge, iDir] : vecUses) {
      const auto pzUvc = w.AddUvc(pzLoop, pzEdge, iDir);
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(
          BrepWorld::Line(BrepWorld::PointOf(pzEdge->GetStartVertex()), BrepWorld::PointOf(pzEdge->GetEndVertex())));
      pzUvc->SetUVGeom(pzUvg);
      pzUvc->SetGeometryStatus(1);
    }
    return pzLoop;
  }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
};

TEST_F(BreakWorld, SharedEdgeSplitsBothUvCurvesAroundOneNewVertex) {
  // Two squares side by side; the middle edge B -> C runs with the left loop
  // and against the right one.
  const auto A = w.AddVertex({0, 0, 0});
  const auto B = w.AddVertex({0.5, 0, 0});
  const auto C = w.AddVertex({0.5, 1, 0});
  const auto D = w.AddVertex({0, 1, 0});
  const auto E = w.AddVertex({1, 0, 0});
  const auto F = w.AddVertex({1, 1, 0});
  const auto mid = w.AddEdge(B, C);
  const auto AB = w.AddEdge(A, B);
  const auto BE = w.AddEdge(B, E);
  const auto left = AddFace({{AB, 1}, {mid, 1}, {w.AddEdge(C, D), 1}, {w.AddEdge(D, A), 1}});
  const auto right = AddFace({{BE, 1}, {w.AddEdge(E, F), 1}, {w.AddEdge(F, C), 1}, {mid, -1}});

  _AX_EDGE* pzEdge = BrepWorld::Handle(mid);
  double adParam[1] = {0.25};
  int32_t nEdge = 0;
  _AX_EDGE** apEdge = nullptr;
  ASSERT_EQ(ax_brkedg3(&pzEdge, 1, adParam, -1.0, 0, &nEdge, &apEdge), 0);
  KutAutoPtr<_AX_EDGE*> zHold;
  zHold.Ref() = apEdge;
  EXPECT_EQ(pzEdge, nullptr);
  ASSERT_EQ(nEdge, 2);
  _AX_EDGE* const e0 = apEdge[0];
  _AX_EDGE* const e1 = apEdge[1];
  EXPECT_EQ(Start(e0), BrepWorld::Handle(B));
  EXPECT_EQ(End(e1), BrepWorld::Handle(C));
  ASSERT_EQ(End(e0), Start(e1));
  ExpectPoint(PointOf(End(e0)), {0.5, 0.25, 0});
  EXPECT_TRUE(mid.GetHeader()->GetObject() == nullptr || mid->GetCurve().IsNull() ||
              mid->GetTEdgeRing().IsEmpty());

  // Left: ... B->V, V->C ... in the old curve's place; right (against the
  // edge): V->C's curve before B->V's.
  const auto vecLeft = LoopOf(left, AB);
  ASSERT_EQ(vecLeft.size(), 5u);
  EXPECT_EQ(vecLeft[1].pzEdge, e0);
  EXPECT_EQ(vecLeft[2].pzEdge, e1);
  ExpectPoint(vecLeft[1].uv0, {0.5, 0, 0});
  ExpectPoint(vecLeft[1].uv1, {0.5, 0.25, 0});
  ExpectPoint(vecLeft[2].uv1, {0.5, 1, 0});
  const auto vecRight = LoopOf(right, BE);
  ASSERT_EQ(vecRight.size(), 5u);
  EXPECT_EQ(vecRight[3].pzEdge, e1);
  EXPECT_EQ(vecRight[4].pzEdge, e0);
  ExpectPoint(vecRight[3].uv0, {0.5, 0.25, 0});
  ExpectPoint(vecRight[4].uv0, {0.5, 0, 0});
  int nUvc = 0;
  EXPECT_EQ(ax_GetEdgeNumUvc(e0, &nUvc), 0);
  EXPECT_EQ(nUvc, 2);
}

TEST_F(BreakWorld, EdgeOfOneFace) {
  const auto sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  for (int k = 0; k < 4; ++k) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(BrepWorld::PointOf(sq.aVertices[k]),
                                                 BrepWorld::PointOf(sq.aVertices[(k + 1) % 4])));
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(1);
  }
  // The top edge lies on the side v = 1 (flag 2); the left one on no side.
  sq.aUvcs[2]->SetBoundaryFlag(2);
  sq.aUvcs[3]->SetBoundaryFlag(0);
  _AX_EDGE* e0 = nullptr;
  _AX_EDGE* e1 = nullptr;
  ASSERT_EQ(ax_Break1EdgeTo2_3(BrepWorld::Handle(sq.aEdges[2]), 0.5, -1.0, 0, &e0, &e1), 0);
  ExpectPoint(PointOf(End(e0)), {0.5, 1, 0});
  _AX_EDGE* f0 = nullptr;
  _AX_EDGE* f1 = nullptr;
  ASSERT_EQ(ax_Break1EdgeTo2_3(BrepWorld::Handle(sq.aEdges[3]), 0.5, -1.0, 0, &f0, &f1), 0);
  const auto vec = LoopOf(sq.pzLoop, sq.aEdges[0]);
  ASSERT_EQ(vec.size(), 6u);
  EXPECT_EQ(vec[2].pzEdge, e0);
  EXPECT_EQ(vec[3].pzEdge, e1);
  ExpectPoint(vec[3].uv0, {0.5, 1, 0});
  EXPECT_EQ(vec[2].iBoundary, 12);
  EXPECT_EQ(vec[3].iBoundary, 12);
  EXPECT_EQ(vec[4].iBoundary, -1);
  EXPECT_EQ(vec[5].iBoundary, -1);
}

TEST_F(BreakWorld, UvCurveParametrisedOtherwiseIsBrokenAtTheProjectedPoint) {
  // The bottom edge's 2D curve runs from (0, 0) to (1, 0) with its middle
  // control point pulled towards the end: at the edge's t = 0.5 it is not at
  // the 3D break point, so the UV parameter comes from the projection.
  const auto sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  for (int k = 0; k < 4; ++k) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    const Xyz a = BrepWorld::PointOf(sq.aVertices[k]);
    const Xyz b = BrepWorld::PointOf(sq.aVertices[(k + 1) % 4]);
    NW_CURVE* pzUv = nullptr;
    if (k == 0) {
      const double adCpnt[12] = {0, 0, 0, 1, 0.8, 0, 0, 1, 1, 0, 0, 1};
      const double adKnot[6] = {0, 0, 0, 1, 1, 1};
      ASSERT_EQ(nwStNURB2(3, 3, adCpnt, adKnot, 2, 0, &pzUv), 0);
    } else {
      pzUv = BrepWorld::Line(a, b);
    }
    pzUvg->ModifyCurve(0).Attach(pzUv);
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(1);
  }
  _AX_EDGE* e0 = nullptr;
  _AX_EDGE* e1 = nullptr;
  ASSERT_EQ(ax_Break1EdgeTo2_3(BrepWorld::Handle(sq.aEdges[0]), 0.5, -1.0, 0, &e0, &e1), 0);
  const auto vec = LoopOf(sq.pzLoop, sq.aEdges[1]);
  ASSERT_EQ(vec.size(), 5u);
  EXPECT_EQ(vec[3].pzEdge, e0);
  EXPECT_EQ(vec[4].pzEdge, e1);
  // The projection works to the point tolerance (1e-4 with the default model).
  for (const Xyz& p : {vec[3].uv1, vec[4].uv0}) {
    EXPECT_NEAR(p[0], 0.5, 1e-4);
    EXPECT_NEAR(p[1], 0.0, 1e-9);
  }
  ExpectPoint(vec[4].uv1, {1, 0, 0});
}

TEST_F(BreakWorld, DegenerateEdgeBreaksAtItsVertex) {
  const Xyz p{1, 1, 0};
  _AX_VERTEX* v = nullptr;
  ASSERT_EQ(ax_AddVertex2(1, 0, 1, 1, 0, nullptr, p.data(), &v), 0);
  NW_CURVE* pzPoint = BrepWorld::Line(p, p);
  _AX_EDGE* pzEdge = nullptr;
  ASSERT_EQ(ax_addedg(1, 0, 1, 1, nullptr, 0, 0, 0, 1, 0, 1, 0, -1, -1, -1, nullptr, nullptr, pzPoint, &pzEdge), 0);
  nwFreNbs(&pzPoint);
  ASSERT_EQ(ax_AttachVertexToEdge(pzEdge, v, v), 0);
  int iMaxVertex = 0;
  ASSERT_EQ(ax_mxvxid2(&iMaxVertex), 0);
  _AX_EDGE* e0 = nullptr;
  _AX_EDGE* e1 = nullptr;
  ASSERT_EQ(ax_Break1EdgeTo2_3(pzEdge, 0.5, -1.0, 0, &e0, &e1), 0);
  for (_AX_EDGE* e : {e0, e1}) {
    EXPECT_EQ(Start(e), v);
    EXPECT_EQ(End(e), v);
  }
  int iMaxAfter = 0;
  ASSERT_EQ(ax_mxvxid2(&iMaxAfter), 0);
  EXPECT_EQ(iMaxAfter, iMaxVertex);
}

/// A straight wire edge (no UV curves) from a to b, made by the creation calls.
_AX_EDGE* WireEdge(const Xyz& a, const Xyz& b) {
  _AX_VERTEX* va = nullptr;
  _AX_VERTEX* vb = nullptr;
  EXPECT_EQ(ax_AddVertex2(1, 0, 1, 1, 0, nullptr, a.data(), &va), 0);
  EXPECT_EQ(ax_AddVertex2(2, 0, 1, 1, 0, nullptr, b.data(), &vb), 0);
  NW_CURVE* pzLine = BrepWorld::Line(a, b);
  _AX_EDGE* pzEdge = nullptr;
  EXPECT_EQ(ax_addedg(1, 0, 1, 1, nullptr, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, nullptr, nullptr, pzLine, &pzEdge), 0);
  nwFreNbs(&pzLine);
  EXPECT_EQ(ax_AttachVertexToEdge(pzEdge, va, vb), 0);
  return pzEdge;
}

double Length(_AX_EDGE* pzEdge) { return PointOf(End(pzEdge))[0] - PointOf(Start(pzEdge))[0]; }

TEST_F(BreakWorld, SeveralParametersOnAWireSharingItsIdentity) {
  _AX_EDGE* pzEdge = WireEdge({0, 0, 0}, {4, 0, 0});
  double adParam[3] = {0.25, 0.5, 0.75};
  int32_t nEdge = 0;
  _AX_EDGE** apEdge = nullptr;
  ASSERT_EQ(ax_brkedg2(&pzEdge, 3, adParam, -1.0, &nEdge, &apEdge), 0);
  KutAutoPtr<_AX_EDGE*> zHold;
  zHold.Ref() = apEdge;
  ASSERT_EQ(nEdge, 4);
  _AX_ATTRIBUTE* pzIdentity = nullptr;
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(PointOf(Start(apEdge[i]))[0], i, kTol);
    EXPECT_NEAR(Length(apEdge[i]), 1.0, kTol);
    if (i > 0) {
      EXPECT_EQ(Start(apEdge[i]), End(apEdge[i - 1]));
    }
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> apAttr;
    ASSERT_EQ(ax_GetElmRelatedAttribute(apEdge[i], 1000011, &nAttr, &apAttr.Ref()), 0);
    ASSERT_EQ(nAttr, 1);
    if (i == 0) pzIdentity = apAttr[0];
    EXPECT_EQ(apAttr[0], pzIdentity);
  }
}

TEST_F(BreakWorld, RefusedAndOutOfOrderParameters) {
  // At an end: refused, the edge stays whole. Not increasing: skipped.
  _AX_EDGE* pzWire = WireEdge({0, 0, 0}, {4, 0, 0});
  _AX_EDGE* pzEdge = pzWire;
  double adParam[3] = {1e-9, 0.5, 0.4};
  int32_t nEdge = 0;
  _AX_EDGE** apEdge = nullptr;
  ASSERT_EQ(ax_brkedg3(&pzEdge, 3, adParam, -1.0, 0, &nEdge, &apEdge), 0);
  KutAutoPtr<_AX_EDGE*> zHold;
  zHold.Ref() = apEdge;
  EXPECT_EQ(pzEdge, nullptr);
  ASSERT_EQ(nEdge, 2);
  EXPECT_EQ(adParam[0], 0.0);
  EXPECT_EQ(adParam[2], 0.5);
  EXPECT_NEAR(Length(apEdge[0]), 2.0, kTol);

  _AX_EDGE* pzWhole = WireEdge({0, 0, 0}, {4, 0, 0});
  pzEdge = pzWhole;
  double adEnd[1] = {1.0 - 1e-9};
  _AX_EDGE** apOne = nullptr;
  ASSERT_EQ(ax_brkedg3(&pzEdge, 1, adEnd, -1.0, 0, &nEdge, &apOne), 0);
  KutAutoPtr<_AX_EDGE*> zHoldOne;
  zHoldOne.Ref() = apOne;
  ASSERT_EQ(nEdge, 1);
  EXPECT_EQ(apOne[0], pzWhole);
  EXPECT_EQ(ax_brkedg3(nullptr, 1, adEnd, -1.0, 0, nullptr, nullptr), 1);
}

TEST_F(BreakWorld, ForbidChangeMarks) {
  _AX_EDGE* pzLocked = WireEdge({0, 0, 0}, {4, 0, 0});
  ASSERT_EQ(ax_MarkForbidChangeElement(pzLocked, 1), 0) << ::testing::PrintToString(test::PopAllMessages());
  EXPECT_TRUE(ax_EdgeIsForbidChangeType1(pzLocked));
  _AX_EDGE* e0 = nullptr;
  _AX_EDGE* e1 = nullptr;
  EXPECT_EQ(ax_Break1EdgeTo2_3(pzLocked, 0.5, -1.0, 0, &e0, &e1), 10);
  EXPECT_EQ(e0, nullptr);

  _AX_EDGE* pzShape = WireEdge({0, 0, 0}, {4, 0, 0});
  ASSERT_EQ(ax_MarkForbidChangeElement(pzShape, 0), 0);
  ASSERT_EQ(ax_Break1EdgeTo2_3(pzShape, 0.5, -1.0, 0, &e0, &e1), 0);
  int32_t bForbid = 0;
  EXPECT_EQ(ax_VertexIsForbidChange(End(e0), &bForbid), 0);
  EXPECT_EQ(bForbid, 1);
  EXPECT_FALSE(ax_VertexIsForbidChangeType1(End(e0)));
}

TEST_F(BreakWorld, UvCurveInNoLoopFailsTheBreakAndTheEdgeIsNotUsedAgain) {
  const auto sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  int bEmpty = 0;
  ASSERT_EQ(ax_RemoveFromList(BrepWorld::Handle(sq.aUvcs[0]), kLoopUvcList, &bEmpty), 0);
  _AX_EDGE* pzEdge = BrepWorld::Handle(sq.aEdges[0]);
  double adParam[2] = {0.25, 0.5};
  EXPECT_EQ(ax_brkedg3(&pzEdge, 2, adParam, -1.0, 0, nullptr, nullptr), 2);
  EXPECT_EQ(pzEdge, nullptr);  // deleted with its pieces
}

}  // namespace ax_brkedg_test
