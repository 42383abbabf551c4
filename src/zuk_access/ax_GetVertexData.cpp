// Getters of a vertex: its point and coordinate, counters, reserve slots,
// status, layer and name, and its uses and edges.
#include "zuk_access/ax_GetVertexData.h"

#include <memory>
#include <string>

#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetVertexData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetVertexData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kVertexUseList = 0;

// Null for a null handle; a handle of another kind throws (99 at the boundary).
const kfc::KxmBrepVertex* VertexOf(const _AX_VERTEX* pzVertex) {
  if (pzVertex == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepVertex>(pzVertex, kSrc, __LINE__);
}

void ThrowCallee(const char* acCallee, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine); }

// The point of a vertex for the guarded getters that read through it.
_AX_POINT* RequirePointOf(const _AX_VERTEX* pzVertex, int iLine) {
  _AX_POINT* pzPoint = nullptr;
  if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0) ThrowCallee("ax_GetVertexPoint", iLine);
  return pzPoint;
}

// Frees an array from ax_calloc or a list call on every path that does not
// hand it over.
struct AxFree {
  void operator()(void* pBlock) const { ax_free(&pBlock); }
};
template <class T>
using AxArray = std::unique_ptr<T, AxFree>;
}  // namespace ax_GetVertexData_cpp

int ax_GetVertexPoint(const _AX_VERTEX* pzVertex, _AX_POINT** ppzPoint) {
  using namespace ax_GetVertexData_cpp;
  try {
    const kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr || ppzPoint == nullptr) return 1;
    // The reference taken for the lookup goes with the smart pointer.
    const kfc::KxmSmartPtr<kfc::KxmBrepPoint> pzPoint = pVertex->GetPoint();
    *ppzPoint = ax_BrepHandle_h::st_HandleOf(pzPoint);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexPoint", kSrc)
}

int ax_GetVertexGeometry(const _AX_VERTEX* pzVertex, double adCoord[3]) {
  using namespace ax_GetVertexData_cpp;
  constexpr const char* kName = "ax_GetVertexGeometry";
  if (pzVertex == nullptr) {
    ax_ReportError(kName, 1, "NULL", kSrc, __LINE__);
    return 1;
  }
  _AX_POINT* pzPoint = nullptr;
  if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr) {
    ax_ReportError(kName, 2, "ax_GetVertexPoint", kSrc, __LINE__);
    return 2;
  }
  const int iStatus = ax_GetPointGeometry(pzPoint, adCoord);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetPointGeometry", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_gtcdvx(const _AX_VERTEX* pzVertex, double adCoord[3]) { return ax_GetVertexGeometry(pzVertex, adCoord); }

int ax_GetVertexModifyNum(const _AX_VERTEX* pzVertex, int32_t* piValue) {
  using namespace ax_GetVertexData_cpp;
  try {
    const kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr || piValue == nullptr) return 1;
    *piValue = pVertex->GetModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexModifyNum", kSrc)
}

int ax_GetVertexAllModifyNum(const _AX_VERTEX* pzVertex, int32_t* piValue) {
  using namespace ax_GetVertexData_cpp;
  try {
    const kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr || piValue == nullptr) return 1;
    *piValue = pVertex->GetAllModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexAllModifyNum", kSrc)
}

int ax_GetVertexDummy(const _AX_VERTEX* pzVertex, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetVertexData_cpp;
  try {
    const kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr || piValue == nullptr) return 1;
    if (static_cast<uint32_t>(iIndex) > 1u) return 2;
    *piValue = pVertex->GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexDummy", kSrc)
}

int ax_GetVertexStatus(const _AX_VERTEX* pzVertex, int32_t* piValue) {
  using namespace ax_GetVertexData_cpp;
  try {
    const kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr || piValue == nullptr) return 1;
    *piValue = pVertex->GetVertexStatus();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexStatus", kSrc)
}

int ax_GetVertexLayer(const _AX_VERTEX* pzVertex, int32_t* piValue) {
  using namespace ax_GetVertexData_cpp;
  try {
    if (pzVertex == nullptr || piValue == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    _AX_POINT* const pzPoint = RequirePointOf(pzVertex, __LINE__);
    if (ax_GetPointLayer(pzPoint, piValue) != 0) ThrowCallee("ax_GetPointLayer", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexLayer", kSrc)
}

int ax_GetVertexLayerText(const _AX_VERTEX* pzVertex, char** pacText) {
  using namespace ax_GetVertexData_cpp;
  try {
    if (pzVertex == nullptr || pacText == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    _AX_POINT* const pzPoint = RequirePointOf(pzVertex, __LINE__);
    const int iStatus = ax_GetPointLayerText(pzPoint, pacText);
    if (iStatus == -1) return -1;
    if (iStatus != 0) ThrowCallee("ax_GetPointLayerText", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexLayerText", kSrc)
}

int ax_GetVertexNameProperty(const _AX_VERTEX* pzVertex, int32_t nBuffer, int32_t* pnLength, char* acBuffer,
                             int32_t* pbOk) {
  using namespace ax_GetVertexData_cpp;
  try {
    const kfc::KxmBrepVertex* const pVertex = VertexOf(pzVertex);
    if (pVertex == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    if (pbOk == nullptr) throw kfc::KxuRuntimeError("pbOk != 0", kSrc, __LINE__);
    std::string strName;
    if (!pVertex->GetTextProperty("$Name", &strName)) {
      *pbOk = 0;
      return 0;
    }
    *pbOk = 1;
    if (pnLength != nullptr) *pnLength = static_cast<int32_t>(strName.size());
    if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strName.c_str(), nBuffer, acBuffer) != 0)
      ThrowCallee("ax_CopyMbcsString", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexNameProperty", kSrc)
}

int ax_GetVertexAllVxe(_AX_VERTEX* pzVertex, int* pnVxe, _AX_VTXEDG*** papVxe) {
  using namespace ax_GetVertexData_cpp;
  constexpr const char* kName = "ax_GetVertexAllVxe";
  if (pzVertex == nullptr) {
    ax_ReportError(kName, 1, "NULL data", kSrc, __LINE__);
    return 1;
  }
  const int iStatus = ax_GetAllElement(pzVertex, kVertexUseList, pnVxe, reinterpret_cast<void***>(papVxe));
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllElementInList", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_GetVertexAllEdge2(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge, int32_t** paiConnection) {
  using namespace ax_GetVertexData_cpp;
  try {
    if (pnEdge == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    int nUse = 0;
    _AX_VTXEDG** apUseRaw = nullptr;
    if (ax_GetVertexAllVxe(pzVertex, &nUse, &apUseRaw) != 0) ThrowCallee("ax_GetVertexAllVxe", __LINE__);
    AxArray<void*> apSlots(reinterpret_cast<void**>(apUseRaw));
    int32_t* aiRaw = nullptr;
    if (ax_calloc(static_cast<std::size_t>(nUse), sizeof(int32_t), &aiRaw) != 0) ThrowCallee("ax_calloc", __LINE__);
    AxArray<int32_t> aiConnection(aiRaw);
    // Each slot holds a use until its edge replaces it.
    for (int i = 0; i < nUse; ++i) {
      _AX_VTXEDG* const pzUse = static_cast<_AX_VTXEDG*>(apSlots.get()[i]);
      int iConnection = 0;
      if (ax_GetVxeConnection(pzUse, &iConnection) != 0) ThrowCallee("ax_GetVxeConnection", __LINE__);
      aiConnection.get()[i] = iConnection;
      _AX_EDGE* pzEdge = nullptr;
      if (ax_GetVxeEdge(pzUse, &pzEdge) != 0) ThrowCallee("ax_GetVxeEdge", __LINE__);
      apSlots.get()[i] = pzEdge;
    }
    if (papEdge != nullptr) *papEdge = reinterpret_cast<_AX_EDGE**>(apSlots.release());
    if (paiConnection != nullptr) *paiConnection = aiConnection.release();
    *pnEdge = nUse;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVertexAllEdge2", kSrc)
}

int ax_GetVertexAllEdge(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge) {
  using namespace ax_GetVertexData_cpp;
  constexpr const char* kName = "ax_GetVertexAllEdge";
  if (pnEdge == nullptr || papEdge == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  int nEdge = 0;
  _AX_EDGE** apEdge = nullptr;
  if (ax_GetVertexAllEdge2(pzVertex, &nEdge, &apEdge, nullptr) != 0) {
    ax_ReportError(kName, 1, "ax_GetVertexAllEdge Error", kSrc, __LINE__);
    return 1;
  }
  // Keep the first occurrence of each edge, in order; quadratic, as vertices
  // meet few edges.
  int nKept = 0;
  for (int i = 0; i < nEdge; ++i) {
    bool bSeen = false;
    for (int k = 0; k < nKept && !bSeen; ++k) bSeen = apEdge[k] == apEdge[i];
    if (!bSeen) apEdge[nKept++] = apEdge[i];
  }
  *pnEdge = nKept;
  *papEdge = apEdge;
  return 0;
}
