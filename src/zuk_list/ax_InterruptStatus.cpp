// The process-wide interrupt status and callback. Polls come from the workers
// of parallel loops too, so status, callback and the callback run each have a lock.
#include "zuk_list/ax_InterruptStatus.h"

#include <mutex>

#include "kfc_utility/KxuAutoRestoreLocale.h"

namespace ax_InterruptStatus_cpp {

struct InterruptState {
  std::mutex zStatusLock;
  std::mutex zCallbackLock;
  std::mutex zCallLock;
  int iStatus = 0;
  AxInterruptFunc pfCallback = nullptr;
};

InterruptState& st_State() {
  static InterruptState s_zState;
  return s_zState;
}

// The callback's answer, or nothing when none is registered.
bool st_AskHost(int* piAnswer) {
  InterruptState& zState = st_State();
  AxInterruptFunc pfCallback = nullptr;
  {
    const std::lock_guard<std::mutex> zGuard(zState.zCallbackLock);
    pfCallback = zState.pfCallback;
  }
  if (pfCallback == nullptr) return false;
  const std::lock_guard<std::mutex> zGuard(zState.zCallLock);
  *piAnswer = pfCallback();
  return true;
}

int st_StoredStatus() {
  InterruptState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zStatusLock);
  return zState.iStatus;
}

}  // namespace ax_InterruptStatus_cpp

int ax_GetInterruptStatus() {
  const kfc::KxuTempRollbackLocale zUserLocale;
  return ax_PollInterruptStatus();
}

int ax_PollInterruptStatus() {
  using namespace ax_InterruptStatus_cpp;
  InterruptState& zState = st_State();
  int iAnswer = 0;
  const bool bAsked = st_AskHost(&iAnswer);
  const std::lock_guard<std::mutex> zGuard(zState.zStatusLock);
  if (bAsked) zState.iStatus = iAnswer;
  return zState.iStatus;
}

int ax_PeekInterruptStatus() {
  using namespace ax_InterruptStatus_cpp;
  int iAnswer = 0;
  if (st_AskHost(&iAnswer)) return iAnswer;
  return st_StoredStatus();
}

void ax_SetInterruptStatus(int iStatus) {
  using namespace ax_InterruptStatus_cpp;
  InterruptState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zStatusLock);
  zState.iStatus = iStatus;
}

int ax_GetInterruptState() { return ax_InterruptStatus_cpp::st_StoredStatus(); }

AxInterruptFunc ax_SetInterruptCallback(AxInterruptFunc pfCallback) {
  using namespace ax_InterruptStatus_cpp;
  InterruptState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zCallbackLock);
  const AxInterruptFunc pfPrevious = zState.pfCallback;
  zState.pfCallback = pfCallback;
  return pfPrevious;
}

AxInterruptFunc ax_GetInterruptCallback() {
  using namespace ax_InterruptStatus_cpp;
  InterruptState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zCallbackLock);
  return zState.pfCallback;
}

int ax_HasInterruptCallback() { return ax_GetInterruptCallback() != nullptr ? 1 : 0; }
