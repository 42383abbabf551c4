// The seam side of a surface point: the nearer end of the range in the asked
// direction, accepted only when the surface point there is the given point.
#include "gr_geometry/gr_IsPointOnSeam.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/SurfaceFixtures.h"

namespace gr_IsPointOnSeam_test {

TEST(gr_IsPointOnSeam, SideOfTheNearerBoundary) {
  const NfSurfacePtr pzPlane(test::UnitPlaneSurface());
  const double adTol[3] = {1e-4, 1e-12, 0.005};
  struct Case {
    const char* what;
    int32_t lDir;
    double adUv[2];
    double adPnt[3];
    bool bWithPoint;
    int32_t lExpected;
  };
  const Case cases[] = {
      {"u near its start, point on that boundary", 0, {0.2, 0.4}, {0, 0.4, 0}, true, 1},
      {"u near its end, point on that boundary", 0, {0.9, 0.4}, {1, 0.4, 0}, true, 2},
      {"the middle goes to the end", 0, {0.5, 0.4}, {1, 0.4, 0}, true, 2},
      {"v direction", 1, {0.4, 0.1}, {0.4, 0, 0}, true, 1},
      {"point off the boundary", 0, {0.2, 0.4}, {0.2, 0.4, 0}, true, 0},
      {"point just inside the tolerance", 0, {0.001, 0.4}, {0.004, 0.4, 0}, true, 1},
      {"no point: the boundary is taken", 0, {0.3, 0.4}, {0, 0, 0}, false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t lOnSeam = -7;
    EXPECT_EQ(gr_IsPointOnSeam(adTol, pzPlane.get(), k.lDir, k.adUv, k.bWithPoint ? k.adPnt : nullptr, &lOnSeam), 0);
    EXPECT_EQ(lOnSeam, k.lExpected);
  }
  const double adUv[2] = {0.2, 0.2};
  EXPECT_EQ(gr_IsPointOnSeam(adTol, pzPlane.get(), 0, adUv, nullptr, nullptr), 1);
  erClear();
}

}  // namespace gr_IsPointOnSeam_test
