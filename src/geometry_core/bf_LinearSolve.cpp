#include "geometry_core/bf_LinearSolve.h"

#include <Eigen/Core>
#include <Eigen/LU>
#include <cmath>
#include <mutex>
#include <new>
#include <vector>

#include "geometry_core/bf_Matrix.h"

namespace bf_LinearSolve_cpp {

/// Pivot floor of the refinement (model-independent: A is any dense system);
/// a pivot this small means the elimination has already lost every digit.
constexpr double kPivotTol = 1e-15;
/// Matrix entries above this count toward a row's rounding allowance.
constexpr double kNonZeroTol = 1e-15;
/// Unit roundoff scaled as the convergence test wants it: 2⁻⁵².
constexpr double kEpsilon = 0x1p-52;
constexpr int kMaxIterations = 100;

using RowMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

/// Keeps Eigen single-threaded while any solve runs. Eigen's thread count is one
/// unsynchronised process-wide value, so concurrent solves share one save and
/// one restore: the first to enter saves and sets 1, the last to leave restores.
class st_EigenSingleThread {
 public:
  st_EigenSingleThread() {
    const std::lock_guard<std::mutex> lock(Mutex());
    if (ActiveCount()++ == 0) {
      // nbThreads already reads an unset count as the OpenMP maximum.
      SavedCount() = Eigen::nbThreads();
      Eigen::setNbThreads(1);
    }
  }
  ~st_EigenSingleThread() {
    const std::lock_guard<std::mutex> lock(Mutex());
    if (--ActiveCount() == 0) Eigen::setNbThreads(SavedCount());
  }
  st_EigenSingleThread(const st_EigenSingleThread&) = delete;
  st_EigenSingleThread& operator=(const st_EigenSingleThread&) = delete;

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static int& ActiveCount() {
    static int count = 0;
    return count;
  }
  static int& SavedCount() {
    static int count = 1;
    return count;
  }
};

/// Solves L U D = R in place on d (holding R on entry) for all m columns, with
/// the factors already permuted into row order. false on a tiny pivot.
bool st_Substitute(std::size_t n, std::size_t m, const double* lu, double* d) {
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < i; ++k)
      for (std::size_t j = 0; j < m; ++j) d[i * m + j] -= lu[i * n + k] * d[k * m + j];
  for (std::size_t i = n; i-- > 0;) {
    const double pivot = lu[i * n + i];
    if (!(std::fabs(pivot) >= kPivotTol)) return false;
    for (std::size_t k = i + 1; k < n; ++k)
      for (std::size_t j = 0; j < m; ++j) d[i * m + j] -= lu[i * n + k] * d[k * m + j];
    for (std::size_t j = 0; j < m; ++j) d[i * m + j] /= pivot;
  }
  return true;
}

/// r := b - a x; true when every |r_ij| is within (k_i + 1.1) rounding errors of
/// |b_ij| + Σ |a_il| |x_lj|, k_i being the number of non-zero entries of row i.
bool st_Residual(std::size_t n, std::size_t m, const double* a, const double* b,
                 const double* x, double* r) {
  bool converged = true;
  for (std::size_t i = 0; i < n; ++i) {
    const double* const row = a + i * n;
    int nonZero = 0;
    for (std::size_t l = 0; l < n; ++l)
      if (std::fabs(row[l]) > kNonZeroTol) ++nonZero;
    for (std::size_t j = 0; j < m; ++j) {
      double sum = b[i * m + j];
      double scale = std::fabs(b[i * m + j]);
      for (std::size_t l = 0; l < n; ++l) {
        sum -= row[l] * x[l * m + j];
        scale += std::fabs(row[l]) * std::fabs(x[l * m + j]);
      }
      r[i * m + j] = sum;
      if (!(std::fabs(sum) <= (nonZero + 1.1) * kEpsilon * scale)) converged = false;
    }
  }
  return converged;
}

/// Reserves a scratch vector; false when memory runs out.
template <class T>
bool st_Reserve(std::vector<T>& v, std::size_t count) {
  try {
    v.resize(count);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace bf_LinearSolve_cpp

int bfLEqGauss(int n, int m, const double* a, const double* b, double* x) {
  using namespace bf_LinearSolve_cpp;
  if (a == nullptr || b == nullptr || x == nullptr || n <= 0 || m <= 0) return 1;
  const std::size_t rows = static_cast<std::size_t>(n), cols = static_cast<std::size_t>(m);
  std::vector<double> lu, pa, plu, pb, work;
  std::vector<int> order;
  if (!st_Reserve(lu, rows * rows)) return 11;
  if (!st_Reserve(order, rows)) return 12;
  if (!st_Reserve(pa, rows * rows) || !st_Reserve(plu, rows * rows)) return 13;
  if (!st_Reserve(pb, rows * cols)) return 14;
  if (!st_Reserve(work, 3 * rows * cols)) return 15;

  if (bfMtxCpy(n, n, a, lu.data()) != 0) return 21;
  double det = 0.0;
  const int rc = bfMtxLU(kPivotTol, n, lu.data(), order.data(), &det);
  if (rc == 8) return 11;
  if (rc != 0) return 31;

  for (std::size_t i = 0; i < rows; ++i) {
    const std::size_t from = static_cast<std::size_t>(order[i]);
    for (std::size_t l = 0; l < rows; ++l) {
      pa[i * rows + l] = a[from * rows + l];
      plu[i * rows + l] = lu[from * rows + l];
    }
    for (std::size_t j = 0; j < cols; ++j) pb[i * cols + j] = b[from * cols + j];
  }

  double* const sol = work.data();             // X, starting at 0
  double* const delta = sol + rows * cols;     // D
  double* const residual = delta + rows * cols;  // R, starting at B
  for (std::size_t i = 0; i < rows * cols; ++i) residual[i] = pb[i];
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    for (std::size_t i = 0; i < rows * cols; ++i) delta[i] = residual[i];
    if (!st_Substitute(rows, cols, plu.data(), delta)) return 41;
    for (std::size_t i = 0; i < rows * cols; ++i) sol[i] += delta[i];
    if (st_Residual(rows, cols, pa.data(), pb.data(), sol, residual)) {
      for (std::size_t i = 0; i < rows * cols; ++i) x[i] = sol[i];
      return 0;
    }
  }
  return 41;
}

int bfSolveLEqGauss(int n, int m, const double* a, double* b) {
  using namespace bf_LinearSolve_cpp;
  if (a == nullptr || b == nullptr || n <= 0 || m <= 0) return 1;
  try {
    const st_EigenSingleThread singleThread;
    const Eigen::MatrixXd ca = Eigen::Map<const RowMatrix>(a, n, n);
    const Eigen::MatrixXd cb = Eigen::Map<const RowMatrix>(b, n, m);
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(ca);
    const Eigen::MatrixXd solution = lu.solve(cb);
    // Eigen divides by an exactly zero pivot without complaint; a singular A
    // shows as a solution that is not finite and must not pass for one.
    if (!solution.allFinite()) return 99;
    Eigen::Map<RowMatrix>(b, n, m) = solution;
    return 0;
  } catch (...) {
    return 99;
  }
}
