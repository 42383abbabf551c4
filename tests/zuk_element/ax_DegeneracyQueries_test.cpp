// Degeneracy queries: pole records of surfaces, degenerate and on-pole UV
// curves, short edges measured by chord then length, and degenerate loops.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepCurve.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_CheckDegeneratedLoop.h"
#include "zuk_element/ax_CheckShortCurve.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_GetTSurDegenInfo.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_DegeneracyQueries_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;
using Xyz = BrepWorld::Xyz;

struct SurfaceFree {
  void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

/// A bilinear-in-u, linear-in-v net of 2 x 3 distinct points P(i, j) = (i, j, 0),
/// so that each pole choice shows which control point was taken.
SurfacePtr Net2x3() {
  double adCpnt[24];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      double* p = adCpnt + (i * 3 + j) * 4;
      p[0] = i, p[1] = j, p[2] = 0, p[3] = 1;
    }
  const double adKnotU[4] = {0, 0, 1, 1};
  const double adKnotV[5] = {0, 0, 0.5, 1, 1};
  NF_SURFACE* pz = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 3, adCpnt, adKnotU, adKnotV, &pz), 0);
  return SurfacePtr(pz);
}

/// A NURBS polyline through the points (order 2, uniform knots); the caller owns it.
NW_CURVE* Polyline(const std::vector<Xyz>& vecPts) {
  const int n = static_cast<int>(vecPts.size());
  std::vector<double> adCpnt;
  for (const Xyz& p : vecPts) adCpnt.insert(adCpnt.end(), {p[0], p[1], p[2], 1.0});
  std::vector<double> adKnot{0.0};
  for (int k = 0; k < n; ++k) adKnot.push_back(k);
  adKnot.push_back(n - 1);
  NW_CURVE* pz = nullptr;
  EXPECT_EQ(nwStNURB2(2, n, adCpnt.data(), adKnot.data(), 3, 0, &pz), 0);
  return pz;
}

class Degeneracy : public ::testing::Test {
 protected:
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());  // tolerances 0 and 5: 0.01
    erSetLogMode(1);
  }
  void TearDown() override {
    erSetLogMode(0);
    erClear();
  }

  /// An edge whose curve is the polyline, with the given vertices (either may be absent).
  Ptr<kfc::KxmBrepEdge> EdgeOn(const std::vector<Xyz>& vecPts, const Ptr<kfc::KxmBrepVertex>& pzStart = {},
                               const Ptr<kfc::KxmBrepVertex>& pzEnd = {}) {
    const auto pzEdge = w.Make<kfc::KxmBrepEdge>();
    w.pzScope->AddChildElement(pzEdge);
    const auto pzCurve = w.Make<kfc::KxmBrepCurve>();
    pzCurve->ModifyCurve().Attach(Polyline(vecPts));
    pzEdge->SetCurve(pzCurve);
    for (const auto& pzVertex : {pzStart, pzEnd})
      if (!pzVertex.IsNull() && pzVertex->IsIsolatedVertex()) pzVertex->RemoveFromOwnerCompRepScope();
    if (!pzStart.IsNull()) pzEdge->SetStartVertex(pzStart);
    if (!pzEnd.IsNull()) pzEdge->SetEndVertex(pzEnd);
    return pzEdge;
  }

  test::ScopedErrorRecord errors;
  BrepWorld w;
};

TEST_F(Degeneracy, PoleCoordinatesFollowTheFlags) {
  const SurfacePtr pzNet = Net2x3();
  struct Case {
    const char* what;
    int32_t iU, iV, iCount;
    std::array<Xyz, 2> aPole;
    std::array<int32_t, 2> aiSide;
  };
  const Case cases[] = {
      {"none", 0, 0, 0, {}, {}},
      {"v start", 0, 1, 1, {{{0, 0, 0}}}, {3}},
      {"v end", 0, 2, 1, {{{0, 2, 0}}}, {4}},
      {"v both", 0, 3, 2, {{{0, 0, 0}, {0, 2, 0}}}, {3, 4}},
      {"u start", 1, 0, 1, {{{0, 0, 0}}}, {1}},
      {"u end", 2, 0, 1, {{{1, 0, 0}}}, {2}},
      {"u both", 3, 0, 2, {{{0, 0, 0}, {1, 0, 0}}}, {1, 2}},
      {"both directions: v wins", 1, 2, 1, {{{0, 2, 0}}}, {4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    AX_DEGEN_INFO zInfo;
    zInfo.iMode = 7;
    zInfo.aadPole[0][0] = zInfo.aadPole[1][0] = -99.0;  // untouched when no pole
    ASSERT_EQ(GetPoleCoordinates(pzNet.get(), k.iU, k.iV, &zInfo), 0);
    EXPECT_EQ(zInfo.iMode, 7);
    ASSERT_EQ(zInfo.iNumPole, k.iCount);
    for (int p = 0; p < k.iCount; ++p) {
      for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(zInfo.aadPole[p][c], k.aPole[p][c]);
      EXPECT_EQ(zInfo.aiSide[p], k.aiSide[p]);
    }
    if (k.iCount == 0) {
      EXPECT_EQ(zInfo.aadPole[0][0], -99.0);
    }
    EXPECT_EQ(test::PopFor("GetPoleCoordinates", "Surface is degenerated in both direction!?"),
              k.iU != 0 && k.iV != 0);
  }
  EXPECT_EQ(GetPoleCoordinates(pzNet.get(), 1, 0, nullptr), 2);
  EXPECT_EQ(ax_ax_GetTSurDegenInfo(nullptr, pzNet.get(), nullptr), 1);
}

TEST_F(Degeneracy, UnknownPoleFlagIsComputedFromTheTrimmedSurface) {
  // P(0,0) = P(1,0): the side v = v start collapses to the origin.
  const double adCpnt[16] = {0, 0, 0, 1, -1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1};
  const double adKnot[4] = {0, 0, 1, 1};
  NF_SURFACE* pzFan = nullptr;
  ASSERT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pzFan), 0);
  ac_SetNbfPoleFlag(pzFan, 0, -1);
  ac_SetNbfPoleFlag(pzFan, 1, -1);
  const auto pzTSur = w.AddTSur();
  pzTSur->GetSurface()->ModifySurface().Attach(pzFan);

  AX_DEGEN_INFO zInfo;
  ASSERT_EQ(ax_GetTSurDegenInfo(BrepWorld::Handle(pzTSur), &zInfo), 0);
  ASSERT_EQ(zInfo.iNumPole, 1);
  EXPECT_EQ(zInfo.aiSide[0], AX_POLE_V_START);
  for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(zInfo.aadPole[0][c], 0.0);
  EXPECT_EQ(zInfo.pzSurface, pzTSur->GetSurface()->GetSurface().Get());
}

TEST_F(Degeneracy, UvcOnPoleDependsOnTheSideAndTheFlag) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  NF_SURFACE* pzPlane = test::UnitPlaneSurface();
  sq.pzTSur->GetSurface()->ModifySurface().Attach(pzPlane);
  _AX_UVCRV* const pzUvc = BrepWorld::Handle(sq.aUvcs[3]);
  ASSERT_EQ(ax_SetUvcBndFlag(pzUvc, 13), 0);  // u start
  struct Case {
    int32_t iPoleU, iPoleV, bOnPole;
  };
  for (const Case& k : {Case{2, 0, 0}, Case{3, 0, 1}, Case{1, 0, 1}, Case{0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "u flag " << k.iPoleU << ", v flag " << k.iPoleV);
    ac_SetNbfPoleFlag(pzPlane, 0, k.iPoleU);
    ac_SetNbfPoleFlag(pzPlane, 1, k.iPoleV);
    int32_t bDegen = -1;
    int32_t bOnPole = -1;
    ASSERT_EQ(ax_CheckUvcDegen2(pzUvc, &bDegen, &bOnPole), 0);
    EXPECT_EQ(bDegen, 0);  // the pole test does not make the curve degenerate
    EXPECT_EQ(bOnPole, k.bOnPole);
  }
  sq.aEdges[3]->GetCurve()->SetDegenerateFlag(1);
  int32_t bDegen = 0;
  ASSERT_EQ(ax_CheckUvcDegen(pzUvc, &bDegen), 0);
  EXPECT_EQ(bDegen, 1);
  EXPECT_TRUE(Ax_IsEdgeDegenCurve(BrepWorld::Handle(sq.aEdges[3])));
  EXPECT_FALSE(Ax_IsEdgeDegenCurve(BrepWorld::Handle(sq.aEdges[0])));
}

TEST_F(Degeneracy, EdgeDegenerateQueryFailures) {
  const auto pzBare = w.Make<kfc::KxmBrepEdge>();  // no curve
  w.pzScope->AddChildElement(pzBare);
  int32_t bDegen = 0;
  EXPECT_EQ(ax_IsEdgeDegenCurve(BrepWorld::Handle(pzBare), nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_IsEdgeDegenCurve", "pbDegen == NULL"));
  EXPECT_EQ(ax_IsEdgeDegenCurve(BrepWorld::Handle(pzBare), &bDegen), 3);
  EXPECT_THROW(Ax_IsEdgeDegenCurve(BrepWorld::Handle(pzBare)), kfc::KxuException);
}

TEST_F(Degeneracy, ShortCurveMeasuresChordThenLength) {
  const double dTol = 0.5;
  const auto pzA = w.AddVertex({0, 0, 0});
  const auto pzB = w.AddVertex({1, 0, 0});
  struct Case {
    const char* what;
    Ptr<kfc::KxmBrepEdge> pzEdge;
    int32_t bCurveEnds, bShort;
    double dLength;  // the last measure handed out
  };
  const Case cases[] = {
      // The chord between the vertices is long although the curve is tiny.
      {"vertex chord", EdgeOn({{0, 0, 0}, {0.001, 0, 0}}, pzA, pzB), 0, 0, 1.0},
      {"curve ends of the same edge", EdgeOn({{0, 0, 0}, {0.001, 0, 0}}, w.AddVertex({0, 0, 0}),
                                             w.AddVertex({1, 0, 0})), 1, 1, 0.001},
      {"no vertices: curve ends", EdgeOn({{0, 0, 0}, {0.2, 0, 0}}), 0, 1, 0.2},
      // A bent curve whose chord is the tolerance: its length is measured and handed out.
      {"chord equal to the tolerance", EdgeOn({{0, 0, 0}, {0.25, 0.3, 0}, {0.5, 0, 0}}), 1, 0,
       2.0 * std::hypot(0.25, 0.3)},
      // A closed curve: chord 0, only its length counts.
      {"closed and long", EdgeOn({{0, 0, 0}, {0.3, 0, 0}, {0, 0.3, 0}, {0, 0, 0}}), 1, 0, 0.6 + 0.3 * std::sqrt(2.0)},
      {"closed and short", EdgeOn({{0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0}, {0, 0, 0}}), 1, 1, 0.2 + 0.1 * std::sqrt(2.0)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bShort = -1;
    double dLength = 0.0;
    ASSERT_EQ(ax_CheckShortCurve3(dTol, BrepWorld::Handle(k.pzEdge), k.bCurveEnds, &bShort, &dLength), 0);
    EXPECT_EQ(bShort, k.bShort);
    EXPECT_NEAR(dLength, k.dLength, 1e-9);
  }
  // The model's tolerance (0.01) makes a 0.02 edge long and a 0.005 one short.
  int32_t bShort = -1;
  ASSERT_EQ(ax_CheckShortCurve(BrepWorld::Handle(EdgeOn({{0, 0, 0}, {0.02, 0, 0}})), 1, &bShort), 0);
  EXPECT_EQ(bShort, 0);
  ASSERT_EQ(ax_CheckShortCurve(BrepWorld::Handle(EdgeOn({{0, 0, 0}, {0.005, 0, 0}})), 1, &bShort), 0);
  EXPECT_EQ(bShort, 1);
  EXPECT_EQ(ax_CheckShortCurve2(dTol, BrepWorld::Handle(cases[0].pzEdge), 0, nullptr), 1);
}

TEST_F(Degeneracy, DegeneratedLoops) {
  const auto pzTSur = w.AddTSur();
  const auto pzFace = w.AddFace(pzTSur);
  const auto AddLoop = [&](const std::vector<Ptr<kfc::KxmBrepEdge>>& vecEdges) {
    const auto pzLoop = w.AddLoop(pzFace, kfc::KxmBrepLoop::kInnerLoop);
    for (const auto& pzEdge : vecEdges) w.AddUvc(pzLoop, pzEdge, 1);
    return pzLoop;
  };
  const auto pzSmallRing = EdgeOn({{0, 0, 0}, {0.002, 0, 0}, {0, 0.002, 0}, {0, 0, 0}});
  const auto pzLargeRing = EdgeOn({{0, 0, 0}, {0.02, 0, 0}, {0, 0.02, 0}, {0, 0, 0}});
  const auto pzBar = EdgeOn({{0, 0, 0}, {1, 0, 0}});
  const auto pzBar2 = EdgeOn({{1, 0, 0}, {0, 0, 0}});
  struct Case {
    const char* what;
    Ptr<kfc::KxmBrepLoop> pzLoop;
    int32_t bDegenerated;
  };
  const Case cases[] = {
      {"empty", AddLoop({}), 1},
      {"one small closed edge", AddLoop({pzSmallRing}), 1},
      {"one closed edge longer than the tolerance", AddLoop({pzLargeRing}), 0},
      {"two uses of one edge", AddLoop({pzBar, pzBar}), 1},
      {"two edges", AddLoop({pzBar, pzBar2}), 0},
      {"three uses of one edge", AddLoop({pzBar, pzBar, pzBar}), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bDegenerated = -1;
    ASSERT_EQ(ax_CheckDegeneratedLoop(BrepWorld::Handle(k.pzLoop), &bDegenerated), 0);
    EXPECT_EQ(bDegenerated, k.bDegenerated);
  }
  EXPECT_EQ(ax_CheckDegeneratedLoop(BrepWorld::Handle(cases[0].pzLoop), nullptr), 1);
  EXPECT_TRUE(test::PopFor("ax_CheckDegeneratedLoop", "NULL pointer"));
}

}  // namespace ax_DegeneracyQueries_test
