// Knot reduction to distinct values, with the second pass for knot vectors
// whose whole range is below the first tolerance.
#include "gr_geometry/gr_ReSetKnot.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/nf_TolerancePair.h"
#include "gr_geometry/gr_WorkMemory.h"

namespace gr_ReSetKnot_test {

TEST(gr_ReSetKnot, Table) {
  double adSavedPair[2], dSavedFit;
  nfGetTol(adSavedPair, &dSavedFit);
  const double adPair[2] = {1e-6, 1e-13};
  ASSERT_EQ(nfSetTol(adPair, 1e-3), 0);
  struct Case {
    const char* what;
    std::vector<double> in;
    int status;
    std::vector<double> out;
  };
  const Case cases[] = {
      {"clamped cubic", {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 0, {0, 0.5, 1}},
      {"rounding noise merges", {0, 1e-10, 0.5, 0.5 + 1e-9, 1}, 0, {0, 0.5, 1}},
      {"range below 1e-8, second pass", {0, 0, 4e-9, 8e-9, 8e-9}, 0, {0, 4e-9, 8e-9}},
      {"range below both tolerances", {0, 1e-14, 1e-14}, 7, {0, 1e-14, 1e-14}},
      {"one knot", {0.5}, 1, {0.5}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto n = static_cast<int32_t>(k.in.size());
    double* pd = nullptr;
    ASSERT_EQ(ts_calloc(k.in.size(), sizeof(double), &pd), 0);
    std::copy(k.in.begin(), k.in.end(), pd);
    EXPECT_EQ(gr_ReSetKnot(&n, &pd), k.status);
    EXPECT_EQ(std::vector<double>(pd, pd + n), k.out);
    ts_free(&pd);
  }
  nfSetTol(adSavedPair, dSavedFit);
}

}  // namespace gr_ReSetKnot_test
