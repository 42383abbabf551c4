// The kernel's entry that makes sure a surface's pole flags are known.
#include "zuk_geometry/gm_SetNbfPoleFlag.h"

#include "gr_geometry/gr_SetNbfPoleFlag2.h"

namespace gm_SetNbfPoleFlag_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_SetNbfPoleFlag";
// gr_SetNbfPoleFlag2's tolerance that leaves its narrow-boundary test off.
constexpr double kNoNarrowTest = -1.0;
}  // namespace gm_SetNbfPoleFlag_cpp

int gm_SetNbfPoleFlag(const double* pdTol, NF_SURFACE* pzSurf) {
  return gr_SetNbfPoleFlag2(pdTol, gm_SetNbfPoleFlag_cpp::kNoNarrowTest, pzSurf);
}
