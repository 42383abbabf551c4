// Loop reversal and the repair of loop directions of a face.
#include "zuk_uv/ax_AdjustLoopDirection.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetTFaceData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_ModifyUvcListInLoop.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_CheckNbcOpnCls.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_CheckIfCurveIsSeam.h"
#include "zuk_uv/ax_ckolfc.h"

namespace ax_AdjustLoopDirection_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_AdjustLoopDirection";
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
constexpr int kFaceTFaceList = 5;
// Faces of this create status keep their loops as they were made.
constexpr int32_t kKeepLoopsCreateStatus = 3;
// Sampling density of the signed area: enough to tell the sense of a loop.
constexpr int32_t kAreaDensity = 2;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

int32_t Turned(int32_t iFlag) { return iFlag == 1 ? -1 : (iFlag == -1 ? 1 : iFlag); }
}  // namespace ax_AdjustLoopDirection_cpp

int ax_ReverseLoop(_AX_LOOP* pzLoop) {
  using namespace ax_AdjustLoopDirection_cpp;
  constexpr const char* kName = "ax_ReverseLoop";
  try {
    int nUvc = 0;
    KutAutoPtr<void*> apUvc;
    int rc = ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc.Ref());
    if (rc != 0) return Fail(kName, rc, "ax_GetAllElement", __LINE__);
    if (nUvc == 0) return 0;
    int bEmpty = 0;
    for (int i = 0; i < nUvc; ++i) {
      _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(apUvc[i]);
      int iFlag = 0;
      rc = ax_GetUvcDirectionFlag(pzUvc, &iFlag);
      if (rc != 0) return Fail(kName, rc, "ax_GetUvcDirectionFlag", __LINE__);
      rc = ax_SetUvcDirectionFlag(pzUvc, Turned(iFlag));
      if (rc != 0) return Fail(kName, rc, "ax_SetUvcDirectionFlag", __LINE__);
      // The loop's marks describe its curves, not their order: keep them.
      rc = ax_RemoveFromListUvc2(pzUvc, 0, &bEmpty);
      if (rc != 0) return Fail(kName, rc, "ax_RemoveFromListUvc2", __LINE__);
    }
    if (bEmpty == 0) return Fail(kName, 1, "Illegal topology", __LINE__);
    for (int i = nUvc - 1; i >= 0; --i) {
      rc = ax_PushBackUvc2(static_cast<_AX_UVCRV*>(apUvc[i]), pzLoop, 0);
      if (rc != 0) return Fail(kName, rc, "ax_PushBackUvc2", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

namespace ax_AdjustLoopDirection_cpp {
/// ax_ReverseLoop on every loop of the face. Status: 0; 1 null face; 10 c + 2
/// the first or next loop (c its code); 10 c + 3 ax_ReverseLoop.
int st_ReverseLoopsOfFace(_AX_FACE* pzFace) {
  constexpr const char* kName = "st_ReverseLoopsOfFace";
  if (pzFace == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  int nLoop = 0;
  KutAutoPtr<void*> apLoop;
  if (const int rc = ax_GetAllElement(pzFace, kFaceLoopList, &nLoop, &apLoop.Ref()); rc != 0)
    return Fail(kName, 10 * rc + 2, "ax_GetAllElement", __LINE__);
  for (int i = 0; i < nLoop; ++i) {
    if (const int rc = ax_ReverseLoop(static_cast<_AX_LOOP*>(apLoop[i])); rc != 0)
      return Fail(kName, 10 * rc + 3, "ax_ReverseLoop", __LINE__);
  }
  return 0;
}
}  // namespace ax_AdjustLoopDirection_cpp

namespace ax_AdjustLoopDirection_cpp {
/// Whether uvc has one usable neighbour across its edge (see the header of
/// ax_CheckTFaceSenseFlag). Status: 0; 1 null output; 2.. the failed call.
int st_IsUvcChecked(_AX_UVCRV* pzUvc, int32_t* pbUsable, _AX_UVCRV** ppzNeighbour) {
  constexpr const char* kName = "st_IsUvcChecked";
  if (pbUsable == nullptr || ppzNeighbour == nullptr) return Fail(kName, 1, "null pointer", __LINE__);
  *pbUsable = 0;
  *ppzNeighbour = nullptr;
  int32_t bDegen = 0;
  if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) return Fail(kName, 2, "ax_CheckUvcDegen", __LINE__);
  if (bDegen != 0) return 0;
  _AX_UVCRV* pzOther = nullptr;
  if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0) return Fail(kName, 3, "ax_GetUvcNextInEdge", __LINE__);
  if (pzOther == nullptr || pzOther == pzUvc) return 0;
  _AX_EDGE* pzEdge = nullptr;
  int nUvc = 0;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return Fail(kName, 4, "ax_GetUvcEdge", __LINE__);
  if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0) return Fail(kName, 5, "ax_GetEdgeNumUvc", __LINE__);
  if (nUvc != 2) return 0;
  int iOwn = 0, iOther = 0;
  if (ax_GetUvcDirectionFlag(pzUvc, &iOwn) != 0 || ax_GetUvcDirectionFlag(pzOther, &iOther) != 0)
    return Fail(kName, 6, "ax_GetUvcDirectionFlag", __LINE__);
  if (iOwn == 0 || iOther == 0) return 0;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0) return Fail(kName, 7, "ax_GetEdgeGeometryPtr", __LINE__);
  if (pzCurve == nullptr) return 0;  // nothing to tell an open edge from a closed one
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 8, "ax_GetTol", __LINE__);
  int32_t lClosed = 0;
  if (gm_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &lClosed) != 0) return Fail(kName, 9, "gm_CheckNbcOpnCls", __LINE__);
  if (lClosed != 0) {
    // Across a closed edge only a use that closes its loop alone or runs into a
    // seam tells which side the neighbour lies on.
    bool bDecides = false;
    for (_AX_UVCRV* const pzUse : {pzUvc, pzOther}) {
      _AX_UVCRV* pzNext = nullptr;
      if (ax_GetUvcNextInLoop(pzUse, &pzNext) != 0) return Fail(kName, 10, "ax_GetUvcNextInLoop", __LINE__);
      int32_t bSeam = 0;
      if (pzNext != pzUse && pzNext != nullptr && ax_CheckIfCurveIsSeam(pzNext, 1, 1, &bSeam) != 0)
        return Fail(kName, 11, "ax_CheckIfCurveIsSeam", __LINE__);
      if (pzNext == pzUse || bSeam != 0) bDecides = true;
    }
    if (!bDecides) return 0;
  }
  *pbUsable = 1;
  *ppzNeighbour = pzOther;
  return 0;
}

/// Clears *pbFlag when the edge of uvc has another use.
int st_IsUvcWithoutNeighbor(_AX_UVCRV* pzUvc, int32_t* pbFlag) {
  _AX_UVCRV* pzOther = nullptr;
  if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0)
    return Fail("st_IsUvcWithoutNeighbor", 1, "ax_GetUvcNextInEdge", __LINE__);
  if (pzOther != nullptr && pzOther != pzUvc) *pbFlag = 0;
  return 0;
}

/// Calls fnVisit(uvc) for every UV curve of every loop of the face, in order,
/// until it returns non-zero. Status: 0; 1 reading the loops or curves; else
/// what fnVisit returned.
template <class Visit>
int st_ForEachUvcOfFace(_AX_FACE* pzFace, Visit fnVisit) {
  int nLoop = 0;
  KutAutoPtr<void*> apLoop;
  if (ax_GetAllElement(pzFace, kFaceLoopList, &nLoop, &apLoop.Ref()) != 0) return 1;
  for (int i = 0; i < nLoop; ++i) {
    int nUvc = 0;
    KutAutoPtr<void*> apUvc;
    if (ax_GetAllElement(apLoop[i], kLoopUvcList, &nUvc, &apUvc.Ref()) != 0) return 1;
    for (int j = 0; j < nUvc; ++j)
      if (const int rc = fnVisit(static_cast<_AX_UVCRV*>(apUvc[j])); rc != 0) return rc;
  }
  return 0;
}

/// No UV curve of the face has another use of its edge: *pbAlone 1.
int st_IsFaceWithoutNeighbor(_AX_FACE* pzFace, int32_t* pbAlone) {
  *pbAlone = 1;
  const int rc = st_ForEachUvcOfFace(pzFace, [&](_AX_UVCRV* pzUvc) { return st_IsUvcWithoutNeighbor(pzUvc, pbAlone); });
  if (rc != 0) return Fail("st_IsFaceWithoutNeighbor", rc, "st_IsUvcWithoutNeighbor", __LINE__);
  return 0;
}

/// A UV curve of the face whose neighbour's face has, as its first use, a face
/// use in pzShell with a determined sense. Status: 0 found; -1 none; 1 failure.
int st_GetUvcNeighbor(_AX_FACE* pzFace, _AX_SHELL* pzShell, _AX_UVCRV** ppzOwn, _AX_UVCRV** ppzNeighbour,
                      _AX_TFACE** ppzNeighbourTFace) {
  constexpr int kFound = 2;
  const int rc = st_ForEachUvcOfFace(pzFace, [&](_AX_UVCRV* pzUvc) {
    int32_t bUsable = 0;
    _AX_UVCRV* pzOther = nullptr;
    if (st_IsUvcChecked(pzUvc, &bUsable, &pzOther) != 0) return 1;
    if (bUsable == 0) return 0;
    _AX_LOOP* pzLoop = nullptr;
    _AX_FACE* pzOtherFace = nullptr;
    if (ax_GetUvcLoop(pzOther, &pzLoop) != 0 || ax_GetLoopFace(pzLoop, &pzOtherFace) != 0) return 1;
    if (pzOtherFace == nullptr) return 0;
    void* pTFace = nullptr;
    if (ax_GetFirstElement(pzOtherFace, kFaceTFaceList, &pTFace) != 0) return 1;
    if (pTFace == nullptr) return 0;
    _AX_SHELL* pzOtherShell = nullptr;
    int32_t iSense = 0;
    if (ax_GetTFaceShell(static_cast<_AX_TFACE*>(pTFace), &pzOtherShell) != 0 ||
        ax_GetTFaceDirection(static_cast<_AX_TFACE*>(pTFace), &iSense) != 0)
      return 1;
    if (pzOtherShell != pzShell || iSense == 0) return 0;
    *ppzOwn = pzUvc;
    *ppzNeighbour = pzOther;
    *ppzNeighbourTFace = static_cast<_AX_TFACE*>(pTFace);
    return kFound;
  });
  if (rc == kFound) return 0;
  if (rc != 0) return Fail("st_GetUvcNeighborFromLoop", 1, "st_IsUvcChecked", __LINE__);
  return -1;
}
}  // namespace ax_AdjustLoopDirection_cpp

int ax_CheckTFaceSenseFlag(_AX_TFACE* pzTFace) {
  using namespace ax_AdjustLoopDirection_cpp;
  constexpr const char* kName = "ax_CheckTFaceSenseFlag";
  try {
    void* pFace = nullptr;
    if (ax_GetParentElement(pzTFace, kFaceTFaceList, &pFace) != 0 || pFace == nullptr)
      return Fail(kName, 1, "ax_GetTFaceFace", __LINE__);
    _AX_FACE* const pzFace = static_cast<_AX_FACE*>(pFace);
    _AX_SHELL* pzShell = nullptr;
    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0) return Fail(kName, 2, "ax_GetTFaceShell", __LINE__);
    _AX_UVCRV* pzOwn = nullptr;
    _AX_UVCRV* pzOther = nullptr;
    _AX_TFACE* pzOtherTFace = nullptr;
    const int iFound = st_GetUvcNeighbor(pzFace, pzShell, &pzOwn, &pzOther, &pzOtherTFace);
    if (iFound > 0) return Fail(kName, 3, "st_GetUvcNeighbor", __LINE__);
    if (iFound == 0) {
      int iOwn = 0, iOther = 0;
      int32_t iSense = 0;
      if (ax_GetUvcDirectionFlag(pzOwn, &iOwn) != 0) return Fail(kName, 4, "ax_GetUvcDirectionFlag", __LINE__);
      if (ax_GetUvcDirectionFlag(pzOther, &iOther) != 0) return Fail(kName, 5, "ax_GetUvcDirectionFlag", __LINE__);
      if (ax_GetTFaceDirection(pzOtherTFace, &iSense) != 0) return Fail(kName, 6, "ax_GetTFaceDirection", __LINE__);
      // The two faces run over their shared edge in opposite directions.
      const int32_t iNew = (iOwn == iOther) == (iSense == 1) ? -1 : 1;
      if (ax_SetTFaceDirection(pzTFace, iNew) != 0) return Fail(kName, 7, "ax_SetTFaceDirection", __LINE__);
      return 0;
    }
    int32_t bAlone = 0;
    if (st_IsFaceWithoutNeighbor(pzFace, &bAlone) != 0) return Fail(kName, 11, "st_IsFaceWithoutNeighbor", __LINE__);
    if (bAlone == 0) return -1;
    if (ax_SetTFaceDirection(pzTFace, 1) != 0) return Fail(kName, 12, "ax_SetTFaceDirection", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ReverseFace(_AX_FACE* pzFace) {
  using namespace ax_AdjustLoopDirection_cpp;
  constexpr const char* kName = "ax_ReverseFace";
  try {
    if (pzFace == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
    if (const int rc = st_ReverseLoopsOfFace(pzFace); rc != 0)
      return Fail(kName, 10 * rc + 2, "st_ReverseLoopsOfFace", __LINE__);
    int nUse = 0;
    KutAutoPtr<void*> apUse;
    if (const int rc = ax_GetAllElement(pzFace, kFaceTFaceList, &nUse, &apUse.Ref()); rc != 0)
      return Fail(kName, 10 * rc + 3, "ax_GetAllElement", __LINE__);
    for (int i = 0; i < nUse; ++i) {
      // -1 (nothing to decide by) leaves the sense as it was and is no failure.
      if (const int rc = ax_CheckTFaceSenseFlag(static_cast<_AX_TFACE*>(apUse[i])); rc > 0)
        return Fail(kName, 10 * rc + 3, "ax_CheckTFaceSenseFlag", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

namespace ax_AdjustLoopDirection_cpp {
/// Turns the face use's sense. Status: 0; 1 reading, 2 writing.
int st_ReverseTFaceSense(_AX_TFACE* pzTFace) {
  constexpr const char* kName = "st_ReverseTFaceSense";
  int32_t iSense = 0;
  if (ax_GetTFaceDirection(pzTFace, &iSense) != 0) return Fail(kName, 1, "ax_GetTFaceDirection", __LINE__);
  // Unlike a UV curve's flag, a sense other than 1 or -1 does not survive.
  const int32_t iTurned = iSense == 1 ? -1 : (iSense == -1 ? 1 : 0);
  if (ax_SetTFaceDirection(pzTFace, iTurned) != 0) return Fail(kName, 2, "ax_SetTFaceDirection", __LINE__);
  return 0;
}
}  // namespace ax_AdjustLoopDirection_cpp

int ax_AdjustLoopDirection(_AX_FACE* pzFace, int32_t iTFaceMode, int32_t* piReversed) {
  using namespace ax_AdjustLoopDirection_cpp;
  constexpr const char* kName = "ax_AdjustLoopDirection";
  try {
    int32_t iCreateStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iCreateStatus) != 0) return Fail(kName, 1, "ax_GetFaceCreateStatus", __LINE__);
    if (iCreateStatus == kKeepLoopsCreateStatus) {
      if (piReversed != nullptr) *piReversed = 0;
      return 0;
    }
    int nLoop = 0;
    KutAutoPtr<void*> apLoop;
    if (ax_GetAllElement(pzFace, kFaceLoopList, &nLoop, &apLoop.Ref()) != 0)
      return Fail(kName, 2, "ax_GetAllElement", __LINE__);
    int32_t nReversed = 0;
    bool bFirstReversed = false;
    for (int i = 0; i < nLoop; ++i) {
      _AX_LOOP* const pzLoop = static_cast<_AX_LOOP*>(apLoop[i]);
      double dArea = 0.0;
      if (ax_cllpar(kAreaDensity, pzLoop, &dArea) != 0) return Fail(kName, 3, "ax_cllpar", __LINE__);
      // Exact zero: a loop without area has no sense to correct.
      const bool bWrong = i == 0 ? dArea < 0.0 : dArea > 0.0;
      if (!bWrong) continue;
      if (ax_ReverseLoop(pzLoop) != 0) return Fail(kName, 4, "ax_ReverseLoop", __LINE__);
      if (i == 0) bFirstReversed = true;
      ++nReversed;
    }
    if (nReversed > 0 && bFirstReversed && (iTFaceMode == 0 || iTFaceMode == 1)) {
      int nUse = 0;
      KutAutoPtr<void*> apUse;
      const int iStep = iTFaceMode == 0 ? 5 : 6;
      if (ax_GetAllElement(pzFace, kFaceTFaceList, &nUse, &apUse.Ref()) != 0)
        return Fail(kName, iStep, "ax_GetAllElement", __LINE__);
      for (int i = 0; i < nUse; ++i) {
        const int rc = iTFaceMode == 0 ? ax_ResetTFaceDirection(apUse[i])
                                       : st_ReverseTFaceSense(static_cast<_AX_TFACE*>(apUse[i]));
        if (rc != 0)
          return Fail(kName, iStep, iTFaceMode == 0 ? "ax_ResetTFaceDirection" : "st_ReverseTFaceSense", __LINE__);
      }
    }
    if (piReversed != nullptr) *piReversed = nReversed;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
