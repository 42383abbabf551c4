// Setters of a UV curve: boundary and direction flags, geometry status and
// trimmed surface.
#include "zuk_access/ax_SetUVCrvData.h"

#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetUVGeomData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetUVCrvData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetUVCrvData";

kfc::KxmBrepTEdge& UvcOf(_AX_UVCRV* pzUvc, int iLine) {
  if (pzUvc == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTEdge>(pzUvc, kSrc, iLine);
}
}  // namespace ax_SetUVCrvData_cpp

int ax_SetUvcBndFlag(_AX_UVCRV* pzUvc, int32_t iFlag) {
  using namespace ax_SetUVCrvData_cpp;
  constexpr const char* kName = "ax_SetUvcBndFlag";
  try {
    UvcOf(pzUvc, __LINE__).SetBoundaryFlag(iFlag);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetUvcDirectionFlag(_AX_UVCRV* pzUvc, int32_t iFlag) {
  using namespace ax_SetUVCrvData_cpp;
  constexpr const char* kName = "ax_SetUvcDirectionFlag";
  try {
    UvcOf(pzUvc, __LINE__).SetDirectionFlag(iFlag);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetUvcGeomStatus(_AX_UVCRV* pzUvc, int32_t iStatus) {
  using namespace ax_SetUVCrvData_cpp;
  constexpr const char* kName = "ax_SetUvcGeomStatus";
  try {
    UvcOf(pzUvc, __LINE__).SetGeometryStatus(iStatus);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetUvcTSur(_AX_UVCRV* pzUvc, _AX_TSUR* pzTSur) {
  using namespace ax_SetUVCrvData_cpp;
  constexpr const char* kName = "ax_SetUvcTSur";
  try {
    kfc::KxmBrepTEdge& zUvc = UvcOf(pzUvc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmBrepTEdge> pzSelf(&zUvc);
    if (pzTSur != nullptr) {
      kfc::KxmBrepTSurface& zTSur = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTSurface>(pzTSur, kSrc, __LINE__);
      if (!zTSur.IsSetTEdgeForZukInternalUse(pzSelf)) zTSur.AddTEdgeForZukInternalUse(pzSelf);
      return 0;
    }
    const kfc::KxmSmartPtr<kfc::KxmBrepTSurface> pzOld = zUvc.GetTSurface();
    if (!pzOld.IsNull()) pzOld->RemoveTEdgeForZukInternalUse(pzSelf);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetUvcSeamFlag(_AX_UVCRV* pzUvc, int32_t iFlag) {
  using namespace ax_SetUVCrvData_cpp;
  try {
    UvcOf(pzUvc, __LINE__).SetSeamFlag(iFlag);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetUvcSeamFlag", kSrc)
}

int ax_SetUvcDummy(_AX_UVCRV* pzUvc, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetUVCrvData_cpp;
  try {
    kfc::KxmBrepTEdge& zUvc = UvcOf(pzUvc, __LINE__);
    if (static_cast<uint32_t>(iIndex) > 1u) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    zUvc.SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetUvcDummy", kSrc)
}

int ax_RemoveUvcUV3DGeometry(_AX_UVCRV* pzUvc) {
  using namespace ax_SetUVCrvData_cpp;
  constexpr const char* kName = "ax_RemoveUvcUV3DGeometry";
  int iGeomStatus = 0;
  if (const int iStatus = ax_GetUvcGeomStatus(pzUvc, &iGeomStatus); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetUvcGeomStatus", kSrc, __LINE__);
    return iStatus;
  }
  if (iGeomStatus == 0) return 0;
  _AX_UVGEOM* pzUvg = nullptr;
  if (const int iStatus = ax_GetUvcGeom(pzUvc, &pzUvg); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetUvcGeom", kSrc, __LINE__);
    return iStatus;
  }
  if (pzUvg == nullptr) return 0;
  if (const int iStatus = ax_UpdateUvg3DGeometry(pzUvg, nullptr); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_UpdateUvg3DGeometry", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_SetUvcBndFlagCallBack(void* pzUvc, void* piFlag) {
  return ax_SetUvcBndFlag(static_cast<_AX_UVCRV*>(pzUvc), *static_cast<const int32_t*>(piFlag));
}

int ax_ResetUvcBndFlagCallBack(void* pzUvc, void* /*pUnused*/) {
  return ax_SetUvcBndFlag(static_cast<_AX_UVCRV*>(pzUvc), -1);
}
