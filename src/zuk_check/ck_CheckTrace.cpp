// The check trace hooks.
#include "zuk_check/ck_CheckTrace.h"

#include <atomic>

namespace ck_CheckTrace_cpp {
// Set by the host before checks run, read by checks on worker threads.
std::atomic<CkCheckTraceMessageFunc> g_pfMessage{nullptr};
std::atomic<CkCheckTraceElementFunc> g_pfElement{nullptr};
}  // namespace ck_CheckTrace_cpp

CkCheckTraceMessageFunc ck_SetCheckTraceMessageFunc(CkCheckTraceMessageFunc pfFunc) {
  return ck_CheckTrace_cpp::g_pfMessage.exchange(pfFunc);
}

CkCheckTraceElementFunc ck_SetCheckTraceElementFunc(CkCheckTraceElementFunc pfFunc) {
  return ck_CheckTrace_cpp::g_pfElement.exchange(pfFunc);
}

CkCheckTraceMessageFunc ck_GetCheckTraceMessageFunc() { return ck_CheckTrace_cpp::g_pfMessage.load(); }

CkCheckTraceElementFunc ck_GetCheckTraceElementFunc() { return ck_CheckTrace_cpp::g_pfElement.load(); }
