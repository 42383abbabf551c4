// The two faces of a face division and the sharing of untouched inner loops.
#include "zuk_topology/df_CreateDevidedFace.h"

#include <algorithm>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ac_FreeNbcArray.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_AddFace.h"
#include "zuk_element/ax_AddUvc.h"
#include "zuk_element/ax_CopySkeleton.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_CheckOnNbs.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_CheckLoopInclude.h"
#include "zuk_uv/ax_CreatePolylineFromLoop.h"

namespace df_CreateDevidedFace_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_CreateDevidedFace";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// A polyline chain handed out by ax_CreatePolylineFromUVCs2, freed on leaving.
using Polyline = AcNbcArrayHolder;

/// A new uvc on pzTSur repeating pzUvc (its 2D curve, edge, direction and
/// boundary flags), appended to pzLoop. 0, or 1 after a report.
int st_CopyUvcIntoLoop(_AX_UVCRV* pzUvc, _AX_TSUR* pzTSur, _AX_LOOP* pzLoop) {
  constexpr const char* kName = "df_CreateDevidedFace2";
  int32_t iGeomStatus = 0;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iGeomStatus, &pzCurve) != 0 || pzCurve == nullptr)
    return Fail(kName, 1, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  int32_t iOrder = 0, nCpnt = 0, nKnot = 0;
  if (nwGetInt(pzCurve, &iOrder, &nCpnt, &nKnot) != 0 || nCpnt < 1 || nKnot != iOrder + nCpnt)
    return Fail(kName, 1, "nwGetInt", __LINE__);
  std::vector<double> adCpnt(static_cast<size_t>(nCpnt) * 4);
  std::vector<double> adKnot(static_cast<size_t>(nKnot));
  if (nwGetDbl(pzCurve, adCpnt.data(), adKnot.data()) != 0) return Fail(kName, 1, "nwGetDbl", __LINE__);
  _AX_EDGE* pzEdge = nullptr;
  int iDirection = 0, iBoundary = 0;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) return Fail(kName, 1, "ax_GetUvcEdge", __LINE__);
  if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0) return Fail(kName, 1, "ax_GetUvcDirectionFlag", __LINE__);
  if (ax_GetUvcBndFlag(pzUvc, &iBoundary) != 0) return Fail(kName, 1, "ax_GetUvcBndFlag", __LINE__);
  // Four values per point: (u, v, -, weight) as the record keeps them.
  _AX_UVCRV* pzNewUvc = nullptr;
  if (ax_adduv2(pzTSur, pzEdge, nullptr, iDirection, iBoundary, 4, iOrder, nCpnt, adKnot.data(), adCpnt.data(),
                &pzNewUvc) != 0 || pzNewUvc == nullptr)
    return Fail(kName, 1, "ax_adduv2", __LINE__);
  if (ax_SetUvcGeomStatus(pzNewUvc, 1) != 0 || ax_atlpuv2(pzLoop, pzNewUvc) != 0) {
    // Not in the loop yet, so the face's deletion would not take it.
    ax_deluvc(1, pzNewUvc);
    return Fail(kName, 1, "ax_atlpuv2", __LINE__);
  }
  return 0;
}

/// Face uses, create status and loops of the new face. 0, or 1 after a report.
int st_BuildDevidedFace(const DF_FACE_DATA* pFaceData, _AX_FACE* pzNewFace, int32_t iNumShell,
                        _AX_SHELL* const* apzShell, const int32_t* aiDirection, _AX_TSUR* pzTSur) {
  constexpr const char* kName = "df_CreateDevidedFace2";
  for (int32_t i = 0; i < iNumShell; ++i) {
    if (apzShell[i] == nullptr) continue;
    _AX_TFACE* pzTFace = nullptr;
    if (ax_addtfc(pzNewFace, apzShell[i], aiDirection[i], &pzTFace) != 0) return Fail(kName, 1, "ax_addtfc", __LINE__);
  }
  if (ax_SetFaceCreateStatus(pzNewFace, 2) != 0) return Fail(kName, 1, "ax_SetFaceCreateStatus", __LINE__);
  int iMaxLoopId = 0;
  if (ax_mxlpid2(&iMaxLoopId) != 0) return Fail(kName, 1, "ax_mxlpid2", __LINE__);
  for (int32_t l = 0; l < pFaceData->count; ++l) {
    const DF_LOOP_DATA* const pLoopData = pFaceData->loops[l];
    if (pLoopData == nullptr) continue;
    _AX_LOOP* pzLoop = nullptr;
    if (ax_addlop2(pzNewFace, ++iMaxLoopId, &pzLoop) != 0) return Fail(kName, 1, "ax_addlop2", __LINE__);
    for (int32_t k = 0; k < pLoopData->numuvc; ++k)
      if (st_CopyUvcIntoLoop(pLoopData->uv_table[k], pzTSur, pzLoop) != 0) return 1;
  }
  return 0;
}
}  // namespace df_CreateDevidedFace_cpp

int df_CreateDevidedFace2(const DF_FACE_DATA* pFaceData, _AX_FACE* pzOldFace, int32_t iNumShell,
                          _AX_SHELL* const* apzShell, const int32_t* aiDirection, _AX_TSUR* pzTSur,
                          _AX_FACE** ppzNewFace) {
  using namespace df_CreateDevidedFace_cpp;
  constexpr const char* kName = "df_CreateDevidedFace2";
  if (pFaceData == nullptr || ppzNewFace == nullptr || (iNumShell > 0 && (apzShell == nullptr || aiDirection == nullptr)))
    return Fail(kName, 1, "NULL pointer", __LINE__);
  _AX_FACE* pzNewFace = nullptr;
  if (ax_CopyFaceSkeleton(pzOldFace, pzTSur, &pzNewFace) != 0 || pzNewFace == nullptr) {
    // A face made before the failing step would lie over the old one.
    if (pzNewFace != nullptr) ax_delfac(1, pzNewFace);
    return Fail(kName, 1, "ax_CopyFaceSkeleton", __LINE__);
  }
  const int iStatus = st_BuildDevidedFace(pFaceData, pzNewFace, iNumShell, apzShell, aiDirection, pzTSur);
  if (iStatus != 0) {
    // Half a face is worse than none: the caller keeps the old face whole.
    if (ax_delfac(1, pzNewFace) != 0) ax_ReportError(kName, 1, "ax_delfac", kSrc, __LINE__);
    return 1;
  }
  *ppzNewFace = pzNewFace;
  return 0;
}

int df_CreateDevidedFace(const DF_FACE_DATA* pFaceData, _AX_FACE* pzOldFace, _AX_SHELL* pzShell, int32_t iDirection,
                         _AX_TSUR* pzTSur, _AX_FACE** ppzNewFace) {
  _AX_SHELL* const apzShell[1] = {pzShell};
  const int32_t aiDirection[1] = {iDirection};
  return df_CreateDevidedFace2(pFaceData, pzOldFace, pzShell == nullptr ? 0 : 1, apzShell, aiDirection, pzTSur,
                               ppzNewFace);
}

int st_AddUvcsToLoopData(int32_t iCount, _AX_UVCRV* const* apzUvc, DF_LOOP_DATA* pLoopData) {
  using namespace df_CreateDevidedFace_cpp;
  for (int32_t i = 0; i < iCount; ++i)
    if (df_AddUVcpLoopData(apzUvc[i], pLoopData) != 0) return Fail("st_AddUvcsToLoopData", 1, "df_AddUVcpLoopData", __LINE__);
  return 0;
}

int st_AppendInnerLoopDataToFaceData(DF_FACE_DATA* const apFaceData[2], int32_t iNumLoop,
                                     DF_LOOP_DATA* const* apLoopTable) {
  using namespace df_CreateDevidedFace_cpp;
  constexpr const char* kName = "st_AppendInnerLoopDataToFaceData";
  try {
    if (apFaceData == nullptr || apFaceData[0] == nullptr || apFaceData[1] == nullptr || apLoopTable == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    if (iNumLoop <= 1) return 0;
    for (int f = 0; f < 2; ++f)
      if (apFaceData[f]->count < 1 || apFaceData[f]->loops[0] == nullptr)
        return Fail(kName, 2 + f, "NULL pointer for the loop", __LINE__);
    Polyline azOuter[2];
    for (int f = 0; f < 2; ++f) {
      const DF_LOOP_DATA* const pOuter = apFaceData[f]->loops[0];
      if (ax_CreatePolylineFromUVCs2(0, pOuter->numuvc, pOuter->uv_table, &azOuter[f].n, &azOuter[f].ap) != 0)
        return Fail(kName, 10 + f, "ax_CreatePolylineFromUVCs2", __LINE__);
    }
    for (int32_t i = 1; i < iNumLoop; ++i) {
      DF_LOOP_DATA* const pLoop = apLoopTable[i];
      // Loops the division cut through carry a negative crossing count.
      if (pLoop == nullptr || pLoop->nint < 0) continue;
      Polyline zInner;
      if (ax_CreatePolylineFromUVCs2(0, pLoop->numuvc, pLoop->uv_table, &zInner.n, &zInner.ap) != 0)
        return Fail(kName, 20, "ax_CreatePolylineFromUVCs2", __LINE__);
      int32_t aaiFlags[2][3] = {};
      for (int f = 0; f < 2; ++f)
        if (ax_CheckLoopIncludeForAllPoint(zInner.n, zInner.ap, azOuter[f].n, azOuter[f].ap, 1, aaiFlags[f]) != 0)
          return Fail(kName, 21 + f, "ax_CheckLoopIncludeForAllPoint", __LINE__);
      const int32_t aiIn[2] = {aaiFlags[0][0], aaiFlags[1][0]};
      const int32_t aiOut[2] = {aaiFlags[0][2], aaiFlags[1][2]};
      const bool bSecond = aiIn[0] != aiIn[1] ? (aiIn[1] != 0 && aiIn[0] == 0) : aiOut[0] >= aiOut[1];
      if (df_AddLoopDataToFaceData(pLoop, apFaceData[bSecond ? 1 : 0]) != 0)
        return Fail(kName, 31, "df_AddLoopDataToFaceData", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_IsInnerLoopAttachedToOuterLoop(NW_CURVE* pzIsoCurve, const DF_FACE_DATA* pFaceData, int32_t* pbAttached) {
  using namespace df_CreateDevidedFace_cpp;
  constexpr const char* kName = "st_IsInnerLoopAttachedToOuterLoop";
  if (pFaceData == nullptr) return Fail(kName, 1, "NULL Loop Input", __LINE__);
  if (pbAttached == nullptr) return Fail(kName, 1, "NULL Pointer", __LINE__);
  *pbAttached = 0;
  if (pFaceData->count < 2) return 0;
  double adTol[3] = {};
  double dTol6 = 0.0, dTol0 = 0.0;
  if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(6, &dTol6) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
    return Fail(kName, 21, "ax_GetTolByIndex", __LINE__);
  const double dTol = std::max(dTol6, dTol0);
  for (int32_t l = 1; l < pFaceData->count; ++l) {
    const DF_LOOP_DATA* const pLoop = pFaceData->loops[l];
    if (pLoop == nullptr) continue;
    for (int32_t k = 0; k < pLoop->numuvc; ++k) {
      _AX_EDGE* pzEdge = nullptr;
      _AX_CURVE* pzCurve = nullptr;
      NW_CURVE* pzRecord = nullptr;
      if (ax_GetUvcEdge(pLoop->uv_table[k], &pzEdge) != 0 || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
          ax_GetCurveGeometryPtr(pzCurve, &pzRecord) != 0 || pzRecord == nullptr)
        return Fail(kName, 21, "ax_GetCurveGeometryPtr", __LINE__);
      int32_t bOn = 0;
      if (gm_CheckOnNbs(adTol, dTol, pzRecord, pzIsoCurve, &bOn) != 0) return Fail(kName, 21, "gm_CheckOnNbs", __LINE__);
      if (bOn != 0) {
        *pbAttached = 1;
        return 0;
      }
    }
  }
  return 0;
}
