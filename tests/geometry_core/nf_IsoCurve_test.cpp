#include "geometry_core/nf_IsoCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_CurveEval.h"
#include "support/ErTestSupport.h"

namespace nf_IsoCurve_test {

/// A rational 4 × 3-order surface of 5 × 4 points, u knots with an inner 0.5.
test::SurfacePtr Wavy() {
  return test::MakeSurface(
      4, 3, 5, 4,
      [](int i, int j) {
        return std::vector<double>{1.0 * i, 1.0 * j, 0.3 * std::sin(i + 2.0 * j),
                                   1.0 + 0.2 * ((i * j) % 3)};
      },
      test::ClampedKnots(4, 5), test::ClampedKnots(3, 4));
}

/// |curve(t) - surface(u(t), v(t))| over samples t of [0, 1].
double LargestGap(const NW_CURVE* c, const NF_SURFACE* s, int edgeOrIso, double fixed) {
  double gap = 0.0;
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    const bool alongV = edgeOrIso == 1 || edgeOrIso == 2;
    const double u = alongV ? fixed : t;
    const double v = alongV ? t : fixed;
    double p[3], q[3];
    nwGtPtVc(test::kTol, 0, t, c, p, nullptr, nullptr);
    nfGtPtVc(test::kTol, 0, u, v, s, q, nullptr, nullptr);
    gap = std::max(gap, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
  }
  return gap;
}

TEST(nfUisoCv, IsoCurvesFollowTheSurface) {
  test::SurfacePtr s = Wavy();
  for (const double x : {0.0, 0.3, 0.5, 0.77, 1.0}) {
    SCOPED_TRACE(x);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nfUisoCv(s.get(), x, &raw), 0);
    test::CurvePtr alongU(raw);
    EXPECT_LT(LargestGap(alongU.get(), s.get(), 3, x), 1e-13);
    raw = nullptr;
    ASSERT_EQ(nfVisoCv(s.get(), x, &raw), 0);
    test::CurvePtr alongV(raw);
    EXPECT_LT(LargestGap(alongV.get(), s.get(), 1, x), 1e-13);
  }
  // At the last v knot of a clamped net the curve is the last row.
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nfUisoCv(s.get(), 1.0, &raw), 0);
  const test::CurvePtr last(raw);
  for (int i = 0; i < 5; ++i) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(last->cpnt[i * 4 + c], s->cpnt[(3 * 5 + i) * 4 + c]);
  }
}

TEST(nfUisoCv, FlagsAndTypes) {
  struct Case {
    const char* what;
    test::SurfacePtr s;
    int32_t type, uratflg, vratflg, uclsflg;
    bool alongU;
    int32_t curveType, curveRat, curveCls;
  };
  Case cases[] = {
      {"bilinear patch: lines", test::MakeSurface(2, 2), -1, 0, 0, -1, true, 1, 0, -1},
      {"cylinder, along the arc: a circle", test::MakeQuarterCylinder(1, 2), 2, 1, 0, 1, true, 3, 1, 1},
      {"cylinder, along the axis: a line", test::MakeQuarterCylinder(1, 2), 2, 1, 0, 1, false, 1, -1, -1},
      {"sphere: circles", test::MakeSphereQuarter(), 4, 1, 1, 0, true, 3, -1, -1},
      {"free form, v undecided", Wavy(), -1, 0, -1, 2, true, -1, -1, 2},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.s->type = k.type;
    k.s->uratflg = k.uratflg;
    k.s->vratflg = k.vratflg;
    k.s->uclsflg = k.uclsflg;
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(k.alongU ? nfUisoCv(k.s.get(), 0.5, &raw) : nfVisoCv(k.s.get(), 0.5, &raw), 0);
    const test::CurvePtr c(raw);
    EXPECT_EQ(c->type, k.curveType);
    EXPECT_EQ(c->ratflg, k.curveRat);
    EXPECT_EQ(c->clsflg, k.curveCls);
  }
}

TEST(nfUisoCv, TheRangeIsExact) {
  test::SurfacePtr s = Wavy();
  test::ScopedErrorRecord record;
  NW_CURVE* out = reinterpret_cast<NW_CURVE*>(&record);  // cleared even on failure
  EXPECT_EQ(nfUisoCv(s.get(), std::nextafter(0.0, -1.0), &out), 2);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfUisoCv", 2, "v parameter out of range"}));
  EXPECT_EQ(nfVisoCv(s.get(), std::nextafter(1.0, 2.0), &out), 2);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfVisoCv", 2, "u parameter out of range"}));
  EXPECT_EQ(nfVisoCv(nullptr, 0.5, &out), 1);
}

TEST(nfEdgeCv, EdgeCurvesAreTheBoundariesAndAreCached) {
  test::SurfacePtr s = Wavy();
  NW_CURVE* const* slots[4] = {&s->u0bndcv, &s->u1bndcv, &s->v0bndcv, &s->v1bndcv};
  for (int32_t edge = 1; edge <= 4; ++edge) {
    SCOPED_TRACE(edge);
    NW_CURVE* raw = nullptr;
    int32_t degenerate = -1;
    ASSERT_EQ(nfEdgeCv(s.get(), edge, &raw, &degenerate), 0);
    test::CurvePtr copy(raw);
    const double fixed = edge % 2 == 1 ? 0.0 : 1.0;
    EXPECT_LT(LargestGap(copy.get(), s.get(), edge, fixed), 1e-13);
    EXPECT_EQ(degenerate, 0);
    ASSERT_NE(*slots[edge - 1], nullptr);
    EXPECT_NE(*slots[edge - 1], copy.get());

    // A second request copies the cache; changing the copy leaves it alone.
    const NW_CURVE* cached = *slots[edge - 1];
    copy->cpnt[0] = 99.0;
    raw = nullptr;
    ASSERT_EQ(nfEdgeCv(s.get(), edge, &raw, nullptr), 0);
    const test::CurvePtr again(raw);
    EXPECT_EQ(*slots[edge - 1], cached);
    EXPECT_NE(again->cpnt[0], 99.0);
  }
}

TEST(nfEdgeCv, DegenerateFlagAndTheUntouchedCache) {
  test::SurfacePtr sphere = test::MakeSphereQuarter();
  // Only the flag asked: the edge is still built and cached.
  int32_t degenerate = -1;
  ASSERT_EQ(nfEdgeCv(sphere.get(), 1, nullptr, &degenerate), 0);
  EXPECT_EQ(degenerate, 1);
  EXPECT_NE(sphere->u0bndcv, nullptr);

  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nfcEdgeCv(sphere.get(), 3, &raw, &degenerate), 0);
  const test::CurvePtr edge(raw);
  EXPECT_EQ(degenerate, 0);
  EXPECT_EQ(sphere->v0bndcv, nullptr);
  // Evaluation moves a parameter on a collapsed boundary slightly inside.
  EXPECT_LT(LargestGap(edge.get(), sphere.get(), 3, 0.0), 1e-9);

  test::ScopedErrorRecord record;
  for (const int32_t bad : {0, 5}) {
    raw = reinterpret_cast<NW_CURVE*>(&record);
    degenerate = -1;
    EXPECT_EQ(nfEdgeCv(sphere.get(), bad, &raw, &degenerate), 1);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(degenerate, 0);
    EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfEdgeCv", 1, "err in nfwEdgeCv()"}));
    EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfEdgeCv", 3, "invalid edgflg (should be 1-4)"}));
  }
}

TEST(ac_GetNbfBndCrv, HandsOutTheCachedBoundary) {
  test::SurfacePtr s = Wavy();
  EXPECT_EQ(ac_GetNbfBndCrv(s.get(), 2, nullptr), 0);
  EXPECT_NE(s->u1bndcv, nullptr);
  NW_CURVE* edge = nullptr;
  EXPECT_EQ(ac_GetNbfBndCrv(s.get(), 4, &edge), 0);
  EXPECT_EQ(edge, s->v1bndcv);

  test::ScopedErrorRecord record;
  EXPECT_EQ(ac_GetNbfBndCrv(s.get(), 5, &edge), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"ac_GetNbfBndCrv", 1, "Invalid boundary flag"}));
}

}  // namespace nf_IsoCurve_test
