#include "geometry_core/bf_Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bf_Matrix_test_cpp {

constexpr double kEps = 1e-12;

void ExpectMatrix(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], kEps) << "element " << i;
}

TEST(bfMtx, ElementwiseProductsAndTranspose) {
  const std::vector<double> a = {1, 2, 3, 4, 5, 6};  // 2 × 3
  const std::vector<double> b = {1, 0, 0, 1, 2, 3};  // 3 × 2
  std::vector<double> c(4);
  ASSERT_EQ(bfMtxPrd(2, 3, 2, a.data(), b.data(), c.data()), 0);
  ExpectMatrix(c, {7, 11, 16, 23});

  std::vector<double> t(6);
  ASSERT_EQ(bfMtxTrn(2, 3, a.data(), t.data()), 0);
  ExpectMatrix(t, {1, 4, 2, 5, 3, 6});

  // Sum, difference and scaling may write over an input.
  std::vector<double> s = a;
  ASSERT_EQ(bfMtxAdd(2, 3, s.data(), a.data(), s.data()), 0);
  ExpectMatrix(s, {2, 4, 6, 8, 10, 12});
  ASSERT_EQ(bfMtxSub(2, 3, s.data(), a.data(), s.data()), 0);
  ExpectMatrix(s, a);
  ASSERT_EQ(bfMtxScl(-0.5, 2, 3, s.data(), s.data()), 0);
  ExpectMatrix(s, {-0.5, -1, -1.5, -2, -2.5, -3});

  std::vector<double> m(9, 7.0);
  ASSERT_EQ(bfMtxUnt(3, m.data()), 0);
  ExpectMatrix(m, {1, 0, 0, 0, 1, 0, 0, 0, 1});
  ASSERT_EQ(bfMtxIni(3, 3, m.data()), 0);
  ExpectMatrix(m, std::vector<double>(9, 0.0));
  ASSERT_EQ(bfMtxCpy(2, 3, a.data(), m.data()), 0);
  ExpectMatrix(std::vector<double>(m.begin(), m.begin() + 6), a);
}

TEST(bfMtx, BadSizesAndNulls) {
  double m[4] = {};
  EXPECT_EQ(bfMtxIni(0, 2, m), 1);
  EXPECT_EQ(bfMtxUnt(-1, m), 1);
  EXPECT_EQ(bfMtxCpy(2, 2, nullptr, m), 1);
  EXPECT_EQ(bfMtxTrn(2, 0, m, m), 1);
  EXPECT_EQ(bfMtxPrd(1, 1, 1, m, m, nullptr), 1);
  EXPECT_EQ(bfMtxScl(2, 2, -2, m, m), 1);
  EXPECT_EQ(bfMtxAdd(2, 2, m, nullptr, m), 1);
  EXPECT_EQ(bfMtxSub(0, 0, m, m, m), 1);
}

TEST(bfMtxNorm, Kinds) {
  const double a[] = {3, -4, 0, 1};
  struct Case {
    int kind;
    int status;
    double norm;
  };
  const Case cases[] = {{0, 0, 4}, {1, 0, 8}, {2, 0, std::sqrt(26.0)}, {3, 2, -1}, {-1, 2, -1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    double norm = -1;
    EXPECT_EQ(bfMtxNorm(2, 2, a, k.kind, &norm), k.status);
    EXPECT_NEAR(norm, k.norm, kEps);
  }
  double norm = -1;
  EXPECT_EQ(bfMtxNorm(0, 2, a, 1, &norm), 0);  // empty is fine: only negative sizes fail
  EXPECT_EQ(norm, 0.0);
  EXPECT_EQ(bfMtxNorm(-1, 2, a, 1, &norm), 1);
  EXPECT_EQ(bfMtxNorm(2, 2, nullptr, 1, &norm), 1);
}

TEST(bfMtxLU, FactorsReproduceRowsInPivotOrder) {
  const std::vector<double> a = {1, 2, 3, 4, 5, 6, 7, 8, 10};  // det -3
  std::vector<double> lu = a;
  int order[3] = {-1, -1, -1};
  double det = 0;
  ASSERT_EQ(bfMtxLU(1e-12, 3, lu.data(), order, &det), 0);
  EXPECT_NEAR(det, -3, kEps);
  // Row order[i] of a equals row i of L U.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k <= std::min(i, j); ++k) {
        const double l = k == i ? 1.0 : lu[order[i] * 3 + k];
        sum += l * lu[order[k] * 3 + j];
      }
      EXPECT_NEAR(sum, a[order[i] * 3 + j], kEps) << i << "," << j;
    }
  }
}

TEST(bfMtxLU, SingularGivesNineAndKeepsOutputs) {
  struct Case {
    const char* what;
    double tol;
    std::vector<double> a;
  };
  const Case cases[] = {
      {"zero row", 1e-12, {1, 2, 0, 0}},
      {"zero row with tol 0", 0.0, {1, 2, 0, 0}},
      {"dependent rows", 1e-12, {1, 2, 3, 2, 4, 6, 1, 0, 1}},
      {"dependent rows with tol 0", 0.0, {1, 2, 2, 4}},
      {"row below tol", 1e-3, {1e-4, 0, 0, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<double> lu = k.a;
    const int n = k.a.size() == 4 ? 2 : 3;
    int order[3] = {-1, -1, -1};
    double det = 42;
    EXPECT_EQ(bfMtxLU(k.tol, n, lu.data(), order, &det), 9);
    EXPECT_EQ(det, 42);
    EXPECT_EQ(order[0], -1);
  }
}

TEST(bfMtxDet, DeterminantOnACopy) {
  const double a[] = {2, 0, 1, 1, 3, 2, 1, 1, 2};
  const double before[9] = {2, 0, 1, 1, 3, 2, 1, 1, 2};
  EXPECT_NEAR(bfMtxDet(0.0, 3, a), 6.0, kEps);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(a[i], before[i]);
  const double singular[] = {1, 2, 2, 4};
  EXPECT_EQ(bfMtxDet(0.0, 2, singular), 0.0);
  EXPECT_EQ(bfMtxDet(0.0, 0, a), 0.0);
}

TEST(bfMtxInv, ClosedFormAndGeneralInverse) {
  struct Case {
    const char* what;
    int n;
    std::vector<double> a;
    int status;
    std::vector<double> inv;  // expected when status is 0
  };
  const Case cases[] = {
      {"2x2 singular", 2, {1, 2, 2, 4}, 9, {}},
      {"2x2 diagonal", 2, {2, 0, 0, 4}, 0, {0.5, 0, 0, 0.25}},
      {"2x2 general", 2, {4, 7, 2, 6}, 0, {0.6, -0.7, -0.2, 0.4}},
      {"1x1", 1, {4}, 0, {0.25}},
      {"3x3 permutation-like", 3, {0, 1, 0, 0, 0, 2, 4, 0, 0}, 0, {0, 0, 0.25, 1, 0, 0, 0, 0.5, 0}},
      {"3x3 singular", 3, {1, 2, 3, 2, 4, 6, 1, 0, 1}, 9, {}},
      {"3x3 determinant below floor", 3, {1e-6, 0, 0, 0, 1e-6, 0, 0, 0, 1e-6}, 9, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<double> inv(k.a.size(), 7.0);
    EXPECT_EQ(bfMtxInv(1e-12, k.n, k.a.data(), inv.data()), k.status);
    if (k.status == 0) ExpectMatrix(inv, k.inv);
    else ExpectMatrix(inv, std::vector<double>(k.a.size(), 7.0));
  }
}

TEST(bfMtxInv, InverseTimesMatrixIsIdentityAndMayOverwrite) {
  std::vector<double> a = {4, -2, 1, 0, 3, 5, -1, 0, 2, 1, 1, 1, 2, 0, -3, 6};
  const std::vector<double> original = a;
  ASSERT_EQ(bfMtxInv(1e-12, 4, a.data(), a.data()), 0);
  std::vector<double> product(16), identity(16);
  ASSERT_EQ(bfMtxPrd(4, 4, 4, a.data(), original.data(), product.data()), 0);
  bfMtxUnt(4, identity.data());
  ExpectMatrix(product, identity);
}

}  // namespace bf_Matrix_test_cpp
