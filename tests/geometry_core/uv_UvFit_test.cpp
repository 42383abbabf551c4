#include "geometry_core/uv_UvFit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UvFixtures.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/uv_PoleFlags.h"
#include "support/ErTestSupport.h"

namespace uv_UvFit_test {

using TablePtr = test::PassTablePtr;

using Scope = test::UvChainScope;

/// The flagged table of curve c on s with fitParam = t.
TablePtr Flagged(NF_SURFACE* s, NW_CURVE* c) {
  UvPassPointTable* raw = nullptr;
  double maxDist = -1.0;
  EXPECT_EQ(uvMkPas2(0, s, c, 1, 1, &raw, &maxDist), 0);
  TablePtr pass(raw);
  UvPassPointTable* flagged = nullptr;
  int32_t pole = 0, seam = 0;
  EXPECT_EQ(uvPtDetm(pass.get(), &flagged, &pole, &seam), 0);
  for (int32_t i = 0; i < flagged->count; ++i) flagged->points[i].fitParam = flagged->points[i].t;
  return TablePtr(flagged);
}

/// A hand-made table of (u, v) points with fitParam 0, 1, 2, ...
TablePtr Points(const NF_SURFACE* s, const std::vector<std::pair<double, double>>& uv) {
  TablePtr t(uvAlcPassTable(static_cast<int32_t>(uv.size())));
  t->surface = const_cast<NF_SURFACE*>(s);
  t->count = static_cast<int32_t>(uv.size());
  for (std::size_t i = 0; i < uv.size(); ++i) {
    t->points[i].u = uv[i].first;
    t->points[i].v = uv[i].second;
    t->points[i].t = t->points[i].fitParam = double(i);
  }
  return t;
}

/// Largest distance between the 3D curve at t and the surface at the UV curve's (u, v) at t.
double ImageDeviation(const NF_SURFACE* s, const NW_CURVE* c, const NW_CURVE* uv, double t0, double t1) {
  double worst = 0.0;
  for (int i = 0; i <= 100; ++i) {
    const double t = t0 + (t1 - t0) * i / 100.0;
    double p[3], q[3];
    nwCvVect(c, t, 0, p, nullptr);
    nwCvVect(uv, t, 0, q, nullptr);
    const auto on = test::SurfacePoint(s, q[0], q[1]);
    worst = std::max(worst, gm_CalcPointDistance(p, on.data()));
  }
  return worst;
}

TEST(uvMkNbs2, OrdinaryCurveFollowsTheSurfaceImage) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  auto c = test::MakeCurve(3, {0.5, 0.5, 0, 1, 2.5, 4.0, 0, 1, 4.5, 1.0, 0, 1}, {0, 0, 0, 1, 1, 1}, 3, 0);
  // Lay the planar curve onto the surface through its own UV image.
  auto uvOfC = test::MakeCurve(3, {0.1, 0.1, 0, 1, 0.5, 0.8, 0, 1, 0.9, 0.2, 0, 1}, {0, 0, 0, 1, 1, 1}, 2, 0);
  std::vector<double> xyzw;
  // A 3D curve lying on the surface: interpolate the images of 9 UV points.
  NW_CURVE* onRaw = nullptr;
  {
    std::vector<double> cp;
    for (int i = 0; i < 9; ++i) {
      double q[3];
      nwCvVect(uvOfC.get(), i / 8.0, 0, q, nullptr);
      const auto p = test::SurfacePoint(s.get(), q[0], q[1]);
      cp.insert(cp.end(), {p[0], p[1], p[2], 1});
    }
    onRaw = test::MakeCurve(2, cp, test::ClampedKnots(2, 9), 3, 0).release();
  }
  test::CurvePtr onSurface(onRaw);
  auto t = Flagged(s.get(), onSurface.get());
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvMkNbs2(t.get(), &raw), 0);
  test::CurvePtr uv(raw);
  EXPECT_EQ(uv->mord, 4);
  EXPECT_EQ(uv->dim, 2);
  double first[4], last[4];
  nwGtXYZW(uv.get(), 0, first);
  nwGtXYZW(uv.get(), uv->ncpnt - 1, last);
  EXPECT_NEAR(first[0], t->points[0].u, 1e-12);
  EXPECT_NEAR(last[1], t->points[t->count - 1].v, 1e-12);
  // The polyline between samples deviates from the curve's true image only slightly.
  EXPECT_LT(ImageDeviation(s.get(), onSurface.get(), uv.get(), 0.0, 1.0), 0.05);
  (void)c;
}

TEST(ap_MkNubs, FitterByPointCount) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> uv;
    int32_t straight;
    int32_t ncpnt;
  } cases[] = {
      {"two points: a line", {{0.1, 0.1}, {0.4, 0.2}}, 0, 4},
      {"three points: one Bezier", {{0.1, 0.1}, {0.3, 0.4}, {0.6, 0.2}}, 0, 4},
      {"five points: a spline", {{0.1, 0.1}, {0.3, 0.4}, {0.5, 0.3}, {0.7, 0.6}, {0.9, 0.5}}, 0, 7},
      {"straight requested", {{0.1, 0.1}, {0.3, 0.4}, {0.5, 0.3}, {0.7, 0.6}, {0.9, 0.5}}, 1, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto t = Points(s.get(), k.uv);
    t->straightLine = k.straight;
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(ap_MkNubs(t.get(), &raw), 0);
    test::CurvePtr c(raw);
    EXPECT_EQ(c->mord, 4);
    EXPECT_EQ(c->ncpnt, k.ncpnt);
    for (int32_t i = 0; i < t->count; ++i) {
      if (k.straight != 0 || (k.uv.size() == 2 && i > 0 && i < t->count - 1)) continue;
      if (k.uv.size() == 3 && i == 1) continue;
      double q[3];
      nwCvVect(c.get(), t->points[i].fitParam, 0, q, nullptr);
      EXPECT_NEAR(q[0], k.uv[i].first, 1e-6) << i;
      EXPECT_NEAR(q[1], k.uv[i].second, 1e-6) << i;
    }
  }
}

TEST(ap_MkNubs, RepeatedParametersFallBackToTheChord) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  auto t = Points(s.get(), {{0.1, 0.1}, {0.3, 0.4}, {0.5, 0.3}, {0.7, 0.6}, {0.9, 0.5}});
  t->points[1].fitParam = t->points[0].fitParam;
  test::ScopedErrorRecord record;
  erPush("caller", 5, "kept");
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(ap_MkNubs(t.get(), &raw), 0);
  test::CurvePtr c(raw);
  EXPECT_EQ(test::PopAllMessages(), (std::vector<std::string>{"caller|5|kept"}))
      << "the spline's entries leave, the caller's stay";
  double mid[3];
  nwCvVect(c.get(), 2.0, 0, mid, nullptr);
  EXPECT_NEAR(mid[0], 0.5, 1e-12) << "the chord from the first to the last point";
  EXPECT_NEAR(mid[1], 0.3, 1e-12);
}

TEST(uvBrkPpByBnd, RunOnABoundaryLineIsCutOut) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  auto t = Points(s.get(), {{0.2, 0.3}, {0.1, 0.3}, {0.0, 0.4}, {0.0, 0.5}, {0.0, 0.6}, {0.1, 0.7}, {0.2, 0.7}});
  int32_t divided = 0, count = 0;
  UvPassPointTable** pieces = nullptr;
  int32_t* flags = nullptr;
  ASSERT_EQ(uvBrkPpByBnd(t.get(), 2, &divided, &count, &pieces, nullptr, &flags), 0);
  ASSERT_EQ(divided, 1);
  ASSERT_EQ(count, 3);
  const int32_t firsts[3] = {0, 2, 4};
  for (int32_t i = 0; i < count; ++i) {
    EXPECT_EQ(pieces[i]->count, 3);
    EXPECT_EQ(pieces[i]->points[0].u, t->points[firsts[i]].u);
    EXPECT_EQ(flags[i], i == 1 ? 1 : 0);
    std::free(pieces[i]);
  }
  std::free(pieces);
  std::free(flags);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvMkNubs(t.get(), &raw), 0);
  test::CurvePtr c(raw);
  double q[3];
  nwCvVect(c.get(), 3.0, 0, q, nullptr);
  EXPECT_NEAR(q[0], 0.0, 1e-9) << "the piece on the boundary stays on it";
}

TEST(uvMkNbs2, PolePartsGetTheirOwnSegments) {
  Scope scope;
  auto sphere = test::MakeFullSphere();
  NW_CURVE* raw = nullptr;
  nfcNbsUvv(test::kTol, 2, 0.0, 0.3, sphere.get(), &raw);
  test::CurvePtr meridian(raw);
  auto t = Flagged(sphere.get(), meridian.get());
  raw = nullptr;
  ASSERT_EQ(uvMkNbs2(t.get(), &raw), 0) << "START and END segments";
  test::CurvePtr uv(raw);
  EXPECT_LT(ImageDeviation(sphere.get(), meridian.get(), uv.get(), 0.0, 1.0), 1e-2);

  ASSERT_EQ(nfSetPoleTol(0.2), 0);
  const double h = 0.5, c = std::cos(h), s = std::sin(h);
  auto arc = test::MakeCurve(3, {s, 0, c, 1, 0, 0, 1 / c, c, -s, 0, c, 1}, {0, 0, 0, 1, 1, 1});
  auto through = Flagged(sphere.get(), arc.get());
  raw = nullptr;
  ASSERT_EQ(uvMkNbs2(through.get(), &raw), 0) << "OO, MM and OO segments";
  test::CurvePtr uv2(raw);
  // The pole segment runs on its own parameter [0, 1], so only the ends and
  // the pole line are compared here.
  double first[4], last[4];
  nwGtXYZW(uv2.get(), 0, first);
  nwGtXYZW(uv2.get(), uv2->ncpnt - 1, last);
  EXPECT_EQ(first[0], through->points[0].u);
  EXPECT_EQ(last[1], through->points[through->count - 1].v);
  bool onPoleLine = false;
  for (int32_t i = 0; i < uv2->ncpnt; ++i) {
    double p[4];
    nwGtXYZW(uv2.get(), i, p);
    onPoleLine |= p[0] == 1.0;
  }
  EXPECT_TRUE(onPoleLine) << "the middle part bends along the collapsed boundary u = 1";
}

TEST(uvMkCvMM, FollowsTheCollapsedBoundary) {
  Scope scope;
  auto sphere = test::MakeFullSphere();
  auto t = Points(sphere.get(), {{0.95, 0.1}, {0.99, 0.2}, {0.95, 0.4}});
  t->points[0].poleEdge = 1;
  t->points[2].poleEdge = 2;
  t->points[0].poleFlag = 2;
  t->points[0].polePart = t->points[2].polePart = 2;
  t->points[1].polePart = -2;
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvMkCvMM(t.get(), 0, 2, &raw), 0);
  test::CurvePtr c(raw);
  double p1[4], p2[4];
  nwGtXYZW(c.get(), 1, p1);
  nwGtXYZW(c.get(), 2, p2);
  EXPECT_EQ(std::vector<double>({p1[0], p1[1], p2[0], p2[1]}), (std::vector<double>{1.0, 0.1, 1.0, 0.4}));
  test::ScopedErrorRecord record;
  t->points[1].polePart = 0;
  raw = nullptr;
  EXPECT_EQ(uvMkCvMM(t.get(), 0, 2, &raw), 6);
  EXPECT_EQ(raw, nullptr);
}

}  // namespace uv_UvFit_test
