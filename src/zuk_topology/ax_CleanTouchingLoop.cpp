// Merging of the loops of a face that pass through a common vertex: one loop
// is spliced into the other at that vertex.
#include "zuk_topology/ax_CleanTouchingLoop.h"

#include <algorithm>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_ModifyUvcListInLoop.h"
#include "zuk_topology/ax_MergeVertexInFace.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_CleanTouchingLoop_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_CleanTouchingLoop";

/// The state of the nested walk of ax_AreTouchingLoop2.
struct TouchingLoopScanData {
  std::vector<_AX_UVCRV*> vecUvc2;  // loop 2's uvcs, read once for the whole walk
  _AX_VERTEX* pzVertex = nullptr;
  _AX_VERTEX* pzStartVertex = nullptr;
  AX_TOUCHING_PAIR zPair1;
  AX_TOUCHING_PAIR zPair2;
  int32_t bSecondVertex = 0;
  _AX_VERTEX* pzSecondVertex = nullptr;
};

[[noreturn]] void Raise(const char* acText, int iLine) { throw kfc::KxuRuntimeError(acText, kSrc, iLine); }

/// The vertex at which the uvc starts in its loop. Status: 0; 1 edge; 2
/// direction ("Cannot get direction flag of UVC"); 3 vertex.
int UvcStartVertex(_AX_UVCRV* pzUvc, _AX_VERTEX** ppzVertex) {
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) return 1;
  int iDirection = 0;
  if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0 || (iDirection != 1 && iDirection != -1)) {
    ax_ReportError("UvcStartVertex", 2, "Cannot get direction flag of UVC", kSrc, __LINE__);
    return 2;
  }
  const int rc = iDirection == 1 ? ax_GetEdgeStartVertex(pzEdge, ppzVertex) : ax_GetEdgeEndVertex(pzEdge, ppzVertex);
  return rc != 0 ? 3 : 0;
}

/// The uvcs of a loop in loop order. Throws on a failed read.
std::vector<_AX_UVCRV*> LoopUvcs(_AX_LOOP* pzLoop) {
  std::vector<_AX_UVCRV*> vec;
  _AX_UVCRV* pzFirst = nullptr;
  if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) Raise("ax_GetLoopFirstUvc", __LINE__);
  for (_AX_UVCRV* pzUvc = pzFirst; pzUvc != nullptr;) {
    vec.push_back(pzUvc);
    _AX_UVCRV* pzNext = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) Raise("ax_GetUvcNextInLoop", __LINE__);
    if (pzNext == pzFirst) break;
    pzUvc = pzNext;
  }
  return vec;
}

/// The loops of a face in face order.
std::vector<_AX_LOOP*> FaceLoops(_AX_FACE* pzFace) {
  std::vector<_AX_LOOP*> vec;
  _AX_LOOP* pzFirst = nullptr;
  if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0) Raise("ax_GetFaceFirstLoop", __LINE__);
  for (_AX_LOOP* pzLoop = pzFirst; pzLoop != nullptr;) {
    vec.push_back(pzLoop);
    _AX_LOOP* pzNext = nullptr;
    if (ax_GetLoopNextInFace(pzLoop, &pzNext) != 0) Raise("ax_GetLoopNextInFace", __LINE__);
    if (pzNext == pzFirst) break;
    pzLoop = pzNext;
  }
  return vec;
}

/// The distinct vertices of the loop's edges, sorted by handle.
std::vector<_AX_VERTEX*> LoopVertexSet(_AX_LOOP* pzLoop) {
  std::vector<_AX_VERTEX*> vec;
  for (_AX_UVCRV* pzUvc : LoopUvcs(pzLoop)) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) Raise("ax_GetUvcEdge", __LINE__);
    _AX_VERTEX* pzStart = nullptr;
    _AX_VERTEX* pzEnd = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
      Raise("ax_GetEdgeVertices", __LINE__);
    vec.push_back(pzStart);
    vec.push_back(pzEnd);
  }
  std::sort(vec.begin(), vec.end());
  vec.erase(std::unique(vec.begin(), vec.end()), vec.end());
  return vec;
}

bool Intersect(const std::vector<_AX_VERTEX*>& a, const std::vector<_AX_VERTEX*>& b) {
  auto ia = a.begin();
  auto ib = b.begin();
  while (ia != a.end() && ib != b.end()) {
    if (*ia == *ib) return true;
    if (*ia < *ib) {
      ++ia;
    } else {
      ++ib;
    }
  }
  return false;
}

/// One uvc of loop 2 against the vertex recorded from loop 1.
/// Status: 0 go on; -1 stop; 1 start vertex; 2 previous uvc.
int st_ScanLoop1(_AX_UVCRV* pzUvc, TouchingLoopScanData* pData) {
  constexpr const char* kName = "st_ScanLoop1";
  _AX_VERTEX* pzVertex = nullptr;
  if (UvcStartVertex(pzUvc, &pzVertex) != 0) {
    ax_ReportError(kName, 1, "UvcStartVertex", kSrc, __LINE__);
    return 1;
  }
  if (pzVertex != pData->pzStartVertex) return 0;
  if (pData->pzVertex == nullptr) {
    _AX_UVCRV* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0) {
      ax_ReportError(kName, 2, "ax_GetUvcPrevInLoop", kSrc, __LINE__);
      return 2;
    }
    pData->pzVertex = pzVertex;
    pData->zPair2 = {pzPrev, pzUvc};
    return pData->bSecondVertex != 0 ? 0 : -1;
  }
  if (pzVertex != pData->pzVertex) {
    pData->pzSecondVertex = pzVertex;
    return -1;
  }
  return 0;
}

/// One uvc of loop 1: its start vertex against every uvc of loop 2.
/// Status: 0 go on; -1 stop; 1 start vertex; 3 the inner walk; 4 previous uvc.
int st_ScanLoop0(_AX_UVCRV* pzUvc, TouchingLoopScanData* pData) {
  constexpr const char* kName = "st_ScanLoop0";
  if (UvcStartVertex(pzUvc, &pData->pzStartVertex) != 0) {
    ax_ReportError(kName, 1, "UvcStartVertex", kSrc, __LINE__);
    return 1;
  }
  for (_AX_UVCRV* pzUvc2 : pData->vecUvc2) {
    const int rc = st_ScanLoop1(pzUvc2, pData);
    if (rc < 0) break;
    if (rc > 0) {
      ax_ReportError(kName, 3, "st_ScanLoop1", kSrc, __LINE__);
      return 3;
    }
  }
  if (pData->pzVertex != nullptr && pData->zPair1.pzUvc == nullptr && pData->pzStartVertex == pData->pzVertex) {
    _AX_UVCRV* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0) {
      ax_ReportError(kName, 4, "ax_GetUvcPrevInLoop", kSrc, __LINE__);
      return 4;
    }
    pData->zPair1 = {pzPrev, pzUvc};
  }
  if (pData->pzVertex != nullptr && pData->bSecondVertex == 0) return -1;
  if (pData->pzSecondVertex != nullptr) return -1;
  return 0;
}

int CountUvcs(_AX_LOOP* pzLoop) { return static_cast<int>(LoopUvcs(pzLoop).size()); }

_AX_EDGE* EdgeOf(_AX_UVCRV* pzUvc, int iCode, int* piFail) {
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) *piFail = iCode;
  return pzEdge;
}

/// Deletes the edge when no uvc uses it any more. Status: 0; 1 count; 2 deletion.
int DeleteEdgeIfUnused(_AX_EDGE* pzEdge) {
  int nUvc = 0;
  if (ax_GetEdgeAllUvc(pzEdge, &nUvc, nullptr) != 0) return 1;
  if (nUvc == 0 && ax_deledg(&pzEdge) != 0) return 2;
  return 0;
}

/// Next (bNext) or previous uvc, or null when pzUvc is alone in its loop.
int Neighbour(_AX_UVCRV* pzUvc, bool bNext, _AX_UVCRV** ppzOut) {
  const int rc = bNext ? ax_GetUvcNextInLoop(pzUvc, ppzOut) : ax_GetUvcPrevInLoop(pzUvc, ppzOut);
  if (rc != 0) return rc;
  if (*ppzOut == pzUvc) *ppzOut = nullptr;
  return 0;
}

/// Splices loop 2 into loop 1 at the touching vertex, dropping back-and-forth
/// uses of one edge at the splice, and deletes loop 2 (*ppzLoop2 := null).
int st_ConnectTouchingLoop(_AX_LOOP* pzLoop1, _AX_LOOP** ppzLoop2, AX_TOUCHING_PAIR zPair1, AX_TOUCHING_PAIR zPair2) {
  constexpr const char* kName = "st_ConnectTouchingLoop";
  auto fail = [&](int iCode, const char* acCallee) {
    ax_ReportError(kName, iCode, acCallee, kSrc, __LINE__);
    return iCode;
  };
  _AX_UVCRV* pzP1 = zPair1.pzPrev;
  _AX_UVCRV* pzU1 = zPair1.pzUvc;
  _AX_UVCRV* pzP2 = zPair2.pzPrev;
  _AX_UVCRV* pzU2 = zPair2.pzUvc;
  int iFail = 0;
  // Loop 1 arrives along the edge on which loop 2 leaves: both uses go.
  while (pzU2 != nullptr && pzP1 != nullptr) {
    _AX_EDGE* const pzEdge = EdgeOf(pzP1, 1, &iFail);
    if (iFail != 0 || EdgeOf(pzU2, 2, &iFail) != pzEdge || iFail != 0) {
      if (iFail != 0) return fail(iFail, "ax_GetUvcEdge");
      break;
    }
    if (CountUvcs(pzLoop1) <= 1) break;
    const bool bLast = pzU2 == pzP2;
    _AX_UVCRV* pzNext = nullptr;
    if (Neighbour(pzU2, true, &pzNext) != 0) return fail(3, "ax_GetUvcNextInLoop");
    if (ax_deluvc(1, pzU2) != 0) return fail(4, "ax_deluvc");
    pzU2 = pzNext;
    _AX_UVCRV* pzPrev = nullptr;
    if (Neighbour(pzP1, false, &pzPrev) != 0) return fail(5, "ax_GetUvcPrevInLoop");
    if (ax_deluvc(1, pzP1) != 0) return fail(6, "ax_deluvc");
    pzP1 = pzPrev;
    const int rc = DeleteEdgeIfUnused(pzEdge);
    if (rc != 0) return fail(29 + rc, rc == 1 ? "ax_GetEdgeAllUvc" : "ax_deledg");
    if (bLast) pzU2 = pzP2 = nullptr;
    if (pzU2 == pzP2) break;
  }
  if (pzU2 == nullptr || CountUvcs(*ppzLoop2) == 0) {
    if (ax_dellop(0, *ppzLoop2) != 0) return fail(4, "ax_dellop");
    *ppzLoop2 = nullptr;
    return 0;
  }
  // Loop 2 arrives along the edge on which loop 1 leaves.
  while (pzU2 != pzP2 && pzU1 != nullptr) {
    _AX_EDGE* const pzEdge = EdgeOf(pzP2, 7, &iFail);
    if (iFail != 0 || EdgeOf(pzU1, 8, &iFail) != pzEdge || iFail != 0) {
      if (iFail != 0) return fail(iFail, "ax_GetUvcEdge");
      break;
    }
    if (CountUvcs(pzLoop1) <= 1) break;
    _AX_UVCRV* pzPrev = nullptr;
    if (Neighbour(pzP2, false, &pzPrev) != 0) return fail(22, "ax_GetUvcPrevInLoop");
    if (ax_deluvc(1, pzP2) != 0) return fail(9, "ax_deluvc");
    pzP2 = pzPrev;
    _AX_UVCRV* pzNext = nullptr;
    if (Neighbour(pzU1, true, &pzNext) != 0) return fail(10, "ax_GetUvcNextInLoop");
    if (ax_deluvc(1, pzU1) != 0) return fail(11, "ax_deluvc");
    pzU1 = pzNext;
    const int rc = DeleteEdgeIfUnused(pzEdge);
    if (rc != 0) return fail(31 + rc, rc == 1 ? "ax_GetEdgeAllUvc" : "ax_deledg");
    if (pzP2 == pzU2) break;
  }
  // Loop 2 from u2 to p2 goes in before u1: loop 1 then runs p1, u2 ... p2, u1.
  for (_AX_UVCRV* pzCur = pzU2; pzCur != nullptr && pzU1 != nullptr;) {
    _AX_UVCRV* pzNext = nullptr;
    if (Neighbour(pzCur, true, &pzNext) != 0) return fail(1, "ax_GetUvcNextInLoop");
    int bEmpty = 0;
    if (ax_RemoveFromListUvc(pzCur, &bEmpty) != 0) return fail(2, "ax_RemoveFromListUvc");
    if (ax_InsertBeforeUvc(pzCur, pzU1) != 0) return fail(3, "ax_InsertBeforeUvc");
    if (pzCur == pzP2 || bEmpty != 0) break;
    pzCur = pzNext;
  }
  if (ax_dellop(0, *ppzLoop2) != 0) return fail(4, "ax_dellop");
  *ppzLoop2 = nullptr;
  return 0;
}
}  // namespace ax_CleanTouchingLoop_cpp

int ax_AreTouchingLoop2(int32_t bSecondVertex, _AX_LOOP* pzLoop1, _AX_LOOP* pzLoop2, int32_t* pbTouching,
                        _AX_VERTEX** ppzVertex, AX_TOUCHING_PAIR* pPair1, AX_TOUCHING_PAIR* pPair2,
                        _AX_VERTEX** ppzSecondVertex) {
  using namespace ax_CleanTouchingLoop_cpp;
  constexpr const char* kName = "ax_AreTouchingLoop2";
  if (pbTouching == nullptr || (bSecondVertex != 0 && ppzSecondVertex == nullptr)) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbTouching = 0;
  TouchingLoopScanData zData;
  zData.bSecondVertex = bSecondVertex;
  try {
    zData.vecUvc2 = LoopUvcs(pzLoop2);
    for (_AX_UVCRV* pzUvc : LoopUvcs(pzLoop1)) {
      const int rc = st_ScanLoop0(pzUvc, &zData);
      if (rc < 0) break;
      if (rc > 0) throw kfc::KxuRuntimeError("st_ScanLoop0", kSrc, __LINE__);
    }
  } catch (const kfc::KxuException&) {
    ax_ReportError(kName, 2, "ax_DoForAll", kSrc, __LINE__);
    return 2;
  }
  if (zData.pzVertex != nullptr) *pbTouching = 1;
  if (ppzVertex != nullptr) *ppzVertex = zData.pzVertex;
  if (pPair1 != nullptr) *pPair1 = zData.zPair1;
  if (pPair2 != nullptr) *pPair2 = zData.zPair2;
  if (bSecondVertex != 0) *ppzSecondVertex = zData.pzSecondVertex;
  return 0;
}

int ax_AreTouchingLoop(_AX_LOOP* pzLoop1, _AX_LOOP* pzLoop2, int32_t* pbTouching, _AX_VERTEX** ppzVertex,
                       AX_TOUCHING_PAIR* pPair1, AX_TOUCHING_PAIR* pPair2) {
  return ax_AreTouchingLoop2(0, pzLoop1, pzLoop2, pbTouching, ppzVertex, pPair1, pPair2, nullptr);
}

int ax_CleanTouchingLoop(_AX_FACE* pzFace) {
  using namespace ax_CleanTouchingLoop_cpp;
  constexpr const char* kName = "ax_CleanTouchingLoop";
  try {
    if (pzFace == nullptr) Raise("null pointer", __LINE__);
    // Loops that meet at two coincident vertices only touch once these are one.
    if (ax_MergeVertexInFace(pzFace) != 0) Raise("ax_MergeVertexInFace", __LINE__);
    std::vector<_AX_LOOP*> vecLoop = FaceLoops(pzFace);
    if (vecLoop.size() < 2) return 0;
    std::vector<std::vector<_AX_VERTEX*>> vecSet;
    for (_AX_LOOP* pzLoop : vecLoop) vecSet.push_back(LoopVertexSet(pzLoop));
    for (std::size_t j = 1; j < vecLoop.size(); ++j) {
      if (!Intersect(vecSet[0], vecSet[j])) continue;
      int32_t bTouching = 0;
      AX_TOUCHING_PAIR zPair1, zPair2;
      if (ax_AreTouchingLoop(vecLoop[0], vecLoop[j], &bTouching, nullptr, &zPair1, &zPair2) != 0)
        Raise("ax_AreTouchingLoop", __LINE__);
      if (bTouching == 0) continue;
      if (st_ConnectTouchingLoop(vecLoop[0], &vecLoop[j], zPair1, zPair2) != 0) Raise("st_ConnectTouchingLoop", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CleanAllTouchingLoopsInFace2(int32_t bSecondVertex, _AX_FACE* pzFace, int32_t* pnVertex,
                                    _AX_VERTEX*** papVertex) {
  using namespace ax_CleanTouchingLoop_cpp;
  constexpr const char* kName = "ax_CleanAllTouchingLoopsInFace2";
  try {
    if (pzFace == nullptr || (bSecondVertex != 0 && (pnVertex == nullptr || papVertex == nullptr)))
      Raise("null pointer", __LINE__);
    if (bSecondVertex != 0) {
      *pnVertex = 0;
      *papVertex = nullptr;
    }
    if (ax_MergeVertexInFace(pzFace) != 0) Raise("ax_MergeVertexInFace", __LINE__);
    std::vector<_AX_LOOP*> vecLoop = FaceLoops(pzFace);
    if (vecLoop.size() < 2) return 0;
    std::vector<std::vector<_AX_VERTEX*>> vecSet;
    for (_AX_LOOP* pzLoop : vecLoop) vecSet.push_back(LoopVertexSet(pzLoop));
    std::vector<_AX_VERTEX*> vecSecond;
    for (std::size_t c = vecLoop.size(); c-- > 1;) {
      for (std::size_t j = c; j-- > 0;) {
        if (vecLoop[j] == nullptr || !Intersect(vecSet[c], vecSet[j])) continue;
        int32_t bTouching = 0;
        AX_TOUCHING_PAIR zPair1, zPair2;
        _AX_VERTEX* pzSecond = nullptr;
        if (ax_AreTouchingLoop2(bSecondVertex, vecLoop[j], vecLoop[c], &bTouching, nullptr, &zPair1, &zPair2,
                                &pzSecond) != 0)
          Raise("ax_AreTouchingLoop2", __LINE__);
        if (bTouching == 0) continue;
        if (bSecondVertex != 0 && pzSecond != nullptr) vecSecond.push_back(pzSecond);
        if (st_ConnectTouchingLoop(vecLoop[j], &vecLoop[c], zPair1, zPair2) != 0)
          Raise("st_ConnectTouchingLoop", __LINE__);
        vecSet[c].clear();
        vecSet[j] = LoopVertexSet(vecLoop[j]);
        break;
      }
    }
    if (bSecondVertex != 0 && !vecSecond.empty()) {
      _AX_VERTEX** apVertex = nullptr;
      if (ax_calloc(vecSecond.size(), sizeof(_AX_VERTEX*), &apVertex) != 0 || apVertex == nullptr)
        Raise("ax_calloc", __LINE__);
      std::copy(vecSecond.begin(), vecSecond.end(), apVertex);
      *pnVertex = static_cast<int32_t>(vecSecond.size());
      *papVertex = apVertex;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
