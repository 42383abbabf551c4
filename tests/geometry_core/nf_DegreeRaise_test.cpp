#include "geometry_core/nf_DegreeRaise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry_core/nw_KnotRaise.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nf_DegreeRaise_test {

using test::ErEntryCopy;
using test::SurfacePtr;

std::vector<double> Weighted(int i, int j) {
  return {double(i), double(j) + 0.3 * i, std::sin(i + 0.5 * j), 1.0 + 0.25 * ((i * 2 + j) % 3)};
}

/// A rational bicubic Bezier patch.
SurfacePtr BezierPatch() {
  return test::MakeSurface(4, 4, 4, 4, Weighted, test::ClampedKnots(4, 4),
                           test::ClampedKnots(4, 4));
}

/// Rational, order 4 × 3, simple inner knots in u (0.3, 0.6) and v (0.5).
SurfacePtr Knotted() {
  return test::MakeSurface(4, 3, 6, 4, Weighted, {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1},
                           {0, 0, 0, 0.5, 1, 1, 1});
}

TEST(nfDu1Nbf, BezierPatchRaisedInEitherDirection) {
  const SurfacePtr patch = BezierPatch();
  for (int32_t dir : {0, 1}) {
    SCOPED_TRACE(dir);
    NF_SURFACE* raw = nullptr;
    ASSERT_EQ(nfDu1Nbf(test::kTol, dir, patch.get(), &raw), 0);
    const SurfacePtr raised(raw);
    EXPECT_EQ(dir == 0 ? raised->uord : raised->vord, 5);
    EXPECT_EQ(dir == 0 ? raised->vord : raised->uord, 4);
    EXPECT_EQ(dir == 0 ? raised->ucpnt : raised->vcpnt, 5);
    const double* knot = dir == 0 ? raised->uknot : raised->vknot;
    EXPECT_EQ(std::vector<double>(knot, knot + 10),
              (std::vector<double>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(raised->uratflg, -1);
    EXPECT_LT(test::SurfaceDeviation(patch.get(), raised.get()), 1e-12);
  }
}

TEST(nfDu1Nbf, Refusals) {
  test::ScopedErrorRecord record;
  const SurfacePtr knotted =
      test::MakeSurface(4, 2, 5, 2, Weighted, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0, 1, 1});
  NF_SURFACE* out = nullptr;
  EXPECT_EQ(nfDu1Nbf(test::kTol, 0, knotted.get(), &out), 5);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfDu1Nbf", 5, "err in nwDu1Nbs()"}));
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwDu1Nbs", 4, "illegal number of control points"}));
  EXPECT_EQ(nfDu1Nbf(test::kTol, 0, nullptr, &out), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfDu1Nbf", 1, "illegal inputs ( srfp == NULL )"}));
}

TEST(nfDupNbf, RaisesOneDirectionWithoutChange) {
  const SurfacePtr s = Knotted();
  struct Case {
    int32_t dir;
    int32_t order;
  };
  for (const Case& k : {Case{0, 5}, Case{0, 7}, Case{1, 5}}) {
    SCOPED_TRACE(testing::Message() << k.dir << " " << k.order);
    NF_SURFACE* raw = nullptr;
    ASSERT_EQ(nfDupNbf(test::kTol, k.dir, k.order, s.get(), &raw), 0);
    const SurfacePtr raised(raw);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(k.dir == 0 ? raised->uord : raised->vord, k.order);
    EXPECT_LT(test::SurfaceDeviation(s.get(), raised.get()), 1e-12);
  }
  test::ScopedErrorRecord record;
  NF_SURFACE* out = nullptr;
  EXPECT_EQ(nfDupNbf(test::kTol, 1, 3, s.get(), &out), 0);  // the current order: nothing made
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(nfDupNbf(test::kTol, 0, 3, s.get(), &out), 3);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfDupNbf", 3, "target order < current order"}));
}

TEST(nfCgUvNf, PointsFollowTheChangeType) {
  const SurfacePtr s = Knotted();
  // Parameters of the input for the result's (u, v), by change type.
  const auto source = [](int32_t type, double u, double v, double* su, double* sv) {
    const bool exchange[8] = {false, true, true, false, false, true, true, false};
    const bool revU[8] = {false, false, true, true, true, true, false, false};
    const bool revV[8] = {false, false, false, false, true, true, true, true};
    const double a = revU[type] ? 1 - u : u;
    const double b = revV[type] ? 1 - v : v;
    *su = exchange[type] ? b : a;
    *sv = exchange[type] ? a : b;
  };
  for (int32_t type = 0; type <= 7; ++type) {
    SCOPED_TRACE(type);
    NF_SURFACE* raw = nullptr;
    ASSERT_EQ(nfCgUvNf(test::kTol, type, s.get(), &raw), 0);
    const SurfacePtr changed(raw);
    for (double u : {0.0, 0.2, 0.45, 0.7, 1.0}) {
      for (double v : {0.0, 0.35, 0.5, 0.9, 1.0}) {
        double su = 0, sv = 0;
        source(type, u, v, &su, &sv);
        double p[3], q[3];
        ASSERT_EQ(nfGtPtVc(test::kTol, 0, u, v, changed.get(), p, nullptr, nullptr), 0);
        ASSERT_EQ(nfGtPtVc(test::kTol, 0, su, sv, s.get(), q, nullptr, nullptr), 0);
        EXPECT_LT(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), 1e-12) << u << " " << v;
      }
    }
  }
}

TEST(nfCgUvNf, KnotsAndRefusals) {
  const SurfacePtr s =
      test::MakeSurface(3, 2, 4, 2, Weighted, {0, 0, 0, 0.3, 1, 1, 1}, {0, 0, 1, 1});
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfCgUvNf(test::kTol, 3, s.get(), &raw), 0);
  const SurfacePtr reversed(raw);
  const std::vector<double> knots(reversed->uknot, reversed->uknot + 7);
  const std::vector<double> expect{0, 0, 0, 0.7, 1, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(knots[i], expect[i], 1e-15);

  NF_SURFACE* once = nullptr;
  ASSERT_EQ(nfCgUvNf(test::kTol, 1, s.get(), &once), 0);
  const SurfacePtr swapped(once);
  NF_SURFACE* twice = nullptr;
  ASSERT_EQ(nfCgUvNf(test::kTol, 1, swapped.get(), &twice), 0);
  const SurfacePtr back(twice);
  EXPECT_EQ(std::vector<double>(back->cpnt, back->cpnt + 32),
            std::vector<double>(s->cpnt, s->cpnt + 32));
  EXPECT_EQ(std::vector<double>(back->uknot, back->uknot + 7),
            std::vector<double>(s->uknot, s->uknot + 7));

  test::ScopedErrorRecord record;
  NF_SURFACE* out = nullptr;
  EXPECT_EQ(nfCgUvNf(test::kTol, 8, s.get(), &out), 4);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfCgUvNf", 4, "illegal change type"}));
  out = s.get();
  EXPECT_EQ(nfCgUvNf(test::kTol, 1, s.get(), &out), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfCgUvNf", 2, "illegal inputs ( srfpp != NULL )"}));
}

}  // namespace nf_DegreeRaise_test
