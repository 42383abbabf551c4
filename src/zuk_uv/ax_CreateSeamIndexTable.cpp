// The seam edges of a loop (edges it uses as the seam of a closed surface) and
// the table of their ids that the UV-curve calculation looks edges up in.
#include "zuk_uv/ax_CreateSeamIndexTable.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_LocalProjection.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CheckIfCurveIsSeam.h"

namespace ax_CreateSeamIndexTable_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CreateSeamIndexTable";
constexpr int kLoopUvcList = 3;
// A seam edge that must lie along a side may be this many UV-calculation
// tolerances (c2) away from it.
constexpr double kBoundaryReach = 10.0;

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

}  // namespace ax_CreateSeamIndexTable_cpp

int ax_CollectSeamEdgesInLoop(_AX_LOOP* pzLoop, int32_t iSeamMode, int32_t bCheckBoundary, int32_t bSurfaceReadOnly,
                              int* pnEdge, _AX_EDGE*** papzEdge) {
  using namespace ax_CreateSeamIndexTable_cpp;
  constexpr const char* kName = "ax_CollectSeamEdgesInLoop";
  if (pzLoop == nullptr || pnEdge == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pnEdge = 0;
  if (papzEdge != nullptr) *papzEdge = nullptr;
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 2, "ax_GetTol", __LINE__);
  int nUvc = 0;
  if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, nullptr) != 0) return Fail(kName, 3, "ax_GetAllElement", __LINE__);
  if (nUvc == 0) return 0;
  _AX_UVCRV* pzFirst = nullptr;
  if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) return Fail(kName, 4, "ax_GetLoopFirstUvc", __LINE__);
  if (pzFirst == nullptr) return 0;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzFirst, &pzSurf) != 0)
    return Fail(kName, 5, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  int32_t bAllowed = 0;
  if (ax_CheckIfConsecutiveSeamIsAllowed2(pzLoop, bSurfaceReadOnly, &bAllowed) != 0)
    return Fail(kName, 8, "ax_CheckIfConsecutiveSeamIsAllowed", __LINE__);

  std::vector<_AX_EDGE*> vecSeam;
  _AX_UVCRV* pzUvc = pzFirst;
  do {
    int32_t bSeam = 0;
    if (ax_CheckIfCurveIsSeam(pzUvc, bAllowed, iSeamMode, &bSeam) != 0)
      return Fail(kName, 11, "ax_CheckIfCurveIsSeam", __LINE__);
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return Fail(kName, 12, "ax_GetUvcEdge", __LINE__);
    if (bSeam != 0 && bCheckBoundary != 0) {
      NW_CURVE* pzCurve = nullptr;
      if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0) return Fail(kName, 13, "ax_GetEdgeGeometryPtr", __LINE__);
      int32_t iSide = 0;
      double dDist = 0.0;
      if (gm_SearchBoundary(adTol, pzSurf, pzCurve, &iSide, &dDist) != 0)
        return Fail(kName, 14, "gm_SearchBoundary", __LINE__);
      if (iSide < 1 || iSide > 4 || dDist > kBoundaryReach * adTol[2]) bSeam = 0;
    }
    if (bSeam != 0) vecSeam.push_back(pzEdge);
    if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0) return Fail(kName, 21, "ax_GetUvcNextInLoop", __LINE__);
  } while (pzUvc != nullptr && pzUvc != pzFirst);

  *pnEdge = static_cast<int>(vecSeam.size());
  if (papzEdge != nullptr && !vecSeam.empty()) {
    _AX_EDGE** apzEdge = nullptr;
    if (ax_calloc(static_cast<size_t>(nUvc), sizeof(_AX_EDGE*), &apzEdge) != 0) {
      *pnEdge = 0;
      return Fail(kName, 20, "ax_calloc", __LINE__);
    }
    std::copy(vecSeam.begin(), vecSeam.end(), apzEdge);
    *papzEdge = apzEdge;
  }
  return 0;
}

int ax_CollectSeamEdgesInLoop(_AX_LOOP* pzLoop, int32_t iSeamMode, int32_t bCheckBoundary, int* pnEdge,
                              _AX_EDGE*** papzEdge) {
  return ax_CollectSeamEdgesInLoop(pzLoop, iSeamMode, bCheckBoundary, 0, pnEdge, papzEdge);
}

int ax_CreateSeamIndexTable3(_AX_LOOP* pzLoop, int32_t iSeamMode, int32_t bSurfaceReadOnly, int* pnSeam,
                             int** paiTable) {
  using namespace ax_CreateSeamIndexTable_cpp;
  constexpr const char* kName = "ax_CreateSeamIndexTable2";
  if (pzLoop == nullptr || pnSeam == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pnSeam = 0;
  if (paiTable != nullptr) *paiTable = nullptr;
  int nEdge = 0;
  _AX_EDGE** apzEdge = nullptr;
  if (ax_CollectSeamEdgesInLoop(pzLoop, iSeamMode, 0, bSurfaceReadOnly, &nEdge,
                                paiTable != nullptr ? &apzEdge : nullptr) != 0)
    return Fail(kName, 11, "ax_CollectSeamEdgesInLoop", __LINE__);
  if (paiTable != nullptr && nEdge > 0) {
    int* aiTable = nullptr;
    if (ax_calloc(static_cast<size_t>(nEdge), sizeof(int), &aiTable) != 0) {
      ax_free(&apzEdge);
      return Fail(kName, 21, "ax_calloc", __LINE__);
    }
    for (int i = 0; i < nEdge; ++i) ax_getidx(apzEdge[i], &aiTable[i]);
    *paiTable = aiTable;
  }
  ax_free(&apzEdge);
  *pnSeam = nEdge;
  return 0;
}

int ax_CreateSeamIndexTable2(_AX_LOOP* pzLoop, int32_t iSeamMode, int* pnSeam, int** paiTable) {
  return ax_CreateSeamIndexTable3(pzLoop, iSeamMode, 0, pnSeam, paiTable);
}

int ax_CreateSeamIndexTable(_AX_LOOP* pzLoop, int* pnSeam, int** paiTable) {
  return ax_CreateSeamIndexTable3(pzLoop, 0, 0, pnSeam, paiTable);
}

int ax_CheckSeamID(int iId, int nSeam, const int* aiTable, int* pbFound) {
  *pbFound = 0;
  for (int i = 0; i < nSeam && aiTable != nullptr; ++i)
    if (aiTable[i] == iId) {
      *pbFound = 1;
      break;
    }
  return 0;
}

int gm_SearchBoundary(const double adTol[3], NF_SURFACE* pzSurf, const NW_CURVE* pzCurve, int32_t* piSide,
                      double* pdDist) {
  constexpr const char* kName = "gm_SearchBoundary";
  if (pzSurf == nullptr) return erPush(kName, 1, "No input NURBS surface ?"), 1;
  if (pzCurve == nullptr) return erPush(kName, 2, "No input NURBS curve ?"), 2;
  int32_t iBest = 0;
  double dBestSum = std::numeric_limits<double>::infinity();
  double dBestMax = 0.0;
  for (int32_t iSide = 1; iSide <= 4; ++iSide) {
    NW_CURVE* pzRaw = nullptr;
    int32_t bDegen = 0;
    if (nfEdgeCv(pzSurf, iSide, &pzRaw, &bDegen) != 0) {
      nwFreNbs(&pzRaw);
      return erPush(kName, 2 * iSide + 1, "err in nfEdgeCv()."), 2 * iSide + 1;
    }
    const NwCurvePtr pzBnd(pzRaw);
    if (bDegen != 0) continue;
    double dSum = 0.0;
    double dMax = 0.0;
    if (ap_CheckApxDist(adTol, pzCurve, pzBnd.get(), &dSum, &dMax) != 0)
      return erPush(kName, 2 * iSide + 2, "err in ap_CheckApxDist()."), 2 * iSide + 2;
    if (dSum < dBestSum) {
      iBest = iSide;
      dBestSum = dSum;
      dBestMax = dMax;
    }
  }
  if (iBest == 0) return erPush(kName, 11, "Internal error"), 11;
  if (piSide != nullptr) *piSide = iBest;
  if (pdDist != nullptr) *pdDist = dBestMax;
  return 0;
}

int ap_CheckApxDist(const double adTol[3], const NW_CURVE* pzCurve, const NW_CURVE* pzBnd, double* pdSum,
                    double* pdMax) {
  using namespace ax_CreateSeamIndexTable_cpp;
  constexpr const char* kName = "ap_CheckApxDist";
  if (pdSum == nullptr) return erPush(kName, 1, "NULL pointer ( pdDistSum ) "), 1;
  if (pdMax == nullptr) return erPush(kName, 2, "NULL pointer ( pdDistMax ) "), 2;
  const NfTolRestore zRestore;
  const double adPair[2] = {adTol[0], adTol[1]};
  if (nfSetTol(adPair, adTol[2]) != 0) return erPush(kName, 3, "nfSetTol()"), 3;
  double dStart = 0.0;
  double dEnd = 0.0;
  if (ac_GetNbcStartParam(pzCurve, &dStart) != 0) return erPush(kName, 4, "ac_GetNbcStartParam() "), 4;
  if (ac_GetNbcEndParam(pzCurve, &dEnd) != 0) return erPush(kName, 5, "ac_GetNbcEndParam() "), 5;
  *pdSum = 0.0;
  *pdMax = 0.0;
  for (const double t : {dStart, 0.5 * (dStart + dEnd), dEnd}) {
    double adPnt[3];
    if (nwGtPtVc(adPair, 0, t, pzCurve, adPnt, nullptr, nullptr) != 0) return erPush(kName, 6, "nwGtPtVc() "), 6;
    double adFoot[3];
    double dParam = 0.0;
    double dDist = 0.0;
    int32_t iEnd = 0;
    if (nwCvPrp0(pzBnd, adPnt, adFoot, &dParam, &dDist, &iEnd) != 0) return erPush(kName, 7, "nwCvPrp0() "), 7;
    *pdSum += dDist;
    *pdMax = std::max(*pdMax, dDist);
  }
  return 0;
}
