// Curvature at local parameters of one patch: a cylinder's principal and
// directional curvatures, the kinds of direction, and a singular pole.
#include "geometry_core/nf_SurfCurvature.h"

#include <gtest/gtest.h>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nf_SurfCurvature_test {

TEST(nfPatchCurvat, QuarterCylinder) {
  // Su × Sv points away from the axis, so the arc bends against the normal.
  test::SurfacePtr cyl = test::MakeQuarterCylinder(2.0, 1.0);
  const int32_t patch[2] = {0, 0};
  const double st[2] = {0.3, 0.6};
  struct Case {
    const char* what;
    int32_t kind;
    double dir[3];
    double kn;
  };
  const Case cases[] = {
      {"parameter direction u", 1, {1, 0, 0}, -0.5},
      {"parameter direction v", 1, {0, 1, 0}, 0.0},
      {"tangent along the axis", 2, {0, 0, 1}, 0.0},
      {"across the axis", 3, {0, 0, 1}, -0.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double n[3], kmin = 9, kmax = 9, H = 9, K = 9, kn = 9;
    ASSERT_EQ(nfPatchCurvat(test::kTol, cyl.get(), patch, st, k.kind, k.dir, n, &kmin, &kmax, &H,
                            &K, &kn),
              0);
    EXPECT_NEAR(kmin, -0.5, 1e-9);
    EXPECT_NEAR(kmax, 0.0, 1e-9);
    EXPECT_NEAR(H, -0.25, 1e-9);
    EXPECT_NEAR(K, 0.0, 1e-9);
    EXPECT_NEAR(kn, k.kn, 1e-9);
    EXPECT_NEAR(n[2], 0.0, 1e-12);
  }
  test::ScopedErrorRecord record;
  const double dir[3] = {1, 0, 0};
  double kn = 9;
  EXPECT_EQ(nfPatchCurvat(test::kTol, cyl.get(), patch, st, 7, dir, nullptr, nullptr, nullptr,
                          nullptr, nullptr, &kn),
            21);
  EXPECT_EQ(kn, 9);
  EXPECT_EQ(nfPatchCurvat(test::kTol, nullptr, patch, st, 1, dir, nullptr, nullptr, nullptr,
                          nullptr, nullptr, &kn),
            1);
}

TEST(nfPatchCurvat, SingularAtAPoleWithoutReport) {
  test::SurfacePtr sphere = test::MakeSphereQuarter();
  const int32_t patch[2] = {0, 0};
  const double st[2] = {0.0, 0.5};  // the south pole: Sv vanishes
  test::ScopedErrorRecord record;
  double kmin = 9;
  EXPECT_EQ(nfPatchCurvat(test::kTol, sphere.get(), patch, st, 0, nullptr, nullptr, &kmin, nullptr,
                          nullptr, nullptr, nullptr),
            -1);
  EXPECT_EQ(kmin, 9);
  EXPECT_EQ(record.Get().nNumEntry, 0);
}

}  // namespace nf_SurfCurvature_test
