// The kernel's entry to the closed flags of a NURBS surface (0 open, 1 closed).
#include "zuk_geometry/gm_CheckNbfOpnCls.h"

#include "gr_geometry/gr_CheckNbfOpnCls.h"

namespace gm_CheckNbfOpnCls_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_CheckNbfOpnCls";
}  // namespace gm_CheckNbfOpnCls_cpp

int gm_CheckNbfOpnCls(const double* pdTol, double dTol, NF_SURFACE* pzSurf, int32_t* plClsU, int32_t* plClsV) {
  return gr_CheckNbfOpnCls(pdTol, dTol, pzSurf, plClsU, plClsV);
}
