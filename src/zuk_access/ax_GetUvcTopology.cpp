// Topology getters of UV curves.
#include "zuk_access/ax_GetUvcTopology.h"

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetUvcTopology_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetUvcTopology";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kEdgeUvcList = 1;
constexpr int kLoopUvcList = 3;

using ax_BrepHandle_h::st_BrepElementOf;
using ax_BrepHandle_h::st_HandleOf;

// The code-1 frame: a null UV curve or output gives 1.
bool st_ArgumentsMissing(const char* acName, const void* pzUvc, const void* pOut, int iLine) {
  if (pzUvc != nullptr && pOut != nullptr) return false;
  ax_ReportError(acName, 1, kNullPointer, kSrc, iLine);
  return true;
}

template <class Read>
int st_GetRelated(const char* acName, _AX_UVCRV* pzUvc, kfc::KxmObjectHeader** ppzOut, Read fnRead) {
  try {
    if (st_ArgumentsMissing(acName, pzUvc, ppzOut, __LINE__)) return 1;
    *ppzOut = st_HandleOf(fnRead(st_BrepElementOf<kfc::KxmBrepTEdge>(pzUvc, kSrc, __LINE__)));
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// A ring neighbour through the list layer, which wraps at the ring's ends.
int st_GetNeighbour(const char* acName, _AX_UVCRV* pzUvc, _AX_UVCRV** ppzOut, int iListType, bool bNext) {
  if (st_ArgumentsMissing(acName, pzUvc, ppzOut, __LINE__)) return 1;
  void* pNeighbour = nullptr;
  const int iStatus = bNext ? ax_GetNextElement(pzUvc, iListType, &pNeighbour)
                            : ax_GetPrevElement(pzUvc, iListType, &pNeighbour);
  if (iStatus != 0) {
    ax_ReportError(acName, iStatus, bNext ? "ax_GetNextElement" : "ax_GetPrevElement", kSrc, __LINE__);
    return iStatus;
  }
  *ppzOut = static_cast<_AX_UVCRV*>(pNeighbour);
  return 0;
}

// The guarded frame of the flag and element reads.
template <class Out, class Read>
int st_GetGuarded(const char* acName, _AX_UVCRV* pzUvc, Out* pOut, Read fnRead) {
  try {
    if (pzUvc == nullptr || pOut == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    *pOut = fnRead(st_BrepElementOf<kfc::KxmBrepTEdge>(pzUvc, kSrc, __LINE__));
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_GetUvcTopology_cpp

int ax_GetUvcEdge(_AX_UVCRV* pzUvc, _AX_EDGE** ppzEdge) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetRelated("ax_GetUvcEdge", pzUvc, ppzEdge, [](const kfc::KxmBrepTEdge& z) { return z.GetEdge(); });
}

int ax_GetUvcLoop(_AX_UVCRV* pzUvc, _AX_LOOP** ppzLoop) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetRelated("ax_GetUvcLoop", pzUvc, ppzLoop, [](const kfc::KxmBrepTEdge& z) { return z.GetLoop(); });
}

int ax_GetUvcNextInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzNext) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetNeighbour("ax_GetUvcNextInLoop", pzUvc, ppzNext, kLoopUvcList, true);
}

int ax_GetUvcPrevInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetNeighbour("ax_GetUvcPrevInLoop", pzUvc, ppzPrev, kLoopUvcList, false);
}

int ax_GetUvcNextInEdge(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzNext) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetNeighbour("ax_GetUvcNextInEdge", pzUvc, ppzNext, kEdgeUvcList, true);
}

int ax_GetUvcPrevInEdge(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetNeighbour("ax_GetUvcPrevInEdge", pzUvc, ppzPrev, kEdgeUvcList, false);
}

int ax_GetUvcFace(_AX_UVCRV* pzUvc, _AX_FACE** ppzFace) {
  using namespace ax_GetUvcTopology_cpp;
  constexpr const char* kName = "ax_GetUvcFace";
  if (st_ArgumentsMissing(kName, pzUvc, ppzFace, __LINE__)) return 1;
  _AX_LOOP* pzLoop = nullptr;
  if (const int iStatus = ax_GetUvcLoop(pzUvc, &pzLoop); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetUvcLoop", kSrc, __LINE__);
    return iStatus;
  }
  if (pzLoop == nullptr) {
    ax_ReportError(kName, 2, "Loop pointer is NULL", kSrc, __LINE__);
    return 2;
  }
  if (const int iStatus = ax_GetLoopFace(pzLoop, ppzFace); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_GetUvcTSur(_AX_UVCRV* pzUvc, _AX_TSUR** ppzTSur) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetGuarded("ax_GetUvcTSur", pzUvc, ppzTSur,
                       [](const kfc::KxmBrepTEdge& z) { return st_HandleOf(z.GetTSurface()); });
}

int ax_GetUvcGeom(_AX_UVCRV* pzUvc, _AX_UVGEOM** ppzUvGeom) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetGuarded("ax_GetUvcGeom", pzUvc, ppzUvGeom,
                       [](const kfc::KxmBrepTEdge& z) { return st_HandleOf(z.GetUVGeom()); });
}

int ax_GetUvcDirectionFlag(_AX_UVCRV* pzUvc, int* piFlag) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetGuarded("ax_GetUvcDirectionFlag", pzUvc, piFlag,
                       [](const kfc::KxmBrepTEdge& z) { return z.GetDirectionFlag(); });
}

int ax_GetUvcBndFlag(_AX_UVCRV* pzUvc, int* piFlag) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetGuarded("ax_GetUvcBndFlag", pzUvc, piFlag, [](const kfc::KxmBrepTEdge& z) { return z.GetBoundaryFlag(); });
}

int ax_GetUvcSeamFlag(_AX_UVCRV* pzUvc, int* piFlag) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetGuarded("ax_GetUvcSeamFlag", pzUvc, piFlag, [](const kfc::KxmBrepTEdge& z) { return z.GetSeamFlag(); });
}

int ax_GetUvcGeomStatus(_AX_UVCRV* pzUvc, int* piStatus) {
  using namespace ax_GetUvcTopology_cpp;
  return st_GetGuarded("ax_GetUvcGeomStatus", pzUvc, piStatus,
                       [](const kfc::KxmBrepTEdge& z) { return z.GetGeometryStatus(); });
}
