#include "zuk_geometry/gm_CheckRelativelyNarrowPatch.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CreaseSurfaces.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_geometry/ax_CheckSurfaceCrease.h"
#include "zuk_utility/ax_free.h"

namespace gm_CheckRelativelyNarrowPatch_test {

using test::Knots;
using NarrowTest = test::CreaseFixture;

/// A linear-in-u strip over the u knots 0, 0, 0.5, 1, 1: its three columns lie
/// at x3[i] along boundary 3 (v = 0) and x4[i] along boundary 4 (v = 1), so
/// the spans beside the knot 0.5 are as long as the legs between them.
NfSurfacePtr Strip(std::array<double, 3> x3, std::array<double, 3> x4) {
  return test::MakeSurface(2, 2, Knots(2, {0.5}), Knots(2, {}), [&](int i, int j) {
    const double x = j == 0 ? x3[static_cast<size_t>(i)] : x4[static_cast<size_t>(i)];
    return std::array<double, 3>{x, 1.0 * j, 0.0};
  });
}

struct Found {
  int status = -99;
  std::vector<int32_t> u, v;
};

Found Patches(const double tol[3], NF_SURFACE* s, double ratio, int32_t c0Only) {
  Found f;
  int32_t nu = -1, nv = -1;
  int32_t *pu = nullptr, *pv = nullptr;
  f.status = gm_CheckRelativelyNarrowPatch2(tol, ratio, s, c0Only, &nu, &pu, &nv, &pv);
  if (f.status == 0) {
    EXPECT_EQ(pu == nullptr, nu == 0);
    EXPECT_EQ(pv == nullptr, nv == 0);
    if (pu != nullptr) f.u.assign(pu, pu + nu);
    if (pv != nullptr) f.v.assign(pv, pv + nv);
  }
  ax_free(&pu);
  ax_free(&pv);
  return f;
}

// The knot 0.5 starts at index 2; the patch before it is 1, the one after 2.
TEST_F(NarrowTest, SpansMuchShorterThanTheirNeighbourAlongABoundary) {
  struct Case { const char* what; std::array<double, 3> x3, x4; std::vector<int32_t> u; };
  const Case cases[] = {
      {"spans 1 and 10 along boundary 3", {0, 1, 11}, {0, 5, 10}, {1}},
      {"spans 10 and 1 along boundary 3", {0, 10, 11}, {0, 5, 10}, {2}},
      {"spans 1 and 7: boundary 4 decides", {0, 1, 8}, {0, 10, 11}, {2}},
      {"spans 1 and 7 on both boundaries", {0, 1, 8}, {0, 1, 8}, {}},
      {"a span of no length", {0, 0, 5}, {0, 5, 10}, {1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto s = Strip(k.x3, k.x4);
    const Found f = Patches(tol, s.get(), 7.5, 1);
    ASSERT_EQ(f.status, 0);
    EXPECT_EQ(f.u, k.u);
    EXPECT_TRUE(f.v.empty());
  }
}

// A cubic direction with a knot of multiplicity 1: examined only without
// the C0-only flag.
TEST_F(NarrowTest, C0OnlyFlagLimitsTheKnotsExamined) {
  auto s = test::MakeSurface(4, 2, Knots(4, {0.1}), Knots(2, {}), [](int i, int j) {
    const double x[5] = {0, 0.1, 0.3, 6, 10};
    return std::array<double, 3>{x[i], 1.0 * j, 0.0};
  });
  EXPECT_TRUE(Patches(tol, s.get(), 7.5, 1).u.empty());
  EXPECT_EQ(Patches(tol, s.get(), 7.5, 0).u, (std::vector<int32_t>{3}));
}

// Both v boundaries collapsed (v pole flag 3): nothing to compare in u.
TEST_F(NarrowTest, NoUPatchesWhenBothVBoundariesAreCollapsed) {
  auto s = test::MakeSurface(2, 3, Knots(2, {0.5}), Knots(3, {}), [](int i, int j) {
    const double x[3] = {0, 1, 11};
    return j == 1 ? std::array<double, 3>{x[i], 0.0, 0.0} : std::array<double, 3>{5.0, j - 1.0, 0.0};
  });
  const Found f = Patches(tol, s.get(), 7.5, 1);
  ASSERT_EQ(f.status, 0);
  int32_t pole = -1;
  ASSERT_EQ(ac_GetNbfPoleFlag(s.get(), 1, &pole), 0);
  EXPECT_EQ(pole, 3);
  EXPECT_TRUE(f.u.empty());
}

// With a parameter list the knot value joins the earlier entries in order.
TEST_F(NarrowTest, KnotValuesKeepTheListSorted) {
  auto s = Strip({0, 1, 11}, {0, 5, 10});
  double params[4] = {0.2, 0.9, 0, 0};
  int32_t n = 2;
  ASSERT_EQ(gm_CheckRelativelyNarrowPatch2U(tol, 7.5, s.get(), 0, 1, &n, params, nullptr), 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ((std::vector<double>(params, params + 3)), (std::vector<double>{0.2, 0.5, 0.9}));
  // A cut 0.05 after an entry whose strip is skinny is refused by the insertion check.
  auto thin = test::MakeSurface(2, 2, Knots(2, {0.5}), Knots(2, {}), [](int i, int j) {
    const double x[3] = {0, 0.01, 1};
    return std::array<double, 3>{x[i], 1.0 * j, 0.0};
  });
  double near[2] = {0.45, 0};
  n = 1;
  ASSERT_EQ(gm_CheckRelativelyNarrowPatch2U(tol, 7.5, thin.get(), 1, 1, &n, near, nullptr), 0);
  EXPECT_EQ(n, 1);
  ASSERT_EQ(gm_CheckRelativelyNarrowPatch2U(tol, 7.5, thin.get(), 0, 1, &n, near, nullptr), 0);
  EXPECT_EQ(n, 2);
}

TEST_F(NarrowTest, Refusals) {
  auto s = Strip({0, 1, 11}, {0, 5, 10});
  int32_t n = 0;
  int32_t* p = nullptr;
  EXPECT_EQ(gm_CheckRelativelyNarrowPatch2(tol, 7.5, s.get(), 1, &n, &p, nullptr, &p), 1);
  EXPECT_EQ(gm_CheckRelativelyNarrowPatch2U(tol, 7.5, s.get(), 0, 1, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(p, nullptr);
}

}  // namespace gm_CheckRelativelyNarrowPatch_test
