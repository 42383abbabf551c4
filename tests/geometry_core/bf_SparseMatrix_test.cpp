#include "geometry_core/bf_SparseMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace bf_SparseMatrix_test_cpp {

/// Frees the matrix at scope end so a failed assertion leaks nothing.
struct Owned {
  BfSMtx m{0, nullptr, nullptr};
  ~Owned() { bfSMtxFree(&m); }
};

/// Stores the dense n × n rows into an empty matrix of the given capacity.
void FromDense(const std::vector<double>& dense, int32_t n, double thr, int32_t capacity, BfSMtx* m) {
  ASSERT_EQ(bfSMtxAlloc(capacity, m), 0);
  m->anIndex[0] = n + 1;
  m->adValue[n] = 999;
  for (int32_t i = 0; i < n; ++i) ASSERT_EQ(bfSMtxSet1Row(thr, n, i, &dense[i * n], m), 0);
}

std::vector<double> ToDense(const BfSMtx& m) {
  int32_t n = 0;
  double* array = nullptr;
  EXPECT_EQ(bfSMtxToArray(&m, &n, &array), 0);
  std::vector<double> out(array, array + n * n);
  std::free(array);
  return out;
}

TEST(bfSMtx, UnitLayout) {
  Owned u;
  ASSERT_EQ(bfSMtxUnit(3, &u.m), 0);
  EXPECT_EQ(u.m.nCapacity, 6);
  EXPECT_EQ(std::vector<int32_t>(u.m.anIndex, u.m.anIndex + 4), (std::vector<int32_t>{4, 4, 4, 4}));
  EXPECT_EQ(std::vector<double>(u.m.adValue, u.m.adValue + 4), (std::vector<double>{1, 1, 1, 999}));
  BfSMtx none{0, nullptr, nullptr};
  EXPECT_EQ(bfSMtxUnit(0, &none), 1);
  EXPECT_EQ(bfSMtxUnit(3, nullptr), 2);
  EXPECT_EQ(bfSMtxAlloc(0, &none), 2);
  EXPECT_EQ(none.anIndex, nullptr);
}

TEST(bfSMtx, RowThresholdGrowthAndLookup) {
  // Row 0 carries a tiny element the threshold drops; row 2 is full, so the
  // four-slot start must double twice.
  const std::vector<double> dense = {0, 5, 1e-20, 0, 2, 0, 7, 8, 3};
  Owned m;
  FromDense(dense, 3, 1e-15, 4, &m.m);
  EXPECT_EQ(m.m.nCapacity, 8);
  EXPECT_EQ(m.m.anIndex[1] - m.m.anIndex[0], 1);
  double v = -1;
  EXPECT_EQ(bfSMtxGetElem(&m.m, 0, 1, &v), 0);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(bfSMtxGetElem(&m.m, 0, 2, &v), -1);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(bfSMtxGetElem(&m.m, 2, 1, &v), 0);
  EXPECT_EQ(v, 8);
  EXPECT_EQ(bfSMtxGetElem(&m.m, 1, 1, &v), 0);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(bfSMtxGetElem(&m.m, 1, 1, nullptr), 1);
  std::vector<double> expect = dense;
  expect[2] = 0;
  EXPECT_EQ(ToDense(m.m), expect);
  // Storing a row of another order is refused rather than written past the end.
  EXPECT_EQ(bfSMtxSet1Row(0, 4, 0, dense.data(), &m.m), 1);
  // A row stored before its predecessor is refused, and the diagonal stays.
  Owned fresh;
  ASSERT_EQ(bfSMtxAlloc(8, &fresh.m), 0);
  fresh.m.anIndex[0] = 4;
  EXPECT_EQ(bfSMtxSet1Row(0, 3, 2, dense.data(), &fresh.m), 1);
  EXPECT_EQ(fresh.m.anIndex[0], 4);
}

TEST(bfSMtx, ResizeDropsAndAdds) {
  const std::vector<double> dense = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  Owned m;
  FromDense(dense, 3, 0, 9, &m.m);
  ASSERT_EQ(bfSMtxResize(2, &m.m), 0);
  EXPECT_EQ(ToDense(m.m), (std::vector<double>{1, 2, 4, 5}));
  ASSERT_EQ(bfSMtxResize(3, &m.m), 0);
  EXPECT_EQ(ToDense(m.m), (std::vector<double>{1, 2, 0, 4, 5, 0, 0, 0, 0}));
  EXPECT_EQ(m.m.adValue[3], 999);
  EXPECT_EQ(bfSMtxResize(0, &m.m), 2);
}

TEST(bfSMtx, TransposeProductAndCombination) {
  const std::vector<double> a = {2, 0, 1, 3, 4, 0, 0, 5, 6};
  const std::vector<double> b = {1, 1, 0, 0, 2, 7, 1, 0, 3};
  Owned sa, sb;
  FromDense(a, 3, 0, 4, &sa.m);
  FromDense(b, 3, 0, 4, &sb.m);
  Owned t;
  ASSERT_EQ(bfSMtxTrn(&sa.m, &t.m), 0);
  std::vector<double> at(9);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) at[j * 3 + i] = a[i * 3 + j];
  EXPECT_EQ(ToDense(t.m), at);

  auto dense_prd_trn = [](const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<double> c(9, 0.0);
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) c[j * 3 + k] += x[j * 3 + l] * y[k * 3 + l];
    return c;
  };
  Owned ab;
  ASSERT_EQ(bfSMtxPrdTrn(0, &sa.m, &sb.m, &ab.m), 0);
  EXPECT_EQ(ToDense(ab.m), dense_prd_trn(a, b));
  Owned aa;
  ASSERT_EQ(bfSMtxPrdTrn(0, &sa.m, &sa.m, &aa.m), 0);
  const std::vector<double> sym = ToDense(aa.m);
  EXPECT_EQ(sym, dense_prd_trn(a, a));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(sym[i * 3 + j], sym[j * 3 + i]);

  Owned comb;
  ASSERT_EQ(bfSMtxCombine(0, 2.0, -1.0, &sa.m, &sb.m, &comb.m), 0);
  std::vector<double> expect(9);
  for (int i = 0; i < 9; ++i) expect[i] = 2 * a[i] - b[i];
  EXPECT_EQ(ToDense(comb.m), expect);

  Owned other;
  ASSERT_EQ(bfSMtxUnit(2, &other.m), 0);
  BfSMtx none{0, nullptr, nullptr};
  EXPECT_EQ(bfSMtxPrdTrn(0, &sa.m, &other.m, &none), 11);
  EXPECT_EQ(bfSMtxCombine(0, 1, 1, &sa.m, &other.m, &none), 11);
  EXPECT_EQ(none.anIndex, nullptr);
}

/// An SPD band of half-width 2: 6 on the diagonal, -1 and -0.5 beside it.
void Banded(int32_t n, BfSMtx* m) {
  ASSERT_EQ(bfSMtxAlloc(5 * n + 1, m), 0);
  m->anIndex[0] = n + 1;
  m->adValue[n] = 999;
  std::vector<double> row(n, 0.0);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t d = -2; d <= 2; ++d) {
      if (i + d >= 0 && i + d < n) row[i + d] = d == 0 ? 6.0 : (std::abs(d) == 1 ? -1.0 : -0.5);
    }
    ASSERT_EQ(bfSMtxSet1Row(0, n, i, row.data(), m), 0);
    for (int32_t d = -2; d <= 2; ++d) {
      if (i + d >= 0 && i + d < n) row[i + d] = 0.0;
    }
  }
}

// The breakdown tests are absolute, so the tolerance is one whose inner products
// stay above them for a system of this size.
TEST(bfLEqBCGSTAB, SolvesBandedSystem) {
  constexpr int32_t n = 200;
  Owned s;
  Banded(n, &s.m);
  std::vector<double> want(n), b(n), x(n, 7.0);
  for (int32_t i = 0; i < n; ++i) want[i] = std::sin(0.1 * i) + 1.0;
  ASSERT_EQ(bfSMtxPrdVec(n, &s.m, want.data(), b.data()), 0);
  ASSERT_EQ(bfLEqBCGSTAB(n, &s.m, b.data(), 1e-9, x.data()), 0);
  for (int32_t i = 0; i < n; ++i) EXPECT_NEAR(x[i], want[i], 1e-8) << i;
}

TEST(bfLEqBCGSTAB, TrivialAndBadInput) {
  Owned unit;
  ASSERT_EQ(bfSMtxUnit(3, &unit.m), 0);
  const std::vector<double> b = {1, -2, 3};
  std::vector<double> x(3, 9.0);
  EXPECT_EQ(bfLEqBCGSTAB(3, &unit.m, b.data(), 1e-12, x.data()), 0);
  EXPECT_EQ(x, b);
  const std::vector<double> zero(3, 0.0);
  EXPECT_EQ(bfLEqBCGSTAB(3, &unit.m, zero.data(), 1e-12, x.data()), 0);
  EXPECT_EQ(x, zero);
  EXPECT_EQ(bfLEqBCGSTAB(0, &unit.m, b.data(), 1e-12, x.data()), 1);
  EXPECT_EQ(bfLEqBCGSTAB(3, &unit.m, nullptr, 1e-12, x.data()), 1);
  EXPECT_EQ(bfLEqBCGSTAB(4, &unit.m, b.data(), 1e-12, x.data()), 2);
  // A zero matrix has no search direction: the first inner product breaks down.
  Owned null3;
  FromDense(std::vector<double>(9, 0.0), 3, 0, 4, &null3.m);
  EXPECT_EQ(bfLEqBCGSTAB(3, &null3.m, b.data(), 1e-12, x.data()), -2);
}

}  // namespace bf_SparseMatrix_test_cpp
