// Callbacks and depth are atomics: loops over lists also run inside the
// workers of parallel loops, which read them.
#include "zuk_list/ax_TraceState.h"

#include <atomic>

namespace ax_TraceState_cpp {
std::atomic<AxTraceDescribeFunc> g_pfDescribe{nullptr};
std::atomic<AxTraceMessageFunc> g_pfMessage{nullptr};
std::atomic<int> g_iDepth{0};
}  // namespace ax_TraceState_cpp

AxTraceDescribeFunc ax_SetTraceDescribeCallBack(AxTraceDescribeFunc pfDescribe) {
  return ax_TraceState_cpp::g_pfDescribe.exchange(pfDescribe);
}

AxTraceMessageFunc ax_SetTraceMessageCallBack(AxTraceMessageFunc pfMessage) {
  return ax_TraceState_cpp::g_pfMessage.exchange(pfMessage);
}

AxTraceDescribeFunc ax_GetTraceDescribeCallBack() { return ax_TraceState_cpp::g_pfDescribe.load(); }

AxTraceMessageFunc ax_GetTraceMessageCallBack() { return ax_TraceState_cpp::g_pfMessage.load(); }

int ax_GetTraceDepth(int* piDepth) {
  if (piDepth == nullptr) return 1;
  *piDepth = ax_TraceState_cpp::g_iDepth.load(std::memory_order_relaxed);
  return 0;
}

void ax_SetTraceDepth(int iDepth) { ax_TraceState_cpp::g_iDepth.store(iDepth, std::memory_order_relaxed); }
