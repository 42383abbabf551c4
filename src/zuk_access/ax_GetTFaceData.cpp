// Getters of a face use (TFace).
#include "zuk_access/ax_GetTFaceData.h"

#include "kfc_model/KxmBrepTFace.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetTFaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetTFaceData";
constexpr int kShellTFaceList = 6;
}  // namespace ax_GetTFaceData_cpp

int ax_GetTFaceDirection(_AX_TFACE* pzTFace, int32_t* piDirection) {
  using namespace ax_GetTFaceData_cpp;
  constexpr const char* kName = "ax_GetTFaceDirection";
  try {
    const int iCode = pzTFace == nullptr ? 1 : (piDirection == nullptr ? 2 : 0);
    if (iCode != 0) {
      ax_ReportError(kName, iCode, "NULL pointer", kSrc, __LINE__);
      return iCode;
    }
    *piDirection = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTFace>(pzTFace, kSrc, __LINE__).GetDirection();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetTFaceDummy(_AX_TFACE* pzTFace, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetTFaceData_cpp;
  try {
    if (pzTFace == nullptr || piValue == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    if (iIndex != 0 && iIndex != 1) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    *piValue = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTFace>(pzTFace, kSrc, __LINE__).GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetTFaceDummy", kSrc)
}

int ax_GetTFaceShell(_AX_TFACE* pzTFace, _AX_SHELL** ppzShell) {
  using namespace ax_GetTFaceData_cpp;
  return ax_GetParentElement(pzTFace, kShellTFaceList, reinterpret_cast<void**>(ppzShell));
}
