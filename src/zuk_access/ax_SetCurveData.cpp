// Setters of a curve element, the 3D geometry of an edge: the resets of its
// counters and the layer and layer text it keeps for its edge.
#include "zuk_access/ax_SetCurveData.h"

#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_SetEdgeData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetCurveData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetCurveData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kCurveModifyKind = 2;
// A length through pass points is never stored by this setter.
constexpr int32_t AX_LEN_PASS_PT = 1;

// Null for a null handle; a handle of another kind throws (99 at the boundary).
kfc::KxmBrepCurve* CurveOf(_AX_CURVE* pzCurve) {
  if (pzCurve == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepCurve>(pzCurve, kSrc, __LINE__);
}

// The layer setters tolerate a handle whose element is gone when removing.
kfc::KxmBrepCurve* ElementOrNull(_AX_CURVE* pzCurve) {
  return pzCurve->GetObject() == nullptr ? nullptr : CurveOf(pzCurve);
}

int Reset(const char* acName, _AX_CURVE* pzCurve, bool bAll, int iLine) {
  kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
  if (pCurve == nullptr) {
    ax_ReportError(acName, 1, kNullPointer, kSrc, iLine);
    return 1;
  }
  pCurve->SetModifyNumber(0);
  if (bAll) pCurve->SetAllModifyNumber(0);
  return 0;
}
}  // namespace ax_SetCurveData_cpp

int ax_ResetCurveModification(_AX_CURVE* pzCurve) {
  using namespace ax_SetCurveData_cpp;
  constexpr const char* kName = "ax_ResetCurveModification";
  try {
    return Reset(kName, pzCurve, false, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetCurveAllModification(_AX_CURVE* pzCurve) {
  using namespace ax_SetCurveData_cpp;
  constexpr const char* kName = "ax_ResetCurveAllModification";
  try {
    return Reset(kName, pzCurve, true, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetCurveLayer(_AX_CURVE* pzCurve, int32_t iLayer) {
  using namespace ax_SetCurveData_cpp;
  try {
    if (pzCurve == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    kfc::KxmBrepCurve* const pzKfcCurve = ElementOrNull(pzCurve);
    if (iLayer < 0) {
      if (pzKfcCurve != nullptr) pzKfcCurve->RemoveProperty("$Layer");
      return 0;
    }
    if (pzKfcCurve == nullptr) throw kfc::KxuRuntimeError("pzKfcCurve", kSrc, __LINE__);
    pzKfcCurve->SetIntegerProperty("$Layer", iLayer);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetCurveLayer", kSrc)
}

int ax_SetCurveLayerText(_AX_CURVE* pzCurve, const char* acText) {
  using namespace ax_SetCurveData_cpp;
  try {
    if (pzCurve == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    kfc::KxmBrepCurve* const pzKfcCurve = ElementOrNull(pzCurve);
    if (acText == nullptr) {
      if (pzKfcCurve != nullptr) pzKfcCurve->OnRemovePropertyForZukInternalUse("$LayerText");
      return 0;
    }
    if (pzKfcCurve == nullptr) throw kfc::KxuRuntimeError("pzKfcCurve", kSrc, __LINE__);
    pzKfcCurve->SetTextProperty("$LayerText", std::string(acText));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetCurveLayerText", kSrc)
}

int ax_IncrementCurveModification(_AX_CURVE* pzCurve) {
  using namespace ax_SetCurveData_cpp;
  constexpr const char* kName = "ax_IncrementCurveModification";
  try {
    kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
    if (pCurve == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    ax_CountModification(*pCurve, pzCurve, kCurveModifyKind);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetCurveDummy(_AX_CURVE* pzCurve, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetCurveData_cpp;
  constexpr const char* kName = "ax_SetCurveDummy";
  try {
    kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
    if (pCurve == nullptr) return erPushCode(kName, 1, kNullPointer);
    if (static_cast<uint32_t>(iIndex) > 1u) return erPushCode(kName, 2, "Index is out of range");
    pCurve->SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetCurveLength(_AX_CURVE* pzCurve, double dLength) {
  using namespace ax_SetCurveData_cpp;
  constexpr const char* kName = "ax_SetCurveLength";
  try {
    kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
    if (pCurve == nullptr) return erPushCode(kName, 1, kNullPointer);
    pCurve->SetLength(dLength);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetCurveLengthType(_AX_CURVE* pzCurve, int32_t eLenType) {
  using namespace ax_SetCurveData_cpp;
  constexpr const char* kName = "ax_SetCurveLengthType";
  try {
    kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
    if (pCurve == nullptr) return erPushCode(kName, 1, kNullPointer);
    if (!(eLenType != AX_LEN_PASS_PT)) throw kfc::KxuRuntimeError("eLenType != AX_LEN_PASS_PT", kSrc, __LINE__);
    pCurve->SetLengthType(eLenType);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetCurveName(_AX_CURVE* pzCurve, const char* acName) {
  using namespace ax_SetCurveData_cpp;
  try {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetCurveEdge", kSrc, __LINE__);
    return ax_SetEdgeNameProperty(pzEdge, acName);
  }
  KXU_CATCH_STATUS("ax_SetCurveName", kSrc)
}

int ax_SetCurveOpnCls(_AX_CURVE* pzCurve, int32_t iFlag) {
  using namespace ax_SetCurveData_cpp;
  constexpr const char* kName = "ax_SetCurveOpnCls";
  try {
    if (pzCurve == nullptr) return erPushCode(kName, 1, kNullPointer);
    NW_CURVE* pzGeometry = nullptr;
    if (const int iStatus = ax_GetCurveGeometryPtr(pzCurve, &pzGeometry); iStatus != 0)
      return erPushCode(kName, iStatus, "ax_GetCurveGeometryPtr");
    if (pzGeometry == nullptr) return erPushCode(kName, 2, kNullPointer);
    // The owner hears of the first real change only; the flag is stored anyway.
    nhTrackedSet(&pzGeometry->tracker, &pzGeometry->clsflg, iFlag);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
