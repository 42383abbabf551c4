// Setters of an edge: counters (with its curve's), reserve slots, the
// approximation flag, and the layer, layer text and name it shares with its curve.
#include "zuk_access/ax_SetEdgeData.h"

#include <string>

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_SetCurveData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetEdgeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetEdgeData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kEdgeModifyKind = 3;

// Null for a null handle; a handle of another kind throws (99 at the boundary).
kfc::KxmBrepEdge* EdgeOf(_AX_EDGE* pzEdge) {
  if (pzEdge == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepEdge>(pzEdge, kSrc, __LINE__);
}

void ThrowCallee(const char* acCallee, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine); }

_AX_CURVE* RequireCurveOf(_AX_EDGE* pzEdge, int iLine) {
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) ThrowCallee("ax_GetEdgeCurve", iLine);
  return pzCurve;
}

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// The edge is reset first; a curve that cannot be had leaves it so.
int ResetThenCurve(const char* acName, _AX_EDGE* pzEdge, bool bAll, int iLine) {
  kfc::KxmBrepEdge* const pEdge = EdgeOf(pzEdge);
  if (pEdge == nullptr) return Fail(acName, 1, kNullPointer, iLine);
  pEdge->SetModifyNumber(0);
  if (bAll) pEdge->SetAllModifyNumber(0);
  _AX_CURVE* pzCurve = nullptr;
  const int iStatus = ax_GetEdgeCurve(pzEdge, &pzCurve);
  if (iStatus != 0) return Fail(acName, iStatus, "ax_GetEdgeCurve", iLine);
  if (bAll)
    (void)ax_ResetCurveAllModification(pzCurve);
  else
    (void)ax_ResetCurveModification(pzCurve);
  return 0;
}
}  // namespace ax_SetEdgeData_cpp

int ax_IncrementEdgeModification(_AX_EDGE* pzEdge) {
  using namespace ax_SetEdgeData_cpp;
  constexpr const char* kName = "ax_IncrementEdgeModification";
  try {
    kfc::KxmBrepEdge* const pEdge = EdgeOf(pzEdge);
    if (pEdge == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    ax_CountModification(*pEdge, pzEdge, kEdgeModifyKind);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetEdgeModification(_AX_EDGE* pzEdge) {
  using namespace ax_SetEdgeData_cpp;
  constexpr const char* kName = "ax_ResetEdgeModification";
  try {
    return ResetThenCurve(kName, pzEdge, false, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetEdgeAllModification(_AX_EDGE* pzEdge) {
  using namespace ax_SetEdgeData_cpp;
  constexpr const char* kName = "ax_ResetEdgeAllModification";
  try {
    return ResetThenCurve(kName, pzEdge, true, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetEdgeDummy(_AX_EDGE* pzEdge, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetEdgeData_cpp;
  constexpr const char* kName = "ax_SetEdgeDummy";
  try {
    kfc::KxmBrepEdge* const pEdge = EdgeOf(pzEdge);
    if (pEdge == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (static_cast<uint32_t>(iIndex) > 1u) return Fail(kName, 2, "Index is out of range", __LINE__);
    pEdge->SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetEdgeApxFlag(_AX_EDGE* pzEdge, int32_t iFlag) {
  using namespace ax_SetEdgeData_cpp;
  constexpr const char* kName = "ax_SetEdgeApxFlag";
  try {
    kfc::KxmBrepEdge* const pEdge = EdgeOf(pzEdge);
    if (pEdge == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    pEdge->SetApproximationFlag(iFlag);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetEdgeLayer(_AX_EDGE* pzEdge, int32_t iLayer) {
  using namespace ax_SetEdgeData_cpp;
  try {
    if (pzEdge == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    if (ax_SetCurveLayer(RequireCurveOf(pzEdge, __LINE__), iLayer) != 0) ThrowCallee("ax_SetCurveLayer", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetEdgeLayer", kSrc)
}

int ax_SetEdgeLayerText(_AX_EDGE* pzEdge, const char* acText) {
  using namespace ax_SetEdgeData_cpp;
  try {
    if (pzEdge == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    if (ax_SetCurveLayerText(RequireCurveOf(pzEdge, __LINE__), acText) != 0)
      ThrowCallee("ax_SetCurveLayerText", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetEdgeLayerText", kSrc)
}

int ax_SetEdgeNameProperty(_AX_EDGE* pzEdge, const char* acName) {
  using namespace ax_SetEdgeData_cpp;
  try {
    kfc::KxmBrepEdge* const pEdge = EdgeOf(pzEdge);
    if (pEdge == nullptr || acName == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    pEdge->SetTextProperty("$Name", std::string(acName));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetEdgeNameProperty", kSrc)
}
