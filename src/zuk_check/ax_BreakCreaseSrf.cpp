// The crease breaking of the current model.
#include "zuk_check/ax_BreakCreaseSrf.h"

#include <atomic>

#include "zuk_access/ax_DoForAllLoadedBodyInModel.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_BreakCreaseSrf_cpp {
constexpr const char* kSrc = "src/zuk_check/ax_BreakCreaseSrf";
constexpr int kNotRegistered = 98;

std::atomic<AxBreakCreaseSrfInBodyFunc> g_pfBreakInBody{nullptr};

int st_BreakCreaseSrfInBody(void* pBody, int /*iData*/) {
  return g_pfBreakInBody.load(std::memory_order_acquire)(static_cast<_AX_BODY*>(pBody));
}
}  // namespace ax_BreakCreaseSrf_cpp

void ax_SetBreakCreaseSrfInBodyEntry(AxBreakCreaseSrfInBodyFunc pfFunc) {
  ax_BreakCreaseSrf_cpp::g_pfBreakInBody.store(pfFunc, std::memory_order_release);
}

int ax_BreakCreaseSrf() {
  using namespace ax_BreakCreaseSrf_cpp;
  if (g_pfBreakInBody.load(std::memory_order_acquire) == nullptr) {
    ax_ReportError("ax_BreakCreaseSrf", kNotRegistered, "crease breaking not registered", kSrc, __LINE__);
    return kNotRegistered;
  }
  return ax_DoForAllLoadedBodyInModel(ax_GetModel(), &st_BreakCreaseSrfInBody, 0);
}
