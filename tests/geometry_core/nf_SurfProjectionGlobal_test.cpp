#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_RoughMesh.h"
#include "geometry_core/nf_StatPt.h"
#include "geometry_core/nf_SurfCurvature.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_WorkSurface.h"
#include "support/ErTestSupport.h"

namespace nf_SurfProjectionGlobal_test {

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// The square [0, 10]² in z = 0, u along x, v along y.
test::SurfacePtr Square() {
  return test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{10.0 * i, 10.0 * j, 0.0, 1.0}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
}

/// Half of the cylinder of radius 1 about the z axis (y >= 0), 0 <= z <= 2: u runs
/// from (1, 0) over (0, 1) to (-1, 0) in two rational quarter arcs; no analytic form.
test::SurfacePtr HalfCylinder() {
  const double w = std::sqrt(0.5);
  const double arc[5][3] = {{1, 0, 1}, {1, 1, w}, {0, 1, 1}, {-1, 1, w}, {-1, 0, 1}};
  return test::MakeSurface(
      3, 2, 5, 2,
      [&](int i, int j) {
        return std::vector<double>{arc[i][0], arc[i][1], 2.0 * j, arc[i][2]};
      },
      {0, 0, 0, .5, .5, 1, 1, 1}, {0, 0, 1, 1});
}

/// A bicubic sheet over [0, 6]² with two humps and a dip between them, so that
/// points above it have several local feet.
test::SurfacePtr Hills() {
  return test::MakeSurface(
      4, 4, 7, 7,
      [](int i, int j) {
        const double h[7] = {0.0, 2.5, 2.5, -1.0, 2.5, 2.5, 0.0};
        return std::vector<double>{1.0 * i, 1.0 * j, h[i], 1.0};
      },
      test::ClampedKnots(4, 7), test::ClampedKnots(4, 7));
}

/// The least distance from P to a dense grid of surface points.
double SampledMinimum(const NF_SURFACE* s, const double P[3]) {
  double best = std::numeric_limits<double>::infinity();
  constexpr int kSteps = 400;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      double pnt[3];
      if (nfSfVect(s, 1.0 * i / kSteps, 1.0 * j / kSteps, 0, pnt, nullptr, nullptr) != 0) continue;
      best = std::min(best, Dist(pnt, P));
    }
  }
  return best;
}

struct Foot {
  int rc = -99;
  double S[3] = {0, 0, 0};
  double u = -1, v = -1, dist = -1;
  int32_t boundary = -9;
};

Foot Project(NF_SURFACE* s, const double P[3]) {
  Foot f;
  f.rc = nfSfPrp0(s, P, f.S, &f.u, &f.v, &f.dist, &f.boundary);
  return f;
}

/// The foot must be the surface point at (u, v) and lie dist from P.
void ExpectConsistent(const NF_SURFACE* s, const double P[3], const Foot& f) {
  double at[3];
  ASSERT_EQ(nfSfVect(s, f.u, f.v, 0, at, nullptr, nullptr), 0);
  EXPECT_LT(Dist(at, f.S), 1e-6);
  EXPECT_NEAR(Dist(P, f.S), f.dist, 1e-9);
}

class nf_SurfProjectionGlobalTest : public ::testing::Test {
 protected:
  test::ScopedTolerance tolerance;
  test::ScopedErrorRecord errors;
  test::ScopedEnvVar cacheOn{"HOX_MESH_CACHE_OFF", std::nullopt};
};

TEST_F(nf_SurfProjectionGlobalTest, PlaneAboveOnAndOutside) {
  struct Case {
    const char* what;
    double P[3];
    double foot[3];
    double dist;
    int32_t boundary;
  };
  const Case cases[] = {
      {"above", {3, 4, 5}, {3, 4, 0}, 5.0, 0},
      {"below", {7, 2, -1.5}, {7, 2, 0}, 1.5, 0},
      {"on", {6, 9, 0}, {6, 9, 0}, 0.0, 0},
      {"beside v = 1", {5, 13, 4}, {5, 10, 0}, 5.0, 4},
      {"beside u = 0", {-2, 5, 0}, {0, 5, 0}, 2.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::SurfacePtr s = Square();
    const Foot f = Project(s.get(), c.P);
    ASSERT_EQ(f.rc, 0);
    EXPECT_LT(Dist(f.S, c.foot), 1e-6);
    EXPECT_NEAR(f.dist, c.dist, 1e-6);
    EXPECT_NEAR(f.u, c.foot[0] / 10.0, 1e-6);
    EXPECT_NEAR(f.v, c.foot[1] / 10.0, 1e-6);
    EXPECT_EQ(f.boundary, c.boundary);
  }
}

TEST_F(nf_SurfProjectionGlobalTest, CurvedPatchTakesTheNearestOfSeveralFeet) {
  const test::SurfacePtr s = Hills();
  struct Case {
    const char* what;
    double P[3];
  };
  // Over the dip both humps offer a foot; off the sheet the foot is on an edge.
  const Case cases[] = {
      {"above the dip", {3.0, 3.0, 2.0}},
      {"off centre above the dip", {3.3, 2.0, 1.5}},
      {"high above a hump", {1.6, 4.0, 6.0}},
      {"below the sheet", {2.0, 1.0, -3.0}},
      {"beyond the u = 1 edge", {8.0, 3.0, 0.5}},
      {"beyond a corner", {-1.0, -2.0, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Foot f = Project(s.get(), c.P);
    ASSERT_LE(f.rc, 0);
    ExpectConsistent(s.get(), c.P, f);
    EXPECT_LE(f.dist, SampledMinimum(s.get(), c.P) + 1e-6);
  }
  {
    SCOPED_TRACE("a point on the sheet");
    double P[3];
    ASSERT_EQ(nfSfVect(s.get(), 0.37, 0.61, 0, P, nullptr, nullptr), 0);
    const Foot f = Project(s.get(), P);
    ASSERT_EQ(f.rc, 0);
    EXPECT_LT(f.dist, 1e-6);
    EXPECT_NEAR(f.u, 0.37, 1e-5);
    EXPECT_NEAR(f.v, 0.61, 1e-5);
  }
}

TEST_F(nf_SurfProjectionGlobalTest, ConcaveSideBeyondTheAxis) {
  // Beyond the axis the deepest point of the trough is the farthest one; the
  // nearest feet are the two long edges at distance sqrt(1 + 0.36).
  const test::SurfacePtr s = HalfCylinder();
  const double P[3] = {0.2, -0.6, 1.0};
  const Foot f = Project(s.get(), P);
  ASSERT_LE(f.rc, 0);
  ExpectConsistent(s.get(), P, f);
  EXPECT_NEAR(f.dist, std::hypot(0.8, 0.6), 1e-6);
  EXPECT_NEAR(f.u, 0.0, 1e-6);
  EXPECT_NEAR(f.S[2], 1.0, 1e-6);
}

TEST_F(nf_SurfProjectionGlobalTest, CurvatureEscapeFromTheTroughBottom) {
  // The bottom line of the trough (u = 1/2) is a stationary point of the
  // distance for points on the symmetry plane; beyond the axis it is a maximum.
  const test::SurfacePtr s = HalfCylinder();
  const double tol[2] = {1e-6, 1e-12};
  const double uv[2] = {0.5, 0.5};
  const double S[3] = {0.0, 1.0, 1.0};
  struct Case {
    const char* what;
    double P[3];
    int32_t beyond;
  };
  const Case cases[] = {
      {"beyond the axis", {0.0, -0.6, 1.0}, 1},
      {"between bottom and axis", {0.0, 0.5, 1.0}, 0},
      {"outside the trough", {0.0, 2.0, 1.0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t beyond = -1;
    ASSERT_EQ(st_IsBeyondCurvatureCentre(tol, s.get(), uv, S, c.P, Dist(S, c.P), &beyond), 0);
    EXPECT_EQ(beyond, c.beyond);
  }
  NF_WORK_SURF work;
  nfwInitWorkSurf(s.get(), &work);
  const double P[3] = {0.2, -0.6, 1.0};
  double foot[3], u = -1, v = -1, d = -1;
  int32_t boundary = -9;
  ASSERT_EQ(st_RetryFromKnotLines(P, &work, 0.5, 0.5, S, foot, &u, &v, &d, &boundary), 0);
  EXPECT_NEAR(d, 1.0, 1e-9);
  EXPECT_NEAR(u, 0.0, 1e-9);
  EXPECT_EQ(boundary, 1);
  // A foot already at the nearest edge is not bettered.
  EXPECT_EQ(st_RetryFromKnotLines(P, &work, 0.0, 0.5, foot, foot, &u, &v, &d, &boundary), -3);
  nfwFreeWorkSurf(&work);
}

TEST_F(nf_SurfProjectionGlobalTest, CachesKeptOrLeftAlone) {
  const double P[3] = {3.0, 3.0, 2.0};
  {
    SCOPED_TRACE("cache-less entry leaves the surface as it was");
    const test::SurfacePtr s = Hills();
    Foot f;
    f.rc = nfcSfPrp0(s.get(), P, f.S, &f.u, &f.v, &f.dist, &f.boundary);
    ASSERT_LE(f.rc, 0);
    EXPECT_EQ(s->mesh, nullptr);
    EXPECT_EQ(s->uratflg, -1);
    EXPECT_EQ(s->vratflg, -1);
    EXPECT_EQ(s->u0bndcv, nullptr);
    EXPECT_EQ(s->upolflg, -1);
    const Foot kept = Project(s.get(), P);
    EXPECT_NEAR(kept.dist, f.dist, 1e-9);
  }
  {
    SCOPED_TRACE("nfSfPrp0 keeps mesh and flags, and reuses them");
    const test::SurfacePtr s = Hills();
    const Foot first = Project(s.get(), P);
    ASSERT_LE(first.rc, 0);
    ASSERT_NE(s->mesh, nullptr);
    EXPECT_EQ(s->uratflg, 0);
    EXPECT_EQ(s->vratflg, 0);
    const RoughMesh* mesh = s->mesh;
    const Foot second = Project(s.get(), P);
    EXPECT_EQ(s->mesh, mesh);
    EXPECT_EQ(second.dist, first.dist);
  }
  {
    SCOPED_TRACE("with the cache off nothing is stored and the answer is the same");
    test::ScopedEnvVar off("HOX_MESH_CACHE_OFF", std::string("1"));
    const test::SurfacePtr s = Hills();
    const Foot f = Project(s.get(), P);
    ASSERT_LE(f.rc, 0);
    EXPECT_EQ(s->mesh, nullptr);
    EXPECT_LE(f.dist, SampledMinimum(s.get(), P) + 1e-6);
  }
}

TEST_F(nf_SurfProjectionGlobalTest, Refusals) {
  const double P[3] = {1, 1, 1};
  double u = 7.0;
  {
    SCOPED_TRACE("knots over [0, 2]");
    const test::SurfacePtr s = test::MakeSurface(
        2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.0, 1.0}; },
        {0, 0, 2, 2}, {0, 0, 1, 1});
    erClear();
    EXPECT_EQ(nfSfPrp0(s.get(), P, nullptr, &u, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(u, 7.0);
    EXPECT_EQ(test::PopAllMessages(),
              (std::vector<std::string>{"nfwSfPrp0|2|surface not normalized",
                                        "nfSfPrp0|1|err in nfwSfPrp0"}));
  }
  {
    SCOPED_TRACE("v knots over [0, 2], cache-less");
    const test::SurfacePtr s = test::MakeSurface(
        2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.0, 1.0}; },
        {0, 0, 1, 1}, {0, 0, 2, 2});
    EXPECT_EQ(nfcSfPrp0(s.get(), P, nullptr, &u, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(test::PopAllMessages(),
              (std::vector<std::string>{"nfwSfPrp0|3|surface not normalized",
                                        "nfcSfPrp0|1|err in nfwSfPrp0()"}));
  }
  {
    SCOPED_TRACE("null surface");
    EXPECT_EQ(nfSfPrp0(nullptr, P, nullptr, &u, nullptr, nullptr, nullptr), 100);
    EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "nfSfPrp0|0|err in nfSetRoughMesh()"));
    EXPECT_EQ(nfcSfPrp0(nullptr, P, nullptr, &u, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(test::PopAllMessages(),
              (std::vector<std::string>{"nfwSfPrp0|1|illegal inputs ( srfp == NULL )",
                                        "nfcSfPrp0|1|err in nfwSfPrp0()"}));
    EXPECT_EQ(nfwSfPrp0(nullptr, P, nullptr, &u, nullptr, nullptr, nullptr), 11);
    EXPECT_EQ(u, 7.0);
  }
}

TEST_F(nf_SurfProjectionGlobalTest, CurvatureAtAParameter) {
  // Su x Sv of the half cylinder points away from the axis, so the surface
  // bends away from its normal round the axis: curvatures -1 and 0.
  const test::SurfacePtr s = HalfCylinder();
  const double tol[2] = {1e-6, 1e-12};
  const double uv[2] = {0.3, 0.4};
  double n[3], kmin = 9, kmax = 9;
  ASSERT_EQ(nfCurvat2(tol, s.get(), uv, 0, nullptr, n, &kmin, &kmax, nullptr, nullptr, nullptr), 0);
  double S[3];
  ASSERT_EQ(nfSfVect(s.get(), uv[0], uv[1], 0, S, nullptr, nullptr), 0);
  EXPECT_NEAR(n[0] * S[0] + n[1] * S[1], 1.0, 1e-9);
  EXPECT_NEAR(kmin, -1.0, 1e-9);
  EXPECT_NEAR(kmax, 0.0, 1e-9);
}

}  // namespace nf_SurfProjectionGlobal_test
