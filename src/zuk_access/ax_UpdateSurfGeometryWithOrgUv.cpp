// Installation of a NURBS surface record in a surface element.
#include "zuk_access/ax_UpdateSurfGeometryWithOrgUv.h"

#include <array>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmModelEvent.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_SetSurfaceData.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_UpdateSurfGeometryWithOrgUv_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_UpdateSurfGeometryWithOrgUv";
// The model event that tells listeners (undo among them) that an object's
// geometry is about to change.
constexpr int32_t kEventShapeChanged = 7;
// The faces of a trimmed surface form its list of this type.
constexpr int kTSurFaceList = 2;

// Type, closed u/v, pole u/v, rational u/v; -1 where unknown.
using Flags = std::array<int32_t, 7>;

Flags ReadFlags(const NF_SURFACE* pzNbf) {
  Flags a;
  a.fill(-1);
  ac_GetNbfType(pzNbf, &a[0]);
  ac_GetNbfOpnCls(pzNbf, 0, &a[1]);
  ac_GetNbfOpnCls(pzNbf, 1, &a[2]);
  ac_GetNbfPoleFlag(pzNbf, 0, &a[3]);
  ac_GetNbfPoleFlag(pzNbf, 1, &a[4]);
  ac_GetNbfRational(pzNbf, 0, &a[5]);
  ac_GetNbfRational(pzNbf, 1, &a[6]);
  return a;
}

// The new record keeps what it knows; only its unknown flags take the old ones.
void KeepOldFlags(NF_SURFACE* pzNbf, const Flags& aOld) {
  const Flags aNew = ReadFlags(pzNbf);
  if (aNew[0] == -1) ac_SetNbfType(pzNbf, aOld[0]);
  for (int32_t k = 0; k < 2; ++k) {
    if (aNew[1 + k] == -1) ac_SetNbfCloseFlag(pzNbf, k, aOld[1 + k]);
    if (aNew[3 + k] == -1) ac_SetNbfPoleFlag(pzNbf, k, aOld[3 + k]);
    if (aNew[5 + k] == -1) ac_SetNbfRationalFlag(pzNbf, k, aOld[5 + k]);
  }
}

int IncrementFaceModification(void* pFace, void*) {
  (void)ax_IncrementFaceModification(static_cast<_AX_FACE*>(pFace));
  return 0;
}

// A replaced record changes the surface and every face drawn on it.
void CountFacesModified(_AX_SURFACE* pzSurface) {
  (void)ax_IncrementSurfModification(pzSurface);
  _AX_TSUR* pzTSur = nullptr;
  if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0 || pzTSur == nullptr) return;
  (void)ax_DoForAllWithData(pzTSur, kTSurFaceList, IncrementFaceModification, kAxDoForAllIgnoreError, nullptr);
}
}  // namespace ax_UpdateSurfGeometryWithOrgUv_cpp

int ax_UpdateSurfGeometryWithOrgUv2(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf, int32_t bKeepFlags) {
  using namespace ax_UpdateSurfGeometryWithOrgUv_cpp;
  constexpr const char* kName = "ax_UpdateSurfGeometryWithOrgUv2";
  NF_SURFACE* pzHeld = nullptr;
  if (const int rc = ax_GetSurfGeometryPtr(pzSurface, &pzHeld); rc != 0) {
    ax_ReportError(kName, rc, "ax_GetSurfGeometryPtr", kSrc, __LINE__);
    return rc;
  }
  const bool bHadRecord = pzHeld != nullptr;
  const bool bKeep = bHadRecord && bKeepFlags != 0;
  Flags aOld;
  aOld.fill(-1);
  if (bKeep) aOld = ReadFlags(pzHeld);
  try {
    auto& zSurface = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepSurface>(pzSurface, kSrc, __LINE__);
    zSurface.NotifyChanged();
    zSurface.SendModelEvent(kfc::KxmModelEvent{kEventShapeChanged, &zSurface});
    zSurface.ModifySurface() = pzNbf;
    zSurface.ModifySurface().SetOwner(&zSurface);
  } catch (...) {
    ax_ReportError(kName, 99, "SetGeometry", kSrc, __LINE__);
    return 99;
  }
  if (const int rc = ax_GetSurfGeometryPtr(pzSurface, &pzHeld); rc != 0) {
    ax_ReportError(kName, rc, "ax_GetSurfGeometryPtr", kSrc, __LINE__);
    return rc;
  }
  if (pzHeld == nullptr) {
    ax_ReportError(kName, 3, "NULL pointer", kSrc, __LINE__);
    return 3;
  }
  if (bKeep) KeepOldFlags(pzHeld, aOld);
  if (bHadRecord) CountFacesModified(pzSurface);
  return 0;
}

int ax_UpdateSurfGeometryWithOrgUv(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf) {
  using namespace ax_UpdateSurfGeometryWithOrgUv_cpp;
  constexpr const char* kName = "ax_UpdateSurfGeometryWithOrgUv";
  if (pzSurface == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (pzNbf == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  NF_SURFACE* pzHeld = nullptr;
  if (const int rc = ax_GetSurfGeometryPtr(pzSurface, &pzHeld); rc != 0) {
    ax_ReportError(kName, rc, "ax_GetSurfGeometryPtr", kSrc, __LINE__);
    return rc;
  }
  if (const int rc = ax_UpdateSurfGeometryWithOrgUv2(pzSurface, pzNbf, pzHeld != nullptr ? 1 : 0); rc != 0) {
    ax_ReportError(kName, rc, "ax_UpdateSurfGeometryWithOrgUv2", kSrc, __LINE__);
    return rc;
  }
  return 0;
}
