// Deleting an edge together with all its parameter curves, and the variant that
// afterwards merges the edge's two end vertices when both still meet other edges.
#include "zuk_element/ax_dlegal.h"

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_element/ax_mrgvtx.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_dlegal_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_dlegal";
constexpr int kUvcOfEdgeList = 1;
/// A vertex met by this edge alone has one use per end of the edge; from two
/// on another edge meets it as well (or this edge closes on it).
constexpr int kSharedVertexUses = 2;

/// The edge's first parameter curve, null when it has none. Status: that of
/// the list call.
int st_FirstUvcOfEdge(_AX_EDGE* pzEdge, _AX_UVCRV** ppzUvc) {
  void* pUvc = nullptr;
  const int iStatus = ax_GetFirstElement(pzEdge, kUvcOfEdgeList, &pUvc);
  *ppzUvc = static_cast<_AX_UVCRV*>(pUvc);
  return iStatus;
}

/// What ax_dlega2 notes of an end vertex before anything is deleted.
struct EndVertex {
  int nUse = 0;
  int iId = 0;
};

/// The number of uses and the id of the vertex; both 0 for no vertex.
/// Status: 0; the code of ax_GetVertexAllVxe or ax_getidx, reported.
int st_NoteEndVertex(_AX_VERTEX* pzVertex, EndVertex* pzNote) {
  constexpr const char* kName = "ax_dlega2";
  if (pzVertex == nullptr) return 0;
  if (const int iStatus = ax_GetVertexAllVxe(pzVertex, &pzNote->nUse, nullptr); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetVertexAllVxe", kSrc, __LINE__);
    return iStatus;
  }
  if (const int iStatus = ax_getidx(pzVertex, &pzNote->iId); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

/// Holds the edge's object while its curves go: the last curve's removal may
/// release the edge's lock before ax_deledg has taken it apart.
kfc::KxmSmartPtr<kfc::KxmObject> st_HoldEdge(_AX_EDGE* pzEdge) {
  return kfc::KxmSmartPtr<kfc::KxmObject>(pzEdge == nullptr ? nullptr : pzEdge->GetObject());
}
}  // namespace ax_dlegal_cpp

int ax_dlegal(_AX_EDGE* pzEdge) {
  using namespace ax_dlegal_cpp;
  constexpr const char* kName = "ax_dlegal";
  try {
    _AX_UVCRV* pzUvc = nullptr;
    if (const int iStatus = st_FirstUvcOfEdge(pzEdge, &pzUvc); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetFirstElement", kSrc, __LINE__);
      return iStatus;
    }
    const kfc::KxmSmartPtr<kfc::KxmObject> pzHeld = st_HoldEdge(pzEdge);
    if (pzUvc != nullptr) {
      int nUvc = 0;
      if (const int iStatus = ax_GetEdgeNumUvc(pzEdge, &nUvc); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetEdgeNumUvc", kSrc, __LINE__);
        return iStatus;
      }
      for (int i = 0; i < nUvc; ++i) {
        // The successor is read first: the deletion takes the curve out of the ring.
        _AX_UVCRV* pzNext = nullptr;
        if (const int iStatus = ax_GetUvcNextInEdge(pzUvc, &pzNext); iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_GetUvcNextInEdge", kSrc, __LINE__);
          return iStatus;
        }
        if (const int iStatus = ax_deluvc(0, pzUvc); iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_deluvc", kSrc, __LINE__);
          return iStatus;
        }
        pzUvc = pzNext;
      }
    }
    if (const int iStatus = ax_deledg(&pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_deledg", kSrc, __LINE__);
      return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_dlega2(int bKeepEmptyLoop, int iLoopArgument, _AX_EDGE* pzEdge) {
  using namespace ax_dlegal_cpp;
  constexpr const char* kName = "ax_dlega2";
  try {
    _AX_VERTEX* pzStart = nullptr;
    _AX_VERTEX* pzEnd = nullptr;
    if (const int iStatus = ax_GetEdgeStartVertex(pzEdge, &pzStart); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeStartVertex", kSrc, __LINE__);
      return iStatus;
    }
    if (const int iStatus = ax_GetEdgeEndVertex(pzEdge, &pzEnd); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeEndVertex", kSrc, __LINE__);
      return iStatus;
    }
    // Noted now: the deletions below remove this edge's uses and may delete a
    // vertex left without any.
    EndVertex zStart;
    EndVertex zEnd;
    if (const int iStatus = st_NoteEndVertex(pzStart, &zStart); iStatus != 0) return iStatus;
    if (const int iStatus = st_NoteEndVertex(pzEnd, &zEnd); iStatus != 0) return iStatus;

    _AX_UVCRV* pzFirst = nullptr;
    if (const int iStatus = st_FirstUvcOfEdge(pzEdge, &pzFirst); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetFirstElement", kSrc, __LINE__);
      return iStatus;
    }
    if (pzFirst == nullptr) {
      if (const int iStatus = ax_deledg(&pzEdge); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_deledg", kSrc, __LINE__);
        return iStatus;
      }
      return 0;
    }
    const kfc::KxmSmartPtr<kfc::KxmObject> pzHeld = st_HoldEdge(pzEdge);
    _AX_UVCRV* pzLast = nullptr;
    if (const int iStatus = ax_GetUvcPrevInEdge(pzFirst, &pzLast); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcPrevInEdge", kSrc, __LINE__);
      return iStatus;
    }
    for (_AX_UVCRV* pzUvc = pzFirst;;) {
      _AX_UVCRV* pzNext = nullptr;
      if (const int iStatus = ax_GetUvcNextInEdge(pzUvc, &pzNext); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetUvcNextInEdge", kSrc, __LINE__);
        return iStatus;
      }
      if (const int iStatus = ax_deluv2(bKeepEmptyLoop, iLoopArgument, pzUvc); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_deluv2", kSrc, __LINE__);
        return iStatus;
      }
      // Compared by address only: the curve's record is gone.
      if (pzUvc == pzLast) break;
      pzUvc = pzNext;
    }
    if (const int iStatus = ax_deledg(&pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_deledg", kSrc, __LINE__);
      return iStatus;
    }

    if (zStart.nUse < kSharedVertexUses || zEnd.nUse < kSharedVertexUses) return 0;
    // Found again by id: a vertex may have gone with the edge. The id search
    // runs in the current body; only the edge's own two vertices are merged,
    // never two others that carry the same ids in another body.
    _AX_VERTEX* pzKept = nullptr;
    _AX_VERTEX* pzMerged = nullptr;
    if (ax_ckvxid(zStart.iId, &pzKept) != 0 || ax_ckvxid(zEnd.iId, &pzMerged) != 0) return 0;
    if (pzKept != pzStart || pzMerged != pzEnd) return 0;
    if (const int iStatus = ax_mrgvtx(pzKept, &pzMerged); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_mrgvtx", kSrc, __LINE__);
      return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
