// Moving a vertex and merging one vertex into another.
#include "zuk_element/ax_mrgvtx.h"

#include <cstdint>

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_access/ax_GetVxeNext.h"
#include "zuk_access/ax_ListShorthands.h"
#include "zuk_access/ax_SetPointData.h"
#include "zuk_access/ax_SetVertexData.h"
#include "zuk_element/ax_CopyNonAssemblyAttribute.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_MarkVtxSurfGap.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_mrgvtx_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_mrgvtx";
constexpr int kVertexUseList = 0;
// The walk over V's uses ends at the first use on a degenerate curve.
constexpr int kFoundDegenerate = -1;

// The step of the walk over V's uses: -1 (and the found flag set) when the
// use's edge lies on a degenerate curve, 0 to go on, 11 to 13 for the read
// that failed.
int st_IsVxe4DegenCrv(void* pVxe, void* pbFound) {
  constexpr const char* kName = "st_IsVxe4DegenCrv";
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetVxeEdge(static_cast<_AX_VTXEDG*>(pVxe), &pzEdge) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetVxeEdge", kSrc, __LINE__);
    return 11;
  }
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) {
    ax_ReportCalleeError(kName, 12, "ax_GetEdgeCurve", kSrc, __LINE__);
    return 12;
  }
  int32_t iDegen = -1;
  if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0) {
    ax_ReportCalleeError(kName, 13, "ax_GetCurveDegenFlag", kSrc, __LINE__);
    return 13;
  }
  if (iDegen != 1) return 0;
  *static_cast<int*>(pbFound) = 1;
  return kFoundDegenerate;
}

// A vertex at the end of a degenerate curve is where that curve collapsed:
// the kept vertex moves there. Status: 0; 11 the walk; 12 V's coordinate;
// 13 the move of K.
int st_SetPreferableVertexCoordinate(_AX_VERTEX* pzKept, _AX_VERTEX* pzVertex) {
  constexpr const char* kName = "st_SetPreferableVertexCoordinate";
  int bFound = 0;
  const int iWalk = ax_DoForAllWithData(pzVertex, kVertexUseList, &st_IsVxe4DegenCrv, kAxDoForAllStopAtError, &bFound);
  if (iWalk > 0) {
    ax_ReportCalleeError(kName, 11, "ax_DoForAllWithData", kSrc, __LINE__);
    return 11;
  }
  if (bFound == 0) return 0;
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (ax_GetVertexGeometry(pzVertex, adPoint) != 0) {
    ax_ReportCalleeError(kName, 12, "ax_GetVertexGeometry", kSrc, __LINE__);
    return 12;
  }
  if (ax_ReplaceVertexGeometry(pzKept, adPoint) != 0) {
    ax_ReportCalleeError(kName, 13, "ax_ReplaceVertexGeometry", kSrc, __LINE__);
    return 13;
  }
  return 0;
}

// Moves every use of V behind K's last use, in V's ring order.
int st_ModifyVtxEdgList(_AX_VERTEX* pzKept, _AX_VERTEX* pzVertex) {
  constexpr const char* kName = "st_ModifyVtxEdgList";
  void* pKeptFirst = nullptr;
  if (const int iStatus = ax_GetFirstElement(pzKept, kVertexUseList, &pKeptFirst); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetFirstElement", kSrc, __LINE__);
    return iStatus;
  }
  _AX_VTXEDG* pzAnchor = nullptr;
  if (pKeptFirst != nullptr) {
    if (const int iStatus = ax_GetVxePrev(static_cast<_AX_VTXEDG*>(pKeptFirst), &pzAnchor); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_GetVxePrev", kSrc, __LINE__);
      return iStatus;
    }
  }
  void* pFirst = nullptr;
  if (const int iStatus = ax_GetFirstElement(pzVertex, kVertexUseList, &pFirst); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetFirstElement", kSrc, __LINE__);
    return iStatus;
  }
  if (pFirst == nullptr) return 0;
  _AX_VTXEDG* pzLast = nullptr;
  if (const int iStatus = ax_GetVxePrev(static_cast<_AX_VTXEDG*>(pFirst), &pzLast); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetVxePrev", kSrc, __LINE__);
    return iStatus;
  }
  // The successor is taken before the use leaves V's ring; the walk ends with
  // V's last use, noted before anything moved.
  _AX_VTXEDG* pzUse = static_cast<_AX_VTXEDG*>(pFirst);
  for (;;) {
    _AX_VTXEDG* pzNext = nullptr;
    if (const int iStatus = ax_GetVxeNext(pzUse, &pzNext); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_GetVxeNext", kSrc, __LINE__);
      return iStatus;
    }
    int bEmpty = 0;
    if (const int iStatus = ax_RemoveFromList(pzUse, kVertexUseList, &bEmpty); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_RemoveFromList", kSrc, __LINE__);
      return iStatus;
    }
    if (pzAnchor != nullptr) {
      if (const int iStatus = ax_InsertAfter(pzUse, pzAnchor, kVertexUseList); iStatus != 0) {
        ax_ReportCalleeError(kName, iStatus, "ax_InsertAfter", kSrc, __LINE__);
        return iStatus;
      }
    } else if (const int iStatus = ax_PushBack(pzUse, pzKept, kVertexUseList); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_PushBack", kSrc, __LINE__);
      return iStatus;
    }
    pzAnchor = pzUse;
    if (pzUse == pzLast) return 0;
    pzUse = pzNext;
  }
}
}  // namespace ax_mrgvtx_cpp

int ax_ReplaceVertexGeometry(_AX_VERTEX* pzVertex, const double adPoint[3]) {
  using namespace ax_mrgvtx_cpp;
  constexpr const char* kName = "ax_ReplaceVertexGeometry";
  _AX_POINT* pzPoint = nullptr;
  if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr) {
    ax_ReportCalleeError(kName, 1, "ax_GetVertexPoint", kSrc, __LINE__);
    return 1;
  }
  if (ax_SetPointGeometry(pzPoint, adPoint) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_SetPointGeometry", kSrc, __LINE__);
    return 2;
  }
  if (ax_UpdateVertexGapAttr(pzVertex) != 0) {
    ax_ReportCalleeError(kName, 3, "ax_UpdateVertexGapAttr", kSrc, __LINE__);
    return 3;
  }
  return 0;
}

int ax_ReplacePointGeometry(_AX_POINT* pzPoint, const double adPoint[3]) {
  using namespace ax_mrgvtx_cpp;
  constexpr const char* kName = "ax_ReplacePointGeometry";
  _AX_VERTEX* pzVertex = nullptr;
  if (ax_GetPointVertex(pzPoint, &pzVertex) != 0 || pzVertex == nullptr) {
    ax_ReportCalleeError(kName, 1, "ax_GetPointVertex", kSrc, __LINE__);
    return 1;
  }
  if (ax_ReplaceVertexGeometry(pzVertex, adPoint) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_ReplaceVertexGeometry", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

int ax_mrgvtx(_AX_VERTEX* pzKept, _AX_VERTEX** ppzVertex) {
  using namespace ax_mrgvtx_cpp;
  constexpr const char* kName = "ax_mrgvtx";
  if (pzKept == nullptr || ppzVertex == nullptr || *ppzVertex == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_VERTEX* pzVertex = *ppzVertex;
  if (pzVertex == pzKept) return 0;
  if (const int iStatus = st_SetPreferableVertexCoordinate(pzKept, pzVertex); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "st_SetPreferableVertexCoordinate", kSrc, __LINE__);
    return iStatus;
  }
  if (const int iStatus = st_ModifyVtxEdgList(pzKept, pzVertex); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "st_ModifyVtxEdgList", kSrc, __LINE__);
    return iStatus;
  }
  // Losing V's attributes is not worth stopping a merge that has moved its uses.
  if (const int iStatus = ax_CopyNonAssemblyAttribute(pzVertex, pzKept); iStatus != 0)
    ax_ReportCalleeError(kName, iStatus, "ax_CopyNonAssemblyAttribute", kSrc, __LINE__);
  if (const int iStatus = ax_delvtx(&pzVertex); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_delvtx", kSrc, __LINE__);
    return iStatus;
  }
  *ppzVertex = nullptr;
  if (const int iStatus = ax_IncrementVertexModification(pzKept); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_IncrementVertexModification", kSrc, __LINE__);
    return iStatus;
  }
  if (const int iStatus = ax_SetVertexStatus(pzKept, 0); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_SetVertexStatus", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}
