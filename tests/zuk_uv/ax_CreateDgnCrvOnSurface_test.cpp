// Degenerate uvcs at surface poles: a surface without poles is left alone, a
// loop passing a pole gets a degenerate edge there (and then its UV curves),
// and the cleaning mode removes leftover and doubled degenerate uvcs and turns
// short edges at a pole into the degenerate edge.
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/UvSquareFaces.h"
#include "zuk_uv/ax_GetUvValue.h"
#include "zuk_uv/ax_cluvfc.h"
#include "zuk_uv/ax_stfcpu.h"

namespace ax_CreateDgnCrvOnSurface_test {

using test::BrepWorld;

/// The unit square on the plane z = 0 with precise 2D lines on its uvcs.
struct PlaneSquare {
  PlaneSquare() {
    ax_InitializeModelTolerance(ax_GetModel());
    sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    test::RectangleUvs(w, sq, 0, 0, 1, 1);
    EXPECT_EQ(ax_GetTol(adTol), 0);
  }
  ~PlaneSquare() { erClear(); }
  std::vector<void*> LoopUvcs() const {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(BrepWorld::Handle(sq.pzLoop), 3, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  void MakeDegenerate(int k, int32_t iBoundaryFlag) {
    sq.aEdges[k]->GetCurve()->SetDegenerateFlag(1);
    sq.aUvcs[k]->SetBoundaryFlag(iBoundaryFlag);
  }
  _AX_TSUR* TSur() const { return BrepWorld::Handle(sq.pzTSur); }
  void* Uvc(int k) const { return BrepWorld::Handle(sq.aUvcs[k]); }

  BrepWorld w;
  BrepWorld::Square sq;
  double adTol[3] = {};
};

TEST(ax_CreateDgnCrvOnSurface, SurfaceWithoutPolesIsLeftAlone) {
  PlaneSquare z;
  const std::vector<void*> vecBefore = z.LoopUvcs();
  EXPECT_EQ(ax_CreateDgnCrvOnSurface(z.adTol, z.TSur()), 0);
  EXPECT_EQ(ax_CreateDgnCrvOnSurface2(z.adTol, 1, z.TSur()), 0);
  EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs(), vecBefore);
  EXPECT_NE(ax_CreateDgnCrvOnSurface(z.adTol, nullptr), 0);
}

TEST(ax_CleanDgnCrvOnSurface, LeftoverDegenerateUvcsGoUnlessProtected) {
  struct Case {
    const char* what;
    int32_t iBoundaryFlag;
    int32_t iLoopType;
    bool bKept;
  };
  const Case cases[] = {
      {"no boundary side", 0, 0, false},
      {"side undecided", -1, 0, false},
      {"side undecided in a protected loop", -1, 2, true},
      {"on a pole side", 11, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlaneSquare z;
    z.sq.pzLoop->SetLoopType(k.iLoopType);
    z.MakeDegenerate(1, k.iBoundaryFlag);
    void* const pDegenerate = z.Uvc(1);
    EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
    const std::vector<void*> vecAfter = z.LoopUvcs();
    EXPECT_EQ(vecAfter.size(), k.bKept ? 4u : 3u);
    EXPECT_EQ(std::find(vecAfter.begin(), vecAfter.end(), pDegenerate) != vecAfter.end(), k.bKept);
  }
}

TEST(ax_CleanDgnCrvOnSurface, OfTwoNeighbouringDegenerateUvcsTheFirstGoes) {
  PlaneSquare z;
  z.MakeDegenerate(1, 11);
  z.MakeDegenerate(2, 11);
  // Create mode never deletes.
  EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 1, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs().size(), 4u);
  EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs(), (std::vector<void*>{z.Uvc(0), z.Uvc(2), z.Uvc(3)}));
}

TEST(ax_CleanDgnCrvOnSurface, BothUsesOfADegenerateSeamEdgeGoOnAClosedSurface) {
  // Open, the two uses of one degenerate edge are only a doubled degenerate
  // uvc: the first goes. Closed in u, they are a seam: both go.
  struct Case {
    int32_t iClosedU;
    int nLeft;
  };
  for (const Case& k : {Case{0, 3}, Case{1, 2}}) {
    SCOPED_TRACE(k.iClosedU);
    // Outer loop a->b, b->b twice, b->a.
    PlaneSquare z;
    const auto pzFace = z.w.AddFace(z.sq.pzTSur);
    const auto pzLoop = z.w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    const auto a = z.w.AddVertex({0.2, 0.2, 0}), b = z.w.AddVertex({0.8, 0.2, 0});
    const auto pzSeam = z.w.AddEdge(b, b);
    pzSeam->GetCurve()->SetDegenerateFlag(1);
    const auto pzFirst = z.w.AddUvc(pzLoop, z.w.AddEdge(a, b), 1);
    const auto pzSeamUse = z.w.AddUvc(pzLoop, pzSeam, 1);
    const auto pzSeamUse2 = z.w.AddUvc(pzLoop, pzSeam, -1);
    const auto pzLast = z.w.AddUvc(pzLoop, z.w.AddEdge(b, a), 1);
    for (const auto& p : {pzFirst, pzSeamUse, pzSeamUse2, pzLast}) p->SetBoundaryFlag(11);
    NF_SURFACE* pzPlane = nullptr;
    ASSERT_EQ(ax_GetSurfGeometryPtr(BrepWorld::Handle(z.sq.pzTSur->GetSurface()), &pzPlane), 0);
    ASSERT_EQ(ac_SetNbfCloseFlag(pzPlane, 0, k.iClosedU), 0);
    ASSERT_EQ(ac_SetNbfCloseFlag(pzPlane, 1, 0), 0);

    EXPECT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
    int n = 0;
    void** ap = nullptr;
    ASSERT_EQ(ax_GetAllElement(BrepWorld::Handle(pzLoop), 3, &n, &ap), 0);
    ASSERT_EQ(n, k.nLeft);
    EXPECT_EQ(ap[0], BrepWorld::Handle(pzFirst));
    EXPECT_EQ(ap[n - 1], BrepWorld::Handle(pzLast));
    if (n == 3) {
      EXPECT_EQ(ap[1], BrepWorld::Handle(pzSeamUse2));
    }
    ax_free(&ap);
  }
}

/// Parameter curves of straight edges on S(u, v) = (10u, 10uv, 0): u = x / 10,
/// v = y / x; at the pole (x = 0) v is taken from the edge's other end.
int PoleMaker(int32_t, NF_SURFACE*, NW_CURVE* pzCurve, int32_t, NW_CURVE** ppzUvc, double*, double*, int32_t*,
              int32_t* plSeam) {
  double adPnt[8], adKnot[4];
  nwGetDbl(pzCurve, adPnt, adKnot);
  auto V = [](const double* p) { return p[0] == 0.0 ? -1.0 : p[1] / p[0]; };
  const double v0 = V(adPnt), v1 = V(adPnt + 4);
  const double adUv[8] = {adPnt[0] / 10, v0 < 0 ? v1 : v0, 0, 1, adPnt[4] / 10, v1 < 0 ? v0 : v1, 0, 1};
  if (plSeam != nullptr) *plSeam = 0;
  return nwStNURB2(2, 2, adUv, adKnot, 2, 0, ppzUvc);
}

/// The triangle O (0, 0, 0), A (10, 0, 0), B (10, 10, 0) on the patch
/// S(u, v) = (10u, 10uv, 0), whose side u = 0 collapses into O: the loop
/// O->A->B->O passes the pole between B->O and O->A.
struct PoleTriangle {
  PoleTriangle() {
    ax_InitializeModelTolerance(ax_GetModel());
    ax_SetFncUvCalc(ax_GetModel(), nullptr);
    // New degenerate edges go into the current body.
    EXPECT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(test::Bilinear({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}));
    pzFace = w.AddFace(pzTSur);
    pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    EXPECT_EQ(ax_GetTol(adTol), 0);
  }
  ~PoleTriangle() {
    ax_SetFncUvCalc(ax_GetModel(), nullptr);
    ax_ClearCurrentBody();
    erClear();
  }
  /// The loop through the corners given, one straight edge between each two.
  void MakeLoop(const std::vector<BrepWorld::Xyz>& vecCorner) {
    for (const auto& p : vecCorner) vecVertex.push_back(w.AddVertex(p));
    for (size_t k = 0; k < vecVertex.size(); ++k) {
      vecEdge.push_back(w.AddEdge(vecVertex[k], vecVertex[(k + 1) % vecVertex.size()]));
      vecUvc.push_back(w.AddUvc(pzLoop, vecEdge.back(), 1));
      vecUvc.back()->SetBoundaryFlag(-1);
    }
  }
  void SetUvLine(int k, const BrepWorld::Xyz& a, const BrepWorld::Xyz& b) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(a, b));
    vecUvc[k]->SetUVGeom(pzUvg);
    vecUvc[k]->SetGeometryStatus(1);
  }
  std::vector<_AX_UVCRV*> LoopUvcs() const {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(BrepWorld::Handle(pzLoop), 3, &n, &ap), 0);
    std::vector<_AX_UVCRV*> vec;
    for (int i = 0; i < n; ++i) vec.push_back(static_cast<_AX_UVCRV*>(ap[i]));
    ax_free(&ap);
    return vec;
  }
  /// The UV curve before uvc k in the loop.
  _AX_UVCRV* PrevOf(int k) const {
    _AX_UVCRV* pzPrev = nullptr;
    EXPECT_EQ(ax_GetUvcPrevInLoop(BrepWorld::Handle(vecUvc[k]), &pzPrev), 0);
    return pzPrev;
  }
  static int32_t Degenerate(_AX_UVCRV* pzUvc) {
    int32_t bDegen = -1;
    EXPECT_EQ(ax_CheckUvcDegen(pzUvc, &bDegen), 0);
    return bDegen;
  }
  static int Flag(_AX_UVCRV* pzUvc) {
    int iFlag = 0;
    EXPECT_EQ(ax_GetUvcBndFlag(pzUvc, &iFlag), 0);
    return iFlag;
  }
  _AX_TSUR* TSur() const { return BrepWorld::Handle(pzTSur); }

  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepTSurface> pzTSur;
  BrepWorld::Ptr<kfc::KxmBrepFace> pzFace;
  BrepWorld::Ptr<kfc::KxmBrepLoop> pzLoop;
  std::vector<BrepWorld::Ptr<kfc::KxmBrepVertex>> vecVertex;
  std::vector<BrepWorld::Ptr<kfc::KxmBrepEdge>> vecEdge;
  std::vector<BrepWorld::Ptr<kfc::KxmBrepTEdge>> vecUvc;
  double adTol[3] = {};
};

TEST(ax_CreateDgnCrvOnSurface, LoopPassingThePoleGetsOneDegenerateEdge) {
  struct Case {
    const char* what;
    BrepWorld::Xyz zVertexO;  // where the vertex at the pole stands
    bool bUvGeometry;
    bool bInserted;
  };
  const Case cases[] = {
      {"vertex at the pole", {0, 0, 0}, false, true},
      {"vertex off the pole, UV ends on it", {0.5, 0, 0}, true, true},
      {"vertex off the pole, no UV ends to tell", {0.5, 0, 0}, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PoleTriangle z;
    z.MakeLoop({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    if (k.bUvGeometry) {
      z.SetUvLine(0, {0, 0, 0}, {1, 0, 0});
      z.SetUvLine(1, {1, 0, 0}, {1, 1, 0});
      z.SetUvLine(2, {1, 1, 0}, {0, 1, 0});
    }
    z.vecVertex[0]->GetPoint()->SetPoint(k.zVertexO.data());
    ASSERT_EQ(ax_CreateDgnCrvOnSurface2(z.adTol, 1, z.TSur()), 0);
    ASSERT_EQ(z.LoopUvcs().size(), k.bInserted ? 4u : 3u);
    if (!k.bInserted) continue;
    // The new use sits between B->O and O->A, flagged with the u-start pole.
    _AX_UVCRV* const pzDegen = z.PrevOf(0);
    EXPECT_EQ(z.Degenerate(pzDegen), 1);
    EXPECT_EQ(z.Flag(pzDegen), 13);
    _AX_UVCRV* pzBefore = nullptr;
    ASSERT_EQ(ax_GetUvcPrevInLoop(pzDegen, &pzBefore), 0);
    EXPECT_EQ(pzBefore, BrepWorld::Handle(z.vecUvc[2]));
    _AX_EDGE* pzEdge = nullptr;
    _AX_VERTEX *pzStart = nullptr, *pzEnd = nullptr;
    ASSERT_EQ(ax_GetUvcEdge(pzDegen, &pzEdge), 0);
    ASSERT_EQ(ax_GetEdgeStartVertex(pzEdge, &pzStart), 0);
    ASSERT_EQ(ax_GetEdgeEndVertex(pzEdge, &pzEnd), 0);
    EXPECT_EQ(pzStart, BrepWorld::Handle(z.vecVertex[0]));
    EXPECT_EQ(pzEnd, pzStart);
    // A second run finds the pole already passed.
    ASSERT_EQ(ax_CreateDgnCrvOnSurface(z.adTol, z.TSur()), 0);
    EXPECT_EQ(z.LoopUvcs().size(), 4u);
  }
}

TEST(ax_CreateDgnCrvOnSurface, CreateModeLooksForPolesOnlyAcrossAClosedDirection) {
  // With the pole flags still undecided on a surface open in both directions
  // the create mode takes them as no pole; the refreshed flags find it.
  PoleTriangle z;
  z.MakeLoop({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  ASSERT_EQ(ax_CreateDgnCrvOnSurface(z.adTol, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs().size(), 3u);
  ASSERT_EQ(ax_CreateDgnCrvOnSurface2(z.adTol, 1, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs().size(), 4u);
}

TEST(ax_CleanDgnCrvOnSurface, ShortEdgeAtThePoleBecomesTheDegenerateEdge) {
  // O' lies 0.005 from O, closer than the short length: the edge between them
  // is the pole edge, whether it opens or closes the loop.
  for (const bool bShortFirst : {true, false}) {
    SCOPED_TRACE(bShortFirst);
    PoleTriangle z;
    const BrepWorld::Xyz o{0, 0, 0}, o2{0.005, 0, 0}, a{10, 0, 0}, b{10, 10, 0};
    if (bShortFirst)
      z.MakeLoop({o, o2, a, b});
    else
      z.MakeLoop({o2, a, b, o});
    const int kShort = bShortFirst ? 0 : 3;
    ASSERT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
    const std::vector<_AX_UVCRV*> vecAfter = z.LoopUvcs();
    ASSERT_EQ(vecAfter.size(), 4u);
    _AX_UVCRV* const pzShort = BrepWorld::Handle(z.vecUvc[kShort]);
    EXPECT_EQ(z.Degenerate(pzShort), 1);
    EXPECT_EQ(z.Flag(pzShort), 13);
    // Its two vertices became one, moved onto the pole.
    _AX_VERTEX *pzStart = nullptr, *pzEnd = nullptr;
    ASSERT_EQ(ax_GetEdgeStartVertex(BrepWorld::Handle(z.vecEdge[kShort]), &pzStart), 0);
    ASSERT_EQ(ax_GetEdgeEndVertex(BrepWorld::Handle(z.vecEdge[kShort]), &pzEnd), 0);
    EXPECT_EQ(pzStart, pzEnd);
    double adPoint[3] = {-1, -1, -1};
    ASSERT_EQ(ax_GetVertexGeometry(pzStart, adPoint), 0);
    EXPECT_EQ(adPoint[0], 0.0);
    EXPECT_EQ(adPoint[1], 0.0);
  }
}

/// A degenerate edge on vertex k, its use appended to the loop with a flag.
_AX_UVCRV* AddDegenerateUse(PoleTriangle& z, const BrepWorld::Ptr<kfc::KxmBrepVertex>& pzVertex, int32_t iFlag) {
  const auto pzEdge = z.w.AddEdge(pzVertex, pzVertex);
  pzEdge->GetCurve()->SetDegenerateFlag(1);
  const auto pzUvc = z.w.AddUvc(z.pzLoop, pzEdge, 1);
  pzUvc->SetBoundaryFlag(iFlag);
  return BrepWorld::Handle(pzUvc);
}

TEST(ax_CreateDgnCrvOnSurface, DegenerateUvcsAtThePoleTakeItsFlag) {
  // Two degenerate uses at the same distance from the pole: both are flagged.
  PoleTriangle z;
  z.MakeLoop({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  _AX_UVCRV* const pzFirst = AddDegenerateUse(z, z.vecVertex[0], -1);
  _AX_UVCRV* const pzSecond = AddDegenerateUse(z, z.vecVertex[0], -1);
  ASSERT_EQ(ax_CreateDgnCrvOnSurface2(z.adTol, 1, z.TSur()), 0);
  EXPECT_EQ(z.LoopUvcs().size(), 5u);
  EXPECT_EQ(z.Flag(pzFirst), 13);
  EXPECT_EQ(z.Flag(pzSecond), 13);
}

TEST(ax_CleanDgnCrvOnSurface, ShortEdgeBetweenTwoPoleUvcsReplacesThem) {
  // B->O, O->O (degenerate), O->O2 (0.005 long), O2->O2 (degenerate), O->A:
  // the short edge is the pole edge and its degenerate neighbours go.
  PoleTriangle z;
  z.MakeLoop({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  const auto pzO2 = z.w.AddVertex({0.005, 0, 0});
  AddDegenerateUse(z, z.vecVertex[0], 13);
  const auto pzShort = z.w.AddUvc(z.pzLoop, z.w.AddEdge(z.vecVertex[0], pzO2), 1);
  pzShort->SetBoundaryFlag(-1);
  AddDegenerateUse(z, pzO2, 13);
  ASSERT_EQ(ax_CleanDgnCrvOnSurface(z.adTol, 0, z.TSur()), 0);
  const std::vector<_AX_UVCRV*> vecAfter = z.LoopUvcs();
  ASSERT_EQ(vecAfter.size(), 4u);
  EXPECT_EQ(vecAfter.back(), BrepWorld::Handle(pzShort));
  EXPECT_EQ(z.Degenerate(BrepWorld::Handle(pzShort)), 1);
  EXPECT_EQ(z.Flag(BrepWorld::Handle(pzShort)), 13);
}

TEST(ax_CreateDgnCrvOnSurface, PoleFaceThenGetsAllItsUvCurves) {
  // st_CreateUVCurvesOnFaces puts the degenerate edge in before the UV curves
  // are made; the degenerate one runs along u = 0 and closes the loop.
  PoleTriangle z;
  ax_SetFncUvCalc(ax_GetModel(), reinterpret_cast<AxFncUvCalc>(reinterpret_cast<void (*)()>(&PoleMaker)));
  z.MakeLoop({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  const double adFaceTol[1] = {1e-3};
  _AX_FACE* const apzFace[1] = {BrepWorld::Handle(z.pzFace)};
  int abDone[1] = {0};
  ASSERT_EQ(st_CreateUVCurvesOnFaces(z.adTol, 1, 0, 0, 1, 1, apzFace, adFaceTol, abDone), 0);
  EXPECT_EQ(abDone[0], 1);
  const std::vector<_AX_UVCRV*> vecUvc = z.LoopUvcs();
  ASSERT_EQ(vecUvc.size(), 4u);
  _AX_UVCRV* const pzDegen = z.PrevOf(0);
  for (_AX_UVCRV* pzUvc : vecUvc) {
    int iStatus = 0;
    ASSERT_EQ(ax_GetUvcGeomStatus(pzUvc, &iStatus), 0);
    EXPECT_NE(iStatus, 0);
  }
  double u0 = -1, v0 = -1, u1 = -1, v1 = -1;
  ASSERT_EQ(ax_GetUvValue(pzDegen, 0, &u0, &v0), 0);
  ASSERT_EQ(ax_GetUvValue(pzDegen, 1, &u1, &v1), 0);
  EXPECT_NEAR(u0, 0.0, 1e-9);
  EXPECT_NEAR(u1, 0.0, 1e-9);
  EXPECT_NEAR(v0, 1.0, 1e-6);
  EXPECT_NEAR(v1, 0.0, 1e-6);
  EXPECT_EQ(ax_cluvfc(BrepWorld::Handle(z.pzFace)), 0);
  EXPECT_EQ(z.LoopUvcs().size(), 4u);
}

}  // namespace ax_CreateDgnCrvOnSurface_test
