// The dividing edge of a face division with its two uvcs, the clamp of uv
// curves into the surface's range, and the removal of division edges.
#include "zuk_topology/df_CreateDividingEdge.h"

#include <gtest/gtest.h>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_element/ax_dlegal.h"
#include "zuk_list/ax_getidx.h"

namespace df_CreateDividingEdge_test {

using test::BrepWorld;

struct DividingEdge : ::testing::Test {
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    NF_SURFACE* const pzPlane = test::UnitPlaneSurface();
    ASSERT_NE(pzPlane, nullptr);
    sq.pzTSur->GetSurface()->ModifySurface().Attach(pzPlane);
  }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
    nwFreNbs(&pzCurve3D);
    nwFreNbs(&pzCurveUv);
  }

  /// The first control point of the uvc's 2D curve, Cartesian.
  static void FirstUv(_AX_UVCRV* pzUvc, double adUv[3]) {
    int32_t iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve), 0);
    ASSERT_NE(pzCurve, nullptr);
    EXPECT_EQ(iStatus, 1);
    ASSERT_EQ(ac_GetNbcCptOrd(1e-12, pzCurve, 0, adUv), 0);
  }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  NW_CURVE* pzCurve3D = BrepWorld::Line({0.5, 0, 0}, {0.5, 1, 0});
  NW_CURVE* pzCurveUv = BrepWorld::Line({0.5, 0, 0}, {0.5, 1, 0});
};

TEST_F(DividingEdge, EdgeWithOneUvcPerSide) {
  for (const int32_t iDirection : {1, 2}) {
    SCOPED_TRACE(iDirection);
    int iMaxId = 0;
    ASSERT_EQ(ax_mxegid2(&iMaxId), 0);
    _AX_EDGE* pzEdge = nullptr;
    _AX_UVCRV* apzUvc[2] = {};
    ASSERT_EQ(df_CreateDividingEdge(iDirection, BrepWorld::Handle(sq.pzTSur), pzCurve3D, pzCurveUv, &pzEdge,
                                    &apzUvc[0], &apzUvc[1]),
              0);
    int iId = 0;
    ASSERT_EQ(ax_getidx(pzEdge, &iId), 0);
    EXPECT_EQ(iId, iMaxId + 1);
    int nUvc = 0;
    ASSERT_EQ(ax_GetEdgeNumUvc(pzEdge, &nUvc), 0);
    EXPECT_EQ(nUvc, 2);
    const int32_t aiDir[2] = {iDirection == 1 ? 1 : -1, iDirection == 1 ? -1 : 1};
    for (int k = 0; k < 2; ++k) {
      int iFlag = 0;
      ASSERT_EQ(ax_GetUvcDirectionFlag(apzUvc[k], &iFlag), 0);
      EXPECT_EQ(iFlag, aiDir[k]);
      ASSERT_EQ(ax_GetUvcBndFlag(apzUvc[k], &iFlag), 0);
      EXPECT_EQ(iFlag, -1);
      _AX_EDGE* pzOwner = nullptr;
      ASSERT_EQ(ax_GetUvcEdge(apzUvc[k], &pzOwner), 0);
      EXPECT_EQ(pzOwner, pzEdge);
      double adUv[3] = {};
      FirstUv(apzUvc[k], adUv);
      EXPECT_DOUBLE_EQ(adUv[0], 0.5);
      EXPECT_DOUBLE_EQ(adUv[1], 0.0);
    }
    // A wire edge lies in no loop of the world: it goes with its curves.
    EXPECT_EQ(ax_dlegal(pzEdge), 0);
  }
}

TEST_F(DividingEdge, MissingOutputMakesNothing) {
  int iMaxId = 0;
  ASSERT_EQ(ax_mxegid2(&iMaxId), 0);
  _AX_EDGE* pzEdge = nullptr;
  _AX_UVCRV* pzUvc = nullptr;
  EXPECT_EQ(df_CreateDividingEdge(1, BrepWorld::Handle(sq.pzTSur), pzCurve3D, pzCurveUv, &pzEdge, &pzUvc, nullptr), 1);
  int iAfter = 0;
  ASSERT_EQ(ax_mxegid2(&iAfter), 0);
  EXPECT_EQ(iAfter, iMaxId);
  EXPECT_EQ(pzEdge, nullptr);
}

TEST_F(DividingEdge, RemovalByIdKeepsEdgesInUse) {
  _AX_EDGE* pzEdge = nullptr;
  _AX_UVCRV* apzUvc[2] = {};
  ASSERT_EQ(df_CreateDividingEdge(1, BrepWorld::Handle(sq.pzTSur), pzCurve3D, pzCurveUv, &pzEdge, &apzUvc[0],
                                  &apzUvc[1]),
            0);
  int iId = 0;
  ASSERT_EQ(ax_getidx(pzEdge, &iId), 0);
  st_DeleteWireEdge(iId);  // still used by its uvcs
  _AX_EDGE* pzFound = nullptr;
  ASSERT_EQ(ax_ckegid(iId, &pzFound), 0);
  EXPECT_EQ(pzFound, pzEdge);
  ASSERT_EQ(st_ForceToRemveEdge(iId), 0);
  pzFound = nullptr;
  ax_ckegid(iId, &pzFound);
  EXPECT_EQ(pzFound, nullptr);
  for (_AX_UVCRV* pzUvc : apzUvc) EXPECT_EQ(ax_deluvc(0, pzUvc), 0);
}

TEST_F(DividingEdge, UvCurveClampedIntoTheSurfaceRange) {
  // A rational quadratic from outside u = 0 to outside v = 1; the weight 2 of
  // the middle point must survive the clamp.
  const double adCpnt[12] = {-0.2, 0.5, 0, 1, 0.5 * 2, 0.5 * 2, 0, 2, 0.5, 1.3, 0, 1};
  const double adKnot[6] = {0, 0, 0, 1, 1, 1};
  NW_CURVE* pzRaw = nullptr;
  ASSERT_EQ(nwStNURB2(3, 3, adCpnt, adKnot, 2, 1, &pzRaw), 0);
  const ::NwCurvePtr pzArc(pzRaw);
  ASSERT_EQ(st_AvoidUvcExceedSurfParam(sq.pzTSur->GetSurface()->GetSurface().Get(), pzArc.get()), 0);
  const double aadExpected[3][2] = {{0, 0.5}, {0.5, 0.5}, {0.5, 1}};
  for (int i = 0; i < 3; ++i) {
    double adPnt[3] = {};
    ASSERT_EQ(ac_GetNbcCptOrd(1e-12, pzArc.get(), i, adPnt), 0);
    EXPECT_DOUBLE_EQ(adPnt[0], aadExpected[i][0]) << i;
    EXPECT_DOUBLE_EQ(adPnt[1], aadExpected[i][1]) << i;
    double dWeight = 0.0;
    ASSERT_EQ(ac_GetNbcWeight(pzArc.get(), i, &dWeight), 0);
    EXPECT_DOUBLE_EQ(dWeight, i == 1 ? 2.0 : 1.0);
  }
}

}  // namespace df_CreateDividingEdge_test
