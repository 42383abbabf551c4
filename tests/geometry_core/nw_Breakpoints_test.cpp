#include "geometry_core/nw_Breakpoints.h"

#include <gtest/gtest.h>

#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/bf_Memory.h"
#include "support/ErTestSupport.h"

namespace nw_Breakpoints_test {

/// An order-3 planar curve with the given knots (4 or more control points).
test::CurvePtr WithKnots(const std::vector<double>& knot) {
  std::vector<double> xyzw;
  for (std::size_t i = 0; i + 3 < knot.size(); ++i) xyzw.insert(xyzw.end(), {1.0 * i, 0.5 * i * i, 0, 1});
  return test::MakeCurve(3, xyzw, knot, 3, 0);
}

TEST(st_GetSampleParamsOnCurve, SamplesSpreadOverEverySpan) {
  struct Case {
    const char* what;
    std::vector<double> knot;
    int32_t n;
    std::vector<double> breaks;
    std::vector<double> params;
    std::vector<int32_t> spans;
  };
  const Case cases[] = {
      {"two spans, four samples each", {0, 0, 0, 0.5, 1, 1, 1}, 4, {0, 0.5, 1},
       {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1}, {0, 0, 0, 0, 1, 1, 1, 1, 1}},
      {"an inner knot within tol of the start is skipped", {0, 0, 0, 1e-12, 1, 1, 1}, 2, {0, 1},
       {0, 0.5, 1}, {0, 0, 0}},
      {"one sample per span: the breakpoints", {0, 0, 0, 0.25, 0.5, 1, 1, 1}, 1, {0, 0.25, 0.5, 1},
       {0, 0.25, 0.5, 1}, {0, 1, 2, 2}},
      {"a range shorter than tol", {2, 2, 2, 2 + 1e-12, 2 + 1e-12, 2 + 1e-12}, 3, {2}, {2}, {-1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const test::CurvePtr c = WithKnots(k.knot);
    ASSERT_NE(c, nullptr);
    int32_t count = 0;
    double* breaks = nullptr;
    ASSERT_EQ(nwGetNbcKnots(1e-9, c.get(), &count, &breaks), 0);
    EXPECT_EQ(std::vector<double>(breaks, breaks + count), k.breaks);
    bfFreeMem(&breaks);

    int32_t* spans = nullptr;
    double* params = nullptr;
    ASSERT_EQ(st_GetSampleParamsOnCurve(1e-9, c.get(), k.n, &count, &spans, &params), 0);
    ASSERT_EQ(count, static_cast<int32_t>(k.params.size()));
    for (int32_t i = 0; i < count; ++i) EXPECT_NEAR(params[i], k.params[i], 1e-15) << i;
    EXPECT_EQ(std::vector<int32_t>(spans, spans + count), k.spans);
    bfFreeMem(&spans);
    bfFreeMem(&params);
  }
}

TEST(st_GetSampleParamsOnCurve, Failures) {
  test::ScopedErrorRecord record;
  int32_t count = -1;
  double* params = nullptr;
  EXPECT_EQ(st_GetSampleParamsOnCurve(1e-9, nullptr, 2, &count, nullptr, &params), 11);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"st_GetSampleParamsOnCurve", 11, "nwGetNbcKnots"}));
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwGetNbcKnots", 11, "nwGetInt"}));
  EXPECT_EQ(params, nullptr);
  EXPECT_EQ(count, -1);
  const test::CurvePtr c = WithKnots({0, 0, 0, 0.5, 1, 1, 1});
  EXPECT_EQ(st_GetSampleParamsOnCurve(1e-9, c.get(), 0, &count, nullptr, nullptr), 2);
  EXPECT_EQ(nwGetNbcKnots(1e-9, c.get(), nullptr, nullptr), 1);
}

}  // namespace nw_Breakpoints_test
