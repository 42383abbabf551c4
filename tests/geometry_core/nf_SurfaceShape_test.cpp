#include "geometry_core/nf_SurfaceShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nf_PatchBox.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_RecordFlag.h"
#include "support/ErTestSupport.h"

namespace nf_SurfaceShape_test {

const double kW = std::sqrt(0.5);
/// The nine (x, y, w) of the unit circle as one rational quadratic curve.
const double kCircle[9][3] = {{1, 0, 1},   {1, 1, kW},  {0, 1, 1},  {-1, 1, kW}, {-1, 0, 1},
                              {-1, -1, kW}, {0, -1, 1}, {1, -1, kW}, {1, 0, 1}};
const std::vector<double> kCircleKnots{0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1};

/// The cylinder of radius 1 about z, 0 <= z <= 2: u round, v along the axis.
test::SurfacePtr Cylinder() {
  return test::MakeSurface(
      3, 2, 9, 2,
      [](int i, int j) {
        return std::vector<double>{kCircle[i][0], kCircle[i][1], 2.0 * j, kCircle[i][2]};
      },
      kCircleKnots, {0, 0, 1, 1});
}

/// The torus of radii 3 and 1 about z: u round the axis, v round the tube.
test::SurfacePtr Torus() {
  return test::MakeSurface(
      3, 3, 9, 9,
      [](int i, int j) {
        const double rho = 3.0 + kCircle[j][0];
        return std::vector<double>{rho * kCircle[i][0], rho * kCircle[i][1], kCircle[j][1],
                                   kCircle[i][2] * kCircle[j][2]};
      },
      kCircleKnots, kCircleKnots);
}

/// A flat 4 × 5 net of order 3 × 4 in the plane z = 0 whose u-start column
/// repeats its first point `repeats` times.
test::SurfacePtr FlatWithRepeatedStart(int repeats) {
  return test::MakeSurface(
      3, 4, 4, 5,
      [=](int i, int j) {
        const int jj = i == 0 ? std::max(j - repeats + 1, 0) : j;
        return std::vector<double>{1.0 * i, 1.0 * jj, 0.0, 1.0};
      },
      test::ClampedKnots(3, 4), test::ClampedKnots(4, 5));
}

TEST(nfCkDgNf, WindowsOfOrderMinusOneSegments) {
  struct Case {
    const char* what;
    test::SurfacePtr s;
    int32_t expect[4];
  };
  Case cases[] = {
      {"plane", FlatWithRepeatedStart(1), {0, 0, 0, 0}},
      // vord = 4: three zero segments in a row collapse the boundary, two do not.
      {"u-start column with vord coincident points", FlatWithRepeatedStart(4), {1, 0, 0, 0}},
      {"u-start column with vord - 1 coincident points", FlatWithRepeatedStart(3), {0, 0, 0, 0}},
      {"sphere quarter: both poles", test::MakeSphereQuarter(), {1, 1, 0, 0}},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.s, nullptr);
    int32_t out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(nfCkDgNf(test::kTol, k.s.get(), &out[0], &out[1], &out[2], &out[3]), 0);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(out[b], k.expect[b]) << "boundary " << b;
  }

  test::ScopedErrorRecord record;
  test::SurfacePtr s = FlatWithRepeatedStart(1);
  s->cpnt[(4 * 4 + 2) * 4 + 3] = 0.0;  // point (2, 4): a later point of the v-end row
  int32_t out[4];
  EXPECT_EQ(nfCkDgNf(test::kTol, s.get(), &out[0], &out[1], &out[2], &out[3]), 15);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfCkDgNf", 15, "weight of ctrl pnt is almost zero"}));
}

TEST(nfCkCycl, SurfacesThatMeetThemselves) {
  struct Case {
    const char* what;
    test::SurfacePtr s;
    int32_t u, v;
  };
  Case cases[] = {
      {"cylinder", Cylinder(), 1, 0},
      {"torus", Torus(), 1, 1},
      {"plane", FlatWithRepeatedStart(1), 0, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t u = -1;
    int32_t v = -1;
    EXPECT_EQ(nfCkCycl(test::kTol, k.s.get(), &u, &v), 0);
    EXPECT_EQ(u, k.u);
    EXPECT_EQ(v, k.v);
  }
}

TEST(nfStPolF, CollapsedBoundariesArePoles) {
  struct Case {
    const char* what;
    test::SurfacePtr s;
    int32_t storedU;
    int32_t u, v;
  };
  Case cases[] = {
      {"sphere quarter: poles at both ends of u", test::MakeSphereQuarter(), -1, 3, 0},
      {"plane", FlatWithRepeatedStart(1), -1, 0, 0},
      {"a collapsed start", FlatWithRepeatedStart(5), -1, 1, 0},
      {"a stored 0 stays although the boundaries collapse", test::MakeSphereQuarter(), 0, 0, 0},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.s->upolflg = k.storedU;
    EXPECT_EQ(nfStPolF(test::kTol, k.s.get()), 0);
    EXPECT_EQ(k.s->upolflg, k.u);
    EXPECT_EQ(k.s->vpolflg, k.v);
  }

  // Only the directions asked for are computed.
  test::SurfacePtr s = test::MakeSphereQuarter();
  int32_t v = -7;
  EXPECT_EQ(st_GetPoleFlag(test::kTol, s.get(), nullptr, &v), 0);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(s->vpolflg, -1);

  // The work surface: its own flag fills a gap of the record, the rest is computed.
  NF_WORK_SURF work;
  nfwInitWorkSurf(s.get(), &work);
  work.vpolflg = 2;
  EXPECT_EQ(nfwStPolF(test::kTol, &work), 0);
  EXPECT_EQ(work.upolflg, 3);
  EXPECT_EQ(work.vpolflg, 2);
  nfwFreeWorkSurf(&work);

  test::ScopedErrorRecord record;
  s->cpnt[3] = 0.0;
  EXPECT_EQ(nfStPolF(test::kTol, s.get()), 11);
  EXPECT_EQ(s->upolflg, -1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfStPolF", 11, "err in st_GetPoleFlag()"}));
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"st_GetPoleFlag", 3, "zero of netative weight."}));
}

TEST(nfStAllF, SetsEveryFlagOrStopsAtTheFirstFailure) {
  test::SurfacePtr s = test::MakeSphereQuarter();
  EXPECT_EQ(nfStAllF(test::kTol, s.get()), 0);
  EXPECT_EQ(s->uclsflg, 0);
  EXPECT_EQ(s->vclsflg, 0);
  EXPECT_EQ(s->upolflg, 3);
  EXPECT_EQ(s->vpolflg, 0);
  EXPECT_EQ(s->uratflg, 1);
  EXPECT_EQ(s->vratflg, 1);

  test::ScopedErrorRecord record;
  test::SurfacePtr bad = test::MakeSphereQuarter();
  bad->type = 2;
  bad->rotparam = 9;  // the rational step fails, after the others are stored
  EXPECT_EQ(nfStAllF(test::kTol, bad.get()), 4);
  EXPECT_EQ(bad->upolflg, 3);
  EXPECT_EQ(bad->uratflg, -1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfStAllF", 4, "err in nfStRatF()"}));
  EXPECT_EQ(nfStAllF(test::kTol, nullptr), 1);
}

/// A 3 × 4 net of order 2 whose u rows run along x with the given y steps.
test::SurfacePtr Net(const std::vector<double>& xs) {
  return test::MakeSurface(
      2, 2, static_cast<int32_t>(xs.size()), 2,
      [&](int i, int j) { return std::vector<double>{xs[i], 0.1 * i * i + j, 0.0, 1.0}; },
      test::ClampedKnots(2, static_cast<int32_t>(xs.size())), {0, 0, 1, 1});
}

TEST(nfGetRangeOfUvVector, SpreadOfTheEdgesAboutTheMeanDirection) {
  // Rows (0, y) -> (1, y + 0.1) -> (2, y + 0.4): edge angles atan(0.1), atan(0.3).
  test::SurfacePtr forward = Net({0, 1, 2});
  int32_t inside = -1;
  double angle = 0.0;
  double axis[3];
  ASSERT_EQ(nfGetRangeOfUvVector(test::kTol, 0.0, 0, 0, forward.get(), &inside, &angle, axis), 0);
  EXPECT_EQ(inside, 1);
  const double vx = 2.0 / std::hypot(2.0, 0.4);
  const double vy = 0.4 / std::hypot(2.0, 0.4);
  EXPECT_NEAR(axis[0], vx, 1e-15);
  EXPECT_NEAR(axis[1], vy, 1e-15);
  // The smallest angle to V: the edges lie atan(0.2) - atan(0.1) and atan(0.3) - atan(0.2) off it.
  EXPECT_NEAR(angle, std::atan(0.3) - std::atan(0.2), 1e-9);

  struct Case {
    const char* what;
    std::vector<double> xs;
    double angle;
    int32_t check;
    int32_t inside;
  };
  const Case cases[] = {
      {"angle 0 refuses every net", {0, 1, 2}, 0.0, 1, 0},
      {"all edges within 10 degrees", {0, 1, 2}, 10.0 * std::numbers::pi / 180, 1, 1},
      {"an edge against V, unchecked", {0, 2, 1.5, 3}, 0.0, 0, 0},
      {"an edge against V, checked below 90 degrees", {0, 2, 1.5, 3}, 1.5, 1, 0},
      {"an edge against V within a wide angle", {0, 2, 1.5, 3}, 3.0, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::SurfacePtr s = Net(k.xs);
    inside = -1;
    EXPECT_EQ(nfGetRangeOfUvVector(test::kTol, k.angle, k.check, 0, s.get(), &inside, &angle, nullptr), 0);
    EXPECT_EQ(inside, k.inside);
  }

  test::ScopedErrorRecord record;
  EXPECT_EQ(nfGetRangeOfUvVector(test::kTol, 4.0, 1, 0, forward.get(), nullptr, nullptr, nullptr), 2);
  EXPECT_EQ(nfGetRangeOfUvVector(test::kTol, 1.0, 0, -1, forward.get(), nullptr, nullptr, nullptr), 3);
  test::SurfacePtr loop = Cylinder();  // every u row ends where it starts
  EXPECT_EQ(nfGetRangeOfUvVector(test::kTol, 1.0, 0, 0, loop.get(), nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfGetRangeOfUvVector", -1, "axis vector of cone is suspicious"}));
}

TEST(nfSetIsoCurveCptData, WritesARowAndForRowZeroItsKnots) {
  test::SurfacePtr s = FlatWithRepeatedStart(1);
  const test::CurvePtr row = test::MakeCurve(
      3, {0, 0, 5, 1, 1, 0, 6, 2, 2, 0, 7, 1, 3, 0, 8, 1}, {0, 0, 0, 0.25, 1, 1, 1}, 3, 1);
  for (const int32_t index : {0, 3}) {
    SCOPED_TRACE(index);
    ASSERT_EQ(nfSetIsoCurveCptData(0, index, s.get(), row.get()), 0);
    const double* p = s->cpnt + (index * 4 + 1) * 4;  // point (1, index)
    EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{2, 0, 12, 2}));
  }
  EXPECT_EQ(s->uknot[3], 0.25);

  test::ScopedErrorRecord record;
  EXPECT_EQ(nfSetIsoCurveCptData(2, 0, s.get(), row.get()), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"(nfSetIsoCurveCptData)", 1, "Invalid UV"}));
  EXPECT_EQ(nfSetIsoCurveCptData(1, 0, s.get(), row.get()), 12);  // v has order 4, 5 points
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"(nfSetIsoCurveCptData)", 12, "ap_vsetcp"}));
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"(ap_vsetcp)", 3, "curve not agree with surf."}));
  EXPECT_EQ(nfSetIsoCurveCptData(0, 5, s.get(), row.get()), 11);
}

TEST(piCptType, ReadsTheThreadsRevolutionSetting) {
  NhRevSegment* rev = nhRefRevSegment();
  const int32_t saved = rev->iCptType;
  rev->iCptType = 5;
  int32_t type = -1;
  EXPECT_EQ(piCptType(&type), 0);
  EXPECT_EQ(type, 5);
  rev->iCptType = saved;
  test::ScopedErrorRecord record;
  EXPECT_EQ(piCptType(nullptr), 1);
}

TEST(nfwTransferCache, FillsOnlyWhatTheSurfaceLacks) {
  test::SurfacePtr s = FlatWithRepeatedStart(1);
  s->upolflg = 0;
  NW_CURVE* own = nullptr;
  ASSERT_EQ(nwCpyNbs(test::MakeCubic().get(), &own), 0);
  s->u1bndcv = own;

  NF_WORK_SURF work;
  nfwInitWorkSurf(s.get(), &work);
  work.upolflg = 3;
  work.vpolflg = 2;
  ASSERT_EQ(nwCpyNbs(test::MakeCubic().get(), &work.bndcv[0]), 0);
  ASSERT_EQ(nwCpyNbs(test::MakeCubic().get(), &work.bndcv[1]), 0);
  NW_CURVE* const moved = work.bndcv[0];
  EXPECT_EQ(nfwTransferCache(&work, s.get()), 0);
  EXPECT_EQ(s->upolflg, 0);
  EXPECT_EQ(s->vpolflg, 2);
  EXPECT_EQ(s->u0bndcv, moved);
  EXPECT_EQ(work.bndcv[0], nullptr);
  EXPECT_EQ(s->u1bndcv, own);
  EXPECT_NE(work.bndcv[1], nullptr);  // freed with the work surface
  nfwFreeWorkSurf(&work);
  EXPECT_EQ(work.bndcv[1], nullptr);

  test::ScopedErrorRecord record;
  EXPECT_EQ(nfwTransferCache(nullptr, s.get()), 1);
  EXPECT_EQ(nfwTransferCache(&work, nullptr), 2);
}

TEST(nfPrepareConstSurface, FillsEveryCachedPart) {
  test::ScopedTolerance tolerance;
  test::SurfacePtr s = test::MakeSphereQuarter();
  ASSERT_EQ(nfPrepareConstSurface(s.get(), 1, 1), 0);
  EXPECT_NE(s->plsurf, nullptr);
  for (const NW_CURVE* edge : {s->u0bndcv, s->u1bndcv, s->v0bndcv, s->v1bndcv}) {
    ASSERT_NE(edge, nullptr);
    EXPECT_NE(edge->plcurv, nullptr);
  }
  EXPECT_EQ(s->upolflg, 3);
  EXPECT_EQ(s->uratflg, 1);
  EXPECT_EQ(s->uclsflg, 0);
  EXPECT_NE(s->mmbox, nullptr);

  test::SurfacePtr plain = test::MakeSphereQuarter();
  ASSERT_EQ(nfPrepareConstSurface(plain.get(), 0, 0), 0);
  EXPECT_EQ(plain->uclsflg, -1);
  EXPECT_EQ(plain->mmbox, nullptr);
}

TEST(nfSetMMB, BoxesPerPatchAndNoHalfFilledCache) {
  // Bicubic in u over 7 points: four patches in u, one in v.
  test::SurfacePtr s = test::MakeSurface(
      4, 2, 7, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.1 * i * i, 1.0}; },
      test::ClampedKnots(4, 7), {0, 0, 1, 1});
  ASSERT_EQ(nfPrepareNbfMmb(test::kTol, s.get()), 0);
  ASSERT_NE(s->mmbox, nullptr);
  EXPECT_EQ(s->mmbox->useg, 4);
  EXPECT_EQ(s->mmbox->vseg, 1);
  // Patch 2 holds control columns 2 to 5.
  EXPECT_EQ(std::vector<double>(s->mmbox->min + 6, s->mmbox->min + 9), (std::vector<double>{2, 0, 0.4}));
  EXPECT_EQ(std::vector<double>(s->mmbox->max + 6, s->mmbox->max + 9), (std::vector<double>{5, 1, 2.5}));

  test::ScopedErrorRecord record;
  EXPECT_EQ(nfSetMMB(test::kTol, s.get()), 6);
  EXPECT_EQ(nfPrepareNbfMmb(test::kTol, s.get()), 0);
  test::SurfacePtr bad = test::MakeSurface(2, 2);
  bad->cpnt[3 * 4 + 3] = 0.0;  // point (1, 1) of the 2 × 2 net
  EXPECT_EQ(nfPrepareNbfMmb(test::kTol, bad.get()), 11);
  EXPECT_EQ(bad->mmbox, nullptr);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfPrepareNbfMmb", 11, "err in nfSfSetMMB()"}));
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfSetMMB", 10, "illegal weight ( =< 0 )"}));
}

}  // namespace nf_SurfaceShape_test
