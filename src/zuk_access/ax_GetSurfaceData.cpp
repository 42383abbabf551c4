// Getters of a surface element, the untrimmed geometry under a TSur: its NURBS
// surface record, lent or copied, and its TSur.
#include "zuk_access/ax_GetSurfaceData.h"

#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetAllEdgeInBody.h"
#include "zuk_utility/ax_free.h"
#include "zuk_utility/ax_ErrorUtil.h"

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

int ax_GetSurfAllModifyNum(_AX_SURFACE* pzSurface, int32_t* piValue) {
  using namespace ax_GetSurfaceData_cpp;
  try {
    *piValue = RequireSurface(pzSurface, piValue, __LINE__).GetAllModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetSurfAllModifyNum", kSrc)
}

int ax_GetSurfDummy(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetSurfaceData_cpp;
  try {
    const kfc::KxmBrepSurface& zSurface = RequireSurface(pzSurface, piValue, __LINE__);
    if (static_cast<uint32_t>(iIndex) > 1u) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    *piValue = zSurface.GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetSurfDummy", kSrc)
}

int ax_GetSurfType(_AX_SURFACE* pzSurface, int32_t* piType) {
  using namespace ax_GetSurfaceData_cpp;
  try {
    RequireSurface(pzSurface, piType, __LINE__);
    NF_SURFACE* pzGeometry = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetSurfGeometryPtr", kSrc, __LINE__);
    if (ac_GetNbfType(pzGeometry, piType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ac_GetNbfType", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetSurfType", kSrc)
}

int ax_GetSurfFaceNum(_AX_SURFACE* pzSurface, int32_t* pnFace, _AX_FACE*** papzFace) {
  using namespace ax_GetSurfaceData_cpp;
  constexpr const char* kName = "ax_GetSurfFaceNum";
  _AX_TSUR* pzTSur = nullptr;
  if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0) {
    ax_ReportError(kName, 1, "ax_GetSurfTSur", kSrc, __LINE__);
    return 1;
  }
  int nFace = 0;
  void** apzFace = nullptr;
  if (pzTSur == nullptr || pnFace == nullptr || ax_GetTSurAllFace(pzTSur, &nFace, &apzFace) != 0) {
    ax_free(&apzFace);
    ax_ReportError(kName, 2, "ax_GetTSurfAllFace", kSrc, __LINE__);
    return 2;
  }
  *pnFace = nFace;
  if (papzFace != nullptr)
    *papzFace = reinterpret_cast<_AX_FACE**>(apzFace);
  else
    ax_free(&apzFace);
  return 0;
}
