#include "geometry_core/bf_Matrix.h"

#include <cmath>
#include <new>
#include <numeric>
#include <utility>
#include <vector>

#include "geometry_core/bf_EffectiveTol.h"

namespace bf_Matrix_cpp {

std::size_t st_Count(int rows, int cols) {
  return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

/// A magnitude that cannot serve as a pivot or row scale: below tol, NaN, or an
/// exact zero (a tol of 0 must still not let us divide by zero).
bool st_IsBelow(double magnitude, double tol) {
  return !(magnitude >= tol) || magnitude == 0.0;
}

/// Solves L U x = b for one right-hand side with the output of bfMtxLU, whose
/// row i of L and U is row order[i] of lu; b is indexed like the original rows.
void st_SolveLU(std::size_t n, const double* lu, const int* order, const double* b,
                double* x) {
  std::vector<double> y(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double* row = lu + static_cast<std::size_t>(order[i]) * n;
    double sum = b[order[i]];
    for (std::size_t k = 0; k < i; ++k) sum -= row[k] * y[k];
    y[i] = sum;
  }
  for (std::size_t i = n; i-- > 0;) {
    const double* row = lu + static_cast<std::size_t>(order[i]) * n;
    double sum = y[i];
    for (std::size_t k = i + 1; k < n; ++k) sum -= row[k] * x[k];
    x[i] = sum / row[i];
  }
}

}  // namespace bf_Matrix_cpp

int bfMtxIni(int rows, int cols, double* m) {
  using namespace bf_Matrix_cpp;
  if (m == nullptr || rows <= 0 || cols <= 0) return 1;
  const std::size_t count = st_Count(rows, cols);
  for (std::size_t i = 0; i < count; ++i) m[i] = 0.0;
  return 0;
}

int bfMtxUnt(int n, double* m) {
  if (bfMtxIni(n, n, m) != 0) return 1;
  const std::size_t size = static_cast<std::size_t>(n);
  for (std::size_t i = 0; i < size; ++i) m[i * size + i] = 1.0;
  return 0;
}

int bfMtxCpy(int rows, int cols, const double* src, double* dst) {
  using namespace bf_Matrix_cpp;
  if (src == nullptr || dst == nullptr || rows <= 0 || cols <= 0) return 1;
  const std::size_t count = st_Count(rows, cols);
  for (std::size_t i = 0; i < count; ++i) dst[i] = src[i];
  return 0;
}

int bfMtxTrn(int n, int m, const double* a, double* b) {
  if (a == nullptr || b == nullptr || n <= 0 || m <= 0) return 1;
  const std::size_t rows = static_cast<std::size_t>(n), cols = static_cast<std::size_t>(m);
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < cols; ++j) b[j * rows + i] = a[i * cols + j];
  return 0;
}

int bfMtxPrd(int p, int q, int r, const double* a, const double* b, double* c) {
  if (a == nullptr || b == nullptr || c == nullptr || p <= 0 || q <= 0 || r <= 0) return 1;
  const std::size_t np = static_cast<std::size_t>(p), nq = static_cast<std::size_t>(q),
                    nr = static_cast<std::size_t>(r);
  for (std::size_t i = 0; i < np; ++i) {
    for (std::size_t j = 0; j < nr; ++j) {
      double sum = 0.0;
      for (std::size_t k = 0; k < nq; ++k) sum += a[i * nq + k] * b[k * nr + j];
      c[i * nr + j] = sum;
    }
  }
  return 0;
}

int bfMtxScl(double s, int rows, int cols, const double* a, double* b) {
  using namespace bf_Matrix_cpp;
  if (a == nullptr || b == nullptr || rows <= 0 || cols <= 0) return 1;
  const std::size_t count = st_Count(rows, cols);
  for (std::size_t i = 0; i < count; ++i) b[i] = s * a[i];
  return 0;
}

int bfMtxAdd(int rows, int cols, const double* a, const double* b, double* c) {
  using namespace bf_Matrix_cpp;
  if (a == nullptr || b == nullptr || c == nullptr || rows <= 0 || cols <= 0) return 1;
  const std::size_t count = st_Count(rows, cols);
  for (std::size_t i = 0; i < count; ++i) c[i] = a[i] + b[i];
  return 0;
}

int bfMtxSub(int rows, int cols, const double* a, const double* b, double* c) {
  using namespace bf_Matrix_cpp;
  if (a == nullptr || b == nullptr || c == nullptr || rows <= 0 || cols <= 0) return 1;
  const std::size_t count = st_Count(rows, cols);
  for (std::size_t i = 0; i < count; ++i) c[i] = a[i] - b[i];
  return 0;
}

int bfMtxNorm(int rows, int cols, const double* a, int kind, double* norm) {
  using namespace bf_Matrix_cpp;
  if (a == nullptr || norm == nullptr || rows < 0 || cols < 0) return 1;
  if (kind < 0 || kind > 2) return 2;
  const std::size_t count = st_Count(rows, cols);
  double value = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double m = std::fabs(a[i]);
    if (kind == 0) value = m > value ? m : value;
    else if (kind == 1) value += m;
    else value += m * m;
  }
  *norm = kind == 2 ? std::sqrt(value) : value;
  return 0;
}

int bfMtxLU(double tol, int n, double* a, int* order, double* det) {
  using namespace bf_Matrix_cpp;
  if (a == nullptr || order == nullptr || det == nullptr || n <= 0) return 1;
  const std::size_t size = static_cast<std::size_t>(n);
  std::vector<double> scale;
  std::vector<int> rows;
  try {
    scale.resize(size);
    rows.resize(size);
  } catch (const std::bad_alloc&) {
    return 8;
  }
  for (std::size_t r = 0; r < size; ++r) {
    double largest = 0.0;
    for (std::size_t j = 0; j < size; ++j) {
      const double m = std::fabs(a[r * size + j]);
      if (m > largest) largest = m;
    }
    if (st_IsBelow(largest, tol)) return 9;
    scale[r] = 1.0 / largest;
  }
  std::iota(rows.begin(), rows.end(), 0);
  double d = 1.0;
  for (std::size_t j = 0; j < size; ++j) {
    // Largest scaled magnitude among the unused rows; the first wins a tie.
    std::size_t best = j;
    double bestValue = -1.0;
    for (std::size_t i = j; i < size; ++i) {
      const std::size_t r = static_cast<std::size_t>(rows[i]);
      const double value = std::fabs(a[r * size + j]) * scale[r];
      if (value > bestValue) {
        bestValue = value;
        best = i;
      }
    }
    if (best != j) {
      std::swap(rows[j], rows[best]);
      d = -d;
    }
    const double* const pivotRow = a + static_cast<std::size_t>(rows[j]) * size;
    const double pivot = pivotRow[j];
    d *= pivot;
    if (st_IsBelow(std::fabs(pivot), tol)) return 9;
    for (std::size_t i = j + 1; i < size; ++i) {
      double* const row = a + static_cast<std::size_t>(rows[i]) * size;
      const double factor = row[j] / pivot;
      row[j] = factor;
      for (std::size_t k = j + 1; k < size; ++k) row[k] -= factor * pivotRow[k];
    }
  }
  for (std::size_t i = 0; i < size; ++i) order[i] = rows[i];
  *det = d;
  return 0;
}

double bfMtxDet(double tol, int n, const double* a) {
  if (a == nullptr || n <= 0) return 0.0;
  try {
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<double> lu(a, a + size * size);
    std::vector<int> order(size);
    double det = 0.0;
    if (bfMtxLU(bfEffTol(tol), n, lu.data(), order.data(), &det) != 0) return 0.0;
    return det;
  } catch (const std::bad_alloc&) {
    return 0.0;
  }
}

int bfMtxInv(double tol, int n, const double* a, double* inv) {
  using namespace bf_Matrix_cpp;
  if (a == nullptr || inv == nullptr || n <= 0) return 1;
  const double eff = bfEffTol(tol);
  if (n == 2) {
    const double det = a[0] * a[3] - a[2] * a[1];
    if (!(std::fabs(det) >= eff)) return 9;
    const double m[4] = {a[3] / det, -a[1] / det, -a[2] / det, a[0] / det};
    for (int i = 0; i < 4; ++i) inv[i] = m[i];
    return 0;
  }
  try {
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<double> lu(a, a + size * size);
    std::vector<int> order(size);
    double det = 0.0;
    const int rc = bfMtxLU(tol, n, lu.data(), order.data(), &det);
    if (rc == 8) return 8;
    if (rc != 0 || !(std::fabs(det) >= eff)) return 9;
    std::vector<double> unit(size, 0.0), column(size), result(size * size);
    for (std::size_t c = 0; c < size; ++c) {
      unit[c] = 1.0;
      st_SolveLU(size, lu.data(), order.data(), unit.data(), column.data());
      unit[c] = 0.0;
      for (std::size_t r = 0; r < size; ++r) result[r * size + c] = column[r];
    }
    for (std::size_t i = 0; i < size * size; ++i) inv[i] = result[i];
    return 0;
  } catch (const std::bad_alloc&) {
    return 8;
  }
}
