// Setters of a loop.
#include "zuk_access/ax_SetLoopData.h"

#include "kfc_model/KxmBrepLoop.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_SetLoopData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetLoopData";
}  // namespace ax_SetLoopData_cpp

int ax_SetLoopDummy(_AX_LOOP* pzLoop, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetLoopData_cpp;
  try {
    if (pzLoop == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    if (iIndex != 0 && iIndex != 1) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepLoop>(pzLoop, kSrc, __LINE__).SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetLoopDummy", kSrc)
}

int ax_SetLoopType(_AX_LOOP* pzLoop, int32_t iType) {
  using namespace ax_SetLoopData_cpp;
  try {
    if (pzLoop == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepLoop>(pzLoop, kSrc, __LINE__).SetLoopType(iType);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetLoopType", kSrc)
}
