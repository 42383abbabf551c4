#include "zuk_env/ax_SetTargetSystem.h"

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetTargetSystem_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SetTargetSystem";
}  // namespace ax_SetTargetSystem_cpp

int ax_SetTargetSystem(int32_t iTarget) {
  using namespace ax_SetTargetSystem_cpp;
  constexpr const char* kName = "ax_SetTargetSystem";
  _AX_MODEL* const pzModel = ax_GetModel();
  if (const int iStatus = ax_SetModelDstCadId(pzModel, iTarget); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_SetModelDstCadId", kSrc, __LINE__);
    return 11;
  }
  int32_t iSource = 0;
  if (const int iStatus = ax_GetModelOrgCadId(pzModel, &iSource); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelOrgCadId", kSrc, __LINE__);
    return 12;
  }
  if (iSource < 100 || iSource > 499) {
    ax_ReportError(kName, 13, "invalid original CADID", kSrc, __LINE__);
    return 13;
  }
  if (const int iStatus = ax_SetModelProductId(pzModel, ax_MakeProductId(iSource, iTarget)); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_SetModelProductId", kSrc, __LINE__);
    return 14;
  }
  return 0;
}

namespace KspACUtil {

AutoRestoreTargetSystem::AutoRestoreTargetSystem() : m_iSavedTarget(0) {
  ax_GetModelDstCadId(ax_GetModel(), &m_iSavedTarget);
}

AutoRestoreTargetSystem::~AutoRestoreTargetSystem() { ax_SetTargetSystem(m_iSavedTarget); }

}  // namespace KspACUtil
