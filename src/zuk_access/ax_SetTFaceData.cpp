// Setters of a face use (TFace).
#include "zuk_access/ax_SetTFaceData.h"

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_SetTFaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetTFaceData";
}  // namespace ax_SetTFaceData_cpp

int ax_SetTFaceDirection(_AX_TFACE* pzTFace, int32_t iDirection) {
  using namespace ax_SetTFaceData_cpp;
  constexpr const char* kName = "ax_SetTFaceDirection";
  try {
    if (pzTFace == nullptr) {
      erPush(kName, 1, "NULL pointer");
      return 1;
    }
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTFace>(pzTFace, kSrc, __LINE__).SetDirection(iDirection);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetTFaceDirection(void* pzTFace) {
  return ax_SetTFaceDirection(static_cast<_AX_TFACE*>(pzTFace), 0);
}

int ax_SetTFaceDummy(_AX_TFACE* pzTFace, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetTFaceData_cpp;
  try {
    if (pzTFace == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    if (iIndex != 0 && iIndex != 1) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTFace>(pzTFace, kSrc, __LINE__).SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetTFaceDummy", kSrc)
}
