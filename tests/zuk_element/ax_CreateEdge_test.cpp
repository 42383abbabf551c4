// Creation of vertices, curves and edges in the current body, and vertices
// attached to edge ends.
#include "zuk_element/ax_CreateEdge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepVertex.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_list/ax_getidx.h"

namespace ax_CreateEdge_test {

using test::BrepWorld;

struct Creation : ::testing::Test {
  void SetUp() override { ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0); }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
  }
  /// A vertex that some edge end takes before the world ends (its lock goes then).
  _AX_VERTEX* Vertex(int32_t iId, const BrepWorld::Xyz& p) {
    _AX_VERTEX* v = nullptr;
    EXPECT_EQ(ax_AddVertex2(iId, 3, 1, 1, 0, nullptr, p.data(), &v), 0);
    return v;
  }
  /// A straight edge with its own curve and free ends.
  _AX_EDGE* Edge(int32_t iId) {
    NW_CURVE* pzLine = BrepWorld::Line({0, 0, 0}, {2, 0, 0});
    _AX_EDGE* e = nullptr;
    EXPECT_EQ(ax_addedg(iId, 0, 1, 1, nullptr, 0, 0, 1, 0, 0, 1, 0, -1, -1, -1, nullptr, nullptr, pzLine, &e), 0);
    nwFreNbs(&pzLine);
    return e;
  }
  test::ScopedErrorRecord zErrors;
  BrepWorld w;
};

TEST_F(Creation, VertexWithPointIdAndDisplay) {
  _AX_VERTEX* v = Vertex(-3, {1, 2, 3});
  ASSERT_NE(v, nullptr);
  int iId = -1;
  EXPECT_EQ(ax_getidx(v, &iId), 0);
  EXPECT_EQ(iId, 0);
  double p[3];
  EXPECT_EQ(ax_GetVertexGeometry(v, p), 0);
  EXPECT_EQ(p[2], 3.0);
  _AX_POINT* pzPoint = nullptr;
  ASSERT_EQ(ax_GetVertexPoint(v, &pzPoint), 0);
  int32_t iLayer = -1;
  EXPECT_EQ(ax_GetPointDispAttr(pzPoint, 0, &iLayer), 0);
  EXPECT_EQ(iLayer, 3);
  ASSERT_EQ(ax_AttachVertexToEdge(Edge(1), v, v), 0);
}

TEST_F(Creation, VertexRefusals) {
  const double p[3] = {0, 0, 0};
  _AX_VERTEX* v = nullptr;
  // Display, pick and symbol refused: the sum of the three codes.
  EXPECT_EQ(ax_AddVertex2(1, 0, -1, -1, -1, nullptr, p, &v), 3 * 99);
  EXPECT_EQ(v, nullptr);
  ax_ClearCurrentBody();
  EXPECT_EQ(ax_AddVertex2(2, 0, 1, 1, 0, nullptr, p, &v), 2);
  EXPECT_EQ(v, nullptr);
}

TEST_F(Creation, CurveRecordFromControlPoints) {
  const std::vector<double> knot = {0, 0, 1, 1};
  struct Case {
    const char* what;
    int32_t iRational;
    int32_t nValues;
    int32_t iOrder;
    int32_t nCpnt;
    std::vector<double> cpnt;
    int status;
    std::vector<double> stored;  // first point as four doubles
    int32_t iDim;
  };
  const Case cases[] = {
      {"two values", 0, 2, 2, 2, {1, 2, 3, 4}, 0, {1, 2, 0, 1}, 2},
      {"three values, not rational", 0, 3, 2, 2, {1, 2, 3, 4, 5, 6}, 0, {1, 2, 3, 1}, 3},
      {"three values, rational: u, v, weight", 1, 3, 2, 2, {1, 2, 0.5, 4, 5, 0.5}, 0, {1, 2, 0, 0.5}, 2},
      {"five values", 0, 5, 2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, {}, 0},
      {"order 1", 0, 2, 1, 2, {1, 2, 3, 4}, 3, {}, 0},
      {"order 26", 0, 2, 26, 2, {1, 2, 3, 4}, 3, {}, 0},
      {"fewer points than the order", 0, 2, 3, 2, {1, 2, 3, 4}, 3, {}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* c = nullptr;
    EXPECT_EQ(ap_SetNurbsCurve(k.iRational, k.nValues, k.iOrder, k.nCpnt, knot.data(), k.cpnt.data(), &c), k.status);
    EXPECT_EQ(c == nullptr, k.status != 0);
    if (c == nullptr) continue;
    std::vector<double> cp(static_cast<size_t>(c->ncpnt) * 4);
    std::vector<double> kn(static_cast<size_t>(c->ncpnt + c->mord));
    ASSERT_EQ(nwGetDbl(c, cp.data(), kn.data()), 0);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(cp[i], k.stored[i]);
    EXPECT_EQ(c->dim, k.iDim);
    nwFreNbs(&c);
    erClear();
  }
}

TEST_F(Creation, EdgeKinds) {
  // No record and no control points: an edge without curve.
  _AX_EDGE* e = nullptr;
  ASSERT_EQ(ax_CreateEdgeOpt(5, 0, 1, 1, nullptr, 0, 0, 0, 0, 0, 0, 0, 3, 2, 0, nullptr, nullptr, nullptr, 0, 2, &e),
            0);
  _AX_CURVE* c = nullptr;
  EXPECT_EQ(ax_GetEdgeCurve(e, &c), 0);
  EXPECT_EQ(c, nullptr);

  // Element-layer type 7: a degenerate curve of core type 0.
  const double knot[4] = {0, 0, 1, 1};
  const double pts[6] = {1, 1, 1, 1, 1, 1};
  _AX_EDGE* d = nullptr;
  ASSERT_EQ(ax_AddEdgeOpt(6, 0, 1, 1, nullptr, 0, 0, 7, 0, 1, 0, 3, 2, 2, knot, pts, nullptr, 0, 2, &d), 0);
  ASSERT_EQ(ax_GetEdgeCurve(d, &c), 0);
  int32_t iDegen = 0;
  EXPECT_EQ(ax_GetCurveDegenFlag(c, &iDegen), 0);
  EXPECT_EQ(iDegen, 1);
  NW_CURVE* g = nullptr;
  ASSERT_EQ(ax_GetEdgeGeometryPtr(d, &g), 0);
  EXPECT_EQ(g->type, 0);

  // Type 8 with the rational flag: (u, v, weight) per point, never scaled.
  const double uvw[6] = {1, 2, 1, 3, 4, 1};
  _AX_EDGE* p = nullptr;
  ASSERT_EQ(ax_AddEdgeOpt(7, 0, 1, 1, nullptr, 0, 0, 8, 0, 1, 1, 4, 2, 2, knot, uvw, nullptr, 1, 2, &p), 0);
  ASSERT_EQ(ax_GetEdgeGeometryPtr(p, &g), 0);
  EXPECT_EQ(g->dim, 2);
  double q[3];
  const double adTol[2] = {1e-10, 1e-14};
  ASSERT_EQ(nwGtPtVc(adTol, 0, 1.0, g, q, nullptr, nullptr), 0);
  EXPECT_DOUBLE_EQ(q[0], 3.0);
  EXPECT_DOUBLE_EQ(q[1], 4.0);
}

TEST_F(Creation, AttachFillsOnlyFreeEnds) {
  _AX_EDGE* e = Edge(1);
  _AX_VERTEX* a = Vertex(1, {0, 0, 0});
  _AX_VERTEX* b = Vertex(2, {2, 0, 0});
  _AX_VERTEX* c = Vertex(3, {9, 9, 9});
  ASSERT_EQ(ax_AttachVertexToEdge(e, a, nullptr), 0);
  ASSERT_EQ(ax_AttachVertexToEdge(e, c, b), 0);
  _AX_VERTEX* s = nullptr;
  _AX_VERTEX* t = nullptr;
  EXPECT_EQ(ax_GetEdgeVertices(e, &s, &t), 0);
  EXPECT_EQ(s, a);
  EXPECT_EQ(t, b);
  EXPECT_EQ(ax_AttachVertexToEdge(nullptr, a, b), 99);
  ASSERT_EQ(ax_AttachVertexToEdge(Edge(2), c, c), 0);
}

TEST_F(Creation, RequestedAnalyticTypeIsChecked) {
  // A quarter arc of the unit circle (homogeneous points) and the same polygon
  // with an equal-weight middle point, which bulges like a parabola.
  const double w = std::sqrt(0.5);
  const double knot[6] = {0, 0, 0, 1, 1, 1};
  const double circle[12] = {1, 0, 0, 1, w, w, 0, w, 0, 1, 0, 1};
  const double parabola[12] = {1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1};
  struct Case {
    const char* what;
    const double* cpnt;
    int32_t iType, iAnalytic, iDegen;
    int32_t iTypeAfter;
    bool bRecord;
  };
  const Case cases[] = {
      {"circle requested, circle given, option 2", circle, 3, 2, 0, 3, true},
      {"circle requested, circle given, option 1", circle, 3, 1, 0, 3, true},
      {"circle requested, parabola given, option 2", parabola, 3, 2, 0, 0, false},
      {"circle requested, parabola given, option 1", parabola, 3, 1, 0, 0, false},
      {"no recognition asked", parabola, 3, 0, 0, 3, false},
      {"degenerate curves are not recognised", parabola, 3, 2, 1, 3, false},
      // A type the recognition refuses makes it fail: option 1 keeps the request.
      {"recognition fails, option 2", parabola, 9, 2, 0, 0, false},
      {"recognition fails, option 1", parabola, 9, 1, 0, 9, false},
  };
  int32_t iId = 20;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_EDGE* e = nullptr;
    ASSERT_EQ(ax_CreateEdgeOpt(++iId, 0, 1, 1, nullptr, 0, 0, k.iType, k.iDegen, 0, 1, 1, 4, 3, 3, knot, k.cpnt,
                               nullptr, 0, k.iAnalytic, &e),
              0);
    NW_CURVE* g = nullptr;
    ASSERT_EQ(ax_GetEdgeGeometryPtr(e, &g), 0);
    EXPECT_EQ(g->type, k.iTypeAfter);
    EXPECT_EQ(g->cvgeom != nullptr, k.bRecord);
    erClear();
  }
}

TEST_F(Creation, CurveElementGetsClampedKnots) {
  // A cubic with a uniform, unclamped knot vector.
  const double cpnt[20] = {0, 0, 0, 1, 1, 2, 0, 1, 3, 3, 0, 1, 5, 1, 0, 1, 6, 4, 0, 1};
  const double knot[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  NW_CURVE* pzGiven = nullptr;
  ASSERT_EQ(nwStNURB2(4, 5, cpnt, knot, 3, 0, &pzGiven), 0);
  const NwCurvePtr pzOwned(pzGiven);
  _AX_CURVE* c = nullptr;
  ASSERT_EQ(ax_CreateCurve2(0, 1, 1, nullptr, 0, 0, 0, pzGiven, &c), 0);
  ASSERT_EQ(ax_creedg(30, c, nullptr), 0);
  NW_CURVE* g = nullptr;
  ASSERT_EQ(ax_GetCurveGeometryPtr(c, &g), 0);
  ASSERT_NE(g, pzGiven);
  const int32_t nKnot = g->ncpnt + g->mord;
  for (int32_t i = 1; i < g->mord; ++i) {
    EXPECT_DOUBLE_EQ(g->knot[i], g->knot[0]);
    EXPECT_DOUBLE_EQ(g->knot[nKnot - 1 - i], g->knot[nKnot - 1]);
  }
  // The element's curve starts where the caller's record starts; that record
  // keeps its own (open) knot vector.
  const double adTol[2] = {1e-10, 1e-14};
  double p[3], q[3];
  ASSERT_EQ(nwGtPtVc(adTol, 0, g->knot[0], g, p, nullptr, nullptr), 0);
  ASSERT_EQ(nwGtPtVc(adTol, 0, pzGiven->knot[3], pzGiven, q, nullptr, nullptr), 0);
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(p[a], q[a], 1e-9);
  EXPECT_NE(pzGiven->knot[0], pzGiven->knot[1]);
}

}  // namespace ax_CreateEdge_test
