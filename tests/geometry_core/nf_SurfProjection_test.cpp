#include "geometry_core/nf_SurfProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_AnalyticForm.h"
#include "geometry_core/nf_IsPlaneCoordinated.h"
#include "geometry_core/nf_ProjectionSettings.h"
#include "geometry_core/nf_SurfDiff.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfPrpLocal.h"
#include "geometry_core/nf_SurfPrpStep.h"
#include "support/ErTestSupport.h"

namespace nf_SurfProjection_test {

constexpr double kPi = 3.14159265358979323846;

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// The bilinear square [0, 10]² in z = 0; u along x, v along y.
test::SurfacePtr Square() {
  return test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{10.0 * i, 10.0 * j, 0.0, 1.0}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
}

/// A non-rational bicubic patch of 5 × 5 points over [0, 4]², curved both ways.
test::SurfacePtr Bicubic() {
  return test::MakeSurface(
      4, 4, 5, 5,
      [](int i, int j) {
        const double x = i - 2.0, y = j - 2.0;
        return std::vector<double>{1.0 * i, 1.0 * j, 0.15 * x * x - 0.1 * y * y + 0.05 * x * y,
                                   1.0};
      },
      test::ClampedKnots(4, 5), test::ClampedKnots(4, 5));
}

/// The whole cylinder of radius r about the z axis, 0 <= z <= h: u runs round
/// from (r, 0) through four rational quarter arcs back to (r, 0), v along the axis.
test::SurfacePtr Cylinder(double r, double h) {
  const double w = std::sqrt(0.5);
  const double circle[9][3] = {{1, 0, 1}, {1, 1, w},   {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                               {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
  return test::MakeSurface(
      3, 2, 9, 2,
      [&](int i, int j) {
        return std::vector<double>{r * circle[i][0], r * circle[i][1], j * h, circle[i][2]};
      },
      {0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1}, {0, 0, 1, 1});
}

/// Result of one projection.
struct Foot {
  int rc = -99;
  double S[3] = {0, 0, 0};
  double u = -1, v = -1, dist = -1;
  int32_t boundary = -9, degeneracy = -9;
};

Foot Project(NF_SURFACE* s, const double P[3], double u0, double v0) {
  Foot f;
  f.rc = nfSfPrp1_3(s, P, u0, v0, 1, nullptr, f.S, &f.u, &f.v, &f.dist, &f.boundary,
                    &f.degeneracy, nullptr);
  return f;
}

/// Whether (u, v) is a foot: the surface point there, orthogonal to both tangents.
void ExpectFootAt(const NF_SURFACE* s, const double P[3], const Foot& f) {
  double out[6][3];
  ASSERT_EQ(nfSfDiff(s, f.u, f.v, out), 0);
  EXPECT_LT(Dist(out[0], f.S), 1e-9);
  EXPECT_NEAR(Dist(P, f.S), f.dist, 1e-12);
}

/// A cubic Bézier patch over [0, 3]², so strongly curved that from (0, -1, 6)
/// and the start (1, 0.75) each step is cut to a thousandth: the iteration
/// creeps and stops on its limit.
test::SurfacePtr CreepingPatch() {
  static constexpr int kZ[4][4] = {{-9, -9, -1, 4}, {-6, 5, 3, 3}, {3, -7, 5, 2}, {-8, -6, 2, -2}};
  return test::MakeSurface(
      4, 4, 4, 4,
      [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 1.0 * kZ[i][j], 1.0}; },
      {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
}

class nf_SurfProjectionTest : public ::testing::Test {
 protected:
  test::ScopedTolerance tolerance;
  test::ScopedErrorRecord errors;
};

TEST_F(nf_SurfProjectionTest, KnownFootPoints) {
  const test::SurfacePtr square = Square();
  const test::SurfacePtr cylinder = test::MakeQuarterCylinder(2.0, 4.0);
  const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  struct Case {
    const char* what;
    NF_SURFACE* s;
    double P[3];
    double u0, v0;
    double foot[3];
    double dist;
    int32_t boundary;
  };
  const Case cases[] = {
      {"above the plane", square.get(), {3, 4, 5}, 0.9, 0.1, {3, 4, 0}, 5.0, 0},
      {"beyond the plane's edge u = 1", square.get(), {12, 4, 5}, 0.5, 0.5, {10, 4, 0},
       std::hypot(2.0, 5.0), 2},
      {"beyond the corner v = 0", square.get(), {4, -3, 1}, 0.5, 0.5, {4, 0, 0},
       std::hypot(3.0, 1.0), 3},
      {"outside the cylinder", cylinder.get(), {3 * c30, 3 * s30, 1}, 0.9, 0.9,
       {2 * c30, 2 * s30, 1}, 1.0, 0},
      {"inside the cylinder, within the radius", cylinder.get(), {1 * c30, 1 * s30, 3}, 0.1,
       0.1, {2 * c30, 2 * s30, 3}, 1.0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Foot f = Project(k.s, k.P, k.u0, k.v0);
    ASSERT_EQ(f.rc, 0);
    EXPECT_LT(Dist(f.S, k.foot), 1e-6);
    EXPECT_NEAR(f.dist, k.dist, 1e-6);
    EXPECT_EQ(f.boundary, k.boundary);
    EXPECT_EQ(f.degeneracy, 1);
    ExpectFootAt(k.s, k.P, f);
  }
}

TEST_F(nf_SurfProjectionTest, DoublyCurvedFromFarStarts) {
  const test::SurfacePtr s = Bicubic();
  const double u = 0.37, v = 0.61;
  double out[6][3];
  ASSERT_EQ(nfSfDiff(s.get(), u, v, out), 0);
  double n[3] = {out[1][1] * out[2][2] - out[1][2] * out[2][1],
                 out[1][2] * out[2][0] - out[1][0] * out[2][2],
                 out[1][0] * out[2][1] - out[1][1] * out[2][0]};
  const double ln = std::hypot(n[0], n[1], n[2]);
  for (double side : {0.3, -0.3}) {
    double P[3];
    for (int k = 0; k < 3; ++k) P[k] = out[0][k] + side * n[k] / ln;
    for (const auto& start : {std::pair{0.95, 0.05}, std::pair{0.0, 1.0}, std::pair{0.4, 0.6}}) {
      SCOPED_TRACE(std::to_string(side) + " from " + std::to_string(start.first) + ", " +
                   std::to_string(start.second));
      double rec[6][3];
      int32_t boundary = -1, degeneracy = -1;
      double foot[3], fu = 0, fv = 0, dist = 0;
      ASSERT_EQ(nfSfPrp1_3(s.get(), P, start.first, start.second, 1, nullptr, foot, &fu, &fv,
                           &dist, &boundary, &degeneracy, rec),
                0);
      EXPECT_NEAR(fu, u, 1e-5);
      EXPECT_NEAR(fv, v, 1e-5);
      EXPECT_NEAR(dist, 0.3, 1e-6);
      EXPECT_EQ(boundary, 0);
      double at[6][3];
      ASSERT_EQ(nfSfDiff(s.get(), fu, fv, at), 0);
      for (int r = 0; r < 6; ++r) EXPECT_LT(Dist(at[r], rec[r]), 1e-12) << r;
    }
  }
}

TEST_F(nf_SurfProjectionTest, PointBeyondTheCentreOfCurvatureLeavesTheFarthestPoint) {
  // (−0.5, −0.5) lies beyond the axis of the quarter cylinder: the middle of
  // the arc is the farthest point, the nearest ones are the two ends.
  const test::SurfacePtr s = test::MakeQuarterCylinder(2.0, 4.0);
  const double P[3] = {-0.5, -0.5, 1.0};
  const double endDist = std::hypot(2.5, 0.5);
  struct Case {
    double u0;
    double foot[3];
    int32_t boundary;
  };
  for (const Case& k : {Case{0.3, {2, 0, 1}, 1}, Case{0.7, {0, 2, 1}, 2}}) {
    SCOPED_TRACE(k.u0);
    const Foot f = Project(s.get(), P, k.u0, 0.5);
    ASSERT_EQ(f.rc, 0);
    EXPECT_LT(Dist(f.S, k.foot), 1e-6);
    EXPECT_NEAR(f.dist, endDist, 1e-6);
    EXPECT_EQ(f.boundary, k.boundary);
  }
}

TEST_F(nf_SurfProjectionTest, PointOnTheSeamOfAClosedSurface) {
  const test::SurfacePtr s = Cylinder(2.0, 4.0);
  const double P[3] = {3.0, 0.0, 1.0};
  struct Case {
    double u0, u;
    int32_t boundary;
  };
  for (const Case& k : {Case{0.1, 0.0, 1}, Case{0.9, 1.0, 2}}) {
    SCOPED_TRACE(k.u0);
    const Foot f = Project(s.get(), P, k.u0, 0.5);
    ASSERT_EQ(f.rc, 0);
    const double foot[3] = {2, 0, 1};
    EXPECT_LT(Dist(f.S, foot), 1e-6);
    EXPECT_NEAR(f.dist, 1.0, 1e-6);
    EXPECT_NEAR(f.u, k.u, 1e-9);
    EXPECT_EQ(f.boundary, k.boundary);
  }
}

TEST_F(nf_SurfProjectionTest, PoleOfASphere) {
  const test::SurfacePtr s = test::MakeSphereQuarter();
  const double P[3] = {0.0, 0.0, -2.0};
  const Foot f = Project(s.get(), P, 0.1, 0.5);
  ASSERT_GE(f.rc, -1);
  ASSERT_LE(f.rc, 0);
  const double pole[3] = {0, 0, -1};
  EXPECT_LT(Dist(f.S, pole), 1e-6);
  EXPECT_NEAR(f.dist, 1.0, 1e-6);
  EXPECT_NE(f.degeneracy, 1);
}

TEST_F(nf_SurfProjectionTest, CachesKeptOrLeft) {
  const double P[3] = {12, 4, 5};
  {
    SCOPED_TRACE("nfSfPrp1 keeps the boundary curve it built");
    const test::SurfacePtr s = Square();
    double foot[3], u = 0, v = 0, dist = 0;
    int32_t boundary = 0;
    ASSERT_EQ(nfSfPrp1(s.get(), P, 0.5, 0.5, foot, &u, &v, &dist, &boundary), 0);
    EXPECT_EQ(boundary, 2);
    EXPECT_NE(s->u1bndcv, nullptr);
    // The second call uses the cached curve and gives the same answer.
    NW_CURVE* const cached = s->u1bndcv;
    double foot2[3], u2 = 0, v2 = 0, dist2 = 0;
    ASSERT_EQ(nfSfPrp1(s.get(), P, 0.5, 0.5, foot2, &u2, &v2, &dist2, nullptr), 0);
    EXPECT_EQ(s->u1bndcv, cached);
    EXPECT_EQ(u2, u);
    EXPECT_EQ(v2, v);
  }
  {
    SCOPED_TRACE("nfcSfPrp1_3 leaves the surface as it was");
    const test::SurfacePtr s = Square();
    double foot[3], u = 0, v = 0, dist = 0;
    int32_t boundary = 0;
    ASSERT_EQ(nfcSfPrp1_3(s.get(), P, 0.5, 0.5, foot, &u, &v, &dist, &boundary), 0);
    EXPECT_EQ(boundary, 2);
    EXPECT_NEAR(u, 1.0, 1e-12);
    EXPECT_EQ(s->u0bndcv, nullptr);
    EXPECT_EQ(s->u1bndcv, nullptr);
    EXPECT_EQ(s->v0bndcv, nullptr);
    EXPECT_EQ(s->v1bndcv, nullptr);
    EXPECT_EQ(s->upolflg, -1);
    EXPECT_EQ(s->vpolflg, -1);
  }
}

TEST_F(nf_SurfProjectionTest, StartRecordAndNullOutputs) {
  const test::SurfacePtr s = Bicubic();
  const double P[3] = {1.2, 2.5, 1.0};
  double rec[6][3];
  ASSERT_EQ(nfSfDiff(s.get(), 0.5, 0.5, rec), 0);
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  ASSERT_EQ(nfSfPrp1_2(s.get(), P, 0.5, 0.5, 1, rec, nullptr, &u1, &v1, nullptr, nullptr, nullptr,
                       nullptr),
            0);
  ASSERT_EQ(nfSfPrp1_2(s.get(), P, 0.5, 0.5, 0, nullptr, nullptr, &u2, &v2, nullptr, nullptr,
                       nullptr, nullptr),
            0);
  EXPECT_NEAR(u1, u2, 1e-9);
  EXPECT_NEAR(v1, v2, 1e-9);
  ASSERT_EQ(nfSfPrp1(s.get(), P, 0.5, 0.5, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(nf_SurfProjectionTest, AnswerToleranceSetting) {
  const test::SurfacePtr s = Bicubic();
  const double P[3] = {1.2, 2.5, 1.0};
  nfSetPrpAnswerTol(0.0);
  EXPECT_EQ(nfGetPrpAnswerTol(), nhGetCoincidentTol());
  nfSetPrpAnswerTol(2.0);
  EXPECT_EQ(nfGetPrpAnswerTol(), 2.0);
  // P lies within the answer tolerance of the start: the iteration stops
  // after its first step, short of the exact foot.
  double S0[3];
  ASSERT_EQ(nfSfVect(s.get(), 0.5, 0.5, 0, S0, nullptr, nullptr), 0);
  ASSERT_LT(Dist(P, S0), 2.0);
  const Foot coarse = Project(s.get(), P, 0.5, 0.5);
  nfSetPrpAnswerTol(-1.0);
  const Foot exact = Project(s.get(), P, 0.5, 0.5);
  ASSERT_EQ(coarse.rc, 0);
  ASSERT_EQ(exact.rc, 0);
  EXPECT_LT(coarse.dist, 2.0);
  EXPECT_GT(coarse.dist, exact.dist + 1e-9);
  ExpectFootAt(s.get(), P, coarse);
}

TEST_F(nf_SurfProjectionTest, RectangleTest) {
  const auto quad = [](double skew, double w) {
    return test::MakeSurface(
        2, 2, 2, 2,
        [=](int i, int j) { return std::vector<double>{i + skew * j, 1.0 * j, 0.0, j == 1 ? w : 1.0}; },
        {0, 0, 1, 1}, {0, 0, 1, 1});
  };
  struct Case {
    const char* what;
    double skew, w;
    int32_t flag;
  };
  for (const Case& k : {Case{"unit square", 0.0, 1.0, 1}, Case{"rhombus", 0.5, 1.0, 0},
                        Case{"rational", 0.0, 2.0, 0}}) {
    SCOPED_TRACE(k.what);
    const test::SurfacePtr s = quad(k.skew, k.w);
    s->uratflg = 0;
    s->vratflg = k.w == 1.0 ? 0 : 1;
    double origin[3] = {9, 9, 9}, du[3] = {9, 9, 9}, dv[3] = {9, 9, 9};
    int32_t flag = -1;
    ASSERT_EQ(nfIsPlaneCoordinated(test::kTol, s.get(), origin, du, dv, &flag), 0);
    EXPECT_EQ(flag, k.flag);
    if (k.flag == 1) {
      const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, o[3] = {0, 0, 0};
      EXPECT_EQ(Dist(du, x), 0.0);
      EXPECT_EQ(Dist(dv, y), 0.0);
      EXPECT_EQ(Dist(origin, o), 0.0);
    }
  }
}

TEST_F(nf_SurfProjectionTest, PlaneShortCutAnswersFromTheForm) {
  // The form covers only x in [0, 5] of the 10 × 10 net: an answer on x = 5
  // shows that the form, not the iteration, gave it.
  const test::SurfacePtr s = Square();
  s->type = NF_TYPE_PLANE;
  s->uratflg = 0;
  s->vratflg = 0;
  const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
  NF_PLANE* form = nullptr;
  ASSERT_EQ(nfSetPln(o, x, y, n, 0.0, 5.0, 0.0, 10.0, &form), 0);
  ASSERT_EQ(ac_SetNbfPlane(s.get(), form), 0);
  const double P[3] = {7, 4, 5};
  double rec[6][3];
  Foot f;
  f.rc = nfSfPrp1_3(s.get(), P, 0.1, 0.1, 1, nullptr, f.S, &f.u, &f.v, &f.dist, &f.boundary,
                    &f.degeneracy, rec);
  ASSERT_EQ(f.rc, 0);
  const double foot[3] = {5, 4, 0};
  EXPECT_LT(Dist(f.S, foot), 1e-12);
  EXPECT_NEAR(f.u, 1.0, 1e-12);
  EXPECT_NEAR(f.v, 0.4, 1e-12);
  EXPECT_EQ(f.boundary, 2);
  EXPECT_EQ(f.degeneracy, 1);
  const double Su[3] = {10, 0, 0};
  EXPECT_LT(Dist(rec[1], Su), 1e-12);

  // A plane without its form is left to the iteration; what the caller had
  // on the error stack stays.
  const test::SurfacePtr bare = Square();
  bare->type = NF_TYPE_PLANE;
  erPush("caller", 7, "kept");
  f.rc = nfSfPrp1_3(bare.get(), P, 0.1, 0.1, 1, nullptr, f.S, &f.u, &f.v, &f.dist, &f.boundary,
                    nullptr, nullptr);
  ASSERT_EQ(f.rc, 0);
  EXPECT_NEAR(f.u, 0.7, 1e-9);
  ASSERT_EQ(errors.Get().nNumEntry, 1);
  EXPECT_STREQ(errors.Get().azEntry[0].szFuncName, "caller");
}

TEST_F(nf_SurfProjectionTest, BoundaryCodeNamesTheSideTheFootLiesOn) {
  // From the start on v = 1 the iteration meets side v = 1 first but ends on
  // u = 0 inside the v range: the code names u = 0, not the side left behind.
  static constexpr int kZ[4][4] = {{-9, 3, -5, 3}, {8, 6, -3, 9}, {-2, 8, -1, 2}, {-7, 1, -5, 9}};
  const test::SurfacePtr s = test::MakeSurface(
      4, 4, 4, 4,
      [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 1.0 * kZ[i][j], 1.0}; },
      {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
  const double P[3] = {0.0, 4.0, -4.0};
  const Foot f = Project(s.get(), P, 0.125, 1.0);
  ASSERT_LE(f.rc, 0);
  EXPECT_EQ(f.u, 0.0);
  EXPECT_GT(f.v, 0.1);
  EXPECT_LT(f.v, 0.9);
  EXPECT_EQ(f.boundary, 1);
}

TEST_F(nf_SurfProjectionTest, IterationLimitStillAnswers) {
  const test::SurfacePtr s = CreepingPatch();
  const double P[3] = {0.0, -1.0, 6.0};
  const Foot f = Project(s.get(), P, 1.0, 0.75);
  ASSERT_EQ(f.rc, -1);
  EXPECT_EQ(errors.Get().nNumEntry, 0);
  ExpectFootAt(s.get(), P, f);
  // Usable: a surface point nearer than the start.
  double start[3];
  ASSERT_EQ(nfSfVect(s.get(), 1.0, 0.75, 0, start, nullptr, nullptr), 0);
  EXPECT_LT(f.dist, Dist(P, start) - 1.0);
  // The cache-less entry reports the limit as a warning and passes the answer.
  double u = 0, v = 0;
  EXPECT_EQ(nfcSfPrp1_3(s.get(), P, 1.0, 0.75, nullptr, &u, &v, nullptr, nullptr), 0);
  EXPECT_EQ(u, f.u);
  EXPECT_EQ(v, f.v);
  const ErRecord& r = errors.Get();
  ASSERT_EQ(r.nNumEntry, 1);
  EXPECT_STREQ(r.azEntry[0].szFuncName, "nfcSfPrp1_3");
  EXPECT_EQ(r.azEntry[0].iCode, 0);
  EXPECT_STREQ(r.azEntry[0].szComment, "err in nfwSfPrp1_3()");
}

TEST_F(nf_SurfProjectionTest, SettingsBelongToTheThread) {
  nfSetPrpAnswerTol(0.5);
  nfSetPrpParallelCheck(1);
  nfSetUseOldPrp(3);
  double tol = 0;
  int32_t check = -1, old = -1;
  std::thread([&] {
    tol = nfGetPrpAnswerTol();
    check = nfGetPrpParallelCheck();
    old = nfGetUseOldPrp();
  }).join();
  EXPECT_EQ(nfGetPrpAnswerTol(), 0.5);
  EXPECT_EQ(nfGetPrpParallelCheck(), 1);
  EXPECT_EQ(nfGetUseOldPrp(), 3);
  nfSetPrpAnswerTol(-5.0);
  nfSetPrpParallelCheck(0);
  nfSetUseOldPrp(0);
  EXPECT_EQ(nfGetPrpAnswerTol(), nhGetCoincidentTol());
  // A new thread starts from the defaults (its own tolerances are still 0).
  EXPECT_EQ(tol, 0.0);
  EXPECT_EQ(check, 0);
  EXPECT_EQ(old, 0);
}

TEST_F(nf_SurfProjectionTest, Refusals) {
  const double P[3] = {1, 1, 1};
  double u = 7.0;
  {
    SCOPED_TRACE("null surface");
    EXPECT_EQ(nfSfPrp1(nullptr, P, 0.5, 0.5, nullptr, &u, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(nfcSfPrp1_3(nullptr, P, 0.5, 0.5, nullptr, &u, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(u, 7.0);
  }
  {
    SCOPED_TRACE("start flag without record");
    const test::SurfacePtr s = Square();
    EXPECT_EQ(nfSfPrp1_2(s.get(), P, 0.5, 0.5, 1, nullptr, nullptr, &u, nullptr, nullptr,
                         nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(u, 7.0);
  }
  {
    SCOPED_TRACE("knots over [0, 2]");
    const test::SurfacePtr s = test::MakeSurface(
        2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.0, 1.0}; },
        {0, 0, 2, 2}, {0, 0, 1, 1});
    erClear();
    EXPECT_EQ(nfSfPrp1(s.get(), P, 0.5, 0.5, nullptr, &u, nullptr, nullptr, nullptr), 101);
    EXPECT_EQ(u, 7.0);
    const ErRecord& r = errors.Get();
    ASSERT_EQ(r.nNumEntry, 2);
    EXPECT_STREQ(r.azEntry[0].szFuncName, "nfSfPrp1");
    EXPECT_EQ(r.azEntry[0].iCode, 3);
    EXPECT_STREQ(r.azEntry[0].szComment, "surface not normalized");
    EXPECT_STREQ(r.azEntry[1].szFuncName, "nfSfPrp1_3");
    EXPECT_EQ(r.azEntry[1].iCode, 101);
    // The cache-less entry does not let the failure pass for a result.
    EXPECT_EQ(nfcSfPrp1_3(s.get(), P, 0.5, 0.5, nullptr, &u, nullptr, nullptr, nullptr), 3);
    EXPECT_EQ(u, 7.0);
  }
}

TEST_F(nf_SurfProjectionTest, StepDecision) {
  const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, tiny[3] = {1e-9, 0, 0}, zero[3] = {0, 0, 0};
  const double bend[3] = {0, 0, 0.5};
  struct Case {
    const char* what;
    const double *Su, *Sv, *Suu, *Svv;
    int32_t cls, method;
  };
  const Case cases[] = {
      {"flat: first derivatives", x, y, zero, zero, 1, 1},
      {"curved: second derivatives", x, y, bend, bend, 1, 2},
      {"parallel tangents", x, x, bend, bend, 1, 3},
      {"Su vanishes", tiny, y, zero, zero, 2, -1},
      {"Sv vanishes", x, tiny, zero, zero, 3, -1},
      {"both vanish", tiny, tiny, zero, zero, 4, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t cls = 0, method = 0;
    ASSERT_EQ(st_DecideEvaluateStep(0, k.Su, k.Sv, k.Suu, k.Svv, zero, &cls, &method), 0);
    EXPECT_EQ(cls, k.cls);
    EXPECT_EQ(method, k.method);
  }
}

TEST_F(nf_SurfProjectionTest, StepIsDampedAndBounded) {
  // On the plane the Gauss-Newton step is exact: (0.3, 0.4) from (0.5, 0.5)
  // towards the foot (0.8, 0.9); damping takes 70 % of it.
  const test::SurfacePtr s = Square();
  const double P[3] = {8, 9, 1};
  NfPrpPointData pd{};
  ASSERT_EQ(st_SetPointData(s.get(), P, 0.5, 0.5, &pd), 0);
  struct Case {
    int32_t damping;
    double u, v;
  };
  for (const Case& k : {Case{0, 0.8, 0.9}, Case{2, 0.5 + 0.7 * 0.3, 0.5 + 0.7 * 0.4}}) {
    SCOPED_TRACE(k.damping);
    int32_t damping = k.damping;
    double u = 0, v = 0;
    ASSERT_EQ(st_CalculateNextUV(s.get(), P, &pd, 0, nullptr, nullptr, &damping, &u, &v), 0);
    EXPECT_NEAR(u, k.u, 1e-12);
    EXPECT_NEAR(v, k.v, 1e-12);
    EXPECT_EQ(damping, k.damping > 0 ? k.damping - 1 : 0);
  }
  // A point far off the square: each component is cut to one parameter unit.
  const double far[3] = {80, -90, 1};
  ASSERT_EQ(st_SetPointData(s.get(), far, 0.5, 0.5, &pd), 0);
  int32_t damping = 0;
  double u = 0, v = 0;
  ASSERT_EQ(st_CalculateNextUV(s.get(), far, &pd, 0, nullptr, nullptr, &damping, &u, &v), 0);
  EXPECT_NEAR(u, 1.5, 1e-12);
  EXPECT_NEAR(v, -0.5, 1e-12);
}

}  // namespace nf_SurfProjection_test
