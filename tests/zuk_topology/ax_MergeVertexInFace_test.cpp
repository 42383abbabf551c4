// Merging of coincident vertices within a face: the loops' vertices closer than
// the point tolerance become one vertex whose edges stay attached, vertices
// apart, marked vertices and edges, and the two sides of a seam stay apart.
#include "zuk_topology/ax_MergeVertexInFace.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_ForbidChange.h"
#include "zuk_element/ax_SearchElementById.h"

namespace ax_MergeVertexInFace_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;
using Xyz = BrepWorld::Xyz;
using VertexPtr = Ptr<kfc::KxmBrepVertex>;

/// The current body's faces, loops and vertices, all in the id tables where the
/// merge looks for them again. Model tolerance 0 is 0.01.
struct MergeWorld : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(ax_InitializeModelTolerance(ax_GetModel()), 0);
    ASSERT_EQ(ax_GetModelTolerance(ax_GetModel(), 0, &dTol), 0);
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  }
  void TearDown() override {
    ax_SetFlagCallingProcess(ax_GetModel(), 0);
    ax_ClearCurrentBody();
    erClear();
  }

  template <class T>
  void Index(const Ptr<T>& p) {
    ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, p.GetHeader()), 0);
  }

  VertexPtr Vertex(const Xyz& xyz) {
    const VertexPtr pzVertex = w.AddVertex(xyz);
    Index(pzVertex);
    return pzVertex;
  }

  /// A face on its own TSur holding pzSurface.
  Ptr<kfc::KxmBrepFace> Face(NF_SURFACE* pzSurface) {
    const auto pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(pzSurface);
    const auto pzFace = w.AddFace(pzTSur);
    Index(pzFace);
    return pzFace;
  }

  /// A loop of the face through the vertices, one new edge per step, closing
  /// back to the first; with vecUv the UV curves get straight 2D curves between
  /// those parameter points.
  Ptr<kfc::KxmBrepLoop> Loop(const Ptr<kfc::KxmBrepFace>& pzFace, const std::vector<VertexPtr>& vecVertex,
                             const std::vector<Xyz>& vecUv = {}) {
    const bool bFirst = pzFace->GetLoopCount() == 0;
    vecEdge.clear();
    const auto pzLoop = w.AddLoop(pzFace, bFirst ? kfc::KxmBrepLoop::kOuterLoop : kfc::KxmBrepLoop::kInnerLoop);
    Index(pzLoop);
    const std::size_t n = vecVertex.size();
    for (std::size_t k = 0; k < n; ++k) {
      const auto pzEdge = w.AddEdge(vecVertex[k], vecVertex[(k + 1) % n]);
      vecEdge.push_back(pzEdge);
      const auto pzUvc = w.AddUvc(pzLoop, pzEdge, 1);
      if (vecUv.empty()) continue;
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(vecUv[k], vecUv[(k + 1) % n]));
      pzUvc->SetUVGeom(pzUvg);
      pzUvc->SetGeometryStatus(1);
    }
    return pzLoop;
  }

  /// The vertex at which each UV curve of the loop starts, in loop order.
  static std::vector<_AX_VERTEX*> StartVertices(const Ptr<kfc::KxmBrepLoop>& pzLoop) {
    std::vector<_AX_VERTEX*> vec;
    _AX_UVCRV* pzFirst = nullptr;
    EXPECT_EQ(ax_GetLoopFirstUvc(BrepWorld::Handle(pzLoop), &pzFirst), 0);
    for (_AX_UVCRV* pzUvc = pzFirst; pzUvc != nullptr && vec.size() < 20;) {
      _AX_EDGE* pzEdge = nullptr;
      int iDir = 0;
      EXPECT_EQ(ax_GetUvcEdge(pzUvc, &pzEdge), 0);
      EXPECT_EQ(ax_GetUvcDirectionFlag(pzUvc, &iDir), 0);
      _AX_VERTEX* pzVertex = nullptr;
      EXPECT_EQ(iDir == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex), 0);
      vec.push_back(pzVertex);
      EXPECT_EQ(ax_GetUvcNextInLoop(pzUvc, &pzUvc), 0);
      if (pzUvc == pzFirst) break;
    }
    return vec;
  }

  static bool Exists(const VertexPtr& pzVertex) {
    _AX_VERTEX* pzFound = nullptr;
    const bool bFound = ax_ckvxid(pzVertex.GetHeader()->GetElementId(), &pzFound) == 0 && pzFound != nullptr;
    erClear();
    return bFound;
  }

  double dTol = 0.0;
  BrepWorld w;
  std::vector<Ptr<kfc::KxmBrepEdge>> vecEdge;  // of the last loop made, in loop order
};

TEST_F(MergeWorld, OnlyVerticesWithinTheToleranceOfTheFirstLoopAreMerged) {
  struct Case {
    const char* what;
    double dOffset;  // of the inner loop's corner vertex from the square's corner, in model tolerances
    bool bMerged;
  };
  const Case cases[] = {
      {"on the corner", 0.0, true},
      {"half a tolerance away", 0.5, true},
      {"a tolerance and a half away", 1.5, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto pzFace = Face(test::UnitPlaneSurface());
    const VertexPtr a = Vertex({0, 0, 0}), b = Vertex({1, 0, 0}), c = Vertex({1, 1, 0}), d = Vertex({0, 1, 0});
    const auto pzOuter = Loop(pzFace, {a, b, c, d});
    const VertexPtr p = Vertex({1 - k.dOffset * dTol, 1, 0}), e = Vertex({0.5, 0.8, 0}), f = Vertex({0.8, 0.5, 0});
    const auto pzInner = Loop(pzFace, {p, e, f});

    ASSERT_EQ(ax_MergeVertexInFace(BrepWorld::Handle(pzFace)), 0);
    const auto vecInner = StartVertices(pzInner);
    // The first loop's vertex survives and takes over the inner loop's edges.
    const std::vector<_AX_VERTEX*> vecExpected = {BrepWorld::Handle(k.bMerged ? c : p), BrepWorld::Handle(e),
                                                  BrepWorld::Handle(f)};
    EXPECT_EQ(vecInner, vecExpected);
    EXPECT_EQ(Exists(p), !k.bMerged);
    EXPECT_TRUE(Exists(c));
    EXPECT_EQ(BrepWorld::PointOf(c), (Xyz{1, 1, 0}));
    const std::vector<_AX_VERTEX*> vecOuter = {BrepWorld::Handle(a), BrepWorld::Handle(b), BrepWorld::Handle(c),
                                               BrepWorld::Handle(d)};
    EXPECT_EQ(StartVertices(pzOuter), vecOuter);
  }
}

TEST_F(MergeWorld, MarkedVerticesAndEdgesStayApart) {
  enum Mark { kForbidEdge, kIgnoreVertex, kIgnoreVertexInCallingProcess };
  struct Case {
    const char* what;
    Mark eMark;
    bool bMerged;
  };
  const Case cases[] = {
      {"edge forbidden to change", kForbidEdge, false},
      {"vertex with the ignore mark", kIgnoreVertex, false},
      {"ignore mark while the calling process runs", kIgnoreVertexInCallingProcess, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto pzFace = Face(test::UnitPlaneSurface());
    const VertexPtr c = Vertex({1, 1, 0});
    Loop(pzFace, {Vertex({0, 0, 0}), Vertex({1, 0, 0}), c, Vertex({0, 1, 0})});
    const VertexPtr p = Vertex({1, 1, 0});
    const auto pzInner = Loop(pzFace, {p, Vertex({0.5, 0.8, 0}), Vertex({0.8, 0.5, 0})});
    if (k.eMark == kForbidEdge) {
      ASSERT_EQ(ax_MarkForbidChangeElement(BrepWorld::Handle(vecEdge[0]), 1), 0);
    } else {
      void* apElement[] = {BrepWorld::Handle(p)};
      _AX_ATTRIBUTE* pzAttr = nullptr;
      ASSERT_EQ(ax_CreateAttributeWithRelElm(1000047, 1, apElement, &pzAttr), 0);
      ax_SetFlagCallingProcess(ax_GetModel(), k.eMark == kIgnoreVertexInCallingProcess ? 1 : 0);
    }
    // Only the inner loop's first curve starts at p: its edge's mark decides.
    ASSERT_EQ(ax_MergeVertexInFace(BrepWorld::Handle(pzFace)), 0);
    EXPECT_EQ(StartVertices(pzInner)[0], BrepWorld::Handle(k.bMerged ? c : p));
    ax_SetFlagCallingProcess(ax_GetModel(), 0);
  }
}

// A loop that reaches a vertex v twice, once through a vertex u merged into v:
// the records of the loop's curves at u must follow the merge, else a later
// pair merges v into the deleted u and the edges end on a vertex that is gone.
TEST_F(MergeWorld, CurvesOfTheFirstLoopAtAMergedVertexFollowTheMerge) {
  const auto pzFace = Face(test::UnitPlaneSurface());
  const VertexPtr a = Vertex({0, 0, 0}), b = Vertex({1, 0, 0}), c = Vertex({1, 1, 0}), d = Vertex({0, 1, 0});
  const VertexPtr u = Vertex({1 - 0.5 * dTol, 1, 0});  // a short edge c -> u in the first loop
  const auto pzOuter = Loop(pzFace, {a, b, c, u, d});
  const VertexPtr e = Vertex({0.5, 0.8, 0}), f = Vertex({0.8, 0.5, 0});
  const auto pzInner = Loop(pzFace, {u, e, f});

  ASSERT_EQ(ax_MergeVertexInFace(BrepWorld::Handle(pzFace)), 0);
  const std::vector<_AX_VERTEX*> vecOuter = {BrepWorld::Handle(a), BrepWorld::Handle(b), BrepWorld::Handle(c),
                                             BrepWorld::Handle(c), BrepWorld::Handle(d)};
  EXPECT_EQ(StartVertices(pzOuter), vecOuter);
  const std::vector<_AX_VERTEX*> vecInner = {BrepWorld::Handle(c), BrepWorld::Handle(e), BrepWorld::Handle(f)};
  EXPECT_EQ(StartVertices(pzInner), vecInner);
  EXPECT_TRUE(Exists(c));
  EXPECT_FALSE(Exists(u));
}

/// A triangular prism around the z axis, closed in u (seam at u = 0 and 1,
/// the line x = y = 0), z = v over [0, 1].
NF_SURFACE* PrismSurface() {
  const double aXy[4][2] = {{0, 0}, {1, 0}, {0.5, 0.8}, {0, 0}};
  double adCpnt[32];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 2; ++j) {
      double* const p = adCpnt + 4 * (2 * i + j);
      p[0] = aXy[i][0];
      p[1] = aXy[i][1];
      p[2] = j;
      p[3] = 1;
    }
  }
  const double adKnotU[6] = {0, 0, 1.0 / 3, 2.0 / 3, 1, 1};
  const double adKnotV[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 4, 2, adCpnt, adKnotU, adKnotV, &pzSurface), 0);
  return pzSurface;
}

TEST_F(MergeWorld, VerticesOnOppositeSidesOfASeamStayApart) {
  struct Case {
    const char* what;
    double dSeamU;  // parameter u of the second loop's vertex at the seam point
    bool bMerged;
  };
  const Case cases[] = {
      {"opposite sides", 1.0, false},
      {"same side", 0.0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto pzFace = Face(PrismSurface());
    // Both loops have a vertex at the seam point (0, 0, 0.5).
    const VertexPtr s = Vertex({0, 0, 0.5});
    Loop(pzFace, {s, Vertex({0.6, 0, 0.3}), Vertex({0.6, 0, 0.7})}, {{0, 0.5, 0}, {0.2, 0.3, 0}, {0.2, 0.7, 0}});
    const VertexPtr t = Vertex({0, 0, 0.5});
    const double dU = k.dSeamU, dIn = k.dSeamU == 0.0 ? 0.1 : 0.9;
    const auto pzSecond = Loop(pzFace, {t, Vertex({0.1, 0.1, 0.9}), Vertex({0.1, 0.1, 0.8})},
                               {{dU, 0.5, 0}, {dIn, 0.9, 0}, {dIn, 0.8, 0}});

    ASSERT_EQ(ax_MergeVertexInFace(BrepWorld::Handle(pzFace)), 0);
    EXPECT_EQ(StartVertices(pzSecond)[0], BrepWorld::Handle(k.bMerged ? s : t));
  }
}

TEST_F(MergeWorld, NullArgumentsAndLoneLoops) {
  const auto pzFace = Face(test::UnitPlaneSurface());
  EXPECT_EQ(ax_MergeVertexInFace(nullptr), 1);
  EXPECT_EQ(ax_MergeVertexInFace(BrepWorld::Handle(pzFace)), 0);  // no loop at all
  const auto pzLoop = Loop(pzFace, {Vertex({0, 0, 0}), Vertex({1, 0, 0}), Vertex({1, 1, 0})});
  EXPECT_EQ(ax_MergeVertexIn2Loop(BrepWorld::Handle(pzLoop), nullptr), 1);
  EXPECT_EQ(ax_MergeVertexIn2Loop(nullptr, BrepWorld::Handle(pzLoop)), 1);
}

// Within one loop every pair of its own curves is compared.
TEST_F(MergeWorld, CoincidentVerticesOfOneLoopAreMerged) {
  const auto pzFace = Face(test::UnitPlaneSurface());
  const VertexPtr a = Vertex({0, 0, 0}), b = Vertex({1, 0, 0}), c = Vertex({1, 1, 0});
  const VertexPtr c2 = Vertex({1, 1 - 0.5 * dTol, 0}), d = Vertex({0, 1, 0});
  const auto pzLoop = Loop(pzFace, {a, b, c, d, c2});
  ASSERT_EQ(ax_MergeVertexIn2Loop(BrepWorld::Handle(pzLoop), BrepWorld::Handle(pzLoop)), 0);
  const std::vector<_AX_VERTEX*> vecExpected = {BrepWorld::Handle(a), BrepWorld::Handle(b), BrepWorld::Handle(c),
                                                BrepWorld::Handle(d), BrepWorld::Handle(c)};
  EXPECT_EQ(StartVertices(pzLoop), vecExpected);
  EXPECT_FALSE(Exists(c2));
}

}  // namespace ax_MergeVertexInFace_test
