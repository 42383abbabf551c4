#include "geometry_core/ap_RationalCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nw_RecordFlag.h"
#include "support/ErTestSupport.h"

namespace ap_RationalCheck_test {

TEST(ap_CheckRatCrv, AWeightAwayFromOneMakesItRational) {
  const double eu = test::kTol[1];
  const struct {
    const char* what;
    double w;
    int32_t dim;
    int32_t flag;
  } cases[] = {
      {"weights 1", 1.0, 3, 0},
      {"weight within the tolerance", 1.0 + 0.5 * eu, 3, 0},
      {"weight off by twice the tolerance", 1.0 + 2.0 * eu, 3, 1},
      {"planar, stored without weights", 1.0, 2, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const test::CurvePtr c = test::MakeCurve(
        2, {0, 0, 0, 1, 1, 0, 0, k.w, 2, 1, 0, 1}, {0, 0, 0.5, 1, 1}, k.dim, k.dim == 2 ? 0 : 1);
    ASSERT_NE(c, nullptr);
    int32_t flag = -1;
    EXPECT_EQ(ap_CheckRatCrv(eu, c.get(), &flag), 0);
    EXPECT_EQ(flag, k.flag);
  }
  test::ScopedErrorRecord record;
  int32_t flag = -1;
  EXPECT_EQ(ap_CheckRatCrv(eu, nullptr, &flag), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"ap_CheckRatCrv", 1, "No input NURBS curve ?"}));
  EXPECT_EQ(flag, -1);
}

/// The quarter cylinder marked as the given analytic kind.
test::SurfacePtr Kind(int32_t type, int32_t rotparam) {
  test::SurfacePtr s = test::MakeQuarterCylinder(2.0, 3.0);
  s->type = type;
  s->rotparam = rotparam;
  return s;
}

/// A bilinear plane patch; weight w at the corner (1, 1).
test::SurfacePtr Patch(int32_t uord, int32_t vord, double w) {
  return test::MakeSurface(
      uord, vord, uord, vord,
      [&](int i, int j) {
        return std::vector<double>{1.0 * i, 1.0 * j, 0.0, i == 1 && j == 1 ? w : 1.0};
      },
      test::ClampedKnots(uord, uord), test::ClampedKnots(vord, vord));
}

TEST(nfStRatF, FlagsByAnalyticKind) {
  struct Case {
    const char* what;
    test::SurfacePtr s;
    int32_t u, v;
  };
  Case cases[] = {
      {"plane: never rational", Kind(1, -1), 0, 0},
      {"free form, rational weights", Kind(-1, -1), 1, 1},
      {"free form, weights 1", Patch(2, 2, 1.0), 0, 0},
      {"sphere type: by the weights", [] { auto s = Patch(3, 3, 1.5); s->type = 4; return s; }(), 1, 1},
      {"cylinder rotating in u", Kind(2, 0), 1, 0},
      {"cylinder rotating in v", Kind(2, 1), 0, 1},
      {"cylinder undecided, orders 3 x 2", Kind(2, -1), 1, 0},
      {"cone undecided, orders 2 x 3", [] { auto s = Patch(2, 3, 1.0); s->type = 3; return s; }(), 0, 1},
      {"cone undecided, orders 3 x 3: weights", [] { auto s = Patch(3, 3, 1.0); s->type = 3; return s; }(), 0, 0},
      {"revolution about u: profile of weights 1", Kind(6, 0), 1, 0},
      {"revolution about v: the arc at v start", Kind(6, 1), 1, 1},
      {"revolution undecided: weights", Kind(6, -1), 1, 1},
      {"tabulated cylinder along u", Kind(7, 0), 0, 0},
      {"tabulated cylinder along v: the arc", Kind(7, 1), 1, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.s, nullptr);
    EXPECT_EQ(nfStRatF(test::kTol, k.s.get()), 0);
    EXPECT_EQ(k.s->uratflg, k.u);
    EXPECT_EQ(k.s->vratflg, k.v);
  }
}

TEST(nfStRatF, KnownFlagsStayAndFailuresChangeNothing) {
  test::SurfacePtr s = Kind(2, 0);
  s->uratflg = 0;
  s->vratflg = 1;
  test::ScopedModifyRecorder recorder;
  test::Arm(&s->tracker);
  EXPECT_EQ(nfStRatF(test::kTol, s.get()), 0);
  EXPECT_EQ(s->uratflg, 0);
  EXPECT_EQ(recorder.Count(), 0u);

  // One flag unknown: both are computed, and the change is reported once.
  s->uratflg = -1;
  EXPECT_EQ(nfStRatF(test::kTol, s.get()), 0);
  EXPECT_EQ(s->uratflg, 1);
  EXPECT_EQ(s->vratflg, 0);
  EXPECT_EQ(recorder.Count(), 1u);

  test::ScopedErrorRecord record;
  struct Case {
    const char* what;
    int32_t type;
    const char* inner;
    int code;
  };
  for (const Case& k : {Case{"cylinder", 2, "ap_CheckRatCyl", 4}, Case{"cone", 3, "ap_CheckRatCone", 5},
                        Case{"revolution", 6, "ap_CheckRatRvl", 6},
                        Case{"tabulated cylinder", 7, "ap_CheckRatTcl", 7}}) {
    SCOPED_TRACE(k.what);
    test::SurfacePtr bad = Kind(k.type, 5);
    EXPECT_EQ(nfStRatF(test::kTol, bad.get()), k.code);
    EXPECT_EQ(bad->uratflg, -1);
    EXPECT_EQ(bad->vratflg, -1);
    EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfStRatF", k.code, "unknown error"}));
    EXPECT_EQ(test::PopEntry().name, k.inner);
  }
  EXPECT_EQ(nfStRatF(test::kTol, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfStRatF", 1, "No input NURBS surface ?"}));
}

TEST(ap_CheckPntOnPole, SamplesAlongThePoleThroughThePoint) {
  test::ScopedTolerance tolerance;
  test::SurfacePtr s = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.0, 1.0}; },
      {0, 0, 1, 1}, {2, 2, 4, 4});
  s->upolflg = 1;
  s->vpolflg = 2;
  const double tol = nhGetParamTol();
  struct Case {
    const char* what;
    double u, v;
    int32_t count;
    std::vector<double> us, vs;
  };
  const Case cases[] = {
      {"on the u-start pole", 0.0, 3.0, 3, {0, 0, 0}, {3.8, 3.0, 2.2}},
      {"within the tolerance of it", 0.5 * tol, 2.5, 3, {0.5 * tol, 0.5 * tol, 0.5 * tol}, {3.8, 3.0, 2.2}},
      {"on the v-end pole", 0.5, 4.0, 3, {0.9, 0.5, 0.1}, {4, 4, 4}},
      {"u end is no pole", 1.0, 3.0, 0, {}, {}},
      {"inside", 2 * tol, 3.0, 0, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t count = -1;
    double us[3] = {-9, -9, -9};
    double vs[3] = {-9, -9, -9};
    EXPECT_EQ(ap_CheckPntOnPole(s.get(), k.u, k.v, &count, us, vs), 0);
    EXPECT_EQ(count, k.count);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(us[i], k.count == 3 ? k.us[i] : -9.0, 1e-15);
      EXPECT_NEAR(vs[i], k.count == 3 ? k.vs[i] : -9.0, 1e-15);
    }
  }
}

}  // namespace ap_RationalCheck_test
