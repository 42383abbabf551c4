// Self-intersection of 2D polylines: crossing, touching and overlapping
// segments, neighbours, closed polylines and zero-length segments.
#include "zuk_geometry/gm_Check2DPolySelfIntersect.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/er_ErrorStack.h"

namespace gm_Check2DPolySelfIntersect_test {

TEST(gm_Check2DPolylineSelfIntersect, Cases) {
  const double adTol[2] = {1e-6, 1e-12};
  const struct {
    const char* acName;
    std::vector<double> vecUv;
    int32_t iResult;
  } aCase[] = {
      {"two segments", {0, 0, 1, 0, 1, 1}, 0},
      {"closed square", {0, 0, 1, 0, 1, 1, 0, 1, 0, 0}, 0},
      {"bow tie", {0, 0, 1, 1, 1, 0, 0, 1, 0, 0}, 1},
      {"end on an earlier segment", {0, 0, 2, 0, 2, 1, 1, 1, 1, 0, 0.5, -1}, 1},
      {"parallel end on an earlier segment", {0, 0, 2, 0, 2, 1, 1, 1, 1, 0, 3, 0}, 1},
      // Only the later segment's ends are tested against the earlier one.
      {"later parallel segment covering the earlier", {1, 0, 2, 0, -1, 0, 4, 0, 4, 1}, 0},
      {"open hook", {0, 0, 3, 0, 3, 1, 1, 1, 1, 0.5}, 0},
  };
  for (const auto& c : aCase) {
    int32_t iResult = 7;
    EXPECT_EQ(gm_Check2DPolylineSelfIntersect(adTol, static_cast<int32_t>(c.vecUv.size() / 2), c.vecUv.data(), &iResult), 0)
        << c.acName;
    EXPECT_EQ(iResult, c.iResult) << c.acName;
  }
}

TEST(gm_Check2DPolylineSelfIntersect, Failures) {
  const double adTol[2] = {1e-6, 1e-12};
  const double adUv[10] = {0, 0, 0, 0, 1, 1, 0, 0, 0, 0};  // a zero-length first segment
  int32_t iResult = 7;
  EXPECT_EQ(gm_Check2DPolylineSelfIntersect(adTol, 5, adUv, &iResult), 10);
  EXPECT_EQ(gm_Check2DPolylineSelfIntersect(adTol, 5, adUv, nullptr), 1);
  erClear();
}

}  // namespace gm_Check2DPolySelfIntersect_test
