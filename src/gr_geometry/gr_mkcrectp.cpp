// Degenerate boundaries of a surface's control net.
#include "gr_geometry/gr_mkcrectp.h"

#include <cmath>
#include <vector>

#include "geometry_core/nf_Surface.h"

namespace gr_mkcrectp_cpp {
/// Cartesian point (i, j) of homogeneous control points stored v fastest.
void CartesianPoint(const std::vector<double>& vecCpt, int32_t nV, int32_t i, int32_t j, double adOut[3]) {
  const double* const pd = &vecCpt[(static_cast<size_t>(i) * nV + j) * 4];
  const double dW = pd[3] != 0.0 ? pd[3] : 1.0;
  for (int k = 0; k < 3; ++k) adOut[k] = pd[k] / dW;
}

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

/// Whether the n points (i0 + k·di, j0 + k·dj) all lie within dTol of the first.
bool IsCollapsed(const std::vector<double>& vecCpt, int32_t nV, int32_t i0, int32_t j0, int32_t di, int32_t dj,
                 int32_t n, double dTol) {
  double adFirst[3], adPnt[3];
  CartesianPoint(vecCpt, nV, i0, j0, adFirst);
  CartesianPoint(vecCpt, nV, i0 + (n - 1) * di, j0 + (n - 1) * dj, adPnt);
  if (!(Distance(adFirst, adPnt) < dTol)) return false;
  for (int32_t k = 1; k + 1 < n; ++k) {
    CartesianPoint(vecCpt, nV, i0 + k * di, j0 + k * dj, adPnt);
    if (Distance(adFirst, adPnt) > dTol) return false;
  }
  return true;
}
}  // namespace gr_mkcrectp_cpp

int gr_mkCkDgNf(const double* pdTol, const NF_SURFACE* pzSrf, int32_t* pbU0, int32_t* pbU1, int32_t* pbV0,
                int32_t* pbV1) {
  using namespace gr_mkcrectp_cpp;
  *pbU0 = *pbU1 = *pbV0 = *pbV1 = 0;
  int32_t nU = 0, nV = 0;
  if (const int c = nfGetInt(pzSrf, nullptr, nullptr, &nU, &nV, nullptr, nullptr); c != 0) return 100 * c + 2;
  std::vector<double> vecCpt;
  try {
    vecCpt.resize(static_cast<size_t>(nU) * static_cast<size_t>(nV) * 4);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  if (const int c = nfGetDbl(pzSrf, vecCpt.data(), nullptr, nullptr); c != 0) return 100 * c + 3;
  const double dTol = pdTol[2];
  *pbU0 = IsCollapsed(vecCpt, nV, 0, 0, 0, 1, nV, dTol) ? 1 : 0;
  *pbU1 = IsCollapsed(vecCpt, nV, nU - 1, 0, 0, 1, nV, dTol) ? 1 : 0;
  *pbV0 = IsCollapsed(vecCpt, nV, 0, 0, 1, 0, nU, dTol) ? 1 : 0;
  *pbV1 = IsCollapsed(vecCpt, nV, 0, nV - 1, 1, 0, nU, dTol) ? 1 : 0;
  return 0;
}
