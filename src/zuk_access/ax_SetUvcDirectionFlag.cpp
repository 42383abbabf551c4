// Setter of a UV curve's direction flag.
#include "zuk_access/ax_SetUvcDirectionFlag.h"

#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_SetUvcDirectionFlag_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetUvcDirectionFlag";
}  // namespace ax_SetUvcDirectionFlag_cpp

int ax_SetUvcDirectionFlag(_AX_UVCRV* pzUvc, int32_t iFlag) {
  using namespace ax_SetUvcDirectionFlag_cpp;
  constexpr const char* kName = "ax_SetUvcDirectionFlag";
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTEdge>(pzUvc, kSrc, __LINE__).SetDirectionFlag(iFlag);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
