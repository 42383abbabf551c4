// Getters of a surface element, the untrimmed geometry under a TSur: its NURBS
// surface record, lent or copied, and its TSur.
#include "zuk_access/ax_GetSurfaceData.h"

#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_GetSurfaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetSurfaceData";
constexpr const char* kNullPointer = "NULL pointer";

kfc::KxmBrepSurface& RequireSurface(_AX_SURFACE* pzSurface, const void* pOutput, int iLine) {
  if (pzSurface == nullptr || pOutput == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepSurface>(pzSurface, kSrc, iLine);
}
}  // namespace ax_GetSurfaceData_cpp

int ax_GetSurfGeometryPtr(_AX_SURFACE* pzSurface, NF_SURFACE** ppzGeometry) {
  using namespace ax_GetSurfaceData_cpp;
  try {
    kfc::KxmBrepSurface& zSurface = RequireSurface(pzSurface, ppzGeometry, __LINE__);
    // The caller may change the record it is lent: the element announces it.
    *ppzGeometry = zSurface.GetGeometry();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetSurfGeometryPtr", kSrc)
}

int ax_CopySurfGeometry(_AX_SURFACE* pzSurface, NF_SURFACE** ppzGeometry) {
  using namespace ax_GetSurfaceData_cpp;
  try {
    const kfc::KxmBrepSurface& zSurface = RequireSurface(pzSurface, ppzGeometry, __LINE__);
    *ppzGeometry = zSurface.GetSurface().MakeCopy();
    return 0;
  }
  KXU_CATCH_STATUS("ax_CopySurfGeometry", kSrc)
}

int ax_GetSurfTSur(_AX_SURFACE* pzSurface, _AX_TSUR** ppzTSur) {
  using namespace ax_GetSurfaceData_cpp;
  try {
    const kfc::KxmBrepSurface& zSurface = RequireSurface(pzSurface, ppzTSur, __LINE__);
    // The reference taken for the lookup goes with the smart pointer.
    const kfc::KxmSmartPtr<kfc::KxmBrepTSurface> pzTSur = zSurface.GetTSurface();
    *ppzTSur = ax_BrepHandle_h::st_HandleOf(pzTSur);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetSurfTSur", kSrc)
}

int ax_GetSurfModifyNum(_AX_SURFACE* pzSurface, int32_t* piValue) {
  using namespace ax_GetSurfaceData_cpp;
  try {
    *piValue = RequireSurface(pzSurface, piValue, __LINE__).GetModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetSurfModifyNum", kSrc)
}
