// Getters of a face: the NURBS record of the surface under its TSur (lent or
// copied), the face's mesh and its trim and create statuses.
#include "zuk_access/ax_GetFaceData.h"

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetFaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetFaceData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kTSurFaceList = 2;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

template <class Getter>
int SurfaceRecord(const char* acName, _AX_FACE* pzFace, NF_SURFACE** ppzGeometry, Getter pfnGet,
                  const char* acGetter) {
  void* pTSur = nullptr;
  const int iFace = ax_GetParentElement(pzFace, kTSurFaceList, &pTSur);
  if (iFace != 0) return Fail(acName, iFace, "ax_GetFaceTSur", __LINE__);
  const int iTSur = pfnGet(static_cast<_AX_TSUR*>(pTSur), ppzGeometry);
  if (iTSur != 0) return Fail(acName, iTSur, acGetter, __LINE__);
  return 0;
}

template <class Field>
int FaceStatus(const char* acName, _AX_FACE* pzFace, int32_t* piStatus, Field pfnField) {
  try {
    if (pzFace == nullptr) return erPushCode(acName, 1, kNullPointer);
    if (piStatus == nullptr) return erPushCode(acName, 2, kNullPointer);
    const kfc::KxmBrepFace& zFace = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepFace>(pzFace, kSrc, __LINE__);
    *piStatus = pfnField(zFace);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_GetFaceData_cpp

int ax_GetFaceSurfGeometryPtr(_AX_FACE* pzFace, NF_SURFACE** ppzGeometry) {
  return ax_GetFaceData_cpp::SurfaceRecord("ax_GetFaceSurfGeometryPtr", pzFace, ppzGeometry, &ax_GetTSurGeometryPtr,
                                           "ax_GetTSurGeometryPtr");
}

int ax_CopyFaceSurfGeometry(_AX_FACE* pzFace, NF_SURFACE** ppzGeometry) {
  return ax_GetFaceData_cpp::SurfaceRecord("ax_CopyFaceSurfGeometry", pzFace, ppzGeometry, &ax_CopyTSurGeometry,
                                           "ax_CopyTSurGeometry");
}

int ax_GetFaceMesh(_AX_FACE* pzFace, _AX_MESH** ppzMesh) {
  using namespace ax_GetFaceData_cpp;
  constexpr const char* kName = "ax_GetFaceMesh";
  try {
    if (pzFace == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (ppzMesh == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    const kfc::KxmBrepFace& zFace = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepFace>(pzFace, kSrc, __LINE__);
    *ppzMesh = static_cast<_AX_MESH*>(zFace.GetMeshData());
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetFaceTrimStatus(_AX_FACE* pzFace, int32_t* piStatus) {
  return ax_GetFaceData_cpp::FaceStatus("ax_GetFaceTrimStatus", pzFace, piStatus,
                                        [](const kfc::KxmBrepFace& zFace) { return zFace.GetTrimStatus(); });
}

int ax_GetFaceCreateStatus(_AX_FACE* pzFace, int32_t* piStatus) {
  return ax_GetFaceData_cpp::FaceStatus("ax_GetFaceCreateStatus", pzFace, piStatus,
                                        [](const kfc::KxmBrepFace& zFace) { return zFace.GetCreateStatus(); });
}
