// The calculation tolerances of the current model.
#include "zuk_env/ax_GetTol.h"

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetTol_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_GetTol";
}  // namespace ax_GetTol_cpp

int ax_GetTol(double adTol[3]) {
  using namespace ax_GetTol_cpp;
  constexpr const char* kName = "ax_GetTol";
  const _AX_MODEL* const pzModel = ax_GetModel();
  if (pzModel == nullptr) {
    ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  if (adTol == nullptr) {
    ax_ReportError(kName, 2, "NULL input", kSrc, __LINE__);
    return 2;
  }
  if (const int iStatus = ax_GetModelCalcTolerances(pzModel, adTol); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetModelCalcTolerances", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}
