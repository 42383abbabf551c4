// Setters of a curve element, the 3D geometry of an edge: the resets of its
// counters and the layer and layer text it keeps for its edge.
#include "zuk_access/ax_SetCurveData.h"

#include <string>

#include "kfc_model/KxmBrepCurve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetCurveData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetCurveData";
constexpr const char* kNullPointer = "NULL pointer";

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
