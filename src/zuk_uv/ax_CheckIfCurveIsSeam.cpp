// Seam uses in a loop.
#include "zuk_uv/ax_CheckIfCurveIsSeam.h"

#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_apx/gm_CheckNbfPole2.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_CheckDuplicateNbs.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CheckIfCurveIsSeam_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CheckIfCurveIsSeam";
constexpr const char* kSeamName = "ax_CheckIfCurveIsSeam";
constexpr const char* kAllowedName = "ax_CheckIfConsecutiveSeamIsAllowed2";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Whether another use of the edge lies in the UV curve's own loop.
int st_IsEdgeUsedAgainInLoop(_AX_UVCRV* pzUvc, bool* pbUsed) {
  *pbUsed = false;
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) return Fail(kSeamName, 50, "ax_GetUvcLoop", __LINE__);
  _AX_UVCRV* pzWork = nullptr;
  if (ax_GetUvcNextInEdge(pzUvc, &pzWork) != 0) return Fail(kSeamName, 51, "ax_GetUvcNextInEdge", __LINE__);
  while (pzWork != nullptr && pzWork != pzUvc) {
    _AX_LOOP* pzOther = nullptr;
    if (ax_GetUvcLoop(pzWork, &pzOther) != 0) return Fail(kSeamName, 52, "ax_GetUvcLoop", __LINE__);
    if (pzOther == pzLoop) {
      *pbUsed = true;
      return 0;
    }
    if (ax_GetUvcNextInEdge(pzWork, &pzWork) != 0) return Fail(kSeamName, 53, "ax_GetUvcNextInEdge", __LINE__);
  }
  return 0;
}

// A UV curve on another edge is a hit when that edge's curve duplicates this
// one's. A degenerate curve duplicates no curve that is not degenerate.
int st_IsDuplicateEdge(NW_CURVE* pzGeom, _AX_EDGE* pzOther, bool* pbHit) {
  *pbHit = false;
  _AX_CURVE* pzCurve = nullptr;
  int32_t iDegen = 0;
  if (ax_GetEdgeCurve(pzOther, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
    return Fail(kSeamName, 41, "ax_GetEdgeCurve", __LINE__);
  if (iDegen == 1) return 0;
  NW_CURVE* pzOtherGeom = nullptr;
  if (ax_GetCurveGeometryPtr(pzCurve, &pzOtherGeom) != 0 || pzOtherGeom == nullptr)
    return Fail(kSeamName, 42, "ax_GetCurveGeometryPtr", __LINE__);
  int32_t bDup = 0;
  if (ax_CheckDuplicateNbs(pzGeom, pzOtherGeom, &bDup) != 0)
    return Fail(kSeamName, 43, "ax_CheckDuplicateNbs", __LINE__);
  *pbHit = bDup == 1;
  return 0;
}
}  // namespace ax_CheckIfCurveIsSeam_cpp

int ax_CheckIfCurveIsSeam(_AX_UVCRV* pzUvc, int32_t bAllowNeighbours, int32_t bCompareGeometry, int32_t* pbIsSeam) {
  using namespace ax_CheckIfCurveIsSeam_cpp;
  if (pzUvc == nullptr || pbIsSeam == nullptr) return Fail(kSeamName, 1, "Invalid arguments.", __LINE__);
  *pbIsSeam = 0;
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return Fail(kSeamName, 3, "ax_GetUvcEdge", __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  int32_t iDegen = 0;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
    return Fail(kSeamName, 11, "ax_GetEdgeCurve", __LINE__);
  if (iDegen == 1) return 0;
  int iRc = 0;
  NW_CURVE* pzGeom = nullptr;
  if (bCompareGeometry == 0) {
    bool bUsed = false;
    if ((iRc = st_IsEdgeUsedAgainInLoop(pzUvc, &bUsed)) != 0) return iRc;
    if (!bUsed) return 0;
  } else if (ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr) {
    return Fail(kSeamName, 42, "ax_GetCurveGeometryPtr", __LINE__);
  }
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzNext = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0) return Fail(kSeamName, 21, "ax_GetUvcPrevInLoop", __LINE__);
  if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) return Fail(kSeamName, 22, "ax_GetUvcNextInLoop", __LINE__);
  for (_AX_UVCRV* pzWork = pzNext; pzWork != nullptr && pzWork != pzUvc;) {
    _AX_EDGE* pzOther = nullptr;
    if (ax_GetUvcEdge(pzWork, &pzOther) != 0) return Fail(kSeamName, 32, "ax_GetUvcEdge", __LINE__);
    bool bHit = pzOther == pzEdge;
    if (!bHit && bCompareGeometry != 0 && (iRc = st_IsDuplicateEdge(pzGeom, pzOther, &bHit)) != 0) return iRc;
    if (bHit && (bAllowNeighbours != 0 || (pzWork != pzPrev && pzWork != pzNext))) {
      *pbIsSeam = 1;
      return 0;
    }
    if (ax_GetUvcNextInLoop(pzWork, &pzWork) != 0) return Fail(kSeamName, 31, "ax_GetUvcNextInLoop", __LINE__);
  }
  return 0;
}

int ax_CheckIfConsecutiveSeamIsAllowed2(_AX_LOOP* pzLoop, int32_t iKeepOption, int32_t* pbAllowed) {
  using namespace ax_CheckIfCurveIsSeam_cpp;
  if (pzLoop == nullptr || pbAllowed == nullptr) return Fail(kAllowedName, 2, "Invalid arguments.", __LINE__);
  *pbAllowed = 0;
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(kAllowedName, 1, "ax_GetTol", __LINE__);
  _AX_FACE* pzFace = nullptr;
  if (ax_GetLoopFace(pzLoop, &pzFace) != 0) return Fail(kAllowedName, 11, "ax_GetLoopFace", __LINE__);
  if (pzFace == nullptr) return 0;
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0)
    return Fail(kAllowedName, 12, "ax_GetFaceSurfGeometryPtr", __LINE__);
  int32_t iPoleU = 0;
  int32_t iPoleV = 0;
  if (gm_CheckNbfPole2(adTol, pzSurface, iKeepOption, &iPoleU, &iPoleV) != 0)
    return Fail(kAllowedName, 21, "gm_CheckNbfPole2", __LINE__);
  *pbAllowed = iPoleU != 0 || iPoleV != 0 ? 1 : 0;
  return 0;
}

int ax_CheckIfConsecutiveSeamIsAllowed(_AX_LOOP* pzLoop, int32_t* pbAllowed) {
  const _AX_MODEL* const pzModel = ax_GetModel();
  const int32_t iOption = ax_GetFlagCallingProcess(pzModel) != 0 || ax_GetModelFlagToKeepCurrentUv(pzModel) != 0;
  return ax_CheckIfConsecutiveSeamIsAllowed2(pzLoop, iOption, pbAllowed);
}
