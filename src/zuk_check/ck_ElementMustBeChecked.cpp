#include "zuk_check/ck_ElementMustBeChecked.h"

#include <atomic>

namespace ck_ElementMustBeChecked_cpp {
std::atomic<int> g_iCheckedModifyNum{-1};
}  // namespace ck_ElementMustBeChecked_cpp

int ax_GetCheckedModifyNum() {
  return ck_ElementMustBeChecked_cpp::g_iCheckedModifyNum.load(std::memory_order_relaxed);
}

void ax_SetCheckedModifyNum(int iModifyNum) {
  ck_ElementMustBeChecked_cpp::g_iCheckedModifyNum.store(iModifyNum, std::memory_order_relaxed);
}
