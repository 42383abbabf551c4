// Whether the UV curves of a face stay in the box on one side of a cut
// parameter.
#include "zuk_topology/ax_BreakFaceSteps.h"

#include <gtest/gtest.h>

#include "FaceDivisionWorld.h"

namespace ax_BreakFaceSides_test {

using namespace ax_BreakFace_cpp;

/// A face whose UV curves run round [0.2, 0.7] x [0.3, 0.6] of the unit plane.
struct SideFace : test::FaceDivisionWorld {
  void SetUp() override { MakeFace({{{0.2, 0.3, 0}, {0.7, 0.3, 0}, {0.7, 0.6, 0}, {0.2, 0.6, 0}}}); }
};

TEST_F(SideFace, CurvesLeavingTheBoxOfASide) {
  struct Case {
    const char* what;
    bool bUpper;
    int32_t fUv;
    double t;
    int32_t bOut;
  };
  const Case cases[] = {
      {"lower in u, t above the face", false, 0, 0.8, 0},
      {"lower in u, t through the face", false, 0, 0.5, 1},
      {"upper in u, t below the face", true, 0, 0.1, 0},
      {"upper in u, t through the face", true, 0, 0.5, 1},
      {"lower in v, t above the face", false, 1, 0.7, 0},
      {"lower in v, t below the face", false, 1, 0.2, 1},
      {"upper in v, t below the face", true, 1, 0.2, 0},
      {"upper in v, t above the face", true, 1, 0.7, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bOut = 9;
    const int rc = k.bUpper ? st_CheckUpper(Face(), k.fUv, k.t, &bOut) : st_CheckLower(Face(), k.fUv, k.t, &bOut);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(bOut, k.bOut);
  }
}

TEST_F(SideFace, MissingArgumentsAreCaught) {
  int32_t bOut = 0;
  EXPECT_EQ(st_CheckLower(nullptr, 0, 0.5, &bOut), 99);
  EXPECT_EQ(st_CheckUpper(Face(), 0, 0.5, nullptr), 99);
}

}  // namespace ax_BreakFaceSides_test
