#include "geometry_core/uv_PoleFlags.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UvFixtures.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/uv_CheckSeam.h"
#include "geometry_core/uv_PoleSeam.h"
#include "support/ErTestSupport.h"

namespace uv_PoleFlags_test {

using TablePtr = test::PassTablePtr;

using Scope = test::UvChainScope;

TablePtr Passing(NF_SURFACE* s, NW_CURVE* c) {
  UvPassPointTable* raw = nullptr;
  double maxDist = -1.0;
  EXPECT_EQ(uvMkPas2(0, s, c, 1, 1, &raw, &maxDist), 0);
  return TablePtr(raw);
}

struct Detm {
  int status;
  TablePtr table;
  int32_t pole = -1, seam = -1;
};
Detm Determine(UvPassPointTable* t) {
  Detm d{};
  UvPassPointTable* raw = nullptr;
  d.status = uvPtDetm(t, &raw, &d.pole, &d.seam);
  d.table.reset(raw);
  return d;
}

/// A hand-made table on the sphere with the given (u, v) points.
TablePtr SphereTable(NF_SURFACE* sphere, const std::vector<std::pair<double, double>>& uv) {
  TablePtr t(uvAlcPassTable(static_cast<int32_t>(uv.size())));
  t->surface = sphere;
  t->count = static_cast<int32_t>(uv.size());
  double ur[2], vr[2], us[2], vs[2];
  uvArctic(sphere, nhGetPoleTol(), &t->uPoleCond, &t->vPoleCond, ur, vr);
  uvCkSeam(sphere, nhGetSeamTol(), &t->uSeam, &t->vSeam, us, vs);
  t->uNonPolarMin = ur[0];
  t->uNonPolarMax = ur[1];
  t->vNonPolarMin = vr[0];
  t->vNonPolarMax = vr[1];
  t->uSeamMin = us[0];
  t->uSeamMax = us[1];
  t->vSeamMin = vs[0];
  t->vSeamMax = vs[1];
  for (std::size_t i = 0; i < uv.size(); ++i) {
    t->points[i].u = uv[i].first;
    t->points[i].v = uv[i].second;
    t->points[i].t = double(i);
  }
  return t;
}

TEST(uvPtDetm, CurveAwayFromPolesKeepsItsPoints) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  auto iso = test::IsoAtV(s.get(), 0.4);
  auto t = Passing(s.get(), iso.get());
  const Detm d = Determine(t.get());
  ASSERT_EQ(d.status, 0);
  EXPECT_EQ(d.pole, 0);
  EXPECT_EQ(d.seam, 0);
  ASSERT_EQ(d.table->count, t->count);
  for (int32_t i = 0; i < t->count; ++i) {
    const UvPassPoint& e = d.table->points[i];
    EXPECT_EQ(e.u, t->points[i].u);
    EXPECT_EQ(e.poleFlag + e.poleEdge + e.polePart + e.seamFlag, 0);
    const auto p = test::SurfacePoint(s.get(), e.u, e.v);
    EXPECT_EQ(std::vector<double>(e.point, e.point + 3), p);
  }
}

TEST(uvPtDetm, MeridianFromPoleToPoleGetsStartAndEndParts) {
  Scope scope;
  auto sphere = test::MakeFullSphere();
  auto meridian = test::IsoAtV(sphere.get(), 0.3);
  auto t = Passing(sphere.get(), meridian.get());
  test::ScopedErrorRecord record;
  const Detm d = Determine(t.get());
  ASSERT_EQ(d.status, 0) << ::testing::PrintToString(test::PopAllMessages());
  EXPECT_EQ(d.pole, 13);
  const UvPassPointTable& q = *d.table;
  ASSERT_EQ(q.count, t->count + 2) << "one leaving and one entering point";
  EXPECT_EQ(q.points[0].polePart, kUvPolePartStart);
  EXPECT_EQ(q.points[1].poleEdge, 2);
  EXPECT_EQ(q.points[1].polePart, -kUvPolePartStart);
  EXPECT_NEAR(q.points[1].u, q.uNonPolarMin, 1e-12) << "on the boundary of the pole area";
  EXPECT_EQ(q.points[q.count - 2].poleEdge, 1);
  EXPECT_EQ(q.points[q.count - 1].polePart, kUvPolePartEnd);
  for (int32_t i = 0; i < q.count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(q.points[i].v, 0.3, 1e-6) << "the pole points take the meridian's v";
    EXPECT_EQ(q.points[i].polePart == 0, i > 1 && i < q.count - 2);
  }
}

TEST(uvPtDetm, ArcThroughThePoleGetsAMiddlePart) {
  Scope scope;
  ASSERT_EQ(nfSetPoleTol(0.2), 0);
  auto sphere = test::MakeFullSphere();
  const double h = 0.5, c = std::cos(h), s = std::sin(h);
  auto arc = test::MakeCurve(3, {s, 0, c, 1, 0, 0, 1 / c, c, -s, 0, c, 1}, {0, 0, 0, 1, 1, 1});
  auto t = Passing(sphere.get(), arc.get());
  const Detm d = Determine(t.get());
  ASSERT_EQ(d.status, 0);
  EXPECT_EQ(d.pole, 12);
  const UvPassPointTable& q = *d.table;
  int32_t first = -1, last = -1;
  for (int32_t i = 0; i < q.count; ++i) {
    if (q.points[i].polePart == kUvPolePartMiddle) (first < 0 ? first : last) = i;
  }
  ASSERT_GT(first, 0);
  ASSERT_GT(last, first + 1);
  EXPECT_EQ(q.points[first].poleEdge, 1);
  EXPECT_EQ(q.points[last].poleEdge, 2);
  for (int32_t i = first + 1; i < last; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(q.points[i].polePart, -kUvPolePartMiddle);
    EXPECT_EQ(q.points[i].u, q.points[first + 1].u) << "the inner points share the extreme u";
    EXPECT_GT(q.points[i].v, q.points[i - 1].v - 1e-15);
  }
}

TEST(uvPtDetm, PolePointsThatCannotBePlaced) {
  Scope scope;
  auto sphere = test::MakeFullSphere();
  {
    auto t = SphereTable(sphere.get(), {{0.0, 0.3}, {0.2, 0.3}, {0.1, 0.3}, {0.3, 0.3}});
    test::ScopedErrorRecord record;
    EXPECT_EQ(Determine(t.get()).status, -1) << "the neighbours lead away from the pole";
    EXPECT_TRUE(test::PopAllMessages().empty());
  }
  {
    auto t = SphereTable(sphere.get(), {{0.5, 0.3}, {0.0, 0.3}, {1.0, 0.3}, {0.5, 0.3}});
    test::ScopedErrorRecord record;
    EXPECT_EQ(Determine(t.get()).status, 9) << "from one pole straight into the other";
    EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "(ap_AllocateNewPointArray)|6|unknown error"));
  }
  {
    auto t = SphereTable(sphere.get(), {{0.0, 0.3}, {0.0, 0.4}, {0.0, 0.5}});
    test::ScopedErrorRecord record;
    EXPECT_EQ(Determine(t.get()).status, 9);
    EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "(ap_AllocateNewPointArray)|2|all pass points on pole."));
  }
}

TEST(uvUpdatePoleFlagWithLargePoleArea, FarFromThePoleClearsTheFlag) {
  Scope scope;
  auto sphere = test::MakeFullSphere();
  const double nearPole[2] = {1e-5, 0.3}, far[2] = {0.3, 0.3};
  int32_t flag = 1;
  ASSERT_EQ(uvUpdatePoleFlagWithLargePoleArea(sphere.get(), nearPole, &flag), 0);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(uvUpdatePoleFlagWithLargePoleArea(sphere.get(), far, &flag), 0);
  EXPECT_EQ(flag, 0);
  int32_t large = -1;
  const double wide[2] = {0.6, 1.0}, all[2] = {0.0, 1.0};
  ap_IsLargePoleArea(sphere.get(), 1, wide, all, &large);
  EXPECT_EQ(large, 1);
  ap_IsLargePoleArea(sphere.get(), 2, wide, all, &large);
  EXPECT_EQ(large, 0);
}

}  // namespace uv_PoleFlags_test
