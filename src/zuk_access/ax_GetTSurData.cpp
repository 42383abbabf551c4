// Getters of a trimmed surface (TSur): the NURBS record of its surface (lent or
// copied), its mesh and its approximation flag.
#include "zuk_access/ax_GetTSurData.h"

#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetTSurData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetTSurData";
constexpr const char* kNullPointer = "NULL pointer";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

template <class Getter>
int SurfaceRecord(const char* acName, _AX_TSUR* pzTSur, NF_SURFACE** ppzGeometry, Getter pfnGet,
                  const char* acGetter) {
  if (pzTSur == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  if (ppzGeometry == nullptr) return Fail(acName, 2, kNullPointer, __LINE__);
  _AX_SURFACE* pzSurface = nullptr;
  const int iTSur = ax_GetTSurSurface(pzTSur, &pzSurface);
  if (iTSur != 0) return Fail(acName, iTSur, "ax_GetTSurSurface", __LINE__);
  const int iSurface = pfnGet(pzSurface, ppzGeometry);
  if (iSurface != 0) return Fail(acName, iSurface, acGetter, __LINE__);
  return 0;
}
}  // namespace ax_GetTSurData_cpp

int ax_GetTSurGeometryPtr(_AX_TSUR* pzTSur, NF_SURFACE** ppzGeometry) {
  return ax_GetTSurData_cpp::SurfaceRecord("ax_GetTSurGeometryPtr", pzTSur, ppzGeometry, &ax_GetSurfGeometryPtr,
                                           "ax_GetSurfGeometryPtr");
}

int ax_CopyTSurGeometry(_AX_TSUR* pzTSur, NF_SURFACE** ppzGeometry) {
  return ax_GetTSurData_cpp::SurfaceRecord("ax_CopyTSurGeometry", pzTSur, ppzGeometry, &ax_CopySurfGeometry,
                                           "ax_CopySurfGeometry");
}

int ax_GetTSurMesh(_AX_TSUR* pzTSur, _AX_MESH** ppzMesh) {
  using namespace ax_GetTSurData_cpp;
  constexpr const char* kName = "ax_GetTSurMesh";
  try {
    if (pzTSur == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (ppzMesh == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    const kfc::KxmBrepTSurface& zTSur = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTSurface>(pzTSur, kSrc, __LINE__);
    *ppzMesh = static_cast<_AX_MESH*>(zTSur.GetMeshData());
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetTSurApxFlag(_AX_TSUR* pzTSur, int32_t* piValue) {
  using namespace ax_GetTSurData_cpp;
  try {
    if (pzTSur == nullptr || piValue == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    *piValue = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTSurface>(pzTSur, kSrc, __LINE__).GetApproximationFlag();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetTSurApxFlag", kSrc)
}
