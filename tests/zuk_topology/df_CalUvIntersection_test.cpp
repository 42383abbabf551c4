// The dividing iso-line of a face in parameter space and in 3D, the crossing
// search's failure steps, and the mapping of crossings onto the 3D iso-curve.
#include "zuk_topology/df_CalUvIntersection.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FaceDivisionWorld.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/ax_gtptvc.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/UvSquareFaces.h"

namespace df_CalUvIntersection_test {

using test::BrepWorld;

struct CurveHolder {
  NW_CURVE* p = nullptr;
  ~CurveHolder() { nwFreNbs(&p); }
};
struct SurfaceHolder {
  NF_SURFACE* p = nullptr;
  ~SurfaceHolder() { nfFreNbf(&p); }
};

std::array<double, 3> PointAt(const NW_CURVE* pzCurve, double t) {
  double adTol[3] = {};
  EXPECT_EQ(ax_GetTol(adTol), 0);
  std::array<double, 3> a{};
  EXPECT_EQ(ax_gtptvc(adTol, 0, t, pzCurve, a.data(), nullptr, nullptr), 0);
  return a;
}

struct IsoLine : test::FaceDivisionWorld {
  void SetUp() override { MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}); }
  NF_SURFACE* Surface() const {
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(ax_GetFaceSurfGeometryPtr(Face(), &pzSurface), 0);
    return pzSurface;
  }
};

TEST_F(IsoLine, LineOvershootsTheRangeAndTheIsoCurveLiesOnTheSurface) {
  ASSERT_EQ(ac_SetNbfCloseFlag(Surface(), 0, 0), 0);
  ASSERT_EQ(ac_SetNbfCloseFlag(Surface(), 1, 1), 0);
  struct Case {
    int32_t iDirection;
    double dParam;
    std::array<double, 3> aLineStart, aLineEnd, aIsoStart, aIsoEnd;
    int32_t iClosed;  // the flag along the line
  };
  const Case cases[] = {
      {1, 0.3, {0.3, -0.5, 0}, {0.3, 1.5, 0}, {0.3, 0, 0}, {0.3, 1, 0}, 1},
      {2, 0.7, {-0.5, 0.7, 0}, {1.5, 0.7, 0}, {0, 0.7, 0}, {1, 0.7, 0}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.iDirection);
    CurveHolder zLine, zIso;
    int32_t iClosed = -7;
    ASSERT_EQ(df_SetIsoCrv(Surface(), k.iDirection, k.dParam, &zLine.p, &iClosed, &zIso.p), 0);
    EXPECT_EQ(iClosed, k.iClosed);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(PointAt(zLine.p, 0.0)[i], k.aLineStart[i], 1e-12);
      EXPECT_NEAR(PointAt(zLine.p, 1.0)[i], k.aLineEnd[i], 1e-12);
      EXPECT_NEAR(PointAt(zIso.p, 0.0)[i], k.aIsoStart[i], 1e-9);
      EXPECT_NEAR(PointAt(zIso.p, 1.0)[i], k.aIsoEnd[i], 1e-9);
    }
  }
}

TEST_F(IsoLine, FailuresHandNothingOut) {
  CurveHolder zLine, zIso;
  int32_t iClosed = -7;
  EXPECT_EQ(df_SetIsoCrv(nullptr, 1, 0.5, &zLine.p, &iClosed, &zIso.p), 1);
  EXPECT_EQ(df_SetIsoCrv(Surface(), 1, 0.5, &zLine.p, nullptr, &zIso.p), 1);
  // A parameter far outside the surface has no iso-curve.
  EXPECT_NE(df_SetIsoCrv(Surface(), 1, 3.0, &zLine.p, &iClosed, &zIso.p), 0);
  EXPECT_EQ(zLine.p, nullptr);
  EXPECT_EQ(zIso.p, nullptr);
  EXPECT_EQ(iClosed, -7);
  erClear();
}

TEST_F(IsoLine, CrossingSearchFailuresAreReportedWithTheirStepCodes) {
  CurveHolder zLine, zIso;
  int32_t iClosed = 0;
  ASSERT_EQ(df_SetIsoCrv(Surface(), 1, 0.5, &zLine.p, &iClosed, &zIso.p), 0);
  DF_INT_PT zPt{};
  ASSERT_EQ(df_InitIntPt(&zPt), 0);
  ASSERT_EQ(df_AddValueToIntPt(&zPt, 0.9, 1, 2, 0.4), 0);  // a crossing of an earlier loop stays

  _AX_UVCRV* apzUvc[4];
  for (int k = 0; k < 4; ++k) apzUvc[k] = BrepWorld::Handle(sq.aUvcs[k]);
  const auto pzLoose = w.Make<kfc::KxmBrepTEdge>();
  _AX_UVCRV* apzLoose[1] = {BrepWorld::Handle(pzLoose)};

  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  int32_t bTouch = 7, nInt = 7;
  EXPECT_EQ(df_CalUvIntersection2(zLine.p, 1, apzLoose, 0, 0, &bTouch, &nInt, &zPt), 1);
  EXPECT_TRUE(test::PopFor("df_CalUvIntersection2", "ax_GetUvcLoop"));
  EXPECT_EQ(bTouch, 0);
  EXPECT_EQ(nInt, 0);

  // A face with a uvc lacking 2D geometry gets its uv curves made first (by
  // the model's default maker): 5 when they cannot be made, else the search
  // follows and adds the loop's crossings.
  sq.aUvcs[2]->SetGeometryStatus(0);
  const int rc = df_CalUvIntersection2(zLine.p, 4, apzUvc, 0, 0, nullptr, &nInt, &zPt);
  EXPECT_TRUE(rc == 0 || rc == 5 || rc == 10) << rc;
  EXPECT_EQ(zPt.numpnt, rc == 0 ? 1 + nInt : 1);
  sq.aUvcs[2]->SetGeometryStatus(1);
  test::PopAllMessages();
  df_FreeIntPt(&zPt);
  ASSERT_EQ(df_InitIntPt(&zPt), 0);
  ASSERT_EQ(df_AddValueToIntPt(&zPt, 0.9, 1, 2, 0.4), 0);

  // A uvc whose 2D curve is gone fails the crossing search.
  NW_CURVE* pzKept = sq.aUvcs[1]->GetUVGeom()->ModifyCurve(0).Detach();
  EXPECT_EQ(df_CalUvIntersection2(zLine.p, 4, apzUvc, 0, 0, nullptr, &nInt, &zPt), 10);
  EXPECT_TRUE(test::PopFor("df_CalUvIntersection2", "ax_CalculateUVIntersectionInLoop"));
  sq.aUvcs[1]->GetUVGeom()->ModifyCurve(0).Attach(pzKept);
  EXPECT_EQ(df_CalUvIntersection2(nullptr, 4, apzUvc, 0, 0, nullptr, &nInt, &zPt), 99);
  erSetLogMode(0);
  erClear();

  // A loop without uvcs crosses nothing.
  nInt = 7;
  EXPECT_EQ(df_CalUvIntersection2(zLine.p, 0, nullptr, 0, 0, nullptr, &nInt, &zPt), 0);
  EXPECT_EQ(nInt, 0);
  EXPECT_EQ(zPt.numpnt, 1);
  EXPECT_EQ(zPt.para1[0], 0.9);
  df_FreeIntPt(&zPt);
}

TEST_F(IsoLine, CrossingsAreSortedAndMappedOntoTheIsoCurve) {
  CurveHolder zLine, zIso;
  int32_t iClosed = 0;
  ASSERT_EQ(df_SetIsoCrv(Surface(), 1, 0.3, &zLine.p, &iClosed, &zIso.p), 0);
  // The line v = -0.5 + 2t meets the square's sides v = 1 and v = 0 at t 0.75, 0.25.
  DF_INT_PT zPt{};
  ASSERT_EQ(df_InitIntPt(&zPt), 0);
  ASSERT_EQ(df_AddValueToIntPt(&zPt, 0.75, 0, 2, 0.7), 0);
  ASSERT_EQ(df_AddValueToIntPt(&zPt, 0.25, 0, 0, 0.3), 0);
  DF_INT_CURVE_DATA zData{};
  ASSERT_EQ(df_InitIntCurveData(&zData), 0);
  int32_t bSpan = 7, bCollapsed = 7;
  double adUv1[3] = {-1, -1, -1}, adUv2[3] = {-1, -1, -1};
  ASSERT_EQ(df_MntIntPnt(zLine.p, Surface(), zIso.p, &zPt, &zData, &bSpan, adUv1, adUv2, &bCollapsed), 0);
  EXPECT_EQ(bSpan, 1);
  EXPECT_EQ(bCollapsed, 0);
  EXPECT_EQ(adUv1[0], -1.0);
  EXPECT_EQ(zPt.para1[0], 0.25);
  EXPECT_EQ(zPt.ints_pos[0], 0);
  ASSERT_EQ(zData.count, 2);
  const double adExpected[2][3] = {{0.3, 0, 0}, {0.3, 1, 0}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(zData.params[k], static_cast<double>(k), 1e-7);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(zData.points[k][i], adExpected[k][i], 1e-7);
  }
  df_FreeIntCurveData(&zData);
  df_FreeIntPt(&zPt);
}

TEST_F(IsoLine, LineThroughAPoleCollapsesToOnePoint) {
  // The side u = 0 of this patch is one point: the iso-line u = 0 between two
  // crossings has no 3D length.
  SurfaceHolder zPole{test::Bilinear({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0})};
  CurveHolder zLine, zIso;
  int32_t iClosed = 0;
  ASSERT_EQ(df_SetIsoCrv(zPole.p, 1, 0.0, &zLine.p, &iClosed, &zIso.p), 0);
  DF_INT_PT zPt{};
  ASSERT_EQ(df_InitIntPt(&zPt), 0);
  ASSERT_EQ(df_AddValueToIntPt(&zPt, 0.35, 0, 1, 0.0), 0);  // v = 0.2
  ASSERT_EQ(df_AddValueToIntPt(&zPt, 0.65, 0, 3, 0.0), 0);  // v = 0.8
  DF_INT_CURVE_DATA zData{};
  ASSERT_EQ(df_InitIntCurveData(&zData), 0);
  int32_t bSpan = 7, bCollapsed = 7;
  double adUv1[3] = {}, adUv2[3] = {};
  ASSERT_EQ(df_MntIntPnt(zLine.p, zPole.p, zIso.p, &zPt, &zData, &bSpan, adUv1, adUv2, &bCollapsed), 0);
  erClear();
  EXPECT_EQ(bSpan, 0);
  EXPECT_EQ(bCollapsed, 1);
  EXPECT_NEAR(adUv1[0], 0.0, 1e-12);
  EXPECT_NEAR(adUv1[1], 0.2, 1e-12);
  EXPECT_NEAR(adUv2[0], 0.0, 1e-12);
  EXPECT_NEAR(adUv2[1], 0.8, 1e-12);
  df_FreeIntCurveData(&zData);
  df_FreeIntPt(&zPt);

  // The same two crossings on the plane are a real stretch.
  DF_INT_PT zPlanePt{};
  ASSERT_EQ(df_InitIntPt(&zPlanePt), 0);
  ASSERT_EQ(df_AddValueToIntPt(&zPlanePt, 0.35, 0, 1, 0.0), 0);
  ASSERT_EQ(df_AddValueToIntPt(&zPlanePt, 0.65, 0, 3, 0.0), 0);
  CurveHolder zPlaneLine, zPlaneIso;
  ASSERT_EQ(df_SetIsoCrv(Surface(), 1, 0.0, &zPlaneLine.p, &iClosed, &zPlaneIso.p), 0);
  ASSERT_EQ(df_InitIntCurveData(&zData), 0);
  ASSERT_EQ(df_MntIntPnt(zPlaneLine.p, Surface(), zPlaneIso.p, &zPlanePt, &zData, &bSpan, adUv1, adUv2, &bCollapsed),
            0);
  EXPECT_EQ(bSpan, 1);
  EXPECT_EQ(bCollapsed, 0);
  df_FreeIntCurveData(&zData);
  df_FreeIntPt(&zPlanePt);
}

/// The crossings df_CalUvIntersection2 appends for one line, in table order.
struct Found {
  int rc = -1;
  int32_t bTouch = -1;
  std::vector<std::array<double, 3>> vecCrossing;  // para1, ints_pos, para2
};

struct Crossings : IsoLine {
  Found Run(const BrepWorld::Xyz& a, const BrepWorld::Xyz& b, int32_t iMode = 0) {
    CurveHolder zLine{BrepWorld::Line(a, b)};
    _AX_UVCRV* apzUvc[4];
    for (int k = 0; k < 4; ++k) apzUvc[k] = BrepWorld::Handle(sq.aUvcs[k]);
    DF_INT_PT zPt{};
    EXPECT_EQ(df_InitIntPt(&zPt), 0);
    Found zFound;
    int32_t nInt = -1;
    zFound.rc = df_CalUvIntersection2(zLine.p, 4, apzUvc, 3, iMode, &zFound.bTouch, &nInt, &zPt);
    EXPECT_EQ(nInt, zPt.numpnt);
    for (int32_t k = 0; k < zPt.numpnt; ++k) {
      EXPECT_EQ(zPt.ints_loop[k], 3);
      zFound.vecCrossing.push_back({zPt.para1[k], static_cast<double>(zPt.ints_pos[k]), zPt.para2[k]});
    }
    df_FreeIntPt(&zPt);
    return zFound;
  }

  /// Bends the bottom side into (0, 0) - (0.5, dBump) - (1, 0), its ends kept.
  void BendBottom(double dBump) {
    const double adCpnt[12] = {0, 0, 0, 1, 0.5, dBump, 0, 1, 1, 0, 0, 1};
    const double adKnot[5] = {0, 0, 0.5, 1, 1};
    NW_CURVE* pzBent = nullptr;
    ASSERT_EQ(nwStNURB2(2, 3, adCpnt, adKnot, 2, 0, &pzBent), 0);
    sq.aUvcs[0]->GetUVGeom()->ModifyCurve(0).Attach(pzBent);
  }
};

TEST_F(Crossings, EachCrossingIsAppendedOnceWithItsUvcAndParameters) {
  struct Case {
    const char* acName;
    BrepWorld::Xyz a, b;
    int32_t bTouch;
    std::vector<std::array<double, 3>> vecExpected;
  };
  const Case cases[] = {
      // Through the middle: the bottom and the top side, half way along each.
      {"middle", {0.5, -0.5, 0}, {0.5, 1.5, 0}, 0, {{0.25, 0, 0.5}, {0.75, 2, 0.5}}},
      // Through two corners: each corner is found at the end of one side and
      // the start of the next; the second finding is a repetition.
      {"corners", {-0.5, -0.5, 0}, {1.5, 1.5, 0}, 1, {{0.25, 0, 0.0}, {0.75, 1, 1.0}}},
      // Along the bottom side: only the sides leaving it are crossed.
      {"along a side", {-0.5, 0, 0}, {1.5, 0, 0}, 0, {{0.75, 1, 0.0}, {0.25, 3, 1.0}}},
      {"outside", {-0.5, 2, 0}, {1.5, 2, 0}, 0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.acName);
    const Found zFound = Run(k.a, k.b);
    EXPECT_EQ(zFound.rc, 0);
    EXPECT_EQ(zFound.bTouch, k.bTouch);
    ASSERT_EQ(zFound.vecCrossing.size(), k.vecExpected.size());
    for (std::size_t i = 0; i < k.vecExpected.size(); ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(zFound.vecCrossing[i][j], k.vecExpected[i][j], 1e-9) << i << j;
  }
}

TEST_F(Crossings, AUvcRunningAlongTheLineAddsNothingAndTouches) {
  // The bottom side meets the line v = 0 at both ends and leaves it by at most
  // the bump in between.
  struct Case {
    double dBump;
    int32_t iMode;
    std::vector<std::array<double, 3>> vecExpected;
  };
  const Case cases[] = {
      // Beyond uv tolerance but within the model tolerance in 3D: along the
      // line only in mode 1, where the sides leaving it give the crossings; in
      // mode 0 the bottom side's crossings come first and the sides' repeat them.
      {1e-3, 1, {{0.75, 1, 0.0}, {0.25, 3, 1.0}}},
      {1e-3, 0, {{0.25, 0, 0.0}, {0.75, 0, 1.0}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dBump << " mode " << k.iMode);
    BendBottom(k.dBump);
    const Found zFound = Run({-0.5, 0, 0}, {1.5, 0, 0}, k.iMode);
    EXPECT_EQ(zFound.rc, 0);
    EXPECT_EQ(zFound.bTouch, 1);
    ASSERT_EQ(zFound.vecCrossing.size(), k.vecExpected.size());
    for (std::size_t i = 0; i < k.vecExpected.size(); ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(zFound.vecCrossing[i][j], k.vecExpected[i][j], 1e-9) << i << j;
  }
}

}  // namespace df_CalUvIntersection_test
