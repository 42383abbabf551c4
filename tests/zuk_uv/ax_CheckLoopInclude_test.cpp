// Loops in the parameter plane: the polyline chain of a loop, a point against a
// loop (L-shaped outer loop with a square hole), one loop against another, and
// outer/inner classification by signed area.
#include "zuk_uv/ax_CheckLoopInclude.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "support/TestUvMaker.h"
#include "zuk_access/ac_FreeNbcArray.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_topology/ax_DumpFaceTopology.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CheckLoopIncludeUVPnt.h"
#include "zuk_uv/ax_ClassifyLoopsInFace.h"
#include "zuk_uv/ax_CreatePolylineFromLoop.h"
#include "zuk_uv/ax_ckolfc.h"

namespace ax_CheckLoopInclude_test {

using test::BrepWorld;
using Xyz = BrepWorld::Xyz;
template <class T>
using Ptr = BrepWorld::Ptr<T>;

/// Frees a polyline chain handed out by the functions under test.
struct Chain {
  int32_t n = 0;
  NW_CURVE** ap = nullptr;
  ~Chain() { ac_FreeNbcArray(n, &ap); }
  std::array<double, 3> Cpt(int32_t i, int32_t k) const {
    std::array<double, 3> p{};
    EXPECT_EQ(ac_GetNbcCptOrd(1e-12, ap[i], k, p.data()), 0);
    return p;
  }
  int32_t NumCpt(int32_t i) const {
    int32_t n2 = 0;
    EXPECT_EQ(ac_GetNbcNumCpt(ap[i], &n2), 0);
    return n2;
  }
};

/// A face on the plane z = 0 over [0, 1]^2 (UV = xy) with polygon loops whose
/// UV curves are straight 2D lines between the corners.
struct LoopWorld : ::testing::Test {
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    pzTSur = w.AddTSur();
    pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
    pzFace = w.AddFace(pzTSur);
  }
  void TearDown() override { erClear(); }

  /// A loop through the corners in order; uvc k runs from corner k to k + 1.
  /// aDir[k] = -1 makes edge k run backwards (its uvc still follows the loop).
  Ptr<kfc::KxmBrepLoop> AddPolygon(int32_t iType, const std::vector<Xyz>& vecUv, std::vector<int32_t> vecDir = {}) {
    vecDir.resize(vecUv.size(), 1);
    std::vector<Ptr<kfc::KxmBrepVertex>> vecV;
    for (const Xyz& p : vecUv) vecV.push_back(w.AddVertex(p));
    const Ptr<kfc::KxmBrepLoop> pzLoop = w.AddLoop(pzFace, iType);
    for (size_t k = 0; k < vecUv.size(); ++k) {
      const size_t j = (k + 1) % vecUv.size();
      const bool bBack = vecDir[k] == -1;
      const auto pzEdge = bBack ? w.AddEdge(vecV[j], vecV[k]) : w.AddEdge(vecV[k], vecV[j]);
      const auto pzUvc = w.AddUvc(pzLoop, pzEdge, vecDir[k]);
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(bBack ? BrepWorld::Line(vecUv[j], vecUv[k]) : BrepWorld::Line(vecUv[k], vecUv[j]));
      pzUvc->SetUVGeom(pzUvg);
      pzUvc->SetGeometryStatus(1);
      vecUvc.push_back(pzUvc);
    }
    return pzLoop;
  }

  static _AX_LOOP* H(const Ptr<kfc::KxmBrepLoop>& p) { return BrepWorld::Handle(p); }

  BrepWorld w;
  Ptr<kfc::KxmBrepTSurface> pzTSur;
  Ptr<kfc::KxmBrepFace> pzFace;
  std::vector<Ptr<kfc::KxmBrepTEdge>> vecUvc;
};

const std::vector<Xyz> kL = {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {0.5, 0.5, 0}, {0.5, 1, 0}, {0, 1, 0}};
const std::vector<Xyz> kHole = {{0.1, 0.1, 0}, {0.1, 0.3, 0}, {0.3, 0.3, 0}, {0.3, 0.1, 0}};

TEST_F(LoopWorld, ChainFollowsTheLoopAndClosesGaps) {
  // The second curve runs against its edge; its piece must still follow the loop.
  const auto pzLoop = AddPolygon(0, kL, {1, -1, 1, 1, 1, 1});
  Chain c;
  ASSERT_EQ(ax_CreatePolylineFromLoop(0, H(pzLoop), &c.n, &c.ap), 0);
  ASSERT_EQ(c.n, 6);
  for (int32_t i = 0; i < c.n; ++i) {
    EXPECT_EQ(c.Cpt(i, 0), (std::array<double, 3>{kL[i][0], kL[i][1], 0.0})) << i;
    EXPECT_EQ(c.Cpt(i, c.NumCpt(i) - 1), c.Cpt((i + 1) % c.n, 0)) << i;
  }
}

TEST_F(LoopWorld, GapsAreMovedShutOrBridged) {
  // A square whose third curve stops 0.1 short of the fourth's start.
  AddPolygon(0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(BrepWorld::Line({1, 1, 0}, {0.1, 1, 0}));
  vecUvc[2]->SetUVGeom(pzUvg);
  vecUvc[2]->SetGeometryStatus(1);
  _AX_UVCRV* apUvc[4];
  for (int k = 0; k < 4; ++k) apUvc[k] = BrepWorld::Handle(vecUvc[k]);
  {
    Chain c;
    ASSERT_EQ(ax_CreatePolylineFromUVCs2(0, 4, apUvc, &c.n, &c.ap), 0);
    ASSERT_EQ(c.n, 4);
    EXPECT_EQ(c.Cpt(2, 1), (std::array<double, 3>{0, 1, 0}));
  }
  {
    Chain c;
    ASSERT_EQ(ax_CreatePolylineFromUVCs2(1, 4, apUvc, &c.n, &c.ap), 0);
    ASSERT_EQ(c.n, 5);
    EXPECT_EQ(c.Cpt(3, 0), (std::array<double, 3>{0.1, 1, 0}));
    EXPECT_EQ(c.Cpt(3, 1), (std::array<double, 3>{0, 1, 0}));
  }
  // The closing gap between the last and the first curve is bridged too.
  std::rotate(apUvc, apUvc + 3, apUvc + 4);
  {
    Chain c;
    ASSERT_EQ(ax_CreatePolylineFromUVCs2(1, 4, apUvc, &c.n, &c.ap), 0);
    ASSERT_EQ(c.n, 5);
    EXPECT_EQ(c.Cpt(4, 0), (std::array<double, 3>{0.1, 1, 0}));
  }
}

TEST_F(LoopWorld, ChainFailuresAndLenientMode) {
  const auto pzLoop = AddPolygon(0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  Chain c;
  EXPECT_EQ(ax_CreatePolylineFromUVCs2(0, 0, nullptr, &c.n, &c.ap), 20);
  EXPECT_EQ(ax_CreatePolylineFromUvNbcs(0, 0, nullptr, &c.n, &c.ap), 13);
  // A curve that needs more divisions than allowed: -1 without retries; with
  // retries the coarser tolerance passes.
  const double adArc[12] = {1, 1, 0, 1, 0.5, 1.5, 0, 1, 0, 1, 0, 1};
  const double adKnot[6] = {0, 0, 0, 1, 1, 1};
  NW_CURVE* pzArc = nullptr;
  ASSERT_EQ(nwStNURB2(3, 3, adArc, adKnot, 2, 0, &pzArc), 0);
  const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
  pzUvg->ModifyCurve(0).Attach(pzArc);
  vecUvc[2]->SetUVGeom(pzUvg);
  EXPECT_EQ(ax_CreatePolylineFromLoop3(0, H(pzLoop), 1e-7, 0, 0, -1.0, nullptr, 2, &c.n, &c.ap), -1);
  EXPECT_EQ(c.ap, nullptr);
  ASSERT_EQ(ax_CreatePolylineFromLoop3(0, H(pzLoop), 1e-3, 1, 0, -1.0, nullptr, 2, &c.n, &c.ap), 0);
  EXPECT_EQ(c.n, 4);
  ac_FreeNbcArray(c.n, &c.ap);
  // Rough UV geometry fails unless lenient; lenient closes over the gap.
  vecUvc[2]->SetGeometryStatus(2);
  EXPECT_EQ(ax_CreatePolylineFromLoop(0, H(pzLoop), &c.n, &c.ap), 2);
  int32_t nMissing = -1;
  double dUvGap = -1.0, d3dGap = -1.0;
  NF_SURFACE* pzPlane = test::UnitPlaneSurface();
  ASSERT_EQ(ax_CreatePolylineFromLoop2(1, H(pzLoop), 1e-5, 1, 0, -1.0, pzPlane, 10000, 1, &c.n, &c.ap, &nMissing,
                                       &dUvGap, &d3dGap),
            0);
  nfFreNbf(&pzPlane);
  EXPECT_EQ(c.n, 4);  // three curves and the bridge from (1, 1) round to (0, 1)
  EXPECT_EQ(nMissing, 1);
  EXPECT_DOUBLE_EQ(dUvGap, 1.0);
  EXPECT_DOUBLE_EQ(d3dGap, 1.0);
}

TEST_F(LoopWorld, PointsAgainstAnLShapedLoopWithAHole) {
  const auto pzOuter = AddPolygon(0, kL);
  const auto pzHole = AddPolygon(1, kHole);
  const struct {
    double u, v;
    int32_t iOuter, iHole;
  } aCase[] = {
      {0.7, 0.2, -1, 1}, {0.2, 0.7, -1, 1}, {0.2, 0.2, -1, -1},  // in the hole: inside both loops
      {0.75, 0.75, 1, 1},                                         // in the notch
      {1.2, 0.2, 1, 1},  {0.2, -0.1, 1, 1},
      {0.5, 0.75, 0, 1}, {1.0, 0.5, 0, 1},  {0.1, 0.2, -1, 0}, {0.3, 0.3, -1, 0},
      {0.7, 0.5 + 2e-5, 1, 1}, {0.7, 0.5 - 2e-5, -1, 1}, {0.7, 0.5 + 5e-6, 0, 1},
  };
  for (const auto& c : aCase) {
    const double adUv[2] = {c.u, c.v};
    int32_t iResult = 7;
    EXPECT_EQ(ax_CheckLoopIncludeUVPnt2(adUv, H(pzOuter), &iResult, nullptr, nullptr), 0);
    EXPECT_EQ(iResult, c.iOuter) << c.u << ", " << c.v;
    EXPECT_EQ(ax_CheckLoopIncludeUVPnt(adUv, H(pzHole), &iResult), 0);
    EXPECT_EQ(iResult, c.iHole) << c.u << ", " << c.v;
  }
}

TEST_F(LoopWorld, PolylineCacheIsHandedOutThenUsedAndLeftToTheCaller) {
  const auto pzOuter = AddPolygon(0, kL);
  const auto pzHole = AddPolygon(1, kHole);
  const double adUv[2] = {0.75, 0.25};
  Chain c;
  int32_t iResult = 7;
  ASSERT_EQ(ax_CheckLoopIncludeUVPnt2(adUv, H(pzOuter), &iResult, &c.n, &c.ap), 0);
  EXPECT_EQ(iResult, -1);
  ASSERT_EQ(c.n, 6);
  ASSERT_NE(c.ap, nullptr);
  NW_CURVE** const apCached = c.ap;
  // The cache wins over the loop given, and stays the caller's.
  ASSERT_EQ(ax_CheckLoopIncludeUVPnt2(adUv, H(pzHole), &iResult, &c.n, &c.ap), 0);
  EXPECT_EQ(iResult, -1);
  EXPECT_EQ(c.ap, apCached);
  EXPECT_EQ(c.NumCpt(0), 2);
  // A failure (no loop) leaves the cache alone too.
  EXPECT_EQ(ax_CheckLoopIncludeUVPnt2(adUv, nullptr, &iResult, &c.n, &c.ap), 1);
  EXPECT_EQ(c.ap, apCached);
}

TEST_F(LoopWorld, UvToleranceShrinksOnAFastSurface) {
  double adUvTol[2] = {};
  ASSERT_EQ(ax_GetUvTolForFace(BrepWorld::Handle(pzFace), adUvTol), 0);
  EXPECT_DOUBLE_EQ(adUvTol[0], 1e-5);
  EXPECT_DOUBLE_EQ(adUvTol[1], 1e-12);
  // 1000 units over one parameter: 0.7 * 0.01 / 1000 per unit of tolerance 0.
  const double adCpnt[16] = {0, 0, 0, 1, 0, 1000, 0, 1, 1000, 0, 0, 1, 1000, 1000, 0, 1};
  const double adKnot[4] = {0, 0, 1, 1};
  NF_SURFACE* pzBig = nullptr;
  ASSERT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pzBig), 0);
  pzTSur->GetSurface()->ModifySurface().Attach(pzBig);
  ASSERT_EQ(ax_GetUvTolForFace(BrepWorld::Handle(pzFace), adUvTol), 0);
  EXPECT_NEAR(adUvTol[0], 7e-6, 1e-18);
  double dUvLength = 0.0;
  ax_CalcUVPrmLenFor3DLength(pzBig, 1.0, &dUvLength);
  EXPECT_DOUBLE_EQ(dUvLength, std::hypot(7e-4, 7e-4));
}

/// The 2D curves of a loop's UV curves, in loop order.
std::vector<NW_CURVE*> Curves(const std::vector<Ptr<kfc::KxmBrepTEdge>>& vecUvc, size_t iFrom, size_t n) {
  std::vector<NW_CURVE*> vec;
  for (size_t k = iFrom; k < iFrom + n; ++k) {
    int32_t iStatus = 0;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(ax_GetUvc2DCurveGeometryPtr(BrepWorld::Handle(vecUvc[k]), &iStatus, &pz), 0);
    vec.push_back(pz);
  }
  return vec;
}

TEST_F(LoopWorld, LoopAgainstLoop) {
  const auto pzOuter = AddPolygon(0, kL);
  const auto pzHole = AddPolygon(1, kHole);
  // A square in the notch that shares the corner (0.5, 0.5) and part of two sides.
  const auto pzNotch = AddPolygon(1, {{0.5, 0.5, 0}, {1, 0.5, 0}, {1, 1, 0}, {0.5, 1, 0}});
  Chain cOuter, cHole;
  ASSERT_EQ(ax_CreatePolylineFromLoop(0, H(pzOuter), &cOuter.n, &cOuter.ap), 0);
  ASSERT_EQ(ax_CreatePolylineFromLoop(0, H(pzHole), &cHole.n, &cHole.ap), 0);
  int32_t iResult = 7;
  EXPECT_EQ(ax_CheckLoopInclude(H(pzHole), cOuter.n, cOuter.ap, &iResult), 0);
  EXPECT_EQ(iResult, 1);
  EXPECT_EQ(ax_CheckLoopInclude(H(pzOuter), cHole.n, cHole.ap, &iResult), 0);
  EXPECT_EQ(iResult, 0);
  // The notch lies on the L along two sides; its other two say outside.
  EXPECT_EQ(ax_CheckLoopInclude(H(pzNotch), cOuter.n, cOuter.ap, &iResult), 0);
  EXPECT_EQ(iResult, 0);
  // Without those two, every sample lies on the L: undecided.
  _AX_UVCRV* const apSkip[2] = {BrepWorld::Handle(vecUvc[11]), BrepWorld::Handle(vecUvc[12])};
  EXPECT_EQ(ax_CheckLoopInclude2(H(pzNotch), 2, apSkip, cOuter.n, cOuter.ap, &iResult), -1);
  EXPECT_EQ(iResult, -1);
  // A loop against its own polylines is undecided.
  EXPECT_EQ(ax_CheckLoopInclude(H(pzHole), cHole.n, cHole.ap, &iResult), -1);
  EXPECT_EQ(iResult, -1);
  erClear();

  const std::vector<NW_CURVE*> vecHole = Curves(vecUvc, 6, 4), vecNotch = Curves(vecUvc, 10, 4);
  EXPECT_EQ(ax_CheckLoopIncludePrecisely(4, vecHole.data(), cOuter.n, cOuter.ap, &iResult), 0);
  EXPECT_EQ(iResult, 1);
  EXPECT_EQ(ax_CheckLoopIncludePrecisely(4, vecNotch.data(), cOuter.n, cOuter.ap, &iResult), 0);
  EXPECT_EQ(iResult, 0);
  int32_t aiFlags[3] = {7, 7, 7};
  ASSERT_EQ(ax_CheckLoopIncludeForAllPoint(4, vecHole.data(), cOuter.n, cOuter.ap, 3, aiFlags), 0);
  EXPECT_EQ((std::array<int32_t, 3>{aiFlags[0], aiFlags[1], aiFlags[2]}), (std::array<int32_t, 3>{1, 0, 0}));
  ASSERT_EQ(ax_CheckLoopIncludeForAllPoint(4, vecNotch.data(), cOuter.n, cOuter.ap, 3, aiFlags), 0);
  EXPECT_EQ((std::array<int32_t, 3>{aiFlags[0], aiFlags[1], aiFlags[2]}), (std::array<int32_t, 3>{0, 1, 1}));
  ASSERT_EQ(ax_CheckLoopIncludeForAllPoint(4, vecHole.data(), cHole.n, cHole.ap, 0, aiFlags), 0);
  EXPECT_EQ((std::array<int32_t, 3>{aiFlags[0], aiFlags[1], aiFlags[2]}), (std::array<int32_t, 3>{0, 1, 0}));
  EXPECT_EQ(ax_CheckLoopIncludeForAllPoint(4, vecHole.data(), 0, nullptr, 0, aiFlags), 1);
  erClear();
}

/// Lists of ax_ClassifyLoopsInFace2, freed at the end.
struct Classes {
  int32_t n[3] = {-1, -1, -1};
  _AX_LOOP** ap[3] = {};
  ~Classes() {
    for (auto& p : ap) ax_free(&p);
  }
  int Run(_AX_FACE* pzFace, int32_t bReverseAll, int32_t bForce) {
    return ax_ClassifyLoopsInFace2(pzFace, bReverseAll, bForce, &n[0], &n[1], &n[2], &ap[0], &ap[1], &ap[2]);
  }
};

double Area(const Ptr<kfc::KxmBrepLoop>& pzLoop) {
  double dArea = 0.0;
  EXPECT_EQ(ax_cllpar(2, BrepWorld::Handle(pzLoop), &dArea), 0);
  return dArea;
}

TEST_F(LoopWorld, LargestLoopBecomesOuterAndBothAreTurned) {
  const std::vector<Xyz> vecClockwiseL(kL.rbegin(), kL.rend());
  const std::vector<Xyz> vecCcwHole(kHole.rbegin(), kHole.rend());
  const auto pzL = AddPolygon(-1, vecClockwiseL);
  const auto pzHole = AddPolygon(-1, vecCcwHole);
  int32_t iClockwise = 7;
  // Before classification the first (untyped) loop stands for the outer one.
  EXPECT_EQ(ax_ckolfc(BrepWorld::Handle(pzFace), &iClockwise), 0);
  EXPECT_EQ(iClockwise, 1);
  Classes c;
  ASSERT_EQ(c.Run(BrepWorld::Handle(pzFace), 0, 0), 0);
  ASSERT_EQ((std::array<int32_t, 3>{c.n[0], c.n[1], c.n[2]}), (std::array<int32_t, 3>{1, 1, 0}));
  EXPECT_EQ(c.ap[0][0], H(pzL));
  EXPECT_EQ(c.ap[1][0], H(pzHole));
  EXPECT_EQ(pzL->GetLoopType(), 0);
  EXPECT_EQ(pzHole->GetLoopType(), 1);
  EXPECT_NEAR(Area(pzL), 2 * 0.75, 1e-12);
  EXPECT_NEAR(Area(pzHole), -2 * 0.04, 1e-12);
  EXPECT_EQ(ax_ckolfc(BrepWorld::Handle(pzFace), &iClockwise), 0);
  EXPECT_EQ(iClockwise, 0);
}

TEST_F(LoopWorld, TwoCounterClockwiseLoopsBothBecomeOuterUnlessForced) {
  const auto pzL = AddPolygon(-1, kL);
  const auto pzSmall = AddPolygon(-1, {{0.1, 0.1, 0}, {0.3, 0.1, 0}, {0.3, 0.3, 0}, {0.1, 0.3, 0}});
  {
    Classes c;
    ASSERT_EQ(c.Run(BrepWorld::Handle(pzFace), 0, 0), 0);
    EXPECT_EQ((std::array<int32_t, 3>{c.n[0], c.n[1], c.n[2]}), (std::array<int32_t, 3>{2, 0, 0}));
    EXPECT_GT(Area(pzSmall), 0.0);
  }
  pzL->SetLoopType(-1);
  pzSmall->SetLoopType(-1);
  Classes c;
  ASSERT_EQ(c.Run(BrepWorld::Handle(pzFace), 0, 1), 0);
  EXPECT_EQ((std::array<int32_t, 3>{c.n[0], c.n[1], c.n[2]}), (std::array<int32_t, 3>{1, 1, 0}));
  EXPECT_EQ(c.ap[0][0], H(pzL));
  EXPECT_LT(Area(pzSmall), 0.0);
}

TEST_F(LoopWorld, TypedLoopsKeepTheirTypesAndClockwiseOuterIsSeen) {
  const std::vector<Xyz> vecClockwiseL(kL.rbegin(), kL.rend());
  const auto pzL = AddPolygon(0, vecClockwiseL);
  const auto pzHole = AddPolygon(2, kHole);
  Classes c;
  ASSERT_EQ(c.Run(BrepWorld::Handle(pzFace), 1, 1), 0);
  EXPECT_EQ((std::array<int32_t, 3>{c.n[0], c.n[1], c.n[2]}), (std::array<int32_t, 3>{1, 1, 0}));
  EXPECT_EQ(c.ap[1][0], H(pzHole));
  EXPECT_EQ(pzHole->GetLoopType(), 2);
  EXPECT_LT(Area(pzL), 0.0);  // not turned
  int32_t iClockwise = 7;
  EXPECT_EQ(ax_ckolfc(BrepWorld::Handle(pzFace), &iClockwise), 0);
  EXPECT_EQ(iClockwise, 1);
}

TEST_F(LoopWorld, RoughCurvesThatDoNotCrossGiveTheirArea) {
  const auto pzLoop = AddPolygon(-1, kL);
  for (const auto& pzUvc : vecUvc) pzUvc->SetGeometryStatus(2);
  EXPECT_NEAR(Area(pzLoop), 1.5, 1e-12);
  EXPECT_EQ(vecUvc[0]->GetGeometryStatus(), 2);
}

TEST_F(LoopWorld, RoughCurvesThatCrossAreMadePreciseBeforeTheArea) {
  // The plane maps (u, v) to (x, y) one to one; the maker projects the edges so.
  test::Script().Reset();
  test::Script().dScale = 1.0;
  ax_SetFncUvCalc(ax_GetModel(), reinterpret_cast<AxFncUvCalc>(reinterpret_cast<void (*)()>(test::UvMakerFunc())));
  struct Restore {
    ~Restore() {
      ax_SetFncUvCalc(ax_GetModel(), nullptr);
      test::Script().dScale = 10.0;
    }
  } zRestore;
  // The edges bound the unit square; the rough UV curves swap two corners.
  const auto pzLoop = AddPolygon(-1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const std::vector<Xyz> vecBowTie = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
  for (int k = 0; k < 4; ++k) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(vecBowTie[k], vecBowTie[(k + 1) % 4]));
    vecUvc[k]->SetUVGeom(pzUvg);
    vecUvc[k]->SetGeometryStatus(2);
  }
  double dRough = 9.0;
  ASSERT_EQ(ax_CalcLoopSignedArea(2, H(pzLoop), &dRough, nullptr), 0);
  EXPECT_NEAR(dRough, 0.0, 1e-12);
  EXPECT_NEAR(Area(pzLoop), 2.0, 1e-6);
  EXPECT_EQ(vecUvc[1]->GetGeometryStatus(), 1);
}

}  // namespace ax_CheckLoopInclude_test
