#include "geometry_core/nw_RecordFlag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_RecordFlag_test {

const double kW = std::sqrt(0.5);

/// Unit-circle points (x, y, 0, w) of the nine-point rational quadratic, from
/// angle 0 round to 2π (or to π with five points).
std::vector<double> CirclePoints(int n) {
  const double all[9][4] = {{1, 0, 0, 1},   {1, 1, 0, kW},  {0, 1, 0, 1},
                            {-1, 1, 0, kW}, {-1, 0, 0, 1},  {-1, -1, 0, kW},
                            {0, -1, 0, 1},  {1, -1, 0, kW}, {1, 0, 0, 1}};
  std::vector<double> xyzw;
  for (int i = 0; i < n; ++i) xyzw.insert(xyzw.end(), all[i], all[i] + 4);
  return xyzw;
}

test::CurvePtr FullCircle() {
  return test::MakeCurve(3, CirclePoints(9), {0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1});
}

TEST(nwStClsF, DecidesFromGapAndLengthAndCachesTheFlag) {
  struct Case {
    const char* what;
    test::CurvePtr curve;
    double closeTol;
    int32_t flag;
  };
  Case cases[] = {
      {"full circle", FullCircle(), 1e-3, 1},
      {"half circle", test::MakeCurve(3, CirclePoints(5), {0, 0, 0, .5, .5, 1, 1, 1}), 1e-3, 0},
      // The ends lie within the closing tolerance, but the curve is no longer than the gap.
      {"short segment", test::MakeCurve(2, {0, 0, 0, 1, 1e-3, 0, 0, 1}, {0, 0, 1, 1}), 1e-2, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.curve, nullptr);
    test::ScopedModifyRecorder recorder;
    test::Arm(&k.curve->tracker);
    EXPECT_EQ(nwStClsF(test::kTol, k.closeTol, k.curve.get()), 0);
    EXPECT_EQ(k.curve->clsflg, k.flag);
    EXPECT_EQ(recorder.Count(), 1u);  // -1 to 0 or 1 is a change
  }

  // Once decided, the flag is read, not recomputed, although the ends now differ.
  test::CurvePtr& circle = cases[0].curve;
  circle->cpnt[0] = 5.0;
  EXPECT_EQ(nwStClsF(test::kTol, 1e-3, circle.get()), 0);
  EXPECT_EQ(circle->clsflg, 1);

  test::ScopedErrorRecord record;
  EXPECT_EQ(nwStClsF(test::kTol, 1e-3, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwStClsF", 1, "No input NURBS curve ?"}));
}

TEST(nwStRatF, WeightsAwayFromOneMakeARationalCurve) {
  const struct {
    const char* what;
    double w;
    int32_t dim;
    int32_t flag;
    int32_t ncomp;
  } cases[] = {
      {"all weights 1, spatial", 1.0, 3, 0, 4},
      {"a weight 1 + 2 eu", 1.0 + 2.0 * test::kTol[1], 3, 1, 4},
      {"all weights 1, planar: stored (x, y)", 1.0, 2, 0, 2},
      {"planar with a weight 2", 2.0, 2, 1, 3},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const test::CurvePtr c = test::MakeCurve(2, {1, 2, 0, 1, 3, 4, 0, k.w, 5, 6, 0, 1},
                                             test::ClampedKnots(2, 3), k.dim, -1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(nwStRatF(test::kTol, c.get()), 0);
    EXPECT_EQ(c->ratflg, k.flag);
    int32_t ncomp = 0;
    EXPECT_EQ(nwGetCmpCtp(c.get(), &ncomp), 0);
    EXPECT_EQ(ncomp, k.ncomp);
    double p[3] = {};
    EXPECT_EQ(ac_GetNbcCptOrd(1e-12, c.get(), 1, p), 0);
    EXPECT_DOUBLE_EQ(p[0], 3.0);
    EXPECT_DOUBLE_EQ(p[1], 4.0);
  }
}

/// Orders 3 × 2: the full circle in u (optionally with the second point turned
/// by kinkDeg about the first), a straight unit extrusion along z in v.
test::SurfacePtr CircleTube(double kinkDeg) {
  const std::vector<double> ring = CirclePoints(9);
  return test::MakeSurface(3, 2, 9, 2,
                           [&](int i, int j) {
                             std::vector<double> p(ring.begin() + 4 * i, ring.begin() + 4 * i + 4);
                             if (i == 1) {
                               const double a = kinkDeg * std::numbers::pi / 180.0;
                               p[0] = 1.0 - std::sin(a);
                               p[1] = std::cos(a);
                             }
                             p[2] = j;
                             return p;
                           },
                           {0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1}, {0, 0, 1, 1});
}

TEST(nfStClsF, SeamTangentsDecideBetweenClosedAndPeriodic) {
  const struct {
    const char* what;
    test::SurfacePtr surface;
    int32_t u, v;
  } cases[] = {
      {"tangent-continuous seam", CircleTube(0.0), 2, 0},
      {"one-degree kink at the seam", CircleTube(1.0), 1, 0},
      {"four points round the seam",
       test::MakeSurface(2, 2, 4, 2,
                         [](int i, int j) {
                           const double ring[4][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}};
                           return std::vector<double>{ring[i][0], ring[i][1], double(j), 1};
                         },
                         test::ClampedKnots(2, 4), {0, 0, 1, 1}),
       1, 0},
      {"rows that do not move in u",
       test::MakeSurface(2, 2, 3, 2,
                         [](int, int j) {
                           return std::vector<double>{0, double(j), 0, 1};
                         },
                         test::ClampedKnots(2, 3), {0, 0, 1, 1}),
       0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.surface, nullptr);
    EXPECT_EQ(nfStClsF(test::kTol, k.surface.get()), 0);
    EXPECT_EQ(k.surface->uclsflg, k.u);
    EXPECT_EQ(k.surface->vclsflg, k.v);
  }
  test::ScopedErrorRecord record;
  EXPECT_EQ(nfStClsF(test::kTol, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfStClsF", 1, "No input NURBS surface ?"}));
}

TEST(nwStEPST, StepThatMovesTheCoincidenceToleranceAlongAStraightSpan) {
  const double length = 10.0;
  const test::CurvePtr line = test::MakeCurve(
      4, {0, 0, 0, 1, length / 3, 0, 0, 1, 2 * length / 3, 0, 0, 1, length, 0, 0, 1},
      test::ClampedKnots(4, 4), 3, 0);
  double eps = -1.0;
  EXPECT_EQ(nwStEPST(test::kTol, 0.3, line.get(), &eps), 0);
  EXPECT_NEAR(eps, test::kTol[0] / length, 1e-18);

  // A span that has collapsed to a point gives 1.
  const test::CurvePtr point = test::MakeCurve(2, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1}, 3, 0);
  EXPECT_EQ(nwStEPST(test::kTol, 0.5, point.get(), &eps), 0);
  EXPECT_EQ(eps, 1.0);

  test::ScopedErrorRecord record;
  EXPECT_EQ(nwStEPST(test::kTol, 2.0, line.get(), &eps), 1);
  EXPECT_EQ(test::DrainEntries().back(),
            (test::ErEntryCopy{"nwStEPST", 1, "err in nwGetIs()                 "}));
  EXPECT_EQ(eps, 0.0);
}

/// The plane patch [0, 2] × [0, 3] in x and y over parameters [0, 1]².
test::SurfacePtr PlanePatch() {
  return test::MakeSurface(2, 2, 2, 2,
                           [](int i, int j) {
                             return std::vector<double>{2.0 * i, 3.0 * j, 0, 1};
                           },
                           {0, 0, 1, 1}, {0, 0, 1, 1});
}

TEST(nfStEPSU, StepPerDirectionAndArgumentChecks) {
  const test::SurfacePtr s = PlanePatch();
  double epsu = -1.0, epsv = -1.0;
  EXPECT_EQ(nfStEPSU(test::kTol, 0, 0.5, 0.5, s.get(), &epsu, &epsv), 0);
  EXPECT_NEAR(epsu, test::kTol[0] / 2.0, 1e-18);
  EXPECT_NEAR(epsv, test::kTol[0] / 3.0, 1e-18);
  epsv = -1.0;
  EXPECT_EQ(nfStEPSU(test::kTol, 1, 0.5, 0.5, s.get(), &epsu, nullptr), 0);

  test::ScopedErrorRecord record;
  const struct {
    int32_t reqflg;
    bool nullU, nullV;
    double u;
    int code;
    const char* message;
  } failures[] = {
      {0, true, false, 0.5, 1, "illegal inputs ( epsu )"},
      {2, false, true, 0.5, 2, "illegal inputs ( epsv )"},
      {3, false, false, 0.5, 4, "illegal inputs ( reqflg )"},
      {1, false, false, 7.0, 5, "err in nwGetIs()"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.code);
    EXPECT_EQ(nfStEPSU(test::kTol, f.reqflg, f.u, 0.5, s.get(), f.nullU ? nullptr : &epsu,
                       f.nullV ? nullptr : &epsv),
              f.code);
    EXPECT_EQ(test::DrainEntries().back(), (test::ErEntryCopy{"nfStEPSU", f.code, f.message}));
  }
}

TEST(nfParTol, CoincidenceOverTheLargestDerivative) {
  const test::ScopedTolerance tolerance;
  NhThreadPrivate* block = nhGetThreadPrivateBlock();
  const double savedKnotTol = block->dKnotTol;
  const test::SurfacePtr s = PlanePatch();
  double utol = -1.0, vtol = -1.0;
  EXPECT_EQ(nfParTol(s.get(), &utol, &vtol), 0);
  EXPECT_DOUBLE_EQ(utol, test::kTol[0] / 2.0);
  EXPECT_DOUBLE_EQ(vtol, test::kTol[0] / 3.0);
  // The knot tolerance is the floor.
  block->dKnotTol = 4e-7;
  EXPECT_EQ(nfParTol(s.get(), &utol, &vtol), 0);
  block->dKnotTol = savedKnotTol;
  EXPECT_DOUBLE_EQ(utol, test::kTol[0] / 2.0);
  EXPECT_DOUBLE_EQ(vtol, 4e-7);

  test::ScopedErrorRecord record;
  const test::SurfacePtr flat = test::MakeSurface(2, 2, 2, 2,
                                                  [](int, int j) {
                                                    return std::vector<double>{0, double(j), 0, 1};
                                                  },
                                                  {0, 0, 1, 1}, {0, 0, 1, 1});
  utol = vtol = -1.0;
  EXPECT_EQ(nfParTol(flat.get(), &utol, &vtol), 3);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfParTol", 3, "Surface degenerate in u."}));
  EXPECT_EQ(utol, -1.0);
  EXPECT_EQ(vtol, -1.0);
}

/// A clamped curve of the given order on as many helix points.
test::CurvePtr CurveOfOrder(int32_t mord) { return test::MakeHelixCurve(mord, mord); }

TEST(ac_PrepareNbcPolynomial, OrderTwentyIsTheLastWithAPolynomialForm) {
  const test::CurvePtr cubic = CurveOfOrder(4);
  EXPECT_EQ(ac_PrepareNbcPolynomial(cubic.get()), 0);
  ASSERT_NE(cubic->plcurv, nullptr);
  EXPECT_EQ(cubic->plcurv->nseg, 1);

  test::ScopedErrorRecord record;
  EXPECT_EQ(nwStPlcv(cubic.get()), 11);
  EXPECT_EQ(test::PopEntry(),
            (test::ErEntryCopy{"nwStPlcv", 11, "poly. curve data already exist"}));

  const test::CurvePtr twenty = CurveOfOrder(20);
  EXPECT_EQ(ac_PrepareNbcPolynomial(twenty.get()), 0);
  EXPECT_NE(twenty->plcurv, nullptr);

  const test::CurvePtr high = CurveOfOrder(21);
  EXPECT_EQ(ac_PrepareNbcPolynomial(high.get()), 0);
  EXPECT_EQ(high->plcurv, nullptr);
  ASSERT_EQ(nwAlcCvP(1, 20, &high->plcurv), 0);
  EXPECT_EQ(ac_PrepareNbcPolynomial(high.get()), 0);
  EXPECT_EQ(high->plcurv, nullptr);

  EXPECT_EQ(ac_PrepareNbcPolynomial(nullptr), 10);
  EXPECT_EQ(test::DrainEntries().back(),
            (test::ErEntryCopy{"ac_PrepareNbcPolynomial", 4, "nwGetInt"}));
}

TEST(nfChkPlsf, ReportsUnderTheSetterName) {
  test::ScopedErrorRecord record;
  const test::SurfacePtr s = PlanePatch();
  EXPECT_EQ(nfChkPlsf(s.get()), 11);
  EXPECT_EQ(test::PopEntry(),
            (test::ErEntryCopy{"nfStPlsf", 11, "poly. surf data does not exist"}));
  ASSERT_EQ(nfAlcSfP(1, 1, 1, 1, &s->plsurf), 0);
  EXPECT_EQ(nfChkPlsf(s.get()), 0);
  EXPECT_EQ(nfChkPlsf(nullptr), 1);
  EXPECT_EQ(test::PopEntry(),
            (test::ErEntryCopy{"nfStPlsf", 1, "illegal inputs ( srfp == NULL )"}));
}

}  // namespace nw_RecordFlag_test
