// Setters of a shell.
#include "zuk_access/ax_SetShellData.h"

#include "kfc_model/KxmBrepShell.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_SetShellData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetShellData";
}  // namespace ax_SetShellData_cpp

int ax_SetShellDummy(_AX_SHELL* pzShell, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetShellData_cpp;
  try {
    if (pzShell == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    if (iIndex != 0 && iIndex != 1) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepShell>(pzShell, kSrc, __LINE__).SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetShellDummy", kSrc)
}
