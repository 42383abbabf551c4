#include "zuk_env/ax_SetSourceSystem.h"

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetSourceSystem_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SetSourceSystem";
}  // namespace ax_SetSourceSystem_cpp

int ax_SetSourceSystem(int32_t iSource) {
  using namespace ax_SetSourceSystem_cpp;
  constexpr const char* kName = "ax_SetSourceSystem";
  _AX_MODEL* const pzModel = ax_GetModel();
  if (const int iStatus = ax_SetModelOrgCadId(pzModel, iSource); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_SetModelOrgCadId", kSrc, __LINE__);
    return 11;
  }
  int32_t iTarget = 0;
  if (const int iStatus = ax_GetModelDstCadId(pzModel, &iTarget); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelDstCadId", kSrc, __LINE__);
    return 12;
  }
  if (iTarget < 100 || iTarget > 499) {
    ax_ReportError(kName, 13, "invalid target CADID", kSrc, __LINE__);
    return 13;
  }
  if (const int iStatus = ax_SetModelProductId(pzModel, ax_MakeProductId(iSource, iTarget)); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_SetModelProductId", kSrc, __LINE__);
    return 14;
  }
  return 0;
}
