#include "geometry_core/bf_ScaleMatrix.h"

#include "geometry_core/bf_Matrix.h"

int bfAfnScl(const double factors[3], double matrix[16]) {
  if (factors == nullptr || matrix == nullptr) return 1;
  bfMtxUnt(4, matrix);
  matrix[0] = factors[0];
  matrix[5] = factors[1];
  matrix[10] = factors[2];
  return 0;
}
