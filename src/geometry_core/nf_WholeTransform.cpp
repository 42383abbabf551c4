// Whole-surface transform by a 4 × 4 matrix.
#include "geometry_core/nf_WholeTransform.h"

#include <cmath>
#include <cstddef>

#include "geometry_core/bf_Matrix.h"
#include "geometry_core/er_ErrorStack.h"

namespace nf_WholeTransform_cpp {
int st_Fail(const char* name, int code, const char* message) {
  erPush(name, code, message);
  return code;
}
}  // namespace nf_WholeTransform_cpp

int nfMtxNbf(const double tol[2], const double matrix[16], NF_SURFACE* surface) {
  using namespace nf_WholeTransform_cpp;
  constexpr const char* kName = "nfMtxNbf";
  if (tol == nullptr || matrix == nullptr || surface == nullptr || surface->cpnt == nullptr)
    return st_Fail(kName, 1, "NULL Input");
  for (int32_t i = 0; i < surface->ucpnt; ++i) {
    for (int32_t j = 0; j < surface->vcpnt; ++j) {
      double* point = &surface->cpnt[(static_cast<std::size_t>(j) * surface->ucpnt + i) * 4];
      if (std::fabs(point[3]) < tol[1]) return st_Fail(kName, 2, "Zero weight");
      const double in[4] = {point[0], point[1], point[2], point[3]};
      double out[4] = {0.0, 0.0, 0.0, 0.0};
      bfMtxPrd(4, 4, 1, matrix, in, out);
      for (int k = 0; k < 4; ++k) nhTrackedSet(&surface->tracker, &point[k], out[k]);
    }
  }
  if (nfFreeCachedData(surface) != 0) return st_Fail(kName, 3, "nfFreeCachedData");
  return 0;
}
