// The do-for-all entries, the per-element step, the error-mode rule and the
// current body.
#include "zuk_access/ax_DoForAll.h"

#include <atomic>
#include <cstdio>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_GetBodyName.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_list/ax_InterruptStatus.h"
#include "zuk_list/ax_ReportProgress.h"
#include "zuk_list/ax_TimeLimit.h"
#include "zuk_list/ax_TraceState.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_DoForAll_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_DoForAll";
constexpr int kModelBodyList = 31;
constexpr int kLoadModeLoadedOnly = 1;
// Element type 15 carries no id of its own (generic relation records).
constexpr uint8_t kTypeWithoutId = 15;

enum class LoopForm { kLive, kTable, kTableCheck };

int st_RunLoop(const char* acName, LoopForm eForm, void* pOwner, int iListType, int iLoadMode,
               zuk::KliElementFunc pfFunc, int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd) {
  const zuk::KliListInterface* pzList = nullptr;
  if (const int iStatus = ax_GetListInterface(iListType, &pzList); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetListInterface", kSrc, __LINE__);
    return 99;
  }
  try {
    switch (eForm) {
      case LoopForm::kLive:
        return pzList->DoForAllWithDataPB(pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart,
                                          iProgressEnd);
      case LoopForm::kTable:
        return pzList->DoForAllWithDataByTablePB(pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart,
                                                 iProgressEnd);
      case LoopForm::kTableCheck:
        return pzList->DoForAllWithDataByTableCheckPB(pOwner, iLoadMode, pfFunc, iErrorMode, pUserData,
                                                      iProgressStart, iProgressEnd);
    }
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// A body is visited when its loaded flag suits the load mode: non-zero modes
// want loaded bodies only, mode 0 skips only bodies flagged unloaded.
bool st_IsBodyToVisit(void* pBody, int iLoadMode) {
  int32_t iLoadF = -1;
  if (ax_GetBodyLoadF(static_cast<const _AX_BODY*>(pBody), &iLoadF) != 0) return false;
  if (iLoadMode != 0 && iLoadF != 1) return false;
  if (iLoadMode == 0 && iLoadF == 0) return false;
  return true;
}

// Installed from a higher folder (the status log), hence a registered entry.
std::atomic<AxCurrentBodyHook>& st_CurrentBodyHook() {
  static std::atomic<AxCurrentBodyHook> s_pfHook{nullptr};
  return s_pfHook;
}

void st_ShowCurrentBody(void* pBody) {
  if (ax_GetDebugLevel() < 5) return;
  char acText[kAxBodyNameSize + 64];
  char acBodyName[kAxBodyNameSize] = "";
  if (ax_GetBodyName(static_cast<_AX_BODY*>(pBody), acBodyName) == 0 && acBodyName[0] != '\0') {
    std::snprintf(acText, sizeof(acText), "      Current Body is [%s]", acBodyName);
  } else {
    int iId = 0;
    if (ax_getidx(pBody, &iId) != 0) return;
    std::snprintf(acText, sizeof(acText), "      Current Body ID is [%ld]", static_cast<long>(iId));
  }
  ax_ShowMessageString(0, 5, acText);
}

// A host's trace line for one element: marker 1 opens, 2 closes its step.
void st_TraceElementInList(int iLevel, int iFlag, int iMarker, void* pElement) {
  const AxTraceDescribeFunc pfDescribe = ax_GetTraceDescribeCallBack();
  if (pfDescribe == nullptr) return;
  char acDescription[kAxTraceTextSize] = "";
  {
    const kfc::KxuTempRollbackLocale zUserLocale;
    pfDescribe(pElement, acDescription);
  }
  // The describer is the host's: never trust it to end the text.
  acDescription[kAxTraceTextSize - 1] = '\0';
  const char* const acFormat = iMarker == 1 ? "(start) %s" : iMarker == 2 ? "( end ) %s" : "        %s";
  char acLine[kAxTraceTextSize + 16];
  std::snprintf(acLine, sizeof(acLine), acFormat, acDescription);
  const AxTraceMessageFunc pfMessage = ax_GetTraceMessageCallBack();
  if (pfMessage == nullptr) return;
  const kfc::KxuTempRollbackLocale zUserLocale;
  pfMessage(iLevel, iFlag, acLine);
}

// A host's stop request or a run out of time ends every loop at its next step.
bool st_IsStopRequested() {
  if (ax_GetInterruptStatus() == kAxInterruptRequested) {
    ax_SetInterruptStatus(kAxInterruptAcknowledged);
    return true;
  }
  return ax_GetTimeLimitState() == kAxTimeLimitExceeded;
}

bool st_IsStopAcknowledged() {
  return ax_GetInterruptState() == kAxInterruptAcknowledged || ax_GetTimeLimitState() == kAxTimeLimitExceeded;
}

// Nested loops see the trace depth one lower; it comes back on every exit.
class TraceDepthLevel {
 public:
  TraceDepthLevel() {
    ax_GetTraceDepth(&m_iDepth);
    if (m_iDepth > 0) ax_SetTraceDepth(m_iDepth - 1);
  }
  TraceDepthLevel(const TraceDepthLevel&) = delete;
  TraceDepthLevel& operator=(const TraceDepthLevel&) = delete;
  ~TraceDepthLevel() {
    if (m_iDepth > 0) ax_SetTraceDepth(m_iDepth);
  }
  bool IsTracing() const { return m_iDepth > 0; }

 private:
  int m_iDepth = 0;
};

// The share of the walk done before element iIndex, inside the caller's range.
int st_ProgressPercent(int iProgressStart, int iProgressEnd, int iIndex, int nCount) {
  const double dStart = iProgressStart < 0 ? 0.0 : iProgressStart;
  const double dEnd = iProgressEnd < 0 ? 100.0 : iProgressEnd;
  const double dRatio = nCount < 1 ? 1.0 : static_cast<double>(iIndex) / nCount;
  return static_cast<int>((dEnd - dStart) * dRatio + dStart);
}

}  // namespace ax_DoForAll_cpp

int ax_SetCurrentBody(void* pBody) {
  using namespace ax_DoForAll_cpp;
  constexpr const char* kName = "ax_SetCurrentBody";
  try {
    if (pBody == nullptr) return 1;
    int iId = -1;
    if (ax_getidx(pBody, &iId) != 0) iId = -1;
    AxCurrentBodyState* const pzCurrent = ax_GetCurrentBodyState();
    pzCurrent->pzBody = static_cast<_AX_BODY*>(pBody);
    pzCurrent->iBodyIndex = iId;
    if (const AxCurrentBodyHook pfHook = st_CurrentBodyHook().load(std::memory_order_acquire); pfHook != nullptr)
      pfHook(pBody);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

void ax_SetCurrentBodyHook(AxCurrentBodyHook pfHook) {
  ax_DoForAll_cpp::st_CurrentBodyHook().store(pfHook, std::memory_order_release);
}

int ax_GetCurrentBody(void** ppBody) {
  void* const pBody = ax_GetCurrentBodyState()->pzBody;
  if (pBody == nullptr || ppBody == nullptr) return 1;
  *ppBody = pBody;
  return 0;
}

void ax_ClearCurrentBody() {
  AxCurrentBodyState* const pzCurrent = ax_GetCurrentBodyState();
  pzCurrent->pzBody = nullptr;
  pzCurrent->iBodyIndex = -1;
}

int ax_ProcessOneElementInList(void* pElement, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc,
                               int iErrorMode, void* pUserData, int bProgress, int iProgressStart, int iProgressEnd,
                               int iIndex, int nCount) {
  using namespace ax_DoForAll_cpp;
  constexpr const char* kName = "ax_ProcessOneElementInList";
  if (pfFunc == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (bProgress != 0) ax_ReportProgress(st_ProgressPercent(iProgressStart, iProgressEnd, iIndex, nCount));
  if (st_IsStopRequested()) return 99;
  const bool bTraced = iListType != kModelBodyList && [] {
    int iDepth = 0;
    return ax_GetTraceDepth(&iDepth) == 0 && iDepth > 0;
  }();
  if (bTraced) st_TraceElementInList(0, 5, 1, pElement);
  if (iListType == kModelBodyList) {
    if (!st_IsBodyToVisit(pElement, iLoadMode)) return 0;
    if (ax_SetCurrentBody(pElement) != 0) return 0;
    st_ShowCurrentBody(pElement);
  }
  int iResult = 0;
  {
    const TraceDepthLevel zLevel;
    iResult = pfFunc(pElement, pUserData);
  }
  if (iResult != 0 && st_IsStopAcknowledged()) return 99;
  iResult = ax_HandleDoForAllResult(iErrorMode, iResult, kName, "pzFunc");
  if (bTraced) st_TraceElementInList(0, 5, 2, pElement);
  return iResult;
}

int ax_storeidx(void* pElement, int* piId) {
  using namespace ax_DoForAll_cpp;
  if (pElement == nullptr || piId == nullptr) return 1;
  const uint8_t eType = *static_cast<const uint8_t*>(pElement);
  if (eType == kTypeWithoutId) return 1;
  if (eType != AX_VTXEDG_TYPE) return ax_getidx(pElement, piId);
  // A vertex use is found again through its edge.
  *piId = 0;
  try {
    const kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pElement)->GetObject();
    const auto* const pzTVertex = dynamic_cast<const kfc::KxmBrepTVertex*>(pzObject);
    if (pzTVertex == nullptr) return 0;
    const kfc::KxmSmartPtr<kfc::KxmBrepEdge> pzEdge = pzTVertex->GetEdge();
    if (pzEdge.IsNull()) return 0;
    return ax_getidx(pzEdge.GetHeader(), piId);
  }
  KXU_CATCH_STATUS("ax_storeidx", kSrc)
}

int st_DoForAllWithDataPB(void* pOwner, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc, int iErrorMode,
                          void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAll_cpp;
  return st_RunLoop("st_DoForAllWithDataPB", LoopForm::kLive, pOwner, iListType, iLoadMode, pfFunc, iErrorMode,
                    pUserData, iProgressStart, iProgressEnd);
}

int st_DoForAllWithDataByTableNoCheckPB(void* pOwner, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc,
                                        int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAll_cpp;
  return st_RunLoop("st_DoForAllWithDataByTableNoCheckPB", LoopForm::kTable, pOwner, iListType, iLoadMode, pfFunc,
                    iErrorMode, pUserData, iProgressStart, iProgressEnd);
}

int st_DoForAllWithDataByTableCheckPB(void* pOwner, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc,
                                      int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAll_cpp;
  return st_RunLoop("st_DoForAllWithDataByTableCheckPB", LoopForm::kTableCheck, pOwner, iListType, iLoadMode,
                    pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd);
}

int st_CallElementFunction(void* pElement, void* pUserData) {
  const auto pfFunc = reinterpret_cast<AxElementFunc>(pUserData);
  return pfFunc(pElement);
}

int ax_DoForAllLoadedBodyInModelWithData(void* pModel, zuk::KliElementFunc pfFunc, int iErrorMode, void* pUserData) {
  using namespace ax_DoForAll_cpp;
  return st_DoForAllWithDataPB(pModel, kModelBodyList, kLoadModeLoadedOnly, pfFunc, iErrorMode, pUserData, -1, -1);
}

int ax_DoForAllLoadedBodyInModelByTablePB(void* pModel, AxElementFunc pfFunc, int iErrorMode, int iProgressStart,
                                          int iProgressEnd) {
  using namespace ax_DoForAll_cpp;
  return st_DoForAllWithDataByTableNoCheckPB(pModel, kModelBodyList, kLoadModeLoadedOnly, &st_CallElementFunction,
                                             iErrorMode, reinterpret_cast<void*>(pfFunc), iProgressStart,
                                             iProgressEnd);
}

int ax_DoForAllLoadedBodyInModelByTableCheck(void* pModel, AxElementFunc pfFunc, int iErrorMode) {
  return ax_DoForAllLoadedBodyInModelByTableCheckPB(pModel, pfFunc, iErrorMode, -1, -1);
}

int ax_DoForAllLoadedBodyInModelByTableCheckPB(void* pModel, AxElementFunc pfFunc, int iErrorMode,
                                               int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAll_cpp;
  return st_DoForAllWithDataByTableCheckPB(pModel, kModelBodyList, kLoadModeLoadedOnly, &st_CallElementFunction,
                                           iErrorMode, reinterpret_cast<void*>(pfFunc), iProgressStart, iProgressEnd);
}

int ax_DoForAllLoadedBodyInModelWithDataByTableCheck(void* pModel, zuk::KliElementFunc pfFunc, int iErrorMode,
                                                     void* pUserData) {
  return ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB(pModel, pfFunc, iErrorMode, pUserData, -1, -1);
}

int ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB(void* pModel, zuk::KliElementFunc pfFunc, int iErrorMode,
                                                       void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAll_cpp;
  return st_DoForAllWithDataByTableCheckPB(pModel, kModelBodyList, kLoadModeLoadedOnly, pfFunc, iErrorMode,
                                           pUserData, iProgressStart, iProgressEnd);
}
