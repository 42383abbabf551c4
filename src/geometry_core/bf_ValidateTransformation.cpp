// Classification of a 4 × 4 matrix as affine and rigid.
#include "geometry_core/bf_ValidateTransformation.h"

#include <cmath>

namespace bf_ValidateTransformation_cpp {
// Model-free default: relative to unit-length rows, what counts as exact.
constexpr double kDefaultTol = 1e-6;

double st_RowDot(const double* m, int a, int b) {
  return m[4 * a] * m[4 * b] + m[4 * a + 1] * m[4 * b + 1] + m[4 * a + 2] * m[4 * b + 2];
}

double st_Determinant3(const double* m) {
  return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
         m[2] * (m[4] * m[9] - m[5] * m[8]);
}
}  // namespace bf_ValidateTransformation_cpp

int bfValidateTransformation(double tol, const double matrix[16], int* affine, int* rigid) {
  using namespace bf_ValidateTransformation_cpp;
  if (matrix == nullptr || affine == nullptr || rigid == nullptr) return 1;
  *affine = 0;
  *rigid = 0;
  if (!(tol > 0.0)) tol = kDefaultTol;
  const bool bAffine = std::fabs(matrix[12]) <= tol && std::fabs(matrix[13]) <= tol &&
                       std::fabs(matrix[14]) <= tol && std::fabs(matrix[15] - 1.0) <= tol;
  if (!bAffine) return 0;
  *affine = 1;
  for (int r = 0; r < 3; ++r) {
    if (std::fabs(std::sqrt(st_RowDot(matrix, r, r)) - 1.0) > tol) return 0;
  }
  if (std::fabs(st_RowDot(matrix, 0, 1)) > tol || std::fabs(st_RowDot(matrix, 0, 2)) > tol ||
      std::fabs(st_RowDot(matrix, 1, 2)) > tol) {
    return 0;
  }
  *rigid = st_Determinant3(matrix) > 0.0 ? 1 : 2;
  return 0;
}
