// Breaking an edge whose UV curve is parametrised unlike its 3D curve on a
// folded surface: the UV break point must follow the 3D break point even when
// the projection from the UV curve's own point stops on the wrong fold.
#include "zuk_topology/ax_brkedg.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace ax_brkedg_NearestPoint_test {

using test::BrepWorld;
using Xyz = BrepWorld::Xyz;

/// A sheet folded back on itself: u runs along (0, y, 0), (4, y, 0), (4, y, 1),
/// (0, y, 1) in three equal straight spans, so u in [2/3, 1] lies 1 above
/// u in [0, 1/3]; v is y in [0, 1].
NF_SURFACE* FoldSurface() {
  const double x[4] = {0, 4, 4, 0};
  const double z[4] = {0, 0, 1, 1};
  double adCpnt[32];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 2; ++j) {
      double* p = adCpnt + (i * 2 + j) * 4;
      p[0] = x[i];
      p[1] = 1.0 * j;
      p[2] = z[i];
      p[3] = 1.0;
    }
  }
  const double adKnotU[6] = {0, 0, 1.0 / 3, 2.0 / 3, 1, 1};
  const double adKnotV[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 4, 2, adCpnt, adKnotU, adKnotV, &pzSurface), 0);
  return pzSurface;
}

NW_CURVE* Curve(int32_t iOrder, int32_t nCpnt, const double* adCpnt, const double* adKnot, int32_t iDim) {
  NW_CURVE* pzCurve = nullptr;
  EXPECT_EQ(nwStNURB2(iOrder, nCpnt, adCpnt, adKnot, iDim, 0, &pzCurve), 0);
  return pzCurve;
}

struct NearestPointWorld : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    ax_InitializeModelTolerance(ax_GetModel());
  }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
  }
  test::ScopedErrorRecord zErrors;
  BrepWorld w;
};

TEST_F(NearestPointWorld, UvBreakFollowsTheThreeDPointAcrossTheFold) {
  // Edge 0 runs along the fold at y = 1/2 from (0, 1/2, 0) to (0, 1/2, 1); its
  // 3D curve has the surface's own u as parameter. Its UV curve reaches only
  // u = 0.2 at t = 0.8, so at t = 0.75 it points at (2.25, 1/2, 0) on the lower
  // span, right under the break point (3, 1/2, 1) of the upper span.
  const auto sq = w.MakeSquare({{{0, 0.5, 0}, {0, 0.5, 1}, {0, 1, 1}, {0, 1, 0}}});
  sq.pzTSur->GetSurface()->ModifySurface().Attach(FoldSurface());
  {
    const double adCpnt[16] = {0, 0.5, 0, 1, 4, 0.5, 0, 1, 4, 0.5, 1, 1, 0, 0.5, 1, 1};
    const double adKnot[6] = {0, 0, 1.0 / 3, 2.0 / 3, 1, 1};
    sq.aEdges[0]->GetCurve()->ModifyCurve().Attach(Curve(2, 4, adCpnt, adKnot, 3));
  }
  const double aadUv[4][2][2] = {{{0, 0.5}, {1, 0.5}}, {{1, 0.5}, {1, 1}}, {{1, 1}, {0, 1}}, {{0, 1}, {0, 0.5}}};
  for (int k = 0; k < 4; ++k) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    NW_CURVE* pzUv = nullptr;
    if (k == 0) {
      const double adCpnt[12] = {0, 0.5, 0, 1, 0.2, 0.5, 0, 1, 1, 0.5, 0, 1};
      const double adKnot[5] = {0, 0, 0.8, 1, 1};
      pzUv = Curve(2, 3, adCpnt, adKnot, 2);
    } else {
      pzUv = BrepWorld::Line({aadUv[k][0][0], aadUv[k][0][1], 0}, {aadUv[k][1][0], aadUv[k][1][1], 0});
    }
    pzUvg->ModifyCurve(0).Attach(pzUv);
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(1);
  }
  _AX_EDGE* e0 = nullptr;
  _AX_EDGE* e1 = nullptr;
  ASSERT_EQ(ax_Break1EdgeTo2_3(BrepWorld::Handle(sq.aEdges[0]), 0.75, -1.0, 0, &e0, &e1), 0);
  // The UV curve of the first piece ends where the 3D break point lies.
  int nFound = 0;
  auto& ring = sq.pzLoop->GetTEdgeRing();
  for (auto it = ring.Begin(); !(it == ring.End()); ++it) {
    const auto pzUvc = it.GetCurrent();
    if (BrepWorld::Handle(pzUvc->GetEdge()) != e0) continue;
    ++nFound;
    const auto pzUvg = pzUvc->GetUVGeom();
    ASSERT_FALSE(pzUvg.IsNull());
    ASSERT_NE(pzUvg->GetCurve(0).Get(), nullptr);
    const double adCoord[2] = {1e-10, 1e-14};
    double adEnd[3];
    ASSERT_EQ(nwGtPtVc(adCoord, 0, 1.0, pzUvg->GetCurve(0).Get(), adEnd, nullptr, nullptr), 0);
    EXPECT_NEAR(adEnd[0], 0.75, 1e-4);
    EXPECT_NEAR(adEnd[1], 0.5, 1e-9);
  }
  EXPECT_EQ(nFound, 1);
}

}  // namespace ax_brkedg_NearestPoint_test
