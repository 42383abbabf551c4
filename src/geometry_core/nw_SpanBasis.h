// Folder-local power-basis coefficients of the B-spline basis functions of one
// knot span, shared by the polynomial forms of curves and surfaces.
#pragma once

namespace nw_SpanBasis_h {

constexpr int kMaxOrder = 25;

/// Power coefficients of the mord basis functions that are non-zero on span
/// idx, in the normalised knots v (span = [0, 1]): row r belongs to function
/// idx - mord + 1 + r, column D to s^D. Cox-de Boor on polynomials, raising the
/// order in place from left to right so each step still reads the lower order
/// of its right neighbour. v must hold the knots idx - mord + 1 .. idx + mord.
inline void SpanBasisMatrix(const double* v, int mord, int idx, double m[kMaxOrder][kMaxOrder]) {
  for (int r = 0; r < mord; ++r) {
    for (int d = 0; d < mord; ++d) m[r][d] = 0.0;
  }
  const int first = idx - mord + 1;
  m[mord - 1][0] = 1.0;
  for (int k = 1; k < mord; ++k) {  // order k -> k + 1
    for (int j = idx - k; j <= idx; ++j) {
      double* nj = m[j - first];
      const double* nj1 = j < idx ? m[j + 1 - first] : nullptr;
      double next[kMaxOrder] = {};
      // Exact equality: a factor is dropped only for a truly repeated knot,
      // which is what makes its basis function vanish on the span.
      const double dl = v[j + k] - v[j];
      if (v[j + k] != v[j]) {
        for (int d = 0; d <= k; ++d) {
          const double lower = d > 0 ? nj[d - 1] : 0.0;
          next[d] += (lower - v[j] * nj[d]) / dl;
        }
      }
      if (nj1 != nullptr && v[j + k + 1] != v[j + 1]) {
        const double dr = v[j + k + 1] - v[j + 1];
        for (int d = 0; d <= k; ++d) {
          const double lower = d > 0 ? nj1[d - 1] : 0.0;
          next[d] += (v[j + k + 1] * nj1[d] - lower) / dr;
        }
      }
      for (int d = 0; d <= k; ++d) nj[d] = next[d];
    }
  }
}

}  // namespace nw_SpanBasis_h
