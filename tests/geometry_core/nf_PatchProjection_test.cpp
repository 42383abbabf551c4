#include "geometry_core/nf_PatchProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nf_UVStep.h"
#include "support/ErTestSupport.h"

namespace nf_PatchProjection_test {

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// A bicubic sheet over [0, 6]² with four knot spans each way (span indices 3
/// to 6, each a quarter of [0, 1]).
test::SurfacePtr Sheet() {
  return test::MakeSurface(
      4, 4, 7, 7,
      [](int i, int j) {
        return std::vector<double>{1.0 * i, 1.0 * j, std::sin(0.9 * i) + 0.3 * std::cos(j), 1.0};
      },
      test::ClampedKnots(4, 7), test::ClampedKnots(4, 7));
}

/// The least distance from P to a dense grid on the patch [u0, u1] × [v0, v1].
double PatchMinimum(const NF_SURFACE* s, const double P[3], double u0, double u1, double v0,
                    double v1) {
  double best = std::numeric_limits<double>::infinity();
  constexpr int kSteps = 200;
  for (int a = 0; a <= kSteps; ++a) {
    for (int b = 0; b <= kSteps; ++b) {
      double pnt[3];
      nfSfVect(s, u0 + (u1 - u0) * a / kSteps, v0 + (v1 - v0) * b / kSteps, 0, pnt, nullptr, nullptr);
      best = std::min(best, Dist(pnt, P));
    }
  }
  return best;
}

TEST(nfUVStep, StepInTheTangentPlane) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  struct Case {
    const char* what;
    double D[3], Su[3], Sv[3];
    int status2;
    double du, dv;  // of nfUVStep
    int status;
  };
  const Case cases[] = {
      {"regular, normal part ignored", {0.5, 0.5, 3}, {1, 0, 0}, {0, 2, 0}, 0, 0.5, 0.25, 0},
      {"pole in u, clamped", {1, 2, 0}, {0, 0, 0}, {0, 1, 0}, 0, 0.0, 1.0, 0},
      {"parallel tangents", {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, -1, 0, 0, 11},
      {"both degenerate", {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1, 0, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double du = 9, dv = 9;
    EXPECT_EQ(nfUVStep2(c.D, c.Su, c.Sv, &du, &dv), c.status2);
    EXPECT_EQ(nfUVStep(c.D, c.Su, c.Sv, &du, &dv), c.status);
    if (c.status == 0) {
      EXPECT_NEAR(du, c.du, 1e-15);
      EXPECT_NEAR(dv, c.dv, 1e-15);
    }
  }
  const double D[3] = {1, 2, 0}, Su[3] = {0, 0, 0}, Sv[3] = {0, 1, 0};
  double du = 0, dv = 0;
  EXPECT_EQ(nfUVStep2(D, Su, Sv, 0, 1, &du, &dv), -1);
  EXPECT_EQ(nfUVStep2(D, Su, Sv, &du, &dv), 0);
  EXPECT_EQ(dv, 2.0);
}

TEST(nfSfPchPrp, NeverLeavesItsPatch) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  test::SurfacePtr s = Sheet();
  struct Case {
    const char* what;
    double at[2];     // P lies above the sheet point here
    double lift;
    int32_t i, j;
    int32_t side;     // expected side, -1 for "any border side"
  };
  const Case cases[] = {
      {"foot inside", {0.1, 0.15}, 0.5, 3, 3, 0},
      {"foot beyond u = U1", {0.45, 0.1}, 0.3, 3, 3, 2},
      {"foot beyond v = V0", {0.6, 0.2}, 0.3, 5, 4, 3},
      {"foot beyond a corner", {0.9, 0.9}, 0.2, 4, 4, -1},
      {"far above the middle", {0.37, 0.62}, 40.0, 4, 5, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double S[3];
    ASSERT_EQ(nfSfVect(s.get(), c.at[0], c.at[1], 0, S, nullptr, nullptr), 0);
    const double P[3] = {S[0], S[1], S[2] + c.lift};
    const double U0 = s->uknot[c.i], U1 = s->uknot[c.i + 1];
    const double V0 = s->vknot[c.j], V1 = s->vknot[c.j + 1];
    for (NF_SURFACE* target : {s.get(), static_cast<NF_SURFACE*>(nullptr)}) {
      double foot[3], u = -1, v = -1, d = -1;
      int32_t side = -9;
      const int rc = target != nullptr
                         ? nfSfPchPrp(target, P, c.i, c.j, (U0 + U1) / 2, (V0 + V1) / 2, foot,
                                      &u, &v, &d, &side)
                         : nfcSfPchPrp(s.get(), P, c.i, c.j, (U0 + U1) / 2, (V0 + V1) / 2, foot,
                                       &u, &v, &d, &side);
      ASSERT_EQ(rc, 0);
      EXPECT_GE(u, U0);
      EXPECT_LE(u, U1);
      EXPECT_GE(v, V0);
      EXPECT_LE(v, V1);
      if (c.side >= 0) EXPECT_EQ(side, c.side);
      if (c.side == -1) EXPECT_GT(side, 0);
      EXPECT_NEAR(d, Dist(P, foot), 1e-9);
      EXPECT_LT(d, PatchMinimum(s.get(), P, U0, U1, V0, V1) + 1e-4);
    }
  }
}

TEST(nfSfPchPrp, Refusals) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  test::SurfacePtr s = Sheet();
  const double P[3] = {1, 1, 1};
  double d = 0;
  EXPECT_EQ(nfSfPchPrp(nullptr, P, 3, 3, 0.1, 0.1, nullptr, nullptr, nullptr, &d, nullptr), 1);
  EXPECT_EQ(nfSfPchPrp(s.get(), P, 6, 3, 0.9, 0.1, nullptr, nullptr, nullptr, &d, nullptr), 0);
  EXPECT_EQ(nfSfPchPrp(s.get(), P, 10, 3, 0.9, 0.1, nullptr, nullptr, nullptr, &d, nullptr), 4);
  EXPECT_EQ(nfSfPchPrp(s.get(), P, 3, -1, 0.9, 0.1, nullptr, nullptr, nullptr, &d, nullptr), 4);
  s->uknot[10] = 2.0;
  EXPECT_EQ(nfSfPchPrp(s.get(), P, 3, 3, 0.1, 0.1, nullptr, nullptr, nullptr, &d, nullptr), 2);
}

}  // namespace nf_PatchProjection_test
