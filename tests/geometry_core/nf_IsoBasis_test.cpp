#include "geometry_core/nf_IsoBasis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_CurveEval.h"
#include "support/ErTestSupport.h"

namespace nf_IsoBasis_test {

/// A rational 4 × 3-order surface of 5 × 4 points with uneven weights.
test::SurfacePtr Wavy(double weightStep) {
  return test::MakeSurface(
      4, 3, 5, 4,
      [&](int i, int j) {
        return std::vector<double>{1.0 * i, 1.0 * j, 0.3 * std::sin(i + 2.0 * j),
                                   1.0 + weightStep * ((i * j) % 3)};
      },
      test::ClampedKnots(4, 5), test::ClampedKnots(3, 4));
}

TEST(nfNbsUvv, IsoCurvesFollowTheSurface) {
  test::SurfacePtr s = Wavy(0.2);
  ASSERT_NE(s, nullptr);
  for (const int32_t dirflg : {1, 2}) {
    for (const double fixed : {0.0, 0.37, 0.5, 1.0}) {
      SCOPED_TRACE(testing::Message() << "dirflg " << dirflg << " at " << fixed);
      NW_CURVE* raw = nullptr;
      ASSERT_EQ(nfNbsUvv(test::kTol, dirflg, fixed, fixed, s.get(), &raw), 0);
      const test::CurvePtr iso(raw);
      EXPECT_EQ(iso->mord, dirflg == 1 ? 3 : 4);
      for (const double t : {0.0, 0.21, 0.5, 0.83, 1.0}) {
        double p[3], q[3];
        ASSERT_EQ(nwGtPtVc(test::kTol, 0, t, iso.get(), p, nullptr, nullptr), 0);
        const double u = dirflg == 1 ? fixed : t;
        const double v = dirflg == 1 ? t : fixed;
        ASSERT_EQ(nfGtPtVc(test::kTol, 0, u, v, s.get(), q, nullptr, nullptr), 0);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], q[c], 1e-12);
      }
    }
  }
  // The surface keeps the work area it was given.
  EXPECT_NE(s->deBoorCox, nullptr);
}

TEST(nfNbsUvv, RationalFlagFollowsTheWeights) {
  struct Case {
    const char* what;
    double weightStep;
    int32_t surfaceFlag;  // the surface's flag of the running direction
    int32_t flag;
  };
  const Case cases[] = {
      {"weights 1, flag 0", 0.0, 0, 0},
      {"weights vary along the row, flag 0", 0.2, 0, 1},
      {"weights 1, surface rational", 0.0, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::SurfacePtr s = Wavy(k.weightStep);
    s->uratflg = s->vratflg = k.surfaceFlag;
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nfcNbsUvv(test::kTol, 1, 0.6, 0.0, s.get(), &raw), 0);
    const test::CurvePtr iso(raw);
    EXPECT_EQ(iso->ratflg, k.flag);
    if (k.flag == 0) {
      EXPECT_EQ(iso->cpnt[3], 1.0);
    }
    EXPECT_EQ(s->deBoorCox, nullptr);  // the thread's work area, not the surface's
  }
}

TEST(nfNbsUvv, ParametersNearTheRangeAndKnots) {
  test::SurfacePtr s = Wavy(0.2);
  const double z = test::kTol[1];
  const auto points = [&](int32_t dirflg, double x) {
    NW_CURVE* raw = nullptr;
    EXPECT_EQ(nfcNbsUvv(test::kTol, dirflg, x, x, s.get(), &raw), 0);
    const test::CurvePtr iso(raw);
    return iso == nullptr ? std::vector<double>{} : std::vector<double>(iso->cpnt, iso->cpnt + 16);
  };
  EXPECT_EQ(points(1, -0.5 * z), points(1, 0.0));
  EXPECT_EQ(points(2, 1.0 + 0.5 * z), points(2, 1.0));
  // Just below the interior knot 0.5 of u: taken at the knot.
  EXPECT_EQ(points(1, 0.5 - 0.5 * z), points(1, 0.5));

  test::ScopedErrorRecord record;
  struct Case {
    int32_t dirflg;
    double x;
    int code;
  };
  for (const Case& k : {Case{1, -2 * z, 11}, Case{1, 1 + 2 * z, 12}, Case{2, -2 * z, 13},
                        Case{2, 1 + 2 * z, 14}, Case{3, 0.5, 2}}) {
    SCOPED_TRACE(testing::Message() << "dirflg " << k.dirflg << " at " << k.x);
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nfNbsUvv(test::kTol, k.dirflg, k.x, k.x, s.get(), &out), 2);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfNbsUvv", 2, "st_nfNbsUvv"}));
    EXPECT_EQ(test::PopEntry().code, k.code);
  }
}

}  // namespace nf_IsoBasis_test
