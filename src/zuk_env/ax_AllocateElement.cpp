// Allocation and release of kernel element records.
#include "zuk_env/ax_AllocateElement.h"

#include <type_traits>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "zuk_access/ax_SetElementType.h"
#include "zuk_env/AxModelYrf3Entity.h"
#include "zuk_env/ax_LockElement.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_AllocateElement_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_AllocateElement";
constexpr const char* kNewTopAssemblyName = "Assembly-1";
constexpr const char* kCachedPropertyKeys[] = {"$OrgCoincTol", "$Gap", "$Uv3dGap"};

// The record comes zero-filled from ax_calloc and leaves through ax_free, so
// it may hold nothing that needs a constructor or destructor.
static_assert(std::is_trivially_copyable_v<_AX_MODEL> && std::is_trivially_destructible_v<_AX_MODEL>,
              "the model record is a plain block");

void DestroyBlocks(_AX_MODEL* pzModel) {
  delete pzModel->pzYrf3Entity;
  pzModel->pzYrf3Entity = nullptr;
  delete[] pzModel->pzModifyCallBackLists;
  pzModel->pzModifyCallBackLists = nullptr;
  delete pzModel->pzWarningMessageCallBack;
  pzModel->pzWarningMessageCallBack = nullptr;
  delete pzModel->pzNameTexts;
  pzModel->pzNameTexts = nullptr;
}

int FreeLockedElement(const char* acName, const char* acCondition, kfc::KxmObjectHeader** ppzHandle,
                      bool bNullHandleIsNothing) {
  try {
    if (ppzHandle == nullptr) throw kfc::KxuRuntimeError(acCondition, kSrc, __LINE__);
    if (*ppzHandle == nullptr && bNullHandleIsNothing) return 0;
    kfc::KxmSmartPtr<kfc::KxmObject> pzElement;
    if (*ppzHandle != nullptr) pzElement = (*ppzHandle)->GetObject();
    if (ax_UnlockAllElement(pzElement) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_UnlockAllElement", kSrc, __LINE__);
    pzElement = nullptr;
    *ppzHandle = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_AllocateElement_cpp

int ax_AllocateModel(_AX_MODEL** ppzModel) {
  using namespace ax_AllocateElement_cpp;
  constexpr const char* kName = "ax_AllocateModel";
  if (ppzModel == nullptr) return erPushCode(kName, 1, "NULL pointer");
  try {
    int iStatus = ax_calloc(1, sizeof(_AX_MODEL), ppzModel);
    if (iStatus != 0) return erPushCode(kName, iStatus, "ax_calloc");
    _AX_MODEL* const pzModel = *ppzModel;
    pzModel->pzYrf3Entity = new AxModelYrf3Entity();
    iStatus = ax_SetElementType(pzModel, AX_MODEL_TYPE);
    if (iStatus != 0) return erPushCode(kName, iStatus, "ax_SetElementType");
    pzModel->pzModifyCallBackLists = new AxElementModifyCallBackList[kAxNumElementModifyEvent];
    pzModel->pzWarningMessageCallBack = new AxWarningMessageCallBack{nullptr, 0};
    pzModel->pzNameTexts = new std::vector<kfc::KxuString>(
        kAxNumModelNameText, kfc::KxuString("", kfc::KxuString::GetDefaultEncoding()));
    (*pzModel->pzNameTexts)[0] = kfc::KxuString(kNewTopAssemblyName, kfc::KxuString::GetDefaultEncoding());
    pzModel->pzYrf3Entity->zMeaningCodeCache.Init(kfc::KxmSingleton::CODE_CATEGORY_PROPERTY_KEY, 3,
                                                  kCachedPropertyKeys);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_FreeModel(_AX_MODEL** ppzModel) {
  using namespace ax_AllocateElement_cpp;
  try {
    if (!(ppzModel != 0)) throw kfc::KxuRuntimeError("ppzModel != 0", kSrc, __LINE__);
    if (*ppzModel == nullptr) return 0;
    DestroyBlocks(*ppzModel);
    ax_free(ppzModel);
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeModel", kSrc)
}

int ax_FreeVertex(_AX_VERTEX** ppzVertex) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeVertex", "ppzVertex != 0", ppzVertex, true);
}
int ax_FreeVtxEdg(_AX_VTXEDG** ppzVtxEdg) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeVtxEdg", "ppzVtxEdg != 0", ppzVtxEdg, true);
}
int ax_FreeEdge(_AX_EDGE** ppzEdge) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeEdge", "ppzEdge != 0", ppzEdge, true);
}
int ax_FreeUVCrv(_AX_UVCRV** ppzUvc) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeUVCrv", "ppzUvc != 0", ppzUvc, true);
}
int ax_FreeTSur(_AX_TSUR** ppzTSur) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeTSur", "ppzTSur != 0", ppzTSur, true);
}
int ax_FreeLoop(_AX_LOOP** ppzLoop) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeLoop", "ppzLoop != 0", ppzLoop, true);
}
int ax_FreeFace(_AX_FACE** ppzFace) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeFace", "ppzFace != 0", ppzFace, true);
}
int ax_FreeTFace(_AX_TFACE** ppzTFace) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeTFace", "ppzTFace != 0", ppzTFace, true);
}
int ax_FreeShell(_AX_SHELL** ppzShell) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeShell", "ppzShell != 0", ppzShell, true);
}
int ax_FreeVolume(_AX_VOLUME** ppzVolume) {
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeVolume", "ppzVolume != 0", ppzVolume, true);
}
int ax_FreeInstance(_AX_INSTANCE** ppzInstance) {
  // No null-handle shortcut: the unlock refuses the null element and reports.
  return ax_AllocateElement_cpp::FreeLockedElement("ax_FreeInstance", "ppzInstance != 0", ppzInstance, false);
}
