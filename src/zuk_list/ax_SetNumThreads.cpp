// The worker thread count.
#include "zuk_list/ax_SetNumThreads.h"

#include <omp.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetNumThreads_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_SetNumThreads";

// Changed only outside parallel regions; atomic so that a host thread setting
// it never races a reader on another thread.
std::atomic<int32_t> g_iNumThreads{0};

// A whole decimal number, blanks around it allowed, nothing else.
bool st_ParseThreadCount(const char* acText, long* plValue) {
  char* pcEnd = nullptr;
  errno = 0;
  const long lValue = std::strtol(acText, &pcEnd, 10);
  if (pcEnd == acText || errno == ERANGE) return false;
  while (*pcEnd == ' ' || *pcEnd == '\t') ++pcEnd;
  if (*pcEnd != '\0') return false;
  *plValue = lValue;
  return true;
}
}  // namespace ax_SetNumThreads_cpp

int32_t st_GetNumberOfCpuCore() {
  using namespace ax_SetNumThreads_cpp;
  try {
    const unsigned int uCores = std::thread::hardware_concurrency();
    if (uCores == 0) return -3;
    return uCores > static_cast<unsigned int>(INT32_MAX) ? INT32_MAX
                                                         : static_cast<int32_t>(uCores);
  }
  KXU_CATCH_RETURN("st_GetNumberOfCpuCore", kSrc, -99)
}

int32_t ax_GetNumberOfCpuCore() {
  const int32_t iCores = st_GetNumberOfCpuCore();
  return iCores < 2 ? 1 : iCores;
}

int ax_SetNumThreads(int32_t iNumThreads) {
  const int bInParallel = omp_in_parallel();
  if (bInParallel == 0)
    ax_SetNumThreads_cpp::g_iNumThreads.store(iNumThreads, std::memory_order_relaxed);
  return bInParallel;
}

int32_t ax_GetNumThreads() {
  using namespace ax_SetNumThreads_cpp;
  if (omp_in_parallel() != 0) return 1;
  const int32_t iSet = g_iNumThreads.load(std::memory_order_relaxed);
  if (iSet >= 1) return iSet;
  const int32_t iCores = ax_GetNumberOfCpuCore();
  g_iNumThreads.store(iCores, std::memory_order_relaxed);
  return iCores;
}

int ax_SetNumThreadsByEnvironment() {
  using namespace ax_SetNumThreads_cpp;
  const char* const acValue = std::getenv("HOX_ZUK_NUM_THREADS");
  if (acValue == nullptr) return 0;
  long lValue = 0;
  if (!st_ParseThreadCount(acValue, &lValue) || lValue > kAxMaxNumThreads) {
    ax_SetNumThreads(0);
    ax_ReportError("ax_SetNumThreadsByEnvironment", 1,
                   "HOX_ZUK_NUM_THREADS is not a thread count up to 1024", kSrc, __LINE__);
    return 1;
  }
  ax_SetNumThreads(lValue < 1 ? 0 : static_cast<int32_t>(lValue));
  return 0;
}
