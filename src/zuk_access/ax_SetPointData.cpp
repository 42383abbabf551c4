// Setters of a point element: its position (seen through its vertex), its
// counters and reserve slots and its display properties.
#include "zuk_access/ax_SetPointData.h"

#include <string>

#include "kfc_model/KxmBrepPoint.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_SetVertexData.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_access/st_SetMaterialColorProperty.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetPointData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetPointData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kPointModifyKind = 0;
// The coordinate listing is for developers only.
constexpr int32_t kListingDebugLevel = 5;
constexpr int kMessageKind = 6;
constexpr int kMessageLevel = 1;

// Null for a null handle; a handle of another kind throws (99 at the boundary).
kfc::KxmBrepPoint* PointOf(const _AX_POINT* pzPoint) {
  if (pzPoint == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepPoint>(pzPoint, kSrc, __LINE__);
}

// The layer setters tolerate a handle whose element is gone when removing.
kfc::KxmBrepPoint* ElementOrNull(const _AX_POINT* pzPoint) {
  return pzPoint->GetObject() == nullptr ? nullptr : PointOf(pzPoint);
}

kfc::KxmBrepPoint& RequirePoint(const _AX_POINT* pzPoint, int iLine) {
  kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
  if (pPoint == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, iLine);
  return *pPoint;
}

void StoreNonNegative(kfc::KxmBrepPoint& zPoint, const char* acKey, int32_t iValue, const char* acRefusal, int iLine) {
  if (iValue < 0) throw kfc::KxuRuntimeErrorWithMsg(acRefusal, kSrc, iLine);
  zPoint.SetIntegerProperty(acKey, iValue);
}

void ListChangedCoordinate(const _AX_POINT* pzPoint, const double adCoord[3]) {
  _AX_VERTEX* pzVertex = nullptr;
  int iId = 0;
  if (ax_GetPointVertex(pzPoint, &pzVertex) != 0 || ax_getidx(pzVertex, &iId) != 0) return;
  char acLine[256];
  ax_ShowMessageString(kMessageKind, kMessageLevel, "   /ax_SetPointGeometry/");
  kfx_snprintf(acLine, sizeof acLine, "      Changed coord. of VTX[%ld]", static_cast<long>(iId));
  ax_ShowMessageString(kMessageKind, kMessageLevel, acLine);
  kfx_snprintf(acLine, sizeof acLine, "      New coord. = ( %lf, %lf, %lf )", adCoord[0], adCoord[1], adCoord[2]);
  ax_ShowMessageString(kMessageKind, kMessageLevel, acLine);
}
}  // namespace ax_SetPointData_cpp

int ax_SetPointGeometry(_AX_POINT* pzPoint, const double adCoord[3]) {
  using namespace ax_SetPointData_cpp;
  try {
    kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint != nullptr && adCoord == nullptr) return 2;
    int iStatus = 1;
    if (pPoint != nullptr) {
      pPoint->SetPoint(adCoord);  // announces the change first
      iStatus = 0;
    }
    // A null point is reported by the increment itself.
    (void)ax_IncrementPointModification(pzPoint);
    if (iStatus == 0 && ax_GetDebugLevel() > kListingDebugLevel) ListChangedCoordinate(pzPoint, adCoord);
    return iStatus;
  }
  KXU_CATCH_STATUS("ax_SetPointGeometry", kSrc)
}

int ax_IncrementPointModification(_AX_POINT* pzPoint) {
  using namespace ax_SetPointData_cpp;
  constexpr const char* kName = "ax_IncrementPointModification";
  try {
    kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    ax_CountModification(*pPoint, pzPoint, kPointModifyKind);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetPointModification(_AX_POINT* pzPoint) {
  using namespace ax_SetPointData_cpp;
  constexpr const char* kName = "ax_ResetPointModification";
  try {
    kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    pPoint->SetModifyNumber(0);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetPointAllModification(_AX_POINT* pzPoint) {
  using namespace ax_SetPointData_cpp;
  constexpr const char* kName = "ax_ResetPointAllModification";
  try {
    kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    pPoint->SetModifyNumber(0);
    pPoint->SetAllModifyNumber(0);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetPointDummy(_AX_POINT* pzPoint, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetPointData_cpp;
  try {
    kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) return 1;
    if (static_cast<uint32_t>(iIndex) > 1u) return 2;
    pPoint->SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetPointDummy", kSrc)
}

int ax_SetPointLayer(_AX_POINT* pzPoint, int32_t iLayer) {
  using namespace ax_SetPointData_cpp;
  try {
    if (pzPoint == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    kfc::KxmBrepPoint* const pzKfcPoint = ElementOrNull(pzPoint);
    if (iLayer < 0) {
      if (pzKfcPoint != nullptr) pzKfcPoint->RemoveProperty("$Layer");
      return 0;
    }
    if (pzKfcPoint == nullptr) throw kfc::KxuRuntimeError("pzKfcPoint", kSrc, __LINE__);
    pzKfcPoint->SetIntegerProperty("$Layer", iLayer);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetPointLayer", kSrc)
}

int ax_SetPointLayerText(_AX_POINT* pzPoint, const char* acText) {
  using namespace ax_SetPointData_cpp;
  try {
    if (pzPoint == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    kfc::KxmBrepPoint* const pzKfcPoint = ElementOrNull(pzPoint);
    if (acText == nullptr) {
      if (pzKfcPoint != nullptr) pzKfcPoint->OnRemovePropertyForZukInternalUse("$LayerText");
      return 0;
    }
    if (pzKfcPoint == nullptr) throw kfc::KxuRuntimeError("pzKfcPoint", kSrc, __LINE__);
    pzKfcPoint->SetTextProperty("$LayerText", std::string(acText));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetPointLayerText", kSrc)
}

int ax_SetPointMaterialColor(_AX_POINT* pzPoint, const kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_SetPointData_cpp;
  try {
    st_SetMaterialColorProperty(RequirePoint(pzPoint, __LINE__), pzColor, kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetPointMaterialColor", kSrc)
}

int ax_RemovePointMaterialColor(_AX_POINT* pzPoint) {
  using namespace ax_SetPointData_cpp;
  try {
    RequirePoint(pzPoint, __LINE__).RemoveProperty("$Color");
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemovePointMaterialColor", kSrc)
}

int ax_SetPointDispAttr(_AX_POINT* pzPoint, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetPointData_cpp;
  constexpr const char* kName = "ax_SetPointDispAttr";
  try {
    kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    if (static_cast<uint32_t>(iIndex) > 7u) {
      ax_ReportError(kName, 2, "Invalid index", kSrc, __LINE__);
      return 2;
    }
    switch (iIndex) {
      case 0: {
        const int iStatus = ax_SetPointLayer(pzPoint, iValue);
        if (iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_SetPointLayer", kSrc, __LINE__);
          return iStatus;
        }
        return 0;
      }
      case 1:
        StoreNonNegative(*pPoint, "$Display", iValue, "Invalid display value", __LINE__);
        return 0;
      case 2:
        StoreNonNegative(*pPoint, "$Pick", iValue, "Invalid pick value", __LINE__);
        return 0;
      case 3:
        StoreNonNegative(*pPoint, "$Symbol", iValue, "Invalid symbol value", __LINE__);
        return 0;
      case 4:
        if (ax_SetYrf2ColorIdAndTransparencyToKfcElement(kfc::KxmSmartPtr<kfc::KxmElement>(pPoint), iValue, 0) != 0)
          throw kfc::KxuRuntimeErrorWithMsg("ax_SetYrf2ColorIdAndTransparencyToKfcElement", kSrc, __LINE__);
        return 0;
      default:
        return 0;
    }
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetPointName(_AX_POINT* pzPoint, const char* acName) {
  using namespace ax_SetPointData_cpp;
  try {
    _AX_VERTEX* pzVertex = nullptr;
    if (ax_GetPointVertex(pzPoint, &pzVertex) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetPointVertex", kSrc, __LINE__);
    return ax_SetVertexNameProperty(pzVertex, acName);
  }
  KXU_CATCH_STATUS("ax_SetPointName", kSrc)
}
