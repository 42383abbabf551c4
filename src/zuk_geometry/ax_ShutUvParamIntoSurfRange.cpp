// Moves a point of parameter space into a surface's parameter range.
#include "zuk_geometry/ax_ShutUvParamIntoSurfRange.h"

#include <algorithm>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ShutUvParamIntoSurfRange_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ax_ShutUvParamIntoSurfRange";
constexpr const char* kName = "ax_ShutUvParamIntoSurfRange";
// Closed flag of a direction that is periodic (ac_GetNbfOpnCls).
constexpr int32_t kPeriodic = 2;
}  // namespace ax_ShutUvParamIntoSurfRange_cpp

int ax_ShutUvParamIntoSurfRange(const NF_SURFACE* pzSurf, double* adUv) {
  using namespace ax_ShutUvParamIntoSurfRange_cpp;
  if (pzSurf == nullptr || adUv == nullptr) {
    const int iCode = pzSurf == nullptr ? 1 : 2;
    ax_ReportError(kName, iCode, "null pointer", kSrc, __LINE__);
    return iCode;
  }
  double adRange[4] = {0.0, 0.0, 0.0, 0.0};
  if (const int iStatus = gm_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]);
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "gm_GetSurfParamRange", kSrc, __LINE__);
    return 3;
  }
  for (int32_t iDir = 0; iDir < 2; ++iDir) {
    int32_t iClosed = 0;
    if (const int iStatus = ac_GetNbfOpnCls(pzSurf, iDir, &iClosed); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ac_GetNbfOpnCls", kSrc, __LINE__);
      return 4 + iDir;
    }
    if (iClosed != kPeriodic) adUv[iDir] = std::max(adRange[2 * iDir], std::min(adRange[2 * iDir + 1], adUv[iDir]));
  }
  return 0;
}
