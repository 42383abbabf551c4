// Division of one face into two along an iso-parameter line of its surface:
// the primitive cut that the breaking and clean-up passes drive.
#include "zuk_topology/df_DivideFaceAtParameter.h"

#include <cstdio>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ax_getidx.h"
#include "zuk_list/ax_DoForAll.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_ElementNeighbour.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_ShowMessageString.h"

namespace df_DivideFaceAtParameter_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_DivideFaceAtParameter";
constexpr const char* kName = "df_DivideFaceByParameter3";
constexpr int kTSurFaceList = 2;
constexpr int kFaceLoopList = 4;
constexpr int kLoopUvcList = 3;
constexpr int kAnyOtherStep = 2002;

long IdOf(const void* pElement) {
  int iId = 0;
  if (pElement == nullptr || ax_getidx(pElement, &iId) != 0) return 0;
  return iId;
}

/// The face's trimmed surface, its surface element and the surface record.
int st_GetSurfacePtr(_AX_FACE* pzFace, _AX_TSUR** ppzTSur, _AX_SURFACE** ppzSurface, NF_SURFACE** ppzRecord) {
  constexpr const char* kStep = "st_GetSurfacePtr";
  void* pTSur = nullptr;
  int rc = ax_GetParentElement(pzFace, kTSurFaceList, &pTSur);
  if (rc != 0 || pTSur == nullptr) {
    ax_ReportError(kStep, 1, "ax_GetFaceTSur", kSrc, __LINE__);
    return 1;
  }
  _AX_SURFACE* pzSurface = nullptr;
  rc = ax_GetTSurSurface(static_cast<_AX_TSUR*>(pTSur), &pzSurface);
  if (rc != 0 || pzSurface == nullptr) {
    ax_ReportError(kStep, 2, "ax_GetTSurSurface", kSrc, __LINE__);
    return 2;
  }
  NF_SURFACE* pzRecord = nullptr;
  rc = ax_GetSurfGeometryPtr(pzSurface, &pzRecord);
  if (rc != 0 || pzRecord == nullptr) {
    ax_ReportError(kStep, 3, "ax_GetSurfGeometryPtr", kSrc, __LINE__);
    return 3;
  }
  *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
  *ppzSurface = pzSurface;
  *ppzRecord = pzRecord;
  return 0;
}

/// Walk step over a loop's UV curves: -1 when the curve's edge is also used by
/// another loop of the same face (pUserData), which the loop separation cannot
/// tell apart from a crossing.
int st_CheckEdgeSharedInUvc(void* pUvc, void* pUserData) {
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) return 1;
  _AX_UVCRV* pzOther = nullptr;
  if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0) return 2;
  while (pzOther != nullptr && pzOther != pzUvc) {
    _AX_LOOP* pzOtherLoop = nullptr;
    if (ax_GetUvcLoop(pzOther, &pzOtherLoop) != 0) return 3;
    _AX_FACE* pzOtherFace = nullptr;
    if (pzOtherLoop != nullptr && ax_GetLoopFace(pzOtherLoop, &pzOtherFace) != 0) return 4;
    if (pzOtherLoop != pzLoop && pzOtherFace == pUserData) return -1;
    if (ax_GetUvcNextInEdge(pzOther, &pzOther) != 0) return 2;
  }
  return 0;
}

int st_CheckEdgeSharedInLoop(void* pLoop, void* pUserData) {
  return ax_DoForAllWithData(pLoop, kLoopUvcList, &st_CheckEdgeSharedInUvc, kAxDoForAllStopAtError, pUserData);
}

/// -1 when an edge is used by two loops of the face, 0 when none is, 11 when
/// the walk failed.
int st_CheckEdgeSharedByLoops(_AX_FACE* pzFace) {
  const int rc = ax_DoForAllWithData(pzFace, kFaceLoopList, &st_CheckEdgeSharedInLoop, kAxDoForAllStopAtError, pzFace);
  if (rc < 0) return -1;
  if (rc == 0) return 0;
  ax_ReportError("st_CheckEdgeSharedByLoops", 11, "ax_DoForAll", kSrc, __LINE__);
  return 11;
}

int Fail(int iCode, const char* acMessage, int iLine) {
  ax_ReportError(kName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Preparation and cut; the outputs are cleared by the caller and written on
/// success only.
int st_Divide(_AX_FACE* pzFace, int32_t /*iDirection*/, double /*dParameter*/, int32_t* /*piCount*/,
              _AX_FACE** /*ppzFace1*/, _AX_FACE** /*ppzFace2*/) {
  _AX_TSUR* pzTSur = nullptr;
  _AX_SURFACE* pzSurface = nullptr;
  NF_SURFACE* pzRecord = nullptr;
  if (st_GetSurfacePtr(pzFace, &pzTSur, &pzSurface, &pzRecord) != 0)
    return Fail(kAnyOtherStep, "st_GetSurfacePtr", __LINE__);

  const int iShared = st_CheckEdgeSharedByLoops(pzFace);
  if (iShared > 0) return Fail(kAnyOtherStep, "st_CheckEdgeSharedByLoops", __LINE__);
  // Loops that share an edge must be merged before the cut; that merge is not
  // in this build, so such a face is refused untouched.
  if (iShared < 0) return Fail(kAnyOtherStep, "ax_CleanAllTouchingLoopsInFace", __LINE__);

  // The iso-line with its crossings, the loop tables, the loop separation and
  // the assembly of the two faces (df_SetIsoCrv and the steps after it) are
  // not in this build: stop before anything of the face changes.
  return Fail(kAnyOtherStep, "df_SetIsoCrv", __LINE__);
}
}  // namespace df_DivideFaceAtParameter_cpp

int df_DivideFaceByParameter3(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t /*bStrict*/,
                              int32_t /*iBreakOption*/, int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2,
                              int32_t* pbUvFailure, int32_t* pbUnsuitable) {
  using namespace df_DivideFaceAtParameter_cpp;
  try {
    if (piCount == nullptr || ppzFace1 == nullptr || ppzFace2 == nullptr) return Fail(1, "NULL input", __LINE__);
    *ppzFace1 = nullptr;
    *ppzFace2 = nullptr;
    if (pbUvFailure != nullptr) *pbUvFailure = 0;
    if (pbUnsuitable != nullptr) *pbUnsuitable = 0;
    char acText[256];
    const long iFaceId = IdOf(pzFace);
    if (ax_GetDebugLevel() > 5) {
      std::snprintf(acText, sizeof(acText), "(%s) ***** Start to Divide ***** index =(%ld)", kName, iFaceId);
      ax_ShowMessageString(1, 6, acText);
    }
    int32_t iCount = 0;
    _AX_FACE* pzFace1 = nullptr;
    _AX_FACE* pzFace2 = nullptr;
    const int rc = st_Divide(pzFace, iDirection, dParameter, &iCount, &pzFace1, &pzFace2);
    if (ax_GetDebugLevel() > 1) {
      std::snprintf(acText, sizeof(acText),
                    "(%s) Face index=(%ld)->(%ld,%ld),dir=(%ld),par=(%lf),END rc=(%ld)"
                    "*************************************",
                    kName, iFaceId, IdOf(pzFace1), IdOf(pzFace2), static_cast<long>(iDirection), dParameter,
                    static_cast<long>(rc));
      ax_ShowMessageString(1, 2, acText);
    }
    if (rc != 0) return rc;
    *piCount = iCount;
    *ppzFace1 = pzFace1;
    *ppzFace2 = pzFace2;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int df_DivideFaceAtParameter(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t* piCount,
                             _AX_FACE** ppzFace1, _AX_FACE** ppzFace2) {
  return df_DivideFaceByParameter3(pzFace, iDirection, dParameter, 0, 0, piCount, ppzFace1, ppzFace2, nullptr,
                                   nullptr);
}

int df_DivideFaceAtParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2) {
  return df_DivideFaceByParameter3(pzFace, iDirection, dParameter, bStrict, 0, piCount, ppzFace1, ppzFace2, nullptr,
                                   nullptr);
}

int df_DivideFaceByParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2) {
  return df_DivideFaceAtParameter2(pzFace, iDirection, dParameter, bStrict, piCount, ppzFace1, ppzFace2);
}
