#include "geometry_core/it_NbfNbcNextPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/bf_Distance.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/it_NbfNbcPoint.h"
#include "geometry_core/it_SampleStep.h"

namespace it_NbfNbcNextPoint_test_cpp {

using test::kTol;

/// The square [0, 10]² of the plane z = 0 over (u, v) ∈ [0, 1]², normal +z.
test::SurfacePtr Plane() {
  return test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{10.0 * i, 10.0 * j, 0.0, 1.0}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
}

/// A cubic through the Bezier points given, over [0, 1].
test::CurvePtr Cubic(const std::vector<std::vector<double>>& p) {
  std::vector<double> xyzw;
  for (const auto& q : p) xyzw.insert(xyzw.end(), {q[0], q[1], q[2], 1.0});
  return test::MakeCurve(4, xyzw, test::ClampedKnots(4, 4));
}

/// The straight line from a to b as a cubic (uniform speed).
test::CurvePtr Line(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<std::vector<double>> p;
  for (int i = 0; i < 4; ++i) {
    p.push_back({a[0] + (b[0] - a[0]) * i / 3.0, a[1] + (b[1] - a[1]) * i / 3.0,
                 a[2] + (b[2] - a[2]) * i / 3.0});
  }
  return Cubic(p);
}

NBF_POINT SurfacePoint(const std::vector<double>& at, const std::vector<double>& du,
                       const std::vector<double>& dv, const std::vector<double>& normal) {
  NBF_POINT s{};
  for (int k = 0; k < 3; ++k) {
    s.point[k] = at[k];
    s.du[k] = du[k];
    s.dv[k] = dv[k];
    s.normal[k] = normal[k];
  }
  return s;
}

NBC_POINT CurvePoint(const std::vector<double>& at, const std::vector<double>& tangent, double speed) {
  NBC_POINT q{};
  for (int k = 0; k < 3; ++k) {
    q.point[k] = at[k];
    q.tangent[k] = tangent[k];
    q.derivative[k] = tangent[k] * speed;
  }
  q.derivativeLength = speed;
  return q;
}

TEST(itSampleStep, SpanWidthsAndSteps) {
  const std::vector<double> knots = {0, 0, 0, 0.5, 1, 1, 1};
  const auto s = test::MakeSurface(
      3, 3, 4, 4, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.0, 1.0}; },
      knots, knots);
  int32_t uf = -1, vf = -1;
  EXPECT_EQ(nfCkParPch(kTol, s.get(), 2, 3, &uf, &vf), 0);
  EXPECT_EQ(uf, 0);
  EXPECT_EQ(vf, 0);
  EXPECT_EQ(nfCkParPch(kTol, s.get(), 1, 2, &uf, &vf), 0);
  EXPECT_EQ(uf, 1);  // the repeated start knot
  EXPECT_EQ(vf, 0);
  EXPECT_EQ(nfCkParPch(kTol, nullptr, 2, 2, &uf, &vf), 3);
  EXPECT_EQ(uf + vf, 0);
  EXPECT_EQ(nfCkParPch(kTol, s.get(), 6, 2, &uf, &vf), 4);

  const auto c = test::MakeCurve(3, {0, 0, 0, 1, 1, 0, 0, 1, 2, 1, 0, 1, 3, 0, 0, 1}, knots);
  int32_t span = -1;
  double step = 0.0;
  ASSERT_EQ(st_GetNbcSampleParamStep(kTol, c.get(), 4, 0.6, &span, &step), 0);
  EXPECT_EQ(span, 3);
  EXPECT_DOUBLE_EQ(step, 0.125);
  step = 9.0;
  EXPECT_EQ(st_GetNbcSampleParamStep(kTol, c.get(), 4, 0.9, &span, &step), -1);
  EXPECT_EQ(step, 9.0);
  EXPECT_EQ(st_GetNbcSampleParamStep(kTol, c.get(), 0, 0.9, &span, &step), 1);

  const int32_t div[2] = {3, 6};
  const double uv[2] = {0.2, 0.7};
  int32_t spans[2] = {-1, -1};
  double steps[2] = {0, 0};
  ASSERT_EQ(st_GetNbfSampleParamStep(kTol, s.get(), div, uv, spans, steps), 0);
  EXPECT_DOUBLE_EQ(steps[0], 0.5 / 3);
  EXPECT_DOUBLE_EQ(steps[1], 0.5 / 6);
  EXPECT_EQ(st_GetNbfSampleParamStep(kTol, s.get(), div, uv, spans, steps), -1);
  erClear();
}

TEST(itSampleStep, ShortCurveCache) {
  const auto line = Line({0, 0, 0}, {10, 0, 0});
  double cache = 0.7;
  int32_t isShort = -1;
  // Reaching the cache needs no measuring: a piece longer than a long one.
  ASSERT_EQ(st_IsShortCurveWithParamCache(kTol, line.get(), 0.1, 0.8, &cache, &isShort), 0);
  EXPECT_EQ(isShort, 0);
  EXPECT_EQ(cache, 0.7);
  ASSERT_EQ(st_IsShortCurveWithParamCache(kTol, line.get(), 0.1, 0.3, &cache, &isShort), 0);
  EXPECT_EQ(isShort, 0);
  EXPECT_EQ(cache, 0.3);
  ASSERT_EQ(st_IsShortCurveWithParamCache(kTol, line.get(), 0.1, 0.1 + 1e-9, &cache, &isShort), 0);
  EXPECT_EQ(isShort, 1);
  EXPECT_EQ(cache, 0.3);
  EXPECT_EQ(st_IsShortCurveWithParamCache(kTol, line.get(), 0.1, 0.2, nullptr, &isShort), 1);
  erClear();
}

TEST(itNbfNbcPoint, ProjectionOntoTangentPlane) {
  const double P[3] = {3, 4, 5};
  struct Case {
    const char* what;
    std::vector<double> du, dv;
    int status;
    double u, v;
  };
  const Case cases[] = {
      {"both derivatives", {1, 0, 0}, {0, 2, 0}, 0, 3, 2},
      {"Su degenerate: along Sv alone", {0, 0, 0}, {0, 2, 0}, 0, 0, 2},
      {"Sv degenerate: along Su alone", {1, 0, 0}, {0, 0, 0}, 0, 3, 0},
      {"parallel derivatives: along the longer", {1, 0, 0}, {2, 0, 0}, 0, 0, 1.5},
      {"both degenerate", {0, 0, 0}, {0, 0, 0}, 12, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NBF_POINT s = SurfacePoint({0, 0, 0}, k.du, k.dv, {0, 0, 1});
    double uv[2] = {-7, -7};
    EXPECT_EQ(st_ProjectPointToPlane(kTol, P, &s, uv), k.status);
    if (k.status == 0) {
      EXPECT_NEAR(uv[0], k.u, 1e-12);
      EXPECT_NEAR(uv[1], k.v, 1e-12);
    }
  }
  erClear();
}

TEST(itNbfNbcPoint, PositionOfCurvePoint) {
  const NBF_POINT s = SurfacePoint({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  struct Case {
    const char* what;
    std::vector<double> at, tangent;
    int side, near;
  };
  const Case cases[] = {
      {"above, leaving", {0, 0, 1}, {0, 0, 1}, -1, 1},
      {"above, approaching", {0, 0, 1}, {0, 0, -1}, 1, 1},
      {"above, parallel", {0, 0, 1}, {1, 0, 0}, 0, 1},
      {"on the plane, crossing", {0, 0, 0}, {0, 0, 1}, -1, 1},
      {"offset 0.8 at distance 1", {0.6, 0, 0.8}, {1, 0, 0}, 0, 1},
      {"offset 0.7 at distance 1", {std::sqrt(0.51), 0, 0.7}, {1, 0, 0}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NBC_POINT q = CurvePoint(k.at, k.tangent, 2.0);
    int32_t side = 9, near = 9;
    double distance = -1, offset = -1;
    ASSERT_EQ(st_EvalNbfNbcPointPosition(kTol, &s, &q, &side, &distance, &offset, &near), 0);
    EXPECT_EQ(side, k.side);
    EXPECT_EQ(near, k.near);
    EXPECT_NEAR(offset, k.at[2], 1e-15);
  }
}

TEST(itNbfNbcPoint, ClippingToWindow) {
  const auto line = Line({0, 0, 0}, {10, 0, 0});
  const double window[4] = {0, 0, 1, 1};
  const double inner[4] = {-5, -5, 5, 5};
  NBF_POINT s{};
  s.uv[0] = 0.5;
  s.uv[1] = 0.2;
  double cache = 1.0;
  double out[2];
  double t = 0;
  const double inside[2] = {0.7, 0.6};
  EXPECT_EQ(st_CalcParametersWithinUvBox(kTol, inner, line.get(), 0, &cache, window, &s, inside, 0.0,
                                         1.0, out, &t),
            -1);
  EXPECT_EQ(out[0], 0.7);
  EXPECT_EQ(t, 1.0);
  // u overshoots the window's maximum: half the step fits.
  const double over[2] = {1.5, 0.6};
  ASSERT_EQ(st_CalcParametersWithinUvBox(kTol, inner, line.get(), 0, &cache, window, &s, over, 0.0,
                                         1.0, out, &t),
            0);
  EXPECT_NEAR(out[0], 1.0, 1e-15);
  EXPECT_NEAR(out[1], 0.4, 1e-15);
  EXPECT_NEAR(t, 0.5, 1e-15);
  // Start and clipped point on the same outer boundary v = 1: the curve step stays.
  s.uv[1] = 1.0;
  const double along[2] = {1.5, 1.0};
  ASSERT_EQ(st_CalcParametersWithinUvBox(kTol, window, line.get(), 0, &cache, window, &s, along, 0.0,
                                         1.0, out, &t),
            0);
  EXPECT_NEAR(out[0], 1.0, 1e-15);
  EXPECT_EQ(t, 1.0);
  // A start outside the window is the caller's error.
  s.uv[0] = 2.0;
  EXPECT_EQ(st_CalcParametersWithinUvBox(kTol, window, line.get(), 0, &cache, window, &s, along, 0.0,
                                         1.0, out, &t),
            10);
  erClear();
}

TEST(itNbfNbcPoint, NewtonSearchFindsCrossing) {
  const auto plane = Plane();
  const auto line = Line({1, 1, 5}, {9, 9, -5});  // meets z = 0 at t = 0.5, (5, 5, 0)
  const double box[4] = {0, 0, 1, 1};
  NBC_POINT q{};
  NBF_POINT s{};
  const double uv[2] = {0.2, 0.3};
  ASSERT_EQ(st_CalcNbcPoint(kTol, line.get(), 0.2, &q), 0);
  ASSERT_EQ(st_CalcNbfPoint(kTol, plane.get(), uv, &s), 0);
  NBC_POINT outQ{};
  NBF_POINT outS{};
  NBF_NBC_POSITION pos{};
  NBC_POINT q2 = q;
  NBF_POINT s2 = s;
  ASSERT_EQ(st_SearchIntPntByNewtonRaphson(kTol, 20, line.get(), 0, 1, plane.get(), box, box, &q, &s,
                                           0.0, &outQ, &outS, &pos),
            0);
  EXPECT_NEAR(outQ.t, 0.5, 1e-9);
  EXPECT_LT(pos.distance, kTol[0]);
  EXPECT_NEAR(outS.uv[0], 0.5, 1e-9);
  // The crossing lies before the floor: no progress.
  EXPECT_EQ(st_SearchIntPntByNewtonRaphson(kTol, 20, line.get(), 0, 1, plane.get(), box, box, &q2,
                                           &s2, 0.9, &outQ, &outS, &pos),
            -1);
  erClear();
}

TEST(itNbfNbcNextPoint, RetryStepWithoutProgress) {
  const auto line = Line({0, 0, 0}, {10, 0, 0});
  const NBF_POINT s = SurfacePoint({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  const NBC_POINT q = CurvePoint({0, 0, 0}, {1, 0, 0}, 10);
  NBF_NBC_POSITION onSurface{0, 0.0, 0.0, 1};
  NBF_NBC_POSITION above{0, 1.0, 1.0, 1};
  double step = 0;
  ASSERT_EQ(st_CalcNextNbcParamStep(kTol, line.get(), 0, kTol[0], &s, &q, &onSurface, 0.0, &s, &q,
                                    &onSurface, &step),
            0);
  EXPECT_EQ(step, 1e-4);
  ASSERT_EQ(st_CalcNextNbcParamStep(kTol, line.get(), 0, kTol[0], &s, &q, &above, 0.0, &s, &q, &above,
                                    &step),
            0);
  EXPECT_EQ(step, -1);
}

struct MarchResult {
  int status = 0;
  int32_t found = -1;
  double tReached = -1, t = -1;
  double uv[2] = {-1, -1};
  double surfacePoint[4] = {0, 0, 0, 0};
  double curvePoint[3] = {0, 0, 0};
};

MarchResult RunMarch(NF_SURFACE* surface, const NW_CURVE* curve, double touch, int32_t limit,
                     const double uvStart[2], double tStart = 0.0) {
  const double box[4] = {0, 0, 1, 1};
  MarchResult r;
  r.status = itFindNbfNbcNextPoint(kTol, touch, surface, uvStart, box, curve, tStart, 1.0, limit,
                                   &r.tReached, &r.found, r.uv, r.surfacePoint, &r.t, r.curvePoint);
  erClear();
  return r;
}

TEST(itFindNbfNbcNextPoint, TransversalCrossing) {
  const auto plane = Plane();
  const auto line = Line({1, 1, 5}, {9, 9, -5});
  const double start[2] = {0.1, 0.1};
  const MarchResult r = RunMarch(plane.get(), line.get(), 0.0, 200, start);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.found, 1);
  EXPECT_NEAR(r.t, 0.5, 1e-6);
  EXPECT_NEAR(r.curvePoint[0], 5.0, 1e-5);
  EXPECT_NEAR(r.curvePoint[2], 0.0, kTol[0]);
  EXPECT_NEAR(r.surfacePoint[0], 5.0, 1e-5);
  EXPECT_NEAR(r.uv[0], 0.5, 1e-6);
}

TEST(itFindNbfNbcNextPoint, TouchingStartIsNotReportedAgain) {
  const auto plane = Plane();
  // Leaves the plane at t = 0 and comes back through it at t = 0.8.
  const auto arc = Cubic({{1, 1, 0}, {11.0 / 3, 11.0 / 3, 16.0 / 3}, {17.0 / 3, 17.0 / 3, 4.0},
                          {9, 9, -4}});
  const double start[2] = {0.1, 0.1};
  const MarchResult touching = RunMarch(plane.get(), arc.get(), 1e-3, 500, start);
  ASSERT_GE(touching.status, -1);
  EXPECT_EQ(touching.found, 1);
  EXPECT_NEAR(touching.t, 0.8, 1e-6);

  // Without a touching distance the start itself is the meeting.
  const MarchResult plain = RunMarch(plane.get(), arc.get(), 0.0, 0, start);
  EXPECT_EQ(plain.status, -1);
  EXPECT_EQ(plain.found, 1);
  EXPECT_EQ(plain.t, 0.0);
  const MarchResult limited = RunMarch(plane.get(), arc.get(), 1e-3, 0, start);
  EXPECT_EQ(limited.status, -1);
  EXPECT_EQ(limited.found, 0);
  EXPECT_EQ(limited.t, -1);  // untouched
  EXPECT_EQ(limited.tReached, 0.0);
}

TEST(itFindNbfNbcNextPoint, MissingCurve) {
  const auto plane = Plane();
  const auto line = Line({1, 1, 5}, {9, 9, 3});  // stays above the plane
  const double start[2] = {0.1, 0.1};
  const MarchResult first = RunMarch(plane.get(), line.get(), 0.0, 1, start);
  EXPECT_EQ(first.status, -1);
  EXPECT_EQ(first.found, 0);
  EXPECT_GT(first.tReached, 0.0);
  EXPECT_LE(first.tReached, 1e-4 + 1e-15);
  const MarchResult whole = RunMarch(plane.get(), line.get(), 0.0, 1000, start);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.found, 0);
  EXPECT_NEAR(whole.tReached, 1.0, 1e-12);
  EXPECT_EQ(whole.t, -1);
}

TEST(itFindNbfNbcNextPoint, BadInput) {
  const auto plane = Plane();
  const double start[2] = {0.1, 0.1};
  MarchResult r = RunMarch(plane.get(), nullptr, 0.0, 10, start);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.found, -1);
  // A start outside the surface fails in the surface step.
  const auto line = Line({1, 1, 5}, {9, 9, -5});
  const double outside[2] = {1.5, 0.1};
  r = RunMarch(plane.get(), line.get(), 0.0, 10, outside);
  EXPECT_EQ(r.status, 12);
  EXPECT_EQ(r.tReached, -1);
}

TEST(bfDistance, InfiniteLines) {
  const double P[3] = {1, 5, 0}, L[3] = {0, 0, 0}, D[3] = {2, 0, 0};
  double t = 0, dist = 0, F[3];
  ASSERT_EQ(bfVecPointToInfLine(1e-12, P, L, D, &t, &dist, F), 0);
  EXPECT_DOUBLE_EQ(t, 0.5);
  EXPECT_DOUBLE_EQ(dist, 5.0);
  const double P2[3] = {0, 1, 0}, X[3] = {1, 0, 0};
  int parallel = 0;
  double t1 = 9, t2 = 9, Q1[3], Q2[3];
  ASSERT_EQ(bfVecInfLineToInfLine(1e-12, L, X, P2, X, &parallel, &t1, &t2, Q1, Q2, &dist), 0);
  EXPECT_EQ(parallel, 1);
  EXPECT_EQ(t1, 0.0);
  EXPECT_DOUBLE_EQ(dist, 1.0);
  // Skew lines: the x axis and the line x = 1, z = 2 along y.
  const double P3[3] = {1, 7, 2}, Y[3] = {0, 3, 0};
  ASSERT_EQ(bfVecInfLineToInfLine(1e-12, L, D, P3, Y, &parallel, &t1, &t2, Q1, Q2, &dist), 0);
  EXPECT_EQ(parallel, 0);
  EXPECT_DOUBLE_EQ(t1, 0.5);
  EXPECT_DOUBLE_EQ(t2, -7.0 / 3);
  EXPECT_DOUBLE_EQ(dist, 2.0);
  EXPECT_EQ(bfVecInfLineToInfLine(1e-12, L, L, P3, Y, &parallel, &t1, &t2, Q1, Q2, &dist), 1);
}

}  // namespace it_NbfNbcNextPoint_test_cpp
