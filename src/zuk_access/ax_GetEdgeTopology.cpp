// Topology getters of edges and curves.
#include "zuk_access/ax_GetEdgeTopology.h"

#include <cstddef>

#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetEdgeTopology_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetEdgeTopology";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kEdgeUvcList = 1;

using ax_BrepHandle_h::st_BrepElementOf;
using ax_BrepHandle_h::st_HandleOf;

// The plain frame of the single-element getters: 1 null element, 2 null
// output, then *ppzOut := fnRead(element) as a handle.
template <class Element, class Read>
int st_GetRelated(const char* acName, kfc::KxmObjectHeader* pzHandle, kfc::KxmObjectHeader** ppzOut, Read fnRead) {
  try {
    if (pzHandle == nullptr) {
      ax_ReportError(acName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    if (ppzOut == nullptr) {
      ax_ReportError(acName, 2, kNullPointer, kSrc, __LINE__);
      return 2;
    }
    *ppzOut = st_HandleOf(fnRead(st_BrepElementOf<Element>(pzHandle, kSrc, __LINE__)));
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// The vertex getters null their output before they read, so that a failed
// read leaves no stale vertex behind.
template <class Read>
int st_GetEndVertex(const char* acName, _AX_EDGE* pzEdge, _AX_VERTEX** ppzVertex, Read fnRead) {
  if (pzEdge != nullptr && ppzVertex != nullptr) *ppzVertex = nullptr;
  return st_GetRelated<kfc::KxmBrepEdge>(acName, pzEdge, ppzVertex, fnRead);
}

// Frees an ax_calloc block on every way out unless released.
}  // namespace ax_GetEdgeTopology_cpp

int ax_GetEdgeCurve(_AX_EDGE* pzEdge, _AX_CURVE** ppzCurve) {
  using namespace ax_GetEdgeTopology_cpp;
  return st_GetRelated<kfc::KxmBrepEdge>("ax_GetEdgeCurve", pzEdge, ppzCurve,
                                         [](const kfc::KxmBrepEdge& z) { return z.GetCurve(); });
}

int ax_GetEdgeStartVertex(_AX_EDGE* pzEdge, _AX_VERTEX** ppzVertex) {
  using namespace ax_GetEdgeTopology_cpp;
  return st_GetEndVertex("ax_GetEdgeStartVertex", pzEdge, ppzVertex,
                         [](const kfc::KxmBrepEdge& z) { return z.GetStartVertex(); });
}

int ax_GetEdgeEndVertex(_AX_EDGE* pzEdge, _AX_VERTEX** ppzVertex) {
  using namespace ax_GetEdgeTopology_cpp;
  return st_GetEndVertex("ax_GetEdgeEndVertex", pzEdge, ppzVertex,
                         [](const kfc::KxmBrepEdge& z) { return z.GetEndVertex(); });
}

int ax_GetEdgeStartVtxEdg(_AX_EDGE* pzEdge, _AX_VTXEDG** ppzVxe) {
  using namespace ax_GetEdgeTopology_cpp;
  return st_GetRelated<kfc::KxmBrepEdge>("ax_GetEdgeStartVtxEdg", pzEdge, ppzVxe,
                                         [](const kfc::KxmBrepEdge& z) { return z.GetStartTVertex(); });
}

int ax_GetEdgeEndVtxEdg(_AX_EDGE* pzEdge, _AX_VTXEDG** ppzVxe) {
  using namespace ax_GetEdgeTopology_cpp;
  return st_GetRelated<kfc::KxmBrepEdge>("ax_GetEdgeEndVtxEdg", pzEdge, ppzVxe,
                                         [](const kfc::KxmBrepEdge& z) { return z.GetEndTVertex(); });
}

int ax_GetEdgeVertices(_AX_EDGE* pzEdge, _AX_VERTEX** ppzStart, _AX_VERTEX** ppzEnd) {
  using namespace ax_GetEdgeTopology_cpp;
  constexpr const char* kName = "ax_GetEdgeVertices";
  if (pzEdge == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  if (ppzStart != nullptr) {
    if (const int iStatus = ax_GetEdgeStartVertex(pzEdge, ppzStart); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeStartVertex", kSrc, __LINE__);
      return iStatus;
    }
  }
  if (ppzEnd != nullptr) {
    if (const int iStatus = ax_GetEdgeEndVertex(pzEdge, ppzEnd); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeEndVertex", kSrc, __LINE__);
      return iStatus;
    }
  }
  return 0;
}

int ax_GetEdgeVertexByFlag(_AX_EDGE* pzEdge, int iFlag, _AX_VERTEX** ppzVertex) {
  using namespace ax_GetEdgeTopology_cpp;
  constexpr const char* kName = "ax_GetEdgeVertexByFlag";
  if (iFlag != 1 && iFlag != 2) return 1;
  const bool bStart = iFlag == 1;
  const int iStatus = bStart ? ax_GetEdgeStartVertex(pzEdge, ppzVertex) : ax_GetEdgeEndVertex(pzEdge, ppzVertex);
  if (iStatus != 0)
    ax_ReportError(kName, iStatus, bStart ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex", kSrc, __LINE__);
  return iStatus;
}

int ax_GetEdgeAllUvc(_AX_EDGE* pzEdge, int* pnUvc, _AX_UVCRV*** papUvc) {
  using namespace ax_GetEdgeTopology_cpp;
  constexpr const char* kName = "ax_GetEdgeAllUvc";
  if (pzEdge == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  if (pnUvc == nullptr) {
    ax_ReportError(kName, 2, kNullPointer, kSrc, __LINE__);
    return 2;
  }
  if (ax_GetAllElement(pzEdge, kEdgeUvcList, pnUvc, reinterpret_cast<void***>(papUvc)) != 0) {
    ax_ReportError(kName, 4, "ax_GetAllElement Error", kSrc, __LINE__);
    return 4;
  }
  return 0;
}

int ax_GetEdgeNumUvc(_AX_EDGE* pzEdge, int* pnUvc) {
  using namespace ax_GetEdgeTopology_cpp;
  constexpr const char* kName = "ax_GetEdgeNumUvc";
  if (pzEdge == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  if (pnUvc == nullptr) {
    ax_ReportError(kName, 2, kNullPointer, kSrc, __LINE__);
    return 2;
  }
  if (const int iStatus = ax_GetAllElement(pzEdge, kEdgeUvcList, pnUvc, nullptr); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_GetEdgeAllFace(_AX_EDGE* pzEdge, int* pnFace, _AX_FACE*** papFace) {
  using namespace ax_GetEdgeTopology_cpp;
  constexpr const char* kName = "ax_GetEdgeAllFace";
  if (pnFace == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  int nUvc = 0;
  KutAutoPtr<_AX_UVCRV*> zUvc;
  if (const int iStatus = ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvc.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetEdgeAllUvc Error", kSrc, __LINE__);
    return 2;
  }
  KutAutoPtr<_AX_FACE*> zFace;
  if (papFace != nullptr) {
    if (const int iStatus = ax_calloc(static_cast<std::size_t>(nUvc), sizeof(_AX_FACE*), &zFace.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_calloc", kSrc, __LINE__);
      return 3;
    }
  }
  int nFace = 0;
  for (int i = 0; i < nUvc; ++i) {
    _AX_FACE* pzFace = nullptr;
    if (ax_GetUvcFace(zUvc[i], &pzFace) != 0) {
      ax_ReportError(kName, 4, "ax_GetUvcFace Error", kSrc, __LINE__);
      return 4;
    }
    if (pzFace == nullptr) continue;
    if (zFace.Ref() != nullptr) zFace[nFace] = pzFace;
    ++nFace;
  }
  *pnFace = nFace;
  if (papFace != nullptr) *papFace = zFace.Release();
  return 0;
}

int ax_GetEdgeAllLoop(_AX_EDGE* pzEdge, int* pnLoop, _AX_LOOP*** papLoop) {
  using namespace ax_GetEdgeTopology_cpp;
  constexpr const char* kName = "ax_GetEdgeAllLoop";
  KutAutoPtr<_AX_UVCRV*> zUvc;
  if (ax_GetEdgeAllUvc(pzEdge, pnLoop, papLoop == nullptr ? nullptr : &zUvc.Ref()) != 0) {
    ax_ReportError(kName, 1, "ax_GetEdgeAllUvc Error", kSrc, __LINE__);
    return 1;
  }
  if (papLoop == nullptr) return 0;
  // Each entry is replaced in place by its loop: the block becomes the result.
  for (int i = 0; i < *pnLoop; ++i) {
    _AX_LOOP* pzLoop = nullptr;
    if (ax_GetUvcLoop(zUvc[i], &pzLoop) != 0) {
      ax_ReportError(kName, 2, "ax_GetUvcLoop Error", kSrc, __LINE__);
      return 2;
    }
    zUvc[i] = pzLoop;
  }
  *papLoop = zUvc.Release();
  return 0;
}

int ax_GetCurveEdge(_AX_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_GetEdgeTopology_cpp;
  return st_GetRelated<kfc::KxmBrepCurve>("ax_GetCurveEdge", pzCurve, ppzEdge,
                                          [](const kfc::KxmBrepCurve& z) { return z.GetEdge(); });
}
