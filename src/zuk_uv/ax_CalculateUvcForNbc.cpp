// The kernel's entry to the parameter curve of a NURBS curve on a surface,
// with the current model's settings.
#include "zuk_uv/ax_CalculateUvcForNbc.h"

#include <utility>

#include "gr_geometry/KgrSettingContext.h"
#include "gr_geometry/gr_mkuvc2.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CalculateUvcForNbc_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CalculateUvcForNbc";
}  // namespace ax_CalculateUvcForNbc_cpp

int ax_CalculateUvcForNbc(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc) {
  using namespace ax_CalculateUvcForNbc_cpp;
  constexpr const char* kName = "ax_CalculateUvcForNbc";
  double dTol0 = 0.0;
  double dTol3 = 0.0;
  for (const auto& [iIndex, pdOut] : {std::pair{0, &dTol0}, std::pair{3, &dTol3}}) {
    const int iStatus = ax_GetTolByIndex(iIndex, pdOut);
    if (iStatus != 0) return ax_ReportCalleeError(kName, iStatus, "ax_GetTolByIndex", kSrc, __LINE__), iStatus;
  }
  KgrSettingContext zCtx{};
  gr_InitContextFromEnv(&zCtx, ax_GetModel());
  const int iStatus = gr_CalculateUvcForNbc(&zCtx, adTol, dTol0, dTol3, pzCurve, pzSurf, ppzUvc);
  gm_NoOperation(&zCtx);
  if (iStatus != 0) ax_ReportCalleeError(kName, iStatus, "gr_CalculateUvcForNbc", kSrc, __LINE__);
  return iStatus;
}
