// nfMtxNbf: the control net follows the matrix and the cached data goes.
#include "geometry_core/nf_WholeTransform.h"

#include <gtest/gtest.h>

#include "geometry_core/GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nf_WholeTransform_test {

test::SurfacePtr MakePatch() {
  return test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{double(i), double(j), 0.0, 1.0}; }, {0, 0, 1, 1},
      {0, 0, 1, 1});
}

TEST(nfMtxNbf, MovesEveryControlPoint) {
  const test::ScopedErrorRecord record;
  const test::SurfacePtr s = MakePatch();
  const double m[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
  ASSERT_EQ(nfMtxNbf(test::kTol, m, s.get()), 0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s->cpnt[k * 4 + 2], 30.0);
    EXPECT_EQ(s->cpnt[k * 4 + 3], 1.0);
  }
  EXPECT_EQ(s->cpnt[4], 11.0);  // point (1, 0)
}

TEST(nfMtxNbf, ZeroWeightStopsWithoutFreeingTheCache) {
  const test::ScopedErrorRecord record;
  EXPECT_EQ(nfMtxNbf(test::kTol, nullptr, nullptr), 1);
  const test::SurfacePtr s = MakePatch();
  s->cpnt[4 * 3 + 3] = 0.0;  // the last point visited (u 1, v 1)
  const double m[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(nfMtxNbf(test::kTol, m, s.get()), 2);
  EXPECT_EQ(s->cpnt[0], 5.0);   // visited before the bad point
  EXPECT_EQ(s->cpnt[12], 1.0);  // the bad point itself is untouched
}

}  // namespace nf_WholeTransform_test
