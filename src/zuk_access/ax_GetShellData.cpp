// Getters of a shell.
#include "zuk_access/ax_GetShellData.h"

#include "kfc_model/KxmBrepShell.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_list/ax_ElementListCalls.h"

namespace ax_GetShellData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetShellData";
constexpr int kVolumeShellList = 7;
}  // namespace ax_GetShellData_cpp

int ax_GetShellDummy(_AX_SHELL* pzShell, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetShellData_cpp;
  try {
    if (pzShell == nullptr || piValue == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    if (iIndex != 0 && iIndex != 1) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    *piValue = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepShell>(pzShell, kSrc, __LINE__).GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetShellDummy", kSrc)
}

int ax_GetShellVolume(_AX_SHELL* pzShell, _AX_VOLUME** ppzVolume) {
  using namespace ax_GetShellData_cpp;
  return ax_GetParentElement(pzShell, kVolumeShellList, reinterpret_cast<void**>(ppzVolume));
}
