// The modification baseline of the checks.
#include "zuk_env/ax_CheckedModifyNum.h"

#include <atomic>

namespace ax_CheckedModifyNum_cpp {
std::atomic<int> g_iCheckedModifyNum{-1};
}  // namespace ax_CheckedModifyNum_cpp

int ax_GetCheckedModifyNum() {
  return ax_CheckedModifyNum_cpp::g_iCheckedModifyNum.load(std::memory_order_relaxed);
}

void ax_SetCheckedModifyNum(int iModifyNum) {
  ax_CheckedModifyNum_cpp::g_iCheckedModifyNum.store(iModifyNum, std::memory_order_relaxed);
}
