// Roots of cubics and their degenerate forms: sorted, merged within the
// tolerance, and the quadratic and linear cases.
#include "geometry_core/vm_SolveCubic.h"

#include <gtest/gtest.h>

#include <vector>

namespace vm_SolveCubic_test {

TEST(vmSolEqu3, RootsAscendingAndMerged) {
  struct Case {
    const char* what;
    double c[4];
    std::vector<double> roots;
    double tol = 1e-9;
  };
  const Case cases[] = {
      {"three distinct", {1, -6, 11, -6}, {1, 2, 3}},
      {"three distinct, negative lead", {-2, 0, 2, 0}, {-1, 0, 1}},
      // A multiple root is only known to about the cube or square root of the
      // rounding error, so merging it takes a coarser tolerance.
      {"triple root", {1, -3, 3, -1}, {1}, 1e-4},
      {"double then single", {1, -4, 5, -2}, {1, 2}, 1e-6},  // (x-1)²(x-2)
      {"single then double", {1, -5, 8, -4}, {1, 2}, 1e-6},  // (x-1)(x-2)²
      {"one real root", {1, 0, 1, 0}, {0}},
      {"quadratic", {0, 1, -3, 2}, {1, 2}},
      {"quadratic double root", {0, 1, -2, 1}, {1}},
      {"quadratic without real root", {0, 1, 0, 1}, {}},
      {"linear", {0, 0, 2, -4}, {2}},
      {"constant", {0, 0, 0, 5}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t count = -1;
    double roots[3] = {-99, -99, -99};
    ASSERT_EQ(vmSolEqu3(k.tol, k.c, &count, roots), 0);
    ASSERT_EQ(count, static_cast<int32_t>(k.roots.size()));
    for (int32_t i = 0; i < count; ++i) EXPECT_NEAR(roots[i], k.roots[i], 1e-6);
  }
}

}  // namespace vm_SolveCubic_test
