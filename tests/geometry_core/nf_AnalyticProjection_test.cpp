#include "geometry_core/nf_AnalyticProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_ProjectionSettings.h"
#include "geometry_core/nf_SeamReprojection.h"
#include "geometry_core/nf_StatPt.h"
#include "geometry_core/nf_SurfCurvature.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nw_RecordFlag.h"
#include "support/ErTestSupport.h"

namespace nf_AnalyticProjection_test {

constexpr double kPi = std::numbers::pi;

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// Attaches a zero form of the given kind to the surface and hands it out.
template <class Form>
Form* Attach(NF_SURFACE* s, int32_t type, int32_t rotparam, int32_t nrmdir) {
  Form* f = nullptr;
  EXPECT_EQ(bfCalloc(1, sizeof(Form), &f), 0);
  f->type = type;
  s->type = type;
  s->sfgeom = f;
  s->rotparam = rotparam;
  s->nrmdir = nrmdir;
  return f;
}

/// The quarter cylinder of radius 1 and height 2 with its cylinder form: u
/// runs round the axis (rotation 0), v up it (normal 1).
test::SurfacePtr QuarterCylinderWithForm() {
  test::SurfacePtr s = test::MakeQuarterCylinder(1.0, 2.0);
  auto* f = Attach<NF_CYLINDER>(s.get(), NF_TYPE_CYLINDER, 0, 1);
  f->u_vec[0] = 1.0;
  f->v_vec[1] = 1.0;
  f->n_vec[2] = 1.0;
  f->rad = 1.0;
  f->endang = kPi / 2.0;
  f->topheight = 2.0;
  return s;
}

/// The quarter of the unit sphere with its sphere form: u runs along the
/// meridian from the south pole (polar angle pi), v round the axis.
test::SurfacePtr QuarterSphereWithForm() {
  test::SurfacePtr s = test::MakeSphereQuarter();
  auto* f = Attach<NF_SPHERE>(s.get(), NF_TYPE_SPHERE, 1, 0);
  f->u_vec[0] = 1.0;
  f->v_vec[1] = 1.0;
  f->n_vec[2] = 1.0;
  f->rad = 1.0;
  f->endang = kPi / 2.0;
  f->topang = 0.0;
  f->botang = kPi;
  return s;
}

struct Answer {
  int rc = -99;
  double S[3] = {0, 0, 0};
  double u = -1, v = -1, d = -1;
  int32_t boundary = -9;
};

Answer Analytic(const NF_SURFACE* s, const double P[3]) {
  NF_WORK_SURF work;
  nfwInitWorkSurf(s, &work);
  Answer a;
  a.rc = st_PrpAnalyticSurf(&work, P, a.S, &a.u, &a.v, &a.d, &a.boundary);
  nfwFreeWorkSurf(&work);
  return a;
}

class nf_AnalyticProjectionTest : public ::testing::Test {
 protected:
  test::ScopedTolerance tolerance;
  test::ScopedErrorRecord errors;
};

TEST_F(nf_AnalyticProjectionTest, CylinderFootInClosedForm) {
  const test::SurfacePtr s = QuarterCylinderWithForm();
  struct Case {
    const char* what;
    double P[3];
    double foot[3];
  };
  const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  const Case cases[] = {
      {"outside", {3 * c30, 3 * s30, 1.5}, {c30, s30, 1.5}},
      {"inside, above the top", {0.5 * c30, 0.5 * s30, 2.5}, {c30, s30, 2.0}},
      {"on the axis: the circle at the clamped height", {0, 0, -1}, {1, 0, 0}},
      {"beside the angle range", {1.0, -0.2, 1.0}, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer a = Analytic(s.get(), c.P);
    ASSERT_EQ(a.rc, 0);
    EXPECT_LT(Dist(a.S, c.foot), 1e-6);
    EXPECT_NEAR(a.d, Dist(c.P, c.foot), 1e-6);
    double at[3];
    ASSERT_EQ(nfSfVect(s.get(), a.u, a.v, 0, at, nullptr, nullptr), 0);
    EXPECT_LT(Dist(at, a.S), 1e-9);
  }
}

TEST_F(nf_AnalyticProjectionTest, SphereFootAndItsAmbiguousCases) {
  const test::SurfacePtr s = QuarterSphereWithForm();
  const double P[3] = {1.0, 2.0, 0.5};
  const double r = std::sqrt(5.25);
  const Answer a = Analytic(s.get(), P);
  ASSERT_EQ(a.rc, 0);
  EXPECT_EQ(a.boundary, 0);
  EXPECT_NEAR(a.d, r - 1.0, 1e-6);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a.S[k], P[k] / r, 1e-6);

  // At the centre every point is nearest: one run, boundary code -1.
  const double centre[3] = {0, 0, 0};
  const Answer c = Analytic(s.get(), centre);
  ASSERT_EQ(c.rc, 0);
  EXPECT_EQ(c.boundary, -1);
  EXPECT_NEAR(c.d, 1.0, 1e-9);
}

TEST_F(nf_AnalyticProjectionTest, NoAnswerLeavesTheGeneralWay) {
  test::SurfacePtr s = test::MakeQuarterCylinder(1.0, 2.0);
  const double P[3] = {2, 1, 1};
  EXPECT_EQ(Analytic(s.get(), P).rc, 1);
  Attach<NF_CONE>(s.get(), NF_TYPE_CONE, 0, 1);
  EXPECT_EQ(Analytic(s.get(), P).rc, 2);

  // The same surface with a cylinder form whose angles do not start at 0.
  test::SurfacePtr t = QuarterCylinderWithForm();
  static_cast<NF_CYLINDER*>(t->sfgeom)->bgnang = 0.1;
  EXPECT_EQ(Analytic(t.get(), P).rc, 23);
  t->rotparam = 7;
  static_cast<NF_CYLINDER*>(t->sfgeom)->bgnang = 0.0;
  EXPECT_EQ(Analytic(t.get(), P).rc, 22);
  // nfwSfPrp0 still answers, by the general method.
  double foot[3], d = -1;
  ASSERT_LE(nfcSfPrp0(t.get(), P, foot, nullptr, nullptr, &d, nullptr), 0);
  EXPECT_NEAR(d, std::sqrt(5.0) - 1.0, 1e-6);
}

/// The full cylinder of radius 1 about the z axis, 0 <= z <= 1, closed in u:
/// u runs once round from (1, 0, z) in four rational quarter arcs.
test::SurfacePtr FullCylinder() {
  const double w = std::sqrt(0.5);
  const double ring[9][3] = {{1, 0, 1},  {1, 1, w},   {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                             {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
  test::SurfacePtr s = test::MakeSurface(
      3, 2, 9, 2,
      [&](int i, int j) { return std::vector<double>{ring[i][0], ring[i][1], 1.0 * j, ring[i][2]}; },
      {0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1}, {0, 0, 1, 1});
  s->uclsflg = 1;
  s->vclsflg = 0;
  return s;
}

TEST_F(nf_AnalyticProjectionTest, SeamImages) {
  const test::SurfacePtr s = FullCylinder();
  struct Case {
    const char* what;
    double u, v;
    int32_t count;
    std::vector<double> us;
  };
  const Case cases[] = {
      {"middle", 0.5, 0.5, 0, {}},
      {"at u start", 0.0, 0.5, 1, {1.0}},
      {"at u end", 1.0, 0.5, 1, {0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t count = -1, codes[3];
    double us[3], vs[3];
    ASSERT_EQ(nfCheckPntOnSeam(s.get(), c.u, c.v, 1e-9, &count, us, vs, codes), 0);
    ASSERT_EQ(count, c.count);
    for (int32_t k = 0; k < count; ++k) EXPECT_EQ(us[k], c.us[k]);
  }
  // Closed both ways, at a corner: both images and the opposite corner.
  s->vclsflg = 1;
  int32_t count = -1, codes[3];
  double us[3], vs[3];
  ASSERT_EQ(nfCheckPntOnSeam(s.get(), 0.0, 0.0, 1e-9, &count, us, vs, codes), 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(codes[0], 2);
  EXPECT_EQ(codes[1], 3);
  EXPECT_EQ(codes[2], -1);
  EXPECT_EQ(us[2], 1.0);
  EXPECT_EQ(vs[2], 1.0);
  // A tolerance wider than half the range finds both seams of both
  // directions: the image arrays hold three, and no more are written.
  ASSERT_EQ(nfCheckPntOnSeam(s.get(), 0.5, 0.5, 0.6, &count, us, vs, codes), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(nfCheckPntOnSeam(s.get(), 0.0, 0.0, 1e-9, nullptr, us, vs, codes), 1);
}

TEST_F(nf_AnalyticProjectionTest, FootOnTheWrongSideOfTheSeamIsCorrected) {
  const test::SurfacePtr s = FullCylinder();
  // P lies just before the seam (angle -20 degrees): the answer u = 0 on the
  // seam's far side is re-projected from its image u = 1.
  const double P[3] = {2 * std::cos(-kPi / 9), 2 * std::sin(-kPi / 9), 0.5};
  double S0[3];
  ASSERT_EQ(nfSfVect(s.get(), 0.0, 0.5, 0, S0, nullptr, nullptr), 0);
  NF_WORK_SURF work;
  nfwInitWorkSurf(s.get(), &work);
  int32_t mode = -1, boundary = -9;
  double foot[3], u = -1, v = -1, d = -1;
  ASSERT_EQ(nfwMdPrpClSf(&work, P, 0.0, 0.5, Dist(P, S0), &mode, foot, &u, &v, &d, &boundary), 0);
  EXPECT_EQ(mode, 1);
  EXPECT_NEAR(d, 1.0, 1e-6);
  EXPECT_GT(u, 0.9);
  // From the middle nothing is tried and the outputs stay as they were.
  u = -1;
  ASSERT_EQ(nfwMdPrpClSf(&work, P, 0.5, 0.5, 3.0, &mode, foot, &u, &v, &d, &boundary), 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(u, -1);
  EXPECT_EQ(nfwMdPrpClSf(&work, P, 0.5, 0.5, 3.0, nullptr, foot, &u, &v, &d, &boundary), 1);
  nfwFreeWorkSurf(&work);

  // The whole projection ends on the right side.
  double S[3];
  ASSERT_LE(nfcSfPrp0(s.get(), P, S, &u, &v, &d, &boundary), 0);
  EXPECT_NEAR(d, 1.0, 1e-6);
}

TEST_F(nf_AnalyticProjectionTest, FootStuckAtAPoleIsRetriedFromItsImages) {
  const test::SurfacePtr s = test::MakeSphereQuarter();
  s->upolflg = 3;  // both u ends collapse to the poles
  const double P[3] = {0.3, 0.3, -1.2};
  const double south[3] = {0, 0, -1};
  NF_WORK_SURF work;
  nfwInitWorkSurf(s.get(), &work);
  int32_t mode = -1, boundary = -9;
  double foot[3], u = -1, v = -1, d = -1;
  ASSERT_EQ(nfwMdPrpClSf(&work, P, 0.0, 0.5, Dist(P, south), &mode, foot, &u, &v, &d, &boundary), 0);
  EXPECT_EQ(mode, 2);
  EXPECT_NEAR(d, std::sqrt(0.09 + 0.09 + 1.44) - 1.0, 1e-6);
  nfwFreeWorkSurf(&work);
}

/// Restores the calling thread's old-projection selector.
class ScopedOldPrp {
 public:
  explicit ScopedOldPrp(int32_t flag) : m_saved(nfGetUseOldPrp()) { nfSetUseOldPrp(flag); }
  ~ScopedOldPrp() { nfSetUseOldPrp(m_saved); }
  ScopedOldPrp(const ScopedOldPrp&) = delete;
  ScopedOldPrp& operator=(const ScopedOldPrp&) = delete;

 private:
  int32_t m_saved;
};

/// The plane square [0, 10]² at z = 0 as a bilinear over [0, 1]².
test::SurfacePtr Square10() {
  return test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{10.0 * i, 10.0 * j, 0.0, 1.0}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
}

TEST_F(nf_AnalyticProjectionTest, SamplingSearchStaysInsideAndRefines) {
  // One span each way: breaks 0, 0.33, 0.67, 1; a point beyond the corner
  // (0, 0) ends one fine step (a quarter of the first coarse step) inside.
  test::SurfacePtr square = Square10();
  ASSERT_EQ(nfStRatF(test::kTol, square.get()), 0);
  const double corner[3] = {-5, -5, 0};
  double S[3], u = -1, v = -1, d = -1;
  ASSERT_EQ(nfcStatPt_legacy(square.get(), corner, S, &u, &v, &d), 0);
  const double step = 0.33 * 0.05 / 4;
  EXPECT_DOUBLE_EQ(u, step);
  EXPECT_DOUBLE_EQ(v, step);
  EXPECT_NEAR(d, Dist(corner, S), 1e-12);

  // The selector routes nfcStatPt and the whole projection to the sampling search.
  const double above[3] = {3.3, 6.1, 2.0};
  ScopedOldPrp old(1);
  ASSERT_EQ(nfcStatPt(square.get(), above, S, &u, &v, &d), 0);
  EXPECT_LT(std::fabs(u - 0.33), 0.02);
  EXPECT_LT(std::fabs(v - 0.61), 0.02);
  double foot[3];
  ASSERT_LE(nfSfPrp0(square.get(), above, foot, &u, &v, &d, nullptr), 0);
  EXPECT_NEAR(u, 0.33, 1e-6);
  EXPECT_NEAR(v, 0.61, 1e-6);
  EXPECT_NEAR(d, 2.0, 1e-9);
  EXPECT_EQ(nfStatPt(nullptr, above, S, &u, &v, &d), 1);
}

TEST_F(nf_AnalyticProjectionTest, EnvironmentSelectsTheSamplingSearchPerThread) {
  test::SurfacePtr square = Square10();
  ASSERT_EQ(nfStRatF(test::kTol, square.get()), 0);
  const double corner[3] = {-5, -5, 0};
  const double step = 0.33 * 0.05 / 4;
  struct Case {
    const char* what;
    const char* value;
    bool sampling;
  };
  const Case cases[] = {{"positive", "1", true}, {"zero", "0", false}, {"not a number", "x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScopedEnvVar env("HOX_USE_OLD_PRP", std::string(c.value));
    double u = -1;
    int rc = -99;
    // A new thread's block reads the variable when it is made.
    std::thread([&] {
      nfSetTol(test::kTol, 1e-3);
      double S[3], v = -1, d = -1;
      rc = nfcStatPt(square.get(), corner, S, &u, &v, &d);
    }).join();
    ASSERT_EQ(rc, 0);
    if (c.sampling) {
      EXPECT_DOUBLE_EQ(u, step);
    } else {
      EXPECT_NE(u, step);
    }
  }
}

TEST_F(nf_AnalyticProjectionTest, PrincipalCurvaturesOfTheSphere) {
  const test::SurfacePtr s = test::MakeSphereQuarter();
  double kmax = 9, kmin = 9;
  ASSERT_EQ(nfCurvat(s.get(), 0.3, 0.4, &kmax, &kmin), 0);
  EXPECT_NEAR(std::fabs(kmax), 1.0, 1e-6);
  EXPECT_NEAR(kmax, kmin, 1e-6);
  // At the south pole Su vanishes.
  EXPECT_EQ(nfCurvat(s.get(), 0.0, 0.4, &kmax, &kmin), 3);
  EXPECT_EQ(kmax, 0.0);
  EXPECT_EQ(nfCurvat(nullptr, 0.0, 0.4, &kmax, &kmin), 1);
}

}  // namespace nf_AnalyticProjection_test
