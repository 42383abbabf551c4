// Setters of a vertex: counters (with its point's), reserve slots, status,
// first use, and the layer, layer text and name it shares with its point.
#include "zuk_access/ax_SetVertexData.h"

#include <string>

#include "kfc_model/KxmBrepVertex.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_SetPointData.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetVertexData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetVertexData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kVertexModifyKind = 1;
constexpr int kVertexUseList = 0;

// Null for a null handle; a handle of another kind throws (99 at the boundary).
kfc::KxmBrepVertex* VertexOf(_AX_VERTEX* pzVertex) {
  if (pzVertex == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepVertex>(pzVertex, kSrc, __LINE__);
}

void ThrowCallee(const char* acCallee, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine); }

_AX_POINT* RequirePointOf(_AX_VERTEX* pzVertex, int iLine) {
  _AX_POINT* pzPoint = nullptr;
  if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0) ThrowCallee("ax_GetVertexPoint", iLine);
  return pzPoint;
}

// The vertex is reset first; a point that cannot be had leaves it so.
int ResetThenPoint(const char* acName, _AX_VERTEX* pzVertex, bool bAll, int iLine) {
  kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
  if (pVertex == nullptr) {
    ax_ReportError(acName, 1, kNullPointer, kSrc, iLine);
    return 1;
  }
  pVertex->SetModifyNumber(0);
  if (bAll) pVertex->SetAllModifyNumber(0);
  _AX_POINT* pzPoint = nullptr;
  const int iStatus = ax_GetVertexPoint(pzVertex, &pzPoint);
  if (iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetVertexPoint", kSrc, iLine);
    return iStatus;
  }
  if (bAll)
    (void)ax_ResetPointAllModification(pzPoint);
  else
    (void)ax_ResetPointModification(pzPoint);
  return 0;
}
}  // namespace ax_SetVertexData_cpp

int ax_IncrementVertexModification(_AX_VERTEX* pzVertex) {
  using namespace ax_SetVertexData_cpp;
  constexpr const char* kName = "ax_IncrementVertexModification";
  try {
    kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    ax_CountModification(*pVertex, pzVertex, kVertexModifyKind);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetVertexModification(_AX_VERTEX* pzVertex) {
  using namespace ax_SetVertexData_cpp;
  constexpr const char* kName = "ax_ResetVertexModification";
  try {
    return ResetThenPoint(kName, pzVertex, false, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ResetVertexAllModification(_AX_VERTEX* pzVertex) {
  using namespace ax_SetVertexData_cpp;
  constexpr const char* kName = "ax_ResetVertexAllModification";
  try {
    return ResetThenPoint(kName, pzVertex, true, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetVertexDummy(_AX_VERTEX* pzVertex, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetVertexData_cpp;
  try {
    kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr) return 1;
    if (static_cast<uint32_t>(iIndex) > 1u) return 2;
    pVertex->SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVertexDummy", kSrc)
}

int ax_SetVertexStatus(_AX_VERTEX* pzVertex, int32_t iStatus) {
  using namespace ax_SetVertexData_cpp;
  try {
    kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr) return 1;
    pVertex->SetVertexStatus(iStatus);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVertexStatus", kSrc)
}

int ax_SetVertexFirstVtxEdg(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe) {
  using namespace ax_SetVertexData_cpp;
  constexpr const char* kName = "ax_SetVertexFirstVtxEdg";
  if (pzVertex == nullptr) return 1;
  const int iStatus = ax_SetFirstElement(pzVertex, kVertexUseList, pzVxe);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_SetFirstElement", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_SetVertexLayer(_AX_VERTEX* pzVertex, int32_t iLayer) {
  using namespace ax_SetVertexData_cpp;
  try {
    if (pzVertex == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    if (ax_SetPointLayer(RequirePointOf(pzVertex, __LINE__), iLayer) != 0) ThrowCallee("ax_SetPointLayer", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVertexLayer", kSrc)
}

int ax_SetVertexLayerText(_AX_VERTEX* pzVertex, const char* acText) {
  using namespace ax_SetVertexData_cpp;
  try {
    if (pzVertex == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    if (ax_SetPointLayerText(RequirePointOf(pzVertex, __LINE__), acText) != 0)
      ThrowCallee("ax_SetPointLayerText", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVertexLayerText", kSrc)
}

int ax_SetVertexNameProperty(_AX_VERTEX* pzVertex, const char* acName) {
  using namespace ax_SetVertexData_cpp;
  try {
    kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr || acName == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    pVertex->SetTextProperty("$Name", std::string(acName));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVertexNameProperty", kSrc)
}
