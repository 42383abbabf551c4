// The kernel's debug level.
#include "zuk_utility/ax_ShowMessageString.h"

#include <cstdlib>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_env/st_DebugLevelValue.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ShowMessageString_cpp {
constexpr const char* kSrc = "src/zuk_utility/ax_ShowMessageString";

// A positive HOX_ALWAYS_DEBUG_LEVEL overrides every level that is set.
int32_t st_ForcedLevel(int32_t iLevel) {
  const char* const acForced = std::getenv("HOX_ALWAYS_DEBUG_LEVEL");
  if (acForced == nullptr) return iLevel;
  const int32_t iForced = KxuStdAtoi(acForced);
  return iForced > 0 ? iForced : iLevel;
}
}  // namespace ax_ShowMessageString_cpp

int st_stdbfg(int32_t iLevel, int bSetPath) {
  using namespace ax_ShowMessageString_cpp;
  constexpr const char* kName = "st_stdbfg";
  try {
    st_SetDebugLevelValue(st_ForcedLevel(iLevel));
    const int bLogOn = st_GetDebugLevelValue() > 0 ? 1 : 0;
    if ((bSetPath & 0xFF) != 0)
      erSetLogMode(bLogOn);
    else
      ax_ErrorUtil_h::bErLogOn.store(bLogOn, std::memory_order_relaxed);
    return 0;
  }
  KXU_CATCH_STATUS_AT(kName, kSrc, 242)
}

int ax_InitializeDebugLevel(int32_t iLevel) { return st_stdbfg(iLevel, 1); }

int ax_SetDebugLevel(int32_t iLevel) { return st_stdbfg(iLevel, 0); }

int32_t ax_GetDebugLevel() { return st_GetDebugLevelValue(); }
