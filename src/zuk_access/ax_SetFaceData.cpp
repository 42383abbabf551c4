// Setters of a face: status values, modification numbers and mesh.
#include "zuk_access/ax_SetFaceData.h"

#include "kfc_model/KxmBrepFace.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_FreeMeshData.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetFaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetFaceData";
constexpr int kFaceModifyKind = 6;

template <class Store>
int SetStatus(const char* acName, _AX_FACE* pzFace, Store pfnStore) {
  try {
    if (pzFace == nullptr) {
      ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    // Status fields are not notified: they are bookkeeping of the passes.
    pfnStore(ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepFace>(pzFace, kSrc, __LINE__));
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_SetFaceData_cpp

int ax_SetFaceTrimStatus(_AX_FACE* pzFace, int32_t iStatus) {
  return ax_SetFaceData_cpp::SetStatus("ax_SetFaceTrimStatus", pzFace,
                                       [iStatus](kfc::KxmBrepFace& zFace) { zFace.SetTrimStatus(iStatus); });
}

int ax_SetFaceCreateStatus(_AX_FACE* pzFace, int32_t iStatus) {
  return ax_SetFaceData_cpp::SetStatus("ax_SetFaceCreateStatus", pzFace,
                                       [iStatus](kfc::KxmBrepFace& zFace) { zFace.SetCreateStatus(iStatus); });
}

int ax_IncrementFaceModification(_AX_FACE* pzFace) {
  using namespace ax_SetFaceData_cpp;
  const int iStatus = SetStatus("ax_IncrementFaceModification", pzFace, [](kfc::KxmBrepFace& zFace) {
    zFace.SetModifyNumber(zFace.GetModifyNumber() + 1);
    zFace.SetAllModifyNumber(zFace.GetAllModifyNumber() + 1);
  });
  if (iStatus != 0) return iStatus;
  // A failing host callback does not undo the count.
  (void)ax_ExecElementModifyCallBack(pzFace, kFaceModifyKind);
  return 0;
}

int ax_SetFaceMesh(_AX_FACE* pzFace, _AX_MESH* pzMesh) {
  return ax_SetFaceData_cpp::SetStatus("ax_SetFaceMesh", pzFace,
                                       [pzMesh](kfc::KxmBrepFace& zFace) { zFace.SetMeshData(pzMesh); });
}

int ax_RemoveFaceMesh(_AX_FACE* pzFace) {
  using namespace ax_SetFaceData_cpp;
  constexpr const char* kName = "ax_RemoveFaceMesh";
  _AX_MESH* pzMesh = nullptr;
  if (ax_GetFaceMesh(pzFace, &pzMesh) != 0) {
    ax_ReportError(kName, 1, "ax_GetFaceMesh", kSrc, __LINE__);
    return 1;
  }
  if (ax_FreeMeshData(&pzMesh) != 0) {
    ax_ReportError(kName, 2, "ax_FreeMeshData", kSrc, __LINE__);
    return 2;
  }
  if (ax_SetFaceMesh(pzFace, nullptr) != 0) {
    ax_ReportError(kName, 3, "ax_SetFaceMesh", kSrc, __LINE__);
    return 3;
  }
  return 0;
}
