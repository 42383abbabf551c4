#include "zuk_geometry/ax_GeometryEntryPoints.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_Tolerance.h"
#include "support/BrepWorld.h"
#include "support/ModelRecordFixture.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace ax_GeometryEntryPoints_test {

/// The bilinear square [0, 10]² in z = 0; u along x, v along y.
NfSurfacePtr Square() {
  std::vector<double> cpnt;  // v fastest
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) cpnt.insert(cpnt.end(), {10.0 * i, 10.0 * j, 0.0, 1.0});
  const double knots[4] = {0, 0, 1, 1};
  NF_SURFACE* s = nullptr;
  nfStNURB(2, 2, 2, 2, cpnt.data(), knots, knots, &s);
  return NfSurfacePtr(s);
}

struct gm_SfPrp1Test : test::ModelRecordFixture {
  void SetUp() override {
    test::ModelRecordFixture::SetUp();
    const double tol[2] = {1e-6, 1e-12};
    ASSERT_EQ(nfSetTol(tol, 1e-3), 0);
  }
};

TEST_F(gm_SfPrp1Test, ProjectsWithEitherVerifySetting) {
  const NfSurfacePtr s = Square();
  ASSERT_NE(s, nullptr);
  for (int32_t verify : {1, 0}) {
    SCOPED_TRACE(verify);
    ax_SetFlagToVerify2ndDerivativeOnGmSfPrp1(model, verify);
    const double P[3] = {12.0, 4.0, 5.0};
    double foot[3], u = 0, v = 0, dist = 0;
    int32_t flag = -1;
    ASSERT_EQ(gm_SfPrp1(s.get(), P, 0.5, 0.5, foot, &u, &v, &dist, &flag), 0);
    EXPECT_NEAR(u, 1.0, 1e-9);
    EXPECT_NEAR(v, 0.4, 1e-9);
    EXPECT_NEAR(dist, std::hypot(2.0, 5.0), 1e-9);
    EXPECT_EQ(flag, 2);
  }
}

TEST_F(gm_SfPrp1Test, IterationLimitCountsAsSuccess) {
  // A strongly curved cubic Bézier patch on which the core creeps and stops on
  // its iteration limit (-1), with usable outputs.
  static constexpr int kZ[4][4] = {{-9, -9, -1, 4}, {-6, 5, 3, 3}, {3, -7, 5, 2}, {-8, -6, 2, -2}};
  std::vector<double> cpnt;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) cpnt.insert(cpnt.end(), {1.0 * i, 1.0 * j, 1.0 * kZ[i][j], 1.0});
  const double knots[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfStNURB(4, 4, 4, 4, cpnt.data(), knots, knots, &raw), 0);
  const NfSurfacePtr s(raw);
  const double P[3] = {0.0, -1.0, 6.0};
  double u = -1, v = -1, dist = -1;
  EXPECT_EQ(gm_SfPrp1(s.get(), P, 1.0, 0.75, nullptr, &u, &v, &dist, nullptr), 0);
  EXPECT_GT(u, 0.0);
  EXPECT_LT(u, 1.0);
  EXPECT_GT(dist, 0.0);
  EXPECT_TRUE(PopAll().empty());
}

TEST_F(gm_SfPrp1Test, FailureKeepsItsCode) {
  const double P[3] = {1.0, 1.0, 1.0};
  double u = 7.0;
  EXPECT_EQ(gm_SfPrp1(nullptr, P, 0.5, 0.5, nullptr, &u, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(u, 7.0);
}

using test::BrepWorld;

struct MapUVToCurve : ::testing::Test {
  void SetUp() override { ax_InitializeModelTolerance(ax_GetModel()); }
  void TearDown() override {
    erClear();
    nwFreNbs(&pzCurve);
    nfFreNbf(&pzPlane);
  }
  BrepWorld w;  // the model whose tolerances the mapping reads
  NF_SURFACE* pzPlane = test::UnitPlaneSurface();  // z = 0, u = x, v = y over [0, 1]^2
  NW_CURVE* pzCurve = BrepWorld::Line({0, 0, 0}, {1, 0.5, 0});
};

TEST_F(MapUVToCurve, ParameterAndPoints) {
  struct Case {
    const char* what;
    BrepWorld::Xyz uv0;
    BrepWorld::Xyz uv1;
    double t;
    double param;
    std::array<double, 3> surf;
  };
  const Case cases[] = {
      {"inside the surface", {0, 0, 0}, {1, 0.5, 0}, 0.3, 0.3, {0.3, 0.15, 0}},
      // (1.002, 0.501) lies beyond u = 1: clamped before the surface is evaluated.
      {"beyond the range", {0, 0, 0}, {1.002, 0.501, 0}, 1.0, 1.0, {1.0, 0.501, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* pzUv = BrepWorld::Line(k.uv0, k.uv1);
    double s = -1.0;
    double adPoint[3];
    double adSurf[3];
    EXPECT_EQ(ax_MapUVToCurve(k.t, pzUv, pzPlane, pzCurve, &s, adPoint, adSurf), 0);
    nwFreNbs(&pzUv);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(adSurf[i], k.surf[i], 1e-9);
    EXPECT_NEAR(s, k.param, 1e-3);
    EXPECT_NEAR(adPoint[0], k.param, 1e-3);
  }
}

TEST_F(MapUVToCurve, EvaluationFailures) {
  double s = -1.0;
  double adPoint[3];
  double adSurf[3];
  EXPECT_EQ(ax_MapUVToCurve(0.5, nullptr, pzPlane, pzCurve, &s, adPoint, adSurf), 1);
  NW_CURVE* pzUv = BrepWorld::Line({0, 0, 0}, {1, 1, 0});
  EXPECT_EQ(ax_MapUVToCurve(0.5, pzUv, nullptr, pzCurve, &s, adPoint, adSurf), 2);
  nwFreNbs(&pzUv);
}

}  // namespace ax_GeometryEntryPoints_test
