// Setters of a NURBS surface record seen from the access layer.
#include "zuk_geometry/ac_SetNbfData.h"

#include "gr_geometry/gr_NormalizeSurface.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ac_SetNbfData_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ac_SetNbfData";
}  // namespace ac_SetNbfData_cpp

int ax_NormalizeSurface(NF_SURFACE* pzSurf) {
  using namespace ac_SetNbfData_cpp;
  constexpr const char* kName = "ax_NormalizeSurface";
  double adTol[3] = {0.0, 0.0, 0.0};
  const _AX_MODEL* const pzModel = ax_GetModel();
  const int iTolStatus = pzModel == nullptr ? 1 : ax_GetModelCalcTolerances(pzModel, adTol);
  if (iTolStatus != 0) {
    ax_ReportError(kName, iTolStatus, "ax_GetModelCalcTolerances", kSrc, __LINE__);
    return 2;
  }
  if (const int iStatus = gr_NormalizeSurface(adTol, pzSurf); iStatus != 0) {
    ax_ReportError(kName, iStatus, "gr_NormalizeSurface", kSrc, __LINE__);
    return 3;
  }
  return 0;
}
