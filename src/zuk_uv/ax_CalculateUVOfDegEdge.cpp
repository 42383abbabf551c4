// Straight UV lines for the UV curves of degenerate edges: an edge collapsed
// into a pole runs along the collapsed side of the parameter rectangle.
#include "zuk_uv/ax_CalculateUVOfDegEdge.h"

#include "geometry_core/nw_Curve.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_GetUvValue.h"

namespace ax_CalculateUVOfDegEdge_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CalculateUVOfDegEdge";

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

bool IsSeamFlag(int iFlag) { return iFlag == 5 || iFlag == 6; }

bool HasGeometry(_AX_UVCRV* pzUvc) {
  int iStatus = 0;
  return ax_GetUvcGeomStatus(pzUvc, &iStatus) == 0 && iStatus != 0;
}

/// Puts (u, v) on the side of the parameter rectangle that iFlag names.
void AdjustCodByBndFlag(int iFlag, const double adRange[4], double adUv[2]) {
  switch (iFlag) {
    case 1: case 11: adUv[1] = adRange[2]; break;
    case 2: case 12: adUv[1] = adRange[3]; break;
    case 3: case 13: adUv[0] = adRange[0]; break;
    case 4: case 14: adUv[0] = adRange[1]; break;
    default: break;
  }
}
}  // namespace ax_CalculateUVOfDegEdge_cpp

int st_CreateUvcOfDegCrv(_AX_UVCRV* pzUvc, int32_t bNeighboursNeedGeometry, int* pbCreated) {
  using namespace ax_CalculateUVOfDegEdge_cpp;
  constexpr const char* kName = "st_CreateUvcOfDegCrv";
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzNext = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
    return Fail(kName, 1, "ax_GetUvcPrevInLoop", __LINE__);
  if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
    return Fail(kName, 2, "ax_GetUvcNextInLoop", __LINE__);
  int iFlag = 0, iPrevFlag = 0, iNextFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0 || ax_GetUvcBndFlag(pzPrev, &iPrevFlag) != 0 ||
      ax_GetUvcBndFlag(pzNext, &iNextFlag) != 0)
    return Fail(kName, 3, "ax_GetUvcBndFlag", __LINE__);
  if (IsSeamFlag(iPrevFlag) || IsSeamFlag(iNextFlag)) return 0;

  double adA[2] = {0.0, 0.0};
  if (bNeighboursNeedGeometry != 0 && !HasGeometry(pzPrev)) return 0;
  if (const int r = ax_GetUvValue(pzPrev, 1, &adA[0], &adA[1]); r != 0) return Fail(kName, r, "ax_GetUvValue", __LINE__);
  double adB[2] = {0.0, 0.0};
  if (iNextFlag == 6 && (iFlag == 1 || iFlag == 11)) {
    adB[0] = 1.0, adB[1] = 0.0;
  } else if (iNextFlag == 6 && (iFlag == 2 || iFlag == 12)) {
    adB[0] = 0.0, adB[1] = 1.0;
  } else if (iNextFlag == 5 && (iFlag == 3 || iFlag == 13)) {
    adB[0] = 0.0, adB[1] = 0.0;
  } else if (iNextFlag == 5 && (iFlag == 4 || iFlag == 14)) {
    adB[0] = 1.0, adB[1] = 1.0;
  } else {
    if (bNeighboursNeedGeometry != 0 && !HasGeometry(pzNext)) return 0;
    if (const int r = ax_GetUvValue(pzNext, 0, &adB[0], &adB[1]); r != 0)
      return Fail(kName, r, "ax_GetUvValue", __LINE__);
  }

  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  double adRange[4] = {0.0, 0.0, 0.0, 0.0};
  if (gm_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
    return Fail(kName, 12, "st_AdjustCodByBndFlag", __LINE__);
  AdjustCodByBndFlag(iFlag, adRange, adA);
  AdjustCodByBndFlag(iFlag, adRange, adB);

  const double adPnt[8] = {adA[0], adA[1], 0.0, 1.0, adB[0], adB[1], 0.0, 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  NW_CURVE* pzRaw = nullptr;
  if (nwStNURB2(2, 2, adPnt, adKnot, 2, 0, &pzRaw) != 0) return Fail(kName, 13, "nwStNURB2", __LINE__);
  const NwCurvePtr pzLine(pzRaw);
  if (ax_AttachUvcGeometry(pzUvc, pzLine.get(), 1) != 0) return Fail(kName, 14, "st_SetPreciseUVCurve", __LINE__);
  if (ax_SetUvcDirectionFlag(pzUvc, 1) != 0) return Fail(kName, 15, "ax_SetUvcDirectionFlag", __LINE__);
  *pbCreated = 1;
  return 0;
}

int ax_CalculateUVOfDegEdge2(_AX_LOOP* pzLoop, int32_t bNeighboursNeedGeometry, int* pbCreated) {
  using namespace ax_CalculateUVOfDegEdge_cpp;
  constexpr const char* kName = "ax_CalculateUVOfDegEdge2";
  int bCreated = 0;
  if (pbCreated != nullptr) *pbCreated = 0;
  _AX_UVCRV* pzFirst = nullptr;
  if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) return Fail(kName, 1, "ax_GetLoopFirstUvc", __LINE__);
  _AX_UVCRV* pzUvc = pzFirst;
  while (pzUvc != nullptr) {
    _AX_EDGE* pzEdge = nullptr;
    int32_t bDegen = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
      return Fail(kName, 2, "st_IsDegeneratedEdge", __LINE__);
    if (bDegen != 0 && !HasGeometry(pzUvc)) {
      const int r = st_CreateUvcOfDegCrv(pzUvc, bNeighboursNeedGeometry, &bCreated);
      if (r != 0) return Fail(kName, r, "st_CreateUvcOfDegCrv", __LINE__);
    }
    if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0) return Fail(kName, 3, "ax_GetUvcNextInLoop", __LINE__);
    if (pzUvc == pzFirst) break;
  }
  if (pbCreated != nullptr) *pbCreated = bCreated;
  return 0;
}
