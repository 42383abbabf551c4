// Rational flag of a curve: decided from the weights only while undecided.
#include "gr_geometry/gr_CheckNbcRational.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_Curve.h"

namespace gr_CheckNbcRational_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(gr_CheckNbcRational, DecidesFromWeightsOnlyWhenUndecided) {
  struct Case {
    const char* what;
    double dMiddleWeight;
    int32_t lStored;  // the flag the record is built with
    int32_t lWant;
  };
  const Case cases[] = {
      {"unit weights, undecided", 1.0, -1, 0},
      {"a weight off 1, undecided", 0.7, -1, 1},
      {"a decided flag is kept", 1.0, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const double w = k.dMiddleWeight;
    const std::vector<double> vecCpnt = {0, 0, 0, 1, w, w, 0, w, 2, 0, 0, 1};
    const double adKnots[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzRaw = nullptr;
    ASSERT_EQ(nwStNURB2(3, 3, vecCpnt.data(), adKnots, 3, k.lStored, &pzRaw), 0);
    const NwCurvePtr pzCurve(pzRaw);
    int32_t lFlag = 9;
    ASSERT_EQ(gr_CheckNbcRational(kTol, kTol[1], pzCurve.get(), &lFlag), 0);
    EXPECT_EQ(lFlag, k.lWant);
    int32_t lStored = 9;
    ASSERT_EQ(ac_GetNbcRational(pzCurve.get(), &lStored), 0);
    EXPECT_EQ(lStored, k.lWant);
  }
}

}  // namespace gr_CheckNbcRational_test
