// The kernel's entry to the crossings of two parameter-space curves of one
// surface.
#include "zuk_geometry/gm_ItUvUv.h"

namespace gm_ItUvUv_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_ItUvUv";
}  // namespace gm_ItUvUv_cpp

int gm_ItUvUv2(const NF_SURFACE* pzSurf, const NW_CURVE* pzCrvA, const NW_CURVE* pzCrvB, const double* adBoxA,
               const double* adBoxB, ItUVCrvBTree* pTreeA, ItUVCrvBTree* pTreeB, const double* adTol,
               const double* adUvTol, int32_t iQuiet, int32_t* pnParam, double** paadParam) {
  return itUvUv2(pzSurf, pzCrvA, pzCrvB, adBoxA, adBoxB, adTol, adUvTol, iQuiet, pnParam, paadParam, pTreeA, pTreeB);
}
