#include "geometry_core/bf_SparseMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "geometry_core/bf_Matrix.h"

namespace bf_SparseMatrix_cpp {

/// Marks adValue[n], which no element uses, so a dump shows where the diagonal ends.
constexpr double kUnusedSlot = 999.0;
/// Magnitude below which a diagonal, a norm or a BiCG inner product counts as zero;
/// relative to nothing: the fitting systems are scaled to unit-size entries.
constexpr double kZeroTol = 1e-16;
constexpr int kMaxIterations = 100;

struct FreeArray {
  void operator()(void* p) const { std::free(p); }
};
using IntArray = std::unique_ptr<int32_t[], FreeArray>;
using DoubleArray = std::unique_ptr<double[], FreeArray>;

int32_t st_Order(const BfSMtx& m) { return m.anIndex[0] - 1; }

bool st_IsUsable(const BfSMtx* m) {
  return m != nullptr && m->anIndex != nullptr && m->adValue != nullptr && m->nCapacity > 0 &&
         m->anIndex[0] >= 2 && m->anIndex[0] <= m->nCapacity;
}

/// Owns a BfSMtx under construction; hands it over with Release on success.
class MatrixHolder {
 public:
  MatrixHolder() { m_ = BfSMtx{0, nullptr, nullptr}; }
  ~MatrixHolder() { bfSMtxFree(&m_); }
  MatrixHolder(const MatrixHolder&) = delete;
  MatrixHolder& operator=(const MatrixHolder&) = delete;
  BfSMtx* get() { return &m_; }
  BfSMtx Release() {
    const BfSMtx out = m_;
    m_ = BfSMtx{0, nullptr, nullptr};
    return out;
  }

 private:
  BfSMtx m_;
};

/// Makes room for slot k, doubling the capacity as often as needed.
int st_EnsureSlot(int64_t k, BfSMtx* m) {
  if (k < m->nCapacity) return 0;
  int64_t capacity = m->nCapacity;
  while (capacity <= k) capacity *= 2;
  if (capacity > std::numeric_limits<int32_t>::max()) return 11;
  return bfSMtxGrow(static_cast<int32_t>(capacity), m) == 0 ? 0 : 11;
}

/// Starts an order-n matrix in an empty record with at least `capacity` slots.
int st_Start(int32_t n, int64_t capacity, BfSMtx* m) {
  const int64_t need = std::max<int64_t>(capacity, int64_t{n} + 1);
  if (need > std::numeric_limits<int32_t>::max()) return 3;
  if (bfSMtxAlloc(static_cast<int32_t>(need), m) != 0) return 3;
  m->anIndex[0] = n + 1;
  m->adValue[n] = kUnusedSlot;
  return 0;
}

/// Appends an off-diagonal element to the row being built (its end is *k).
int st_Append(int32_t column, double value, int64_t* k, BfSMtx* m) {
  if (st_EnsureSlot(*k, m) != 0) return 11;
  m->anIndex[*k] = column;
  m->adValue[*k] = value;
  ++*k;
  return 0;
}

/// The stored elements of a row with the diagonal in its column order, so that
/// walks meet the columns ascending.
template <class Visit>
void st_ForRow(const BfSMtx& m, int32_t i, Visit visit) {
  bool diagonalDone = false;
  for (int32_t k = m.anIndex[i]; k < m.anIndex[i + 1]; ++k) {
    if (!diagonalDone && m.anIndex[k] > i) {
      visit(i, m.adValue[i]);
      diagonalDone = true;
    }
    visit(m.anIndex[k], m.adValue[k]);
  }
  if (!diagonalDone) visit(i, m.adValue[i]);
}

double st_Dot(int32_t n, const double* a, const double* b) {
  double sum = 0.0;
  for (int32_t i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

double st_MaxAbs(int32_t n, const double* a) {
  double norm = 0.0;
  for (int32_t i = 0; i < n; ++i) norm = std::max(norm, std::fabs(a[i]));
  return norm;
}

DoubleArray st_Doubles(int32_t n) {
  return DoubleArray(static_cast<double*>(std::calloc(static_cast<std::size_t>(n), sizeof(double))));
}

}  // namespace bf_SparseMatrix_cpp

int bfSMtxAlloc(int32_t c, BfSMtx* out) {
  using namespace bf_SparseMatrix_cpp;
  if (out == nullptr) return 1;
  *out = BfSMtx{0, nullptr, nullptr};
  if (c <= 0) return 2;
  IntArray index(static_cast<int32_t*>(std::calloc(static_cast<std::size_t>(c), sizeof(int32_t))));
  if (!index) return 3;
  DoubleArray value = st_Doubles(c);
  if (!value) return 4;
  out->nCapacity = c;
  out->anIndex = index.release();
  out->adValue = value.release();
  return 0;
}

int bfSMtxFree(BfSMtx* m) {
  if (m == nullptr) return 1;
  std::free(m->anIndex);
  std::free(m->adValue);
  *m = BfSMtx{0, nullptr, nullptr};
  return 0;
}

int bfSMtxGrow(int32_t capacity, BfSMtx* m) {
  if (m == nullptr) return 1;
  if (m->nCapacity >= capacity) return 2;
  const auto slots = static_cast<std::size_t>(capacity);
  const auto old = static_cast<std::size_t>(m->nCapacity);
  auto* index = static_cast<int32_t*>(std::realloc(m->anIndex, slots * sizeof(int32_t)));
  if (index == nullptr) return 11;
  m->anIndex = index;
  std::memset(index + old, 0, (slots - old) * sizeof(int32_t));
  auto* value = static_cast<double*>(std::realloc(m->adValue, slots * sizeof(double)));
  if (value == nullptr) return 11;  // the index array is merely larger than it needs to be
  m->adValue = value;
  std::memset(value + old, 0, (slots - old) * sizeof(double));
  m->nCapacity = capacity;
  return 0;
}

int bfSMtxCpy(const BfSMtx* src, BfSMtx* out) {
  using namespace bf_SparseMatrix_cpp;
  if (out == nullptr || !st_IsUsable(src)) return 1;
  MatrixHolder copy;
  if (bfSMtxAlloc(src->nCapacity, copy.get()) != 0) return 11;
  const auto slots = static_cast<std::size_t>(src->nCapacity);
  std::memcpy(copy.get()->anIndex, src->anIndex, slots * sizeof(int32_t));
  std::memcpy(copy.get()->adValue, src->adValue, slots * sizeof(double));
  *out = copy.Release();
  return 0;
}

int bfSMtxUnit(int32_t n, BfSMtx* out) {
  using namespace bf_SparseMatrix_cpp;
  if (n < 1) return 1;
  if (out == nullptr) return 2;
  MatrixHolder unit;
  if (st_Start(n, int64_t{2} * n, unit.get()) != 0) return 11;
  for (int32_t i = 0; i < n; ++i) {
    unit.get()->adValue[i] = 1.0;
    unit.get()->anIndex[i + 1] = n + 1;
  }
  *out = unit.Release();
  return 0;
}

int bfSMtxSet1Row(double thr, int32_t n, int32_t i, const double* row, BfSMtx* m) {
  using namespace bf_SparseMatrix_cpp;
  if (row == nullptr || !st_IsUsable(m) || st_Order(*m) != n || i < 0 || i >= n) return 1;
  // Row i starts where row i - 1 ended; a row stored out of order would find no
  // start there and write over the diagonal.
  if (m->anIndex[i] < n + 1 || m->anIndex[i] > m->nCapacity) return 1;
  m->adValue[i] = row[i];
  int64_t k = m->anIndex[i];
  for (int32_t j = 0; j < n; ++j) {
    if (j == i || !(std::fabs(row[j]) > thr)) continue;
    if (st_Append(j, row[j], &k, m) != 0) return 11;
  }
  if (k > std::numeric_limits<int32_t>::max()) return 11;
  m->anIndex[i + 1] = static_cast<int32_t>(k);
  return 0;
}

int bfSMtxGetRow(const BfSMtx* m, int32_t i, double* row) {
  using namespace bf_SparseMatrix_cpp;
  if (row == nullptr || !st_IsUsable(m) || i < 0 || i >= st_Order(*m)) return 1;
  std::fill(row, row + st_Order(*m), 0.0);
  st_ForRow(*m, i, [row](int32_t j, double v) { row[j] = v; });
  return 0;
}

int bfSMtxGetElem(const BfSMtx* m, int32_t i, int32_t j, double* out) {
  using namespace bf_SparseMatrix_cpp;
  if (out == nullptr || !st_IsUsable(m)) return 1;
  const int32_t n = st_Order(*m);
  if (i < 0 || i >= n || j < 0 || j >= n) return 1;
  if (i == j) {
    *out = m->adValue[i];
    return 0;
  }
  int32_t lo = m->anIndex[i];
  int32_t hi = m->anIndex[i + 1] - 1;
  while (lo <= hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (m->anIndex[mid] == j) {
      *out = m->adValue[mid];
      return 0;
    }
    if (m->anIndex[mid] < j) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  *out = 0.0;
  return -1;
}

int bfSMtxToArray(const BfSMtx* m, int32_t* n, double** array) {
  using namespace bf_SparseMatrix_cpp;
  if (!st_IsUsable(m)) return 1;
  if (n == nullptr || array == nullptr) return 2;
  const int32_t order = st_Order(*m);
  const std::size_t count = static_cast<std::size_t>(order) * static_cast<std::size_t>(order);
  DoubleArray dense(static_cast<double*>(std::calloc(count, sizeof(double))));
  if (!dense) return 3;
  for (int32_t i = 0; i < order; ++i) {
    bfSMtxGetRow(m, i, dense.get() + static_cast<std::size_t>(i) * order);
  }
  *n = order;
  *array = dense.release();
  return 0;
}

int bfSMtxResize(int32_t newOrder, BfSMtx* m) {
  using namespace bf_SparseMatrix_cpp;
  if (!st_IsUsable(m)) return 1;
  if (newOrder < 1) return 2;
  const int32_t oldOrder = st_Order(*m);
  if (oldOrder == newOrder) return 0;
  DoubleArray scratch = st_Doubles(std::max(oldOrder, newOrder));
  if (!scratch) return 3;
  MatrixHolder resized;
  if (st_Start(newOrder, m->nCapacity, resized.get()) != 0) return 4;
  for (int32_t i = 0; i < newOrder; ++i) {
    std::fill(scratch.get(), scratch.get() + std::max(oldOrder, newOrder), 0.0);
    if (i < oldOrder) bfSMtxGetRow(m, i, scratch.get());
    if (bfSMtxSet1Row(0.0, newOrder, i, scratch.get(), resized.get()) != 0) return 12;
  }
  bfSMtxFree(m);
  *m = resized.Release();
  return 0;
}

int bfSMtxTrn(const BfSMtx* m, BfSMtx* out) {
  using namespace bf_SparseMatrix_cpp;
  if (out == nullptr || !st_IsUsable(m)) return 1;
  const int32_t n = st_Order(*m);
  if (m->anIndex[n] == n + 1) return bfSMtxCpy(m, out) == 0 ? 0 : 11;
  MatrixHolder trn;
  if (st_Start(n, m->nCapacity, trn.get()) != 0) return 11;
  BfSMtx& t = *trn.get();
  std::vector<int32_t> count(static_cast<std::size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i) {
    t.adValue[i] = m->adValue[i];
    for (int32_t k = m->anIndex[i]; k < m->anIndex[i + 1]; ++k) ++count[m->anIndex[k]];
  }
  for (int32_t j = 0; j < n; ++j) t.anIndex[j + 1] = t.anIndex[j] + count[j];
  std::vector<int32_t> next(t.anIndex, t.anIndex + n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t k = m->anIndex[i]; k < m->anIndex[i + 1]; ++k) {
      const int32_t slot = next[m->anIndex[k]]++;
      t.anIndex[slot] = i;
      t.adValue[slot] = m->adValue[k];
    }
  }
  *out = trn.Release();
  return 0;
}

int bfSMtxPrdTrn(double thr, const BfSMtx* a, const BfSMtx* b, BfSMtx* c) {
  using namespace bf_SparseMatrix_cpp;
  if (c == nullptr || !st_IsUsable(a) || !st_IsUsable(b)) return 1;
  const int32_t n = st_Order(*a);
  if (st_Order(*b) != n) return 11;
  // Row l of bᵀ lists every b_kl, so a_jl · (bᵀ)_lk scatters row j of the product.
  MatrixHolder bt;
  if (bfSMtxTrn(b, bt.get()) != 0) return 12;
  MatrixHolder prd;
  if (st_Start(n, int64_t{a->nCapacity} + b->nCapacity - n, prd.get()) != 0) return 12;
  BfSMtx& p = *prd.get();
  const bool symmetric = a == b;
  std::vector<double> sum(static_cast<std::size_t>(n), 0.0);
  std::vector<char> touched(static_cast<std::size_t>(n), 0);
  std::vector<int32_t> columns;
  for (int32_t j = 0; j < n; ++j) {
    columns.clear();
    st_ForRow(*a, j, [&](int32_t l, double ajl) {
      const bool aDiagonal = l == j;
      st_ForRow(*bt.get(), l, [&](int32_t k, double bkl) {
        const bool bDiagonal = k == l;
        if (aDiagonal && bDiagonal) {
          // the product of the two diagonals always counts for c_jj
        } else if ((aDiagonal && !(std::fabs(ajl) > thr)) || (bDiagonal && !(std::fabs(bkl) > thr))) {
          return;
        }
        if (!touched[k]) {
          touched[k] = 1;
          columns.push_back(k);
        }
        sum[k] += ajl * bkl;
      });
    });
    std::sort(columns.begin(), columns.end());
    p.adValue[j] = touched[j] ? sum[j] : 0.0;
    int64_t k = p.anIndex[j];
    for (const int32_t col : columns) {
      double value = sum[col];
      sum[col] = 0.0;
      touched[col] = 0;
      if (col == j) continue;
      if (symmetric && col < j && bfSMtxGetElem(&p, col, j, &value) != 0) continue;
      if (!(std::fabs(value) > thr)) continue;
      if (st_Append(col, value, &k, &p) != 0) return 21;
    }
    if (k > std::numeric_limits<int32_t>::max()) return 21;
    p.anIndex[j + 1] = static_cast<int32_t>(k);
  }
  *c = prd.Release();
  return 0;
}

int bfSMtxCombine(double thr, double sa, double sb, const BfSMtx* a, const BfSMtx* b,
                  BfSMtx* c) {
  using namespace bf_SparseMatrix_cpp;
  if (c == nullptr || !st_IsUsable(a) || !st_IsUsable(b)) return 1;
  const int32_t n = st_Order(*a);
  if (st_Order(*b) != n) return 11;
  MatrixHolder sum;
  if (st_Start(n, int64_t{a->nCapacity} + b->nCapacity - n, sum.get()) != 0) return 12;
  BfSMtx& s = *sum.get();
  for (int32_t i = 0; i < n; ++i) {
    s.adValue[i] = sa * a->adValue[i] + sb * b->adValue[i];
    int64_t k = s.anIndex[i];
    int32_t ka = a->anIndex[i];
    int32_t kb = b->anIndex[i];
    const int32_t ea = a->anIndex[i + 1];
    const int32_t eb = b->anIndex[i + 1];
    while (ka < ea || kb < eb) {
      int32_t col = 0;
      double value = 0.0;
      if (kb >= eb || (ka < ea && a->anIndex[ka] < b->anIndex[kb])) {
        col = a->anIndex[ka];
        value = sa * a->adValue[ka++];
      } else if (ka >= ea || b->anIndex[kb] < a->anIndex[ka]) {
        col = b->anIndex[kb];
        value = sb * b->adValue[kb++];
      } else {
        col = a->anIndex[ka];
        value = sa * a->adValue[ka++] + sb * b->adValue[kb++];
      }
      if (std::fabs(value) > thr && st_Append(col, value, &k, &s) != 0) return 21;
    }
    if (k > std::numeric_limits<int32_t>::max()) return 21;
    s.anIndex[i + 1] = static_cast<int32_t>(k);
  }
  *c = sum.Release();
  return 0;
}

int bfSMtxPrdVec(int32_t n, const BfSMtx* m, const double* x, double* y) {
  using namespace bf_SparseMatrix_cpp;
  if (x == nullptr || y == nullptr || !st_IsUsable(m)) return 1;
  if (n <= 0 || st_Order(*m) != n) return 2;
  for (int32_t i = 0; i < n; ++i) {
    double sum = m->adValue[i] * x[i];
    for (int32_t k = m->anIndex[i]; k < m->anIndex[i + 1]; ++k) sum += m->adValue[k] * x[m->anIndex[k]];
    y[i] = sum;
  }
  return 0;
}

int bfSMtxTrnPrdVec(int32_t n, const BfSMtx* m, const double* x, double* y) {
  using namespace bf_SparseMatrix_cpp;
  if (x == nullptr || y == nullptr || !st_IsUsable(m)) return 1;
  if (n <= 0 || st_Order(*m) != n) return 2;
  for (int32_t i = 0; i < n; ++i) y[i] = m->adValue[i] * x[i];
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t k = m->anIndex[i]; k < m->anIndex[i + 1]; ++k) y[m->anIndex[k]] += m->adValue[k] * x[i];
  }
  return 0;
}

int bfSMtxDiagSolve(int32_t n, const BfSMtx* m, const double* b, double* x) {
  using namespace bf_SparseMatrix_cpp;
  if (b == nullptr || x == nullptr || !st_IsUsable(m) || n > st_Order(*m)) return 1;
  for (int32_t i = 0; i < n; ++i) {
    x[i] = std::fabs(m->adValue[i]) < kZeroTol ? b[i] : b[i] / m->adValue[i];
  }
  return 0;
}

int bfLEqBCGSTAB(int32_t n, const BfSMtx* s, const double* b, double tol, double* x) {
  using namespace bf_SparseMatrix_cpp;
  if (b == nullptr || x == nullptr || s == nullptr || n < 1) return 1;
  if (!st_IsUsable(s) || st_Order(*s) != n) return 2;
  std::fill(x, x + n, 0.0);
  double bn = 0.0;
  if (bfMtxNorm(n, 1, b, 0, &bn) != 0) return 11;
  if (bn < kZeroTol) return 0;
  DoubleArray r = st_Doubles(n), rt = st_Doubles(n), z = st_Doubles(n), zt = st_Doubles(n),
              p = st_Doubles(n), pt = st_Doubles(n);
  if (!r) return 12;
  if (!rt) return 13;
  if (!z) return 14;
  if (!zt) return 15;
  if (!p || !pt) return 16;
  DoubleArray q = st_Doubles(n);
  if (!q) return 17;
  // With x = 0 the residual is b itself.
  std::copy(b, b + n, r.get());
  bfSMtxPrdVec(n, s, r.get(), rt.get());
  bfSMtxDiagSolve(n, s, r.get(), z.get());
  bfSMtxDiagSolve(n, s, rt.get(), zt.get());
  std::copy(z.get(), z.get() + n, p.get());
  std::copy(zt.get(), zt.get() + n, pt.get());
  double rhoPrev = 0.0;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    const double rho = st_Dot(n, z.get(), rt.get());
    if (iteration > 0) {
      if (std::fabs(rhoPrev) < kZeroTol) return -1;
      const double beta = rho / rhoPrev;
      for (int32_t i = 0; i < n; ++i) {
        p[i] = beta * p[i] + z[i];
        pt[i] = beta * pt[i] + zt[i];
      }
    }
    rhoPrev = rho;
    bfSMtxPrdVec(n, s, p.get(), q.get());
    const double sigma = st_Dot(n, q.get(), pt.get());
    if (std::fabs(sigma) < kZeroTol) return -2;
    const double alpha = rho / sigma;
    for (int32_t i = 0; i < n; ++i) {
      x[i] += alpha * p[i];
      r[i] -= alpha * q[i];
    }
    bfSMtxTrnPrdVec(n, s, pt.get(), q.get());
    for (int32_t i = 0; i < n; ++i) rt[i] -= alpha * q[i];
    if (st_MaxAbs(n, r.get()) / bn < tol) return 0;
    bfSMtxDiagSolve(n, s, r.get(), z.get());
    bfSMtxDiagSolve(n, s, rt.get(), zt.get());
  }
  return -100;
}
