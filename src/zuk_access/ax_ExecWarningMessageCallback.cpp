// The host's warning-message callback.
#include "zuk_access/ax_ExecWarningMessageCallback.h"

#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ExecWarningMessageCallback_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ExecWarningMessageCallback";

// Host code may throw anything; none of it may cross back into the kernel.
int32_t st_CallHost(AxWarningMessageCallBackFunc pfnCallBack, const char* acMessage, uint32_t iLevel,
                    uint64_t nUserData) {
  try {
    const kfc::KxuTempRollbackLocale zHostLocale;
    return pfnCallBack(iLevel, acMessage, nUserData);
  } catch (...) {
    throw kfc::KxuRuntimeError("an exception thrown in callback function", kSrc, __LINE__);
  }
}
}  // namespace ax_ExecWarningMessageCallback_cpp

int ax_SetModelWarningMessageCallback(_AX_MODEL* pzModel, AxWarningMessageCallBackFunc pfnCallBack,
                                      uint64_t nUserData) {
  using namespace ax_ExecWarningMessageCallback_cpp;
  try {
    if (pzModel == nullptr || pzModel->pzWarningMessageCallBack == nullptr)
      throw kfc::KxuRuntimeError("NULL pointer", kSrc, __LINE__);
    *pzModel->pzWarningMessageCallBack = {pfnCallBack, nUserData};
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetModelWarningMessageCallback", kSrc)
}

int ax_GetModelWarningMessageCallback(const _AX_MODEL* pzModel, AxWarningMessageCallBackFunc* ppfnCallBack,
                                      uint64_t* pnUserData) {
  using namespace ax_ExecWarningMessageCallback_cpp;
  try {
    if (pzModel == nullptr || pzModel->pzWarningMessageCallBack == nullptr)
      throw kfc::KxuRuntimeError("NULL pointer", kSrc, __LINE__);
    if (ppfnCallBack != nullptr) *ppfnCallBack = pzModel->pzWarningMessageCallBack->pfnCallBack;
    if (pnUserData != nullptr) *pnUserData = pzModel->pzWarningMessageCallBack->nUserData;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelWarningMessageCallback", kSrc)
}

int ax_ExecWarningMessageCallback(const _AX_MODEL* pzModel, const char* acMessage, uint32_t iLevel) {
  using namespace ax_ExecWarningMessageCallback_cpp;
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    AxWarningMessageCallBackFunc pfnCallBack = nullptr;
    uint64_t nUserData = 0;
    if (ax_GetModelWarningMessageCallback(pzModel, &pfnCallBack, &nUserData) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelWarningMessageCallback", kSrc, __LINE__);
    if (pfnCallBack == nullptr) return 0;
    return st_CallHost(pfnCallBack, acMessage, iLevel, nUserData);
  }
  KXU_CATCH_STATUS("ax_ExecWarningMessageCallback", kSrc)
}
