// Reduction of a knot vector to its distinct values.
#include "gr_geometry/gr_ReSetKnot.h"

#include "geometry_core/nf_Tolerance.h"
#include "gr_geometry/gr_WorkMemory.h"

namespace gr_ReSetKnot_cpp {
// Parameter space: the first pass merges knots that differ only by rounding in
// a normalised knot vector.
constexpr double kFirstTol = 1e-8;
constexpr int kTooShort = 7;

int st_ReSetKnotWithTol(double dEps, int32_t* plCount, double** ppdKnots) {
  const int32_t n = *plCount;
  const double* pdOld = *ppdKnots;
  if (n <= 1 || pdOld == nullptr) return 1;
  if (pdOld[n - 1] - pdOld[0] < dEps) return kTooShort;
  // Count first, so that the new block is exactly as long as the kept list.
  int32_t nKept = 1;
  double dLast = pdOld[0];
  for (int32_t i = 1; i < n; ++i) {
    if (pdOld[i] - dLast > dEps) {
      dLast = pdOld[i];
      ++nKept;
    }
  }
  double* pdNew = nullptr;
  if (ts_calloc(static_cast<std::size_t>(nKept), sizeof(double), &pdNew) != 0) return 2;
  pdNew[0] = dLast = pdOld[0];
  int32_t k = 1;
  for (int32_t i = 1; i < n; ++i) {
    if (pdOld[i] - dLast > dEps) {
      dLast = pdOld[i];
      pdNew[k++] = dLast;
    }
  }
  ts_free(ppdKnots);
  *ppdKnots = pdNew;
  *plCount = nKept;
  return 0;
}
}  // namespace gr_ReSetKnot_cpp

int gr_ReSetKnot(int32_t* plCount, double** ppdKnots) {
  using namespace gr_ReSetKnot_cpp;
  if (plCount == nullptr || ppdKnots == nullptr) return 1;
  const int rc = st_ReSetKnotWithTol(kFirstTol, plCount, ppdKnots);
  if (rc != kTooShort) return rc;
  return st_ReSetKnotWithTol(nhGetUnderflowTol(), plCount, ppdKnots);
}
