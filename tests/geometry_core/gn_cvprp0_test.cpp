// Nearest point of a whole curve under the caller's tolerances, with the
// guard for two-point curves of zero length.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_LocalProjection.h"
#include "support/ErTestSupport.h"

namespace gn_cvprp0_test {

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(gn_cvprp0, NearestPointDegenerateLineAndRestore) {
  test::ScopedTolerance tolerance;
  const NhThreadPrivate before = *nhGetThreadPrivateBlock();
  const double tiny[2] = {1e-9, 1e-16};
  const double p[3] = {1, 2, 3};

  // A two-point curve whose points coincide answers knot 1 and its point.
  test::CurvePtr dot = test::MakeCurve(2, {1, 1, 1, 1, 1, 1, 1, 1}, {0.5, 0.5, 2, 2});
  double t = -1, foot[3], d = -1;
  ASSERT_EQ(gn_cvprp0(tiny, 1e-3, dot.get(), p, &t, foot, &d), 0);
  EXPECT_EQ(t, 0.5);
  EXPECT_EQ(std::vector<double>(foot, foot + 3), (std::vector<double>{1, 1, 1}));
  EXPECT_NEAR(d, std::sqrt(5.0), 1e-15);

  // On a helix the whole curve is searched: brute force agrees.
  test::CurvePtr helix = test::MakeHelixCurve(4, 9);
  const double q[3] = {-1.5, 0.2, 0.4};
  ASSERT_EQ(gn_cvprp0(tiny, 1e-3, helix.get(), q, &t, foot, &d), 0);
  double dBest = 1e300;
  for (int i = 0; i <= 20000; ++i) {
    double x[3];
    ASSERT_EQ(nwGtPtVc(test::kTol, 0, i / 20000.0, helix.get(), x, nullptr, nullptr), 0);
    dBest = std::min(dBest, Dist(q, x));
  }
  EXPECT_NEAR(d, dBest, 1e-6);
  EXPECT_NEAR(Dist(q, foot), d, 1e-12);

  const NhThreadPrivate& now = *nhGetThreadPrivateBlock();
  EXPECT_EQ(now.dCoincidentTol, before.dCoincidentTol);
  EXPECT_EQ(now.dUnderflowTol, before.dUnderflowTol);
  EXPECT_EQ(now.dFitTol, before.dFitTol);

  test::ScopedErrorRecord record;
  EXPECT_EQ(gn_cvprp0(tiny, 1e-3, nullptr, p, &t, foot, &d), 1);
  const double bad[2] = {1e-3, 1e-3};  // underflow above coincident squared
  EXPECT_EQ(gn_cvprp0(bad, 1e-3, helix.get(), p, &t, foot, &d), 2);
  EXPECT_EQ(now.dCoincidentTol, before.dCoincidentTol);
}

}  // namespace gn_cvprp0_test
