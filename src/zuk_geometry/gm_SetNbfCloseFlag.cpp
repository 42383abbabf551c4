// The kernel's entry that makes sure a surface's closed flags are known.
#include "zuk_geometry/gm_SetNbfCloseFlag.h"

#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nw_RecordFlag.h"

namespace gm_SetNbfCloseFlag_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_SetNbfCloseFlag";
}  // namespace gm_SetNbfCloseFlag_cpp

int gm_SetNbfCloseFlag(const double* pdTol, NF_SURFACE* pzSurf) {
  int32_t lU = -1, lV = -1;
  if (ac_GetNbfOpnCls(pzSurf, 0, &lU) != 0 || ac_GetNbfOpnCls(pzSurf, 1, &lV) != 0) return 1;
  if (lU != -1 && lV != -1) return 0;
  return nfStClsF(pdTol, pzSurf);
}
