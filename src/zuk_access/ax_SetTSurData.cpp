// Setters of a trimmed surface: counters, flags, dummy slots, the layer kept on
// its surface, and its mesh.
#include "zuk_access/ax_SetTSurData.h"

#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_FreeMeshData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_SetSurfaceData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetTSurData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetTSurData";
constexpr int kTSurModifyKind = 4;

kfc::KxmBrepTSurface& st_RequireTSur(_AX_TSUR* pzTSur, int iLine) {
  if (pzTSur == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTSurface>(pzTSur, kSrc, iLine);
}

// A TSur keeps no layer of its own: the one of the surface it trims counts.
_AX_SURFACE* st_SurfaceOf(_AX_TSUR* pzTSur, int iLine) {
  _AX_SURFACE* pzSurface = nullptr;
  if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetTSurSurface", kSrc, iLine);
  return pzSurface;
}
}  // namespace ax_SetTSurData_cpp

int ax_IncrementTSurModification(_AX_TSUR* pzTSur) {
  using namespace ax_SetTSurData_cpp;
  try {
    kfc::KxmBrepTSurface& zTSur = st_RequireTSur(pzTSur, __LINE__);
    ax_CountModification(zTSur, pzTSur, kTSurModifyKind);
    return 0;
  }
  KXU_CATCH_STATUS("ax_IncrementTSurModification", kSrc)
}

int ax_ResetTSurModification(_AX_TSUR* pzTSur) {
  using namespace ax_SetTSurData_cpp;
  try {
    st_RequireTSur(pzTSur, __LINE__).SetModifyNumber(0);
    (void)ax_ResetSurfModification(st_SurfaceOf(pzTSur, __LINE__));
    return 0;
  }
  KXU_CATCH_STATUS("ax_ResetTSurModification", kSrc)
}

int ax_ResetTSurAllModification(_AX_TSUR* pzTSur) {
  using namespace ax_SetTSurData_cpp;
  try {
    kfc::KxmBrepTSurface& zTSur = st_RequireTSur(pzTSur, __LINE__);
    zTSur.SetModifyNumber(0);
    zTSur.SetAllModifyNumber(0);
    (void)ax_ResetSurfAllModification(st_SurfaceOf(pzTSur, __LINE__));
    return 0;
  }
  KXU_CATCH_STATUS("ax_ResetTSurAllModification", kSrc)
}

int ax_SetTSurApxFlag(_AX_TSUR* pzTSur, int32_t iFlag) {
  using namespace ax_SetTSurData_cpp;
  try {
    st_RequireTSur(pzTSur, __LINE__).SetApproximationFlag(iFlag);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetTSurApxFlag", kSrc)
}

int ax_SetTSurDummy(_AX_TSUR* pzTSur, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetTSurData_cpp;
  try {
    kfc::KxmBrepTSurface& zTSur = st_RequireTSur(pzTSur, __LINE__);
    if (static_cast<uint32_t>(iIndex) > 1u) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    zTSur.SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetTSurDummy", kSrc)
}

int ax_SetTSurLayer(_AX_TSUR* pzTSur, int32_t iLayer) {
  using namespace ax_SetTSurData_cpp;
  try {
    if (ax_SetSurfLayer(st_SurfaceOf(pzTSur, __LINE__), iLayer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_SetSurfLayer", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetTSurLayer", kSrc)
}

int ax_SetTSurLayerText(_AX_TSUR* pzTSur, const char* acText) {
  using namespace ax_SetTSurData_cpp;
  try {
    if (ax_SetSurfLayerText(st_SurfaceOf(pzTSur, __LINE__), acText) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_SetSurfLayerText", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetTSurLayerText", kSrc)
}

int ax_UpdateTSurMesh(_AX_TSUR* pzTSur, _AX_MESH* pzMesh) {
  using namespace ax_SetTSurData_cpp;
  constexpr const char* kName = "ax_UpdateTSurMesh";
  if (ax_RemoveTSurMesh(pzTSur) != 0) {
    ax_ReportError(kName, 1, "ax_RemoveTSurMesh", kSrc, __LINE__);
    return 1;
  }
  if (ax_SetTSurMesh(pzTSur, pzMesh) != 0) {
    ax_ReportError(kName, 2, "ax_SetTSurMesh", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

int ax_SetTSurMesh(_AX_TSUR* pzTSur, _AX_MESH* pzMesh) {
  using namespace ax_SetTSurData_cpp;
  constexpr const char* kName = "ax_SetTSurMesh";
  try {
    if (pzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTSurface>(pzTSur, kSrc, __LINE__).SetMeshData(pzMesh);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_RemoveTSurMesh(_AX_TSUR* pzTSur) {
  using namespace ax_SetTSurData_cpp;
  constexpr const char* kName = "ax_RemoveTSurMesh";
  _AX_MESH* pzMesh = nullptr;
  if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0) {
    ax_ReportError(kName, 1, "ax_GetTSurMesh", kSrc, __LINE__);
    return 1;
  }
  if (ax_FreeMeshData(&pzMesh) != 0) {
    ax_ReportError(kName, 2, "ax_FreeMeshData", kSrc, __LINE__);
    return 2;
  }
  if (ax_SetTSurMesh(pzTSur, nullptr) != 0) {
    ax_ReportError(kName, 3, "ax_SetTSurMesh", kSrc, __LINE__);
    return 3;
  }
  return 0;
}
