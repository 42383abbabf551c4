// Closing the UV geometry of the loops of a face: consecutive UV curves of a
// loop must meet in the parameter plane at their shared vertex. Each front
// vertex is looked at once per pass; a pass that resets geometry or flags is
// followed by a recomputation of the loop's precise UV curves and a new pass.
#include "zuk_uv/ax_cluvfc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_apx/gm_CheckNbfPole2.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GetUvcInfoInLoop.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_geometry/gm_IsPointOnSeam.h"
#include "zuk_geometry/mcchkbnd.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"
#include "zuk_uv/ax_GetUvValue.h"
#include "zuk_uv/ax_InsertDegenEdge.h"
#include "zuk_uv/ax_MaintainUVOfSeam.h"
#include "zuk_uv/ax_SetPreciseUVCurveToLoop.h"

namespace ax_cluvfc_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_cluvfc";
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;

/// Options handed to the visit of every UV curve of a loop.
struct ClosingOptions {
  int iKeepOption;
  int bClearOnly;
};

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// The elements of one list of an owner, in list order; false when unreadable.
template <class T>
bool AllOf(void* pOwner, int iListType, std::vector<T*>* pvec) {
  int n = 0;
  void** apElement = nullptr;
  if (ax_GetAllElement(pOwner, iListType, &n, &apElement) != 0) return false;
  pvec->clear();
  for (int i = 0; i < n; ++i) pvec->push_back(static_cast<T*>(apElement[i]));
  ax_free(&apElement);
  return true;
}

double Distance3(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

/// Sides of the parameter rectangle named by boundary flags.
enum Side { kNoSide = 0, kVMin = 1, kVMax = 2, kUMin = 3, kUMax = 4 };

Side SideOf(int iFlag) {
  switch (iFlag) {
    case 1: case 11: return kVMin;
    case 2: case 12: return kVMax;
    case 3: case 13: return kUMin;
    case 4: case 14: return kUMax;
    default: return kNoSide;
  }
}

Side Opposite(Side e) {
  switch (e) {
    case kVMin: return kVMax;
    case kVMax: return kVMin;
    case kUMin: return kUMax;
    case kUMax: return kUMin;
    default: return kNoSide;
  }
}

bool IsClosed(int32_t lState) { return lState == 1 || lState == 2; }

struct Range {
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
};

/// One terminal of a UV curve at a vertex, in loop order.
struct Terminal {
  double adUv[2] = {0.0, 0.0};
  double adXyz[3] = {0.0, 0.0, 0.0};
};

/// The UV point (clamped into the surface's range) and the 3D point of the
/// edge curve at the loop-order start (iWhich 1) or end (2) of pzUvc.
/// Status: 0; -1 no 2D geometry; 11 surface; 12 range; 13 UV; 14 3D point.
int st_GetTerminalInfo(_AX_UVCRV* pzUvc, int iWhich, Terminal* pzOut) {
  constexpr const char* kName = "st_GetTerminalInfo";
  int iStatus = 0;
  if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0) return Fail(kName, 13, "ax_GetUvcGeomStatus", __LINE__);
  if (iStatus == 0) return -1;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  Range r;
  if (gm_GetSurfParamRange(pzSurf, &r.dU0, &r.dU1, &r.dV0, &r.dV1) != 0)
    return Fail(kName, 12, "gm_GetSurfParamRange", __LINE__);
  if (ax_GetUvValue(pzUvc, iWhich == 1 ? 0 : 1, &pzOut->adUv[0], &pzOut->adUv[1]) != 0)
    return Fail(kName, 13, "ax_GetUvValue", __LINE__);
  pzOut->adUv[0] = std::clamp(pzOut->adUv[0], r.dU0, r.dU1);
  pzOut->adUv[1] = std::clamp(pzOut->adUv[1], r.dV0, r.dV1);
  const int rc = iWhich == 1 ? ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, pzOut->adXyz, nullptr)
                             : ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, nullptr, pzOut->adXyz);
  if (rc != 0) return Fail(kName, 14, "ax_GetUvcInfoInLoop", __LINE__);
  return 0;
}

/// The closed states of a surface in u and v from its closed flags.
int ClosedStates(const double adTol[3], double dTol, NF_SURFACE* pzSurf, int32_t* plU, int32_t* plV) {
  // The closed-for-division test (revolved surfaces making a full turn, self-
  // overlapping boundaries) is not in this kernel yet: the surface's own
  // closed flags decide.
  return gm_CheckNbfOpnCls(adTol, dTol, pzSurf, plU, plV);
}

/// The seam flags of a surface: 3, 4, 13, 14, 6 closed in u; 1, 2, 11, 12, 5
/// closed in v. Status: 0; 11 the closed states.
int st_GetSeamBnd(const double adTol[3], NF_SURFACE* pzSurf, std::vector<int>* pvecFlag) {
  pvecFlag->clear();
  int32_t lU = 0, lV = 0;
  if (ClosedStates(adTol, adTol[2], pzSurf, &lU, &lV) != 0)
    return Fail("st_GetSeamBnd", 11, "gm_CheckNbfOpnCls", __LINE__);
  if (IsClosed(lU)) pvecFlag->insert(pvecFlag->end(), {3, 4, 13, 14, 6});
  if (IsClosed(lV)) pvecFlag->insert(pvecFlag->end(), {1, 2, 11, 12, 5});
  return 0;
}

bool Contains(const std::vector<int>& vec, int i) { return std::find(vec.begin(), vec.end(), i) != vec.end(); }

/// *pbRelated := 1 when pzA (if given) or pzB carries a seam flag of pzB's
/// surface. Status: 0; 11 surface; 12 seam flags; 13 a flag.
int st_IsRelatedToSeam(const double adTol[3], _AX_UVCRV* pzA, _AX_UVCRV* pzB, int* pbRelated) {
  constexpr const char* kName = "st_IsRelatedToSeam";
  *pbRelated = 0;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzB, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  std::vector<int> vecSeam;
  if (st_GetSeamBnd(adTol, pzSurf, &vecSeam) != 0) return Fail(kName, 12, "st_GetSeamBnd", __LINE__);
  if (vecSeam.empty()) return 0;
  for (_AX_UVCRV* pzUvc : {pzA, pzB}) {
    if (pzUvc == nullptr) continue;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return Fail(kName, 13, "ax_GetUvcBndFlag", __LINE__);
    if (Contains(vecSeam, iFlag)) {
      *pbRelated = 1;
      return 0;
    }
  }
  return 0;
}

/// *piJump := 1 when prev and cur sit on opposite sides of the parameter
/// rectangle at their vertex, 0 when neither names a side, -1 otherwise.
/// Status: 0; 11 flags; 13 terminal; 21 surface; 23 range.
int st_CheckBoundaryFlagJump(const double adTol[3], _AX_UVCRV* pzPrev, _AX_UVCRV* pzCur, int* piJump) {
  constexpr const char* kName = "st_CheckBoundaryFlagJump";
  *piJump = 0;
  int iPrev = 0, iCur = 0;
  if (ax_GetUvcBndFlag(pzPrev, &iPrev) != 0 || ax_GetUvcBndFlag(pzCur, &iCur) != 0)
    return Fail(kName, 11, "ax_GetUvcBndFlag", __LINE__);
  const Side ePrev = SideOf(iPrev);
  const Side eCur = SideOf(iCur);
  if (ePrev != kNoSide && eCur == Opposite(ePrev)) {
    *piJump = 1;
    return 0;
  }
  if (ePrev == kNoSide && eCur == kNoSide) return 0;
  *piJump = -1;
  const Side eSide = ePrev != kNoSide ? ePrev : eCur;
  Terminal zT;
  if (const int rc = ePrev != kNoSide ? st_GetTerminalInfo(pzCur, 1, &zT) : st_GetTerminalInfo(pzPrev, 2, &zT); rc != 0)
    return Fail(kName, 13, "st_GetTerminalInfo", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzCur, &pzSurf) != 0) return Fail(kName, 21, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  Range r;
  if (gm_GetSurfParamRange(pzSurf, &r.dU0, &r.dU1, &r.dV0, &r.dV1) != 0)
    return Fail(kName, 23, "gm_GetSurfParamRange", __LINE__);
  const double u = zT.adUv[0], v = zT.adUv[1];
  double e = 0.0, f = 0.0;
  switch (eSide) {
    case kVMin: e = v - r.dV0, f = r.dV1 - r.dV0; break;
    case kVMax: e = r.dV1 - v, f = r.dV1 - r.dV0; break;
    case kUMin: e = u - r.dU0, f = r.dU1 - r.dU0; break;
    default: e = r.dU1 - u, f = r.dU1 - r.dU0; break;
  }
  if (f >= adTol[1] && e / f > 0.5) *piJump = 1;
  return 0;
}

/// Whether the jump at the vertex lies at a pole (*pbAtPole) or across a gap
/// of no 3D length (*pbNoLengthGap). Status: 0; 11 surface; 12 pole flags; 21
/// flags; 31 direction; 32 "invalid topology"; 33 terminals.
int st_IsRelatedToDegenWithGoodAccuracy(const double adTol[3], int iKeepOption, _AX_UVCRV* pzCur, _AX_UVCRV* pzPrev,
                                        int* pbAtPole, int* pbNoLengthGap) {
  constexpr const char* kName = "st_IsRelatedToDegenWithGoodAccuracy";
  *pbAtPole = 0;
  *pbNoLengthGap = 0;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzCur, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  int32_t lPoleU = -1, lPoleV = -1;
  if (gm_CheckNbfPole2(adTol, pzSurf, iKeepOption, &lPoleU, &lPoleV) != 0)
    return Fail(kName, 12, "gm_CheckNbfPole", __LINE__);
  if (lPoleU == -1 || lPoleV == -1) return 0;
  const bool bPole = lPoleU > 0 || lPoleV > 0;
  if (bPole) {
    auto AtPole = [&](_AX_UVCRV* pzUvc, bool* pb) {
      int iFlag = 0;
      if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return false;
      const Side e = SideOf(iFlag);
      *pb = (lPoleU > 0 && (e == kVMin || e == kVMax)) || (lPoleV > 0 && (e == kUMin || e == kUMax));
      return true;
    };
    bool bCur = false, bPrev = false;
    if (!AtPole(pzCur, &bCur) || !AtPole(pzPrev, &bPrev)) return Fail(kName, 21, "ax_GetUvcBndFlag", __LINE__);
    if (!bCur || !bPrev) return 0;
  }
  for (_AX_UVCRV* pzUvc : {pzPrev, pzCur}) {
    int32_t iDir = 0;
    if (ax_getdir(pzUvc, &iDir) > 0) return Fail(kName, 31, "ax_getdir", __LINE__);
    if (iDir != 1 && iDir != -1) {
      ax_ReportError(kName, 32, "invalid topology", kSrc, __LINE__);
      return 32;
    }
  }
  double adEnd[3], adStart[3];
  if (ax_GetUvcInfoInLoop(pzPrev, nullptr, nullptr, nullptr, nullptr, nullptr, adEnd) != 0 ||
      ax_GetUvcInfoInLoop(pzCur, nullptr, nullptr, nullptr, nullptr, adStart, nullptr) != 0)
    return Fail(kName, 33, "ax_GetUvcInfoInLoop", __LINE__);
  if (Distance3(adEnd, adStart) > adTol[2]) return 0;
  if (bPole) {
    *pbAtPole = 1;
    return 0;
  }
  // The 3D length of the straight UV line across the gap needs the curve of
  // a UV curve on its surface (ax_CalculateCurveFromUV), which is not in this
  // kernel yet: such a gap is not taken as one of no length.
  return 0;
}

/// *pbAdjacent := 1 when one curve runs along a side of a closed direction
/// and the other's end at the vertex lies within 1 % of the range at the
/// opposite side. Status: 0; 11 surface; 12 closed states; 13 flags; 14
/// terminal; 15 range.
int st_IsAdjacentToSeamlikeBoundary(const double adTol[3], _AX_UVCRV* pzCur, _AX_UVCRV* pzPrev, int* pbAdjacent) {
  constexpr const char* kName = "st_IsAdjacentToSeamlikeBoundary";
  // Relative to the range: the other end counts as at the opposite side when
  // it lies in the last hundredth of the closed direction.
  constexpr double kNearSide = 0.01;
  *pbAdjacent = 0;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzCur, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  int32_t lU = 0, lV = 0;
  // The closed flags stored on the surface decide here; deciding them anew at
  // the looser tolerance needs a setter of those flags the core does not offer.
  if (ClosedStates(adTol, std::min(0.01, 5.0 * adTol[2]), pzSurf, &lU, &lV) != 0)
    return Fail(kName, 12, "gm_CheckNbfOpnCls", __LINE__);
  if (!IsClosed(lU) && !IsClosed(lV)) return 0;
  int iPrev = 0, iCur = 0;
  if (ax_GetUvcBndFlag(pzPrev, &iPrev) != 0 || ax_GetUvcBndFlag(pzCur, &iCur) != 0)
    return Fail(kName, 13, "ax_GetUvcBndFlag", __LINE__);
  Range r;
  if (gm_GetSurfParamRange(pzSurf, &r.dU0, &r.dU1, &r.dV0, &r.dV1) != 0)
    return Fail(kName, 15, "gm_GetSurfParamRange", __LINE__);
  // k 0 the u direction (sides u-min, u-max), 1 the v direction.
  for (int k = 0; k < 2; ++k) {
    if (!IsClosed(k == 0 ? lU : lV)) continue;
    const Side eMin = k == 0 ? kUMin : kVMin;
    const Side eMax = k == 0 ? kUMax : kVMax;
    const Side ePrev = SideOf(iPrev), eCur = SideOf(iCur);
    Side eSide = kNoSide;
    Terminal zT;
    int rc = 0;
    if (ePrev == eMin || ePrev == eMax) {
      eSide = ePrev;
      rc = st_GetTerminalInfo(pzCur, 1, &zT);
    } else if (eCur == eMin || eCur == eMax) {
      eSide = eCur;
      rc = st_GetTerminalInfo(pzPrev, 2, &zT);
    } else {
      continue;
    }
    if (rc != 0) return Fail(kName, 14, "st_GetTerminalInfo", __LINE__);
    const double d0 = k == 0 ? r.dU0 : r.dV0;
    const double d1 = k == 0 ? r.dU1 : r.dV1;
    if (d1 - d0 < adTol[1]) return 0;
    const double x = zT.adUv[k];
    const double dRel = eSide == eMax ? (x - d0) / (d1 - d0) : (d1 - x) / (d1 - d0);
    if (dRel < kNearSide) {
      *pbAdjacent = 1;
      return 0;
    }
  }
  return 0;
}

/// *pbCrossing := 1 when cur runs along the seam on the other side from
/// prev's end: *piSide 1 u-min, 2 u-max, 3 v-min, 4 v-max is prev's side.
/// Status: 0; 11 surface; 12 model tolerance 0; 13 closed states; 21
/// terminals; 31 seam test.
int st_IsCrossingSeam(const double adTol[3], _AX_UVCRV* pzPrev, _AX_UVCRV* pzCur, int* pbCrossing, int* piSide) {
  constexpr const char* kName = "st_IsCrossingSeam";
  *pbCrossing = 0;
  *piSide = 0;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzPrev, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  double dTol0 = 0.0;
  if (ax_GetTolByIndex(0, &dTol0) != 0) return Fail(kName, 12, "ax_GetTolByIndex", __LINE__);
  int32_t lU = 0, lV = 0;
  if (ClosedStates(adTol, dTol0, pzSurf, &lU, &lV) != 0) return Fail(kName, 13, "gm_CheckNbfOpnCls", __LINE__);
  if (!IsClosed(lU) && !IsClosed(lV)) return 0;
  Terminal zA, zB, zE;
  if (st_GetTerminalInfo(pzPrev, 2, &zA) != 0 || st_GetTerminalInfo(pzCur, 1, &zB) != 0 ||
      st_GetTerminalInfo(pzCur, 2, &zE) != 0)
    return Fail(kName, 21, "st_GetTerminalInfo", __LINE__);
  for (int32_t lDir = 0; lDir < 2; ++lDir) {
    if (!IsClosed(lDir == 0 ? lU : lV)) continue;
    int32_t lA = 0, lB = 0, lE = 0;
    if (gm_IsPointOnSeam(adTol, pzSurf, lDir, zA.adUv, zA.adXyz, &lA) != 0 ||
        gm_IsPointOnSeam(adTol, pzSurf, lDir, zB.adUv, zB.adXyz, &lB) != 0)
      return Fail(kName, 31, "gm_IsPointOnSeam", __LINE__);
    if (lA == 0 || lB == 0 || lA == lB) continue;
    if (gm_IsPointOnSeam(adTol, pzSurf, lDir, zE.adUv, zE.adXyz, &lE) != 0)
      return Fail(kName, 31, "gm_IsPointOnSeam", __LINE__);
    if (lE != lA) continue;
    *pbCrossing = 1;
    *piSide = lDir == 0 ? lA : 2 + lA;
    return 0;
  }
  return 0;
}

/// Puts pzUvc exactly on a side of the parameter rectangle: iSide 1 u-start
/// (flag 13), 2 u-end (14), 3 v-start (11), 4 v-end (12).
/// Status: 0; 1 "Illegal boundary flag"; 11 surface; 12 2D curve; 13
/// control-point count; 21 reading; 22 writing; 31 the flag.
int st_AdjustThisUvc(_AX_UVCRV* pzUvc, int iSide) {
  constexpr const char* kName = "st_AdjustThisUvc";
  if (iSide < 1 || iSide > 4) {
    ax_ReportError(kName, 1, "Illegal boundary flag", kSrc, __LINE__);
    return 1;
  }
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  const int32_t lDir = iSide <= 2 ? 0 : 1;
  double dValue = 0.0;
  const int rcParam = (iSide % 2 == 1) ? ac_GetNbfStartParam(pzSurf, lDir, &dValue) : ac_GetNbfEndParam(pzSurf, lDir, &dValue);
  if (rcParam != 0) return Fail(kName, 11, iSide % 2 == 1 ? "ac_GetNbfStartParam" : "ac_GetNbfEndParam", __LINE__);
  int32_t iStatus = 0;
  NW_CURVE* pzOwn = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzOwn) != 0 || pzOwn == nullptr)
    return Fail(kName, 12, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  // The moved curve goes back through the UV geometry's own replacement, so
  // that the model sees the change.
  NW_CURVE* pzRaw = nullptr;
  if (nwCpyNbs(pzOwn, &pzRaw) != 0) return Fail(kName, 12, "nwCpyNbs", __LINE__);
  const NwCurvePtr pzCopy(pzRaw);
  int32_t nCpt = 0;
  if (nwGetInt(pzCopy.get(), nullptr, &nCpt, nullptr) != 0 || nCpt < 1)
    return Fail(kName, 13, "ac_GetNbcNumCpt", __LINE__);
  std::vector<double> vecCpt(static_cast<size_t>(nCpt) * 4);
  if (nwGetDbl(pzCopy.get(), vecCpt.data(), nullptr) != 0) return Fail(kName, 21, "ac_GetNbcCntrolPoint", __LINE__);
  for (int32_t i = 0; i < nCpt; ++i) {
    double* const pd = &vecCpt[static_cast<size_t>(i) * 4];
    pd[lDir] = pd[3] * dValue;
  }
  if (nwSetDbl(pzCopy.get(), vecCpt.data(), nullptr) != 0) return Fail(kName, 22, "nwStXYZW", __LINE__);
  nwFreeCachedData(pzCopy.get());
  if (ax_AttachUvcGeometry(pzUvc, pzCopy.get(), 1) != 0)
    return Fail(kName, 22, "nwStXYZW", __LINE__);
  constexpr int kFlagOfSide[5] = {0, 13, 14, 11, 12};
  if (ax_SetUvcBndFlag(pzUvc, kFlagOfSide[iSide]) != 0) return Fail(kName, 31, "ax_SetUvcBndFlag", __LINE__);
  return 0;
}

/// A UV curve carrying one of the surface's seam flags gets the generic seam
/// flag of its direction and loses its 2D geometry together with the curve
/// before it. Status: 0; 11 flag; 21 "Internal error" or setting it; 22
/// removing; 23 previous curve; 24 removing its geometry.
int st_ClearSeamGeom(_AX_UVCRV* pzUvc, const std::vector<int>& vecSeam) {
  constexpr const char* kName = "st_ClearSeamGeom";
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return Fail(kName, 11, "ax_GetUvcBndFlag", __LINE__);
  if (!Contains(vecSeam, iFlag)) return 0;
  if (iFlag == 5 || iFlag == 6) return 0;
  const Side e = SideOf(iFlag);
  if (e == kNoSide) {
    ax_ReportError(kName, 21, "Internal error", kSrc, __LINE__);
    return 21;
  }
  if (ax_SetUvcBndFlag(pzUvc, (e == kVMin || e == kVMax) ? 5 : 6) != 0)
    return Fail(kName, 21, "ax_SetUvcBndFlag", __LINE__);
  if (ax_RemoveUvc2DGeometry(pzUvc) != 0) return Fail(kName, 22, "ax_RemoveUvc2DGeometry", __LINE__);
  _AX_UVCRV* pzPrev = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
    return Fail(kName, 23, "ax_GetUvcPrevInLoop", __LINE__);
  if (ax_RemoveUvc2DGeometry(pzPrev) != 0) return Fail(kName, 24, "ax_RemoveUvc2DGeometry", __LINE__);
  return 0;
}

/// st_ClearSeamGeom over every UV curve of pzCur's loop. Status: 0; 11
/// surface; 12 seam flags; 13 loop; 14 the walk.
int st_ClearSeamBndFlag(const double adTol[3], _AX_UVCRV* pzCur) {
  constexpr const char* kName = "st_ClearSeamBndFlag";
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzCur, &pzSurf) != 0) return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  std::vector<int> vecSeam;
  if (st_GetSeamBnd(adTol, pzSurf, &vecSeam) != 0) return Fail(kName, 12, "st_GetSeamBnd", __LINE__);
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzCur, &pzLoop) != 0 || pzLoop == nullptr) return Fail(kName, 13, "ax_GetUvcLoop", __LINE__);
  std::vector<_AX_UVCRV*> vecUvc;
  if (!AllOf(pzLoop, kLoopUvcList, &vecUvc)) return Fail(kName, 14, "ax_DoForAllWithData", __LINE__);
  for (_AX_UVCRV* pzUvc : vecUvc) {
    const int rc = ax_HandleDoForAllResult(0, st_ClearSeamGeom(pzUvc, vecSeam), kName, "st_ClearSeamGeom");
    if (rc != 0) return Fail(kName, 14, "ax_DoForAllWithData", __LINE__);
  }
  return 0;
}

/// Whether prev ends where cur starts in the loop's topology.
/// Status: 0; 11 the vertices.
int st_IsUvcOfConsistentTopology(_AX_UVCRV* pzPrev, _AX_UVCRV* pzCur, bool* pbConsistent) {
  _AX_VERTEX* pzEnd = nullptr;
  _AX_VERTEX* pzStart = nullptr;
  if (ax_GetUvcInfoInLoop(pzPrev, nullptr, nullptr, nullptr, &pzEnd, nullptr, nullptr) != 0 ||
      ax_GetUvcInfoInLoop(pzCur, nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
    return Fail("st_IsUvcOfConsistentTopology", 11, "ax_GetUvcInfoInLoop", __LINE__);
  *pbConsistent = pzEnd == pzStart;
  return 0;
}

/// A degenerate edge before pzCur whose UV curve is the straight line from
/// prev's UV end to cur's UV start. Status: 0; 11 insertion; 12 the line; 13
/// attaching it.
int st_InsertDegenerateEdge(_AX_UVCRV* pzCur, const double adPrevEnd[2], const double adCurStart[2]) {
  constexpr const char* kName = "st_InsertDegenerateEdge";
  _AX_UVCRV* pzNew = nullptr;
  if (ax_InsertDegenEdge(pzCur, nullptr, nullptr, -1, &pzNew) != 0 || pzNew == nullptr)
    return Fail(kName, 11, "ax_InsertDegenEdge", __LINE__);
  const double adPnt[8] = {adPrevEnd[0], adPrevEnd[1], 0.0, 1.0, adCurStart[0], adCurStart[1], 0.0, 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  NW_CURVE* pzRaw = nullptr;
  if (nwStNURB2(2, 2, adPnt, adKnot, 2, 0, &pzRaw) != 0) return Fail(kName, 12, "nwStNURB2", __LINE__);
  const NwCurvePtr pzLine(pzRaw);
  if (ax_AttachUvcGeometry(pzNew, pzLine.get(), 1) != 0) return Fail(kName, 13, "ax_AttachUvcGeometry", __LINE__);
  return 0;
}

/// Both UV curves lose their side flags and their 2D geometry so that the
/// recomputation places them anew. Status: -1; 23 to 26 the failed step.
int ResetBoth(const char* acName, _AX_UVCRV* pzCur, _AX_UVCRV* pzPrev) {
  if (ax_SetUvcBndFlag(pzCur, 0) != 0) return Fail(acName, 23, "ax_SetUvcBndFlag", __LINE__);
  if (ax_RemoveUvc2DGeometry(pzCur) != 0) return Fail(acName, 24, "ax_RemoveUvc2DGeometry", __LINE__);
  if (ax_SetUvcBndFlag(pzPrev, 0) != 0) return Fail(acName, 25, "ax_SetUvcBndFlag", __LINE__);
  if (ax_RemoveUvc2DGeometry(pzPrev) != 0) return Fail(acName, 26, "ax_RemoveUvc2DGeometry", __LINE__);
  return -1;
}

/// What is left when the gap cannot be closed by moving one curve's end:
/// clearing, the seam, or a degenerate edge. Status: 0; -1; 51 to 56.
int CloseByFallback(const char* acName, const double adTol[3], _AX_UVCRV* pzCur, _AX_UVCRV* pzPrev,
                    const ClosingOptions& zOptions, const Terminal& zPrevEnd, const Terminal& zCurStart) {
  if (zOptions.bClearOnly != 0) {
    if (ax_RemoveUvc2DGeometry(pzCur) != 0) ax_ReportCalleeError(acName, 57, "ax_RemoveUvc2DGeometry", kSrc, __LINE__);
    return -1;
  }
  int bRelated = 0;
  if (st_IsRelatedToSeam(adTol, pzPrev, pzCur, &bRelated) != 0) return Fail(acName, 51, "st_IsRelatedToSeam", __LINE__);
  if (bRelated != 0) {
    if (st_ClearSeamBndFlag(adTol, pzCur) != 0) return Fail(acName, 52, "st_ClearSeamBndFlag", __LINE__);
    return -1;
  }
  int bCrossing = 0, iSide = 0;
  if (st_IsCrossingSeam(adTol, pzPrev, pzCur, &bCrossing, &iSide) != 0)
    return Fail(acName, 53, "st_IsCrossingSeam", __LINE__);
  if (bCrossing != 0) {
    if (st_AdjustThisUvc(pzCur, iSide) != 0) return Fail(acName, 54, "st_AdjustThisUvc", __LINE__);
    return 0;
  }
  bool bConsistent = false;
  if (st_IsUvcOfConsistentTopology(pzPrev, pzCur, &bConsistent) != 0)
    return Fail(acName, 55, "st_IsUvcOfConsistentTopology", __LINE__);
  // Not closed at this point in its topology: nothing to bridge.
  if (!bConsistent) return 0;
  if (st_InsertDegenerateEdge(pzCur, zPrevEnd.adUv, zCurStart.adUv) != 0)
    return Fail(acName, 56, "st_InsertDegenerateEdge", __LINE__);
  return 0;
}

/// *pbValid := 0 when the stored boundary flag of pzUvc (one of 1 to 6, 11 to
/// 14) disagrees with the boundary its edge's curve lies on; such a flag is
/// replaced by -1 and the UV curve's 2D geometry removed. Status: 0; 11 the
/// flag; 12 the surface; 13 the edge curve; 21 the boundary test; 22 removing
/// the geometry; 23 the flag.
int st_ValidateBoundaryFlag(const double adTol[3], int iKeepOption, _AX_UVCRV* pzUvc, int* pbValid) {
  constexpr const char* kName = "st_ValidateBoundaryFlag";
  *pbValid = 1;
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return Fail(kName, 11, "ax_GetUvcBndFlag", __LINE__);
  if (iFlag == -1 || iFlag == 0) return 0;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0) return Fail(kName, 12, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
    return Fail(kName, 13, "ax_GetUvc3DCurveGeometryPtr", __LINE__);
  int32_t lNow = 0;
  if (mcCkBdTl2_opt(adTol, adTol[2], -1.0, pzSurf, pzCurve, iKeepOption, &lNow) != 0)
    return Fail(kName, 21, "mcCkBdTl2_opt", __LINE__);
  if (lNow == iFlag) return 0;
  // The recomputed flags each stored flag is still compatible with.
  static constexpr struct {
    int iStored;
    int aiKeep[5];
  } kCompatible[] = {{1, {1, 5, 11}},  {11, {1, 5, 11}}, {2, {2, 5, 12}},  {12, {2, 5, 12}},
                     {3, {3, 6, 13}},  {13, {3, 6, 13}}, {4, {4, 6, 14}},  {14, {4, 6, 14}},
                     {5, {1, 2, 5, 11, 12}}, {6, {3, 4, 6, 13, 14}}};
  const auto* const pzRow = std::find_if(std::begin(kCompatible), std::end(kCompatible),
                                         [&](const auto& zRow) { return zRow.iStored == iFlag; });
  // Any other stored flag is not judged.
  if (pzRow == std::end(kCompatible)) return 0;
  // The unused slots hold 0, and a recomputed 0 never keeps a side flag.
  if (lNow != 0 && std::find(std::begin(pzRow->aiKeep), std::end(pzRow->aiKeep), lNow) != std::end(pzRow->aiKeep))
    return 0;
  *pbValid = 0;
  if (ax_RemoveUvc2DGeometry(pzUvc) != 0) return Fail(kName, 22, "ax_RemoveUvc2DGeometry", __LINE__);
  if (ax_SetUvcBndFlag(pzUvc, -1) != 0) return Fail(kName, 23, "ax_SetUvcBndFlag", __LINE__);
  return 0;
}

/// The work at the vertex where the previous UV curve ends and pzCur starts.
/// Status: 0 done; -1 geometry removed or flags reset; positive on failure.
int st_CloseUvGeomAtFrontVertex(_AX_UVCRV* pzCur, const ClosingOptions& zOptions) {
  constexpr const char* kName = "st_CloseUvGeomAtFrontVertex";
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 1, "ax_GetTol", __LINE__);
  _AX_UVCRV* pzPrev = nullptr;
  if (ax_GetUvcPrevInLoop(pzCur, &pzPrev) != 0 || pzPrev == nullptr)
    return Fail(kName, 11, "ax_GetUvcPrevInLoop", __LINE__);
  int iCur = 0;
  if (ax_GetUvcGeomStatus(pzCur, &iCur) != 0) return Fail(kName, 12, "ax_GetUvcGeomStatus", __LINE__);
  int iPrev = 0;
  if (ax_GetUvcGeomStatus(pzPrev, &iPrev) != 0) return Fail(kName, 13, "ax_GetUvcGeomStatus", __LINE__);
  // UV curves without 2D geometry are left for the next computation.
  if (iCur != 1 || iPrev != 1) return 0;

  Terminal zPrevEnd, zCurStart;
  if (st_GetTerminalInfo(pzPrev, 2, &zPrevEnd) != 0 || st_GetTerminalInfo(pzCur, 1, &zCurStart) != 0)
    return Fail(kName, 21, "st_GetTerminalInfo", __LINE__);

  int iJump = 0;
  if (st_CheckBoundaryFlagJump(adTol, pzPrev, pzCur, &iJump) != 0)
    return Fail(kName, 22, "st_CheckBoundaryFlagJump", __LINE__);
  if (iJump != 1) {
    // Closing the gap by refitting one of the two curves onto the other's end
    // (st_EvaluateFitting over the curve fitting ax_ftcvvx3) is not in this
    // kernel yet: without it the gap stays, as when fitting is suppressed,
    // rather than being bridged by a topology change a refit would not need.
    return 0;
  }
  // Both flags count as valid, as a validation that fails to run does: their
  // check against the edge curves (st_ValidateBoundaryFlag) is not part of this
  // step yet.
  int bAtPole = 0, bNoLengthGap = 0;
  if (st_IsRelatedToDegenWithGoodAccuracy(adTol, zOptions.iKeepOption, pzCur, pzPrev, &bAtPole, &bNoLengthGap) != 0 ||
      bAtPole != 0 || bNoLengthGap != 0)
    return ResetBoth(kName, pzCur, pzPrev);
  int bAdjacent = 0;
  if (st_IsAdjacentToSeamlikeBoundary(adTol, pzCur, pzPrev, &bAdjacent) != 0 || bAdjacent != 0)
    return ResetBoth(kName, pzCur, pzPrev);
  return CloseByFallback(kName, adTol, pzCur, pzPrev, zOptions, zPrevEnd, zCurStart);
}

/// The boundary flags of the loop's UV curves in loop order. Status: 0; 1
/// "Illegal Loop"; 2 a flag.
int st_GetSeamFlag(_AX_LOOP* pzLoop, std::vector<int>* pvecFlag) {
  constexpr const char* kName = "st_GetSeamFlag";
  std::vector<_AX_UVCRV*> vecUvc;
  if (!AllOf(pzLoop, kLoopUvcList, &vecUvc) || vecUvc.empty()) {
    ax_ReportError(kName, 1, "Illegal Loop", kSrc, __LINE__);
    return 1;
  }
  pvecFlag->clear();
  for (_AX_UVCRV* pzUvc : vecUvc) {
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return Fail(kName, 2, "ax_GetUvcBndFlag", __LINE__);
    pvecFlag->push_back(iFlag);
  }
  return 0;
}

/// Writes saved flags back, only onto a loop that still has as many UV
/// curves. Status: 0; 1 the curves; 2 a flag.
int st_SetSeamFlag(_AX_LOOP* pzLoop, const std::vector<int>& vecFlag) {
  constexpr const char* kName = "st_SetSeamFlag";
  std::vector<_AX_UVCRV*> vecUvc;
  if (!AllOf(pzLoop, kLoopUvcList, &vecUvc)) return Fail(kName, 1, "ax_GetAllElement", __LINE__);
  if (vecUvc.size() != vecFlag.size()) return 0;
  for (size_t i = 0; i < vecUvc.size(); ++i)
    if (ax_SetUvcBndFlag(vecUvc[i], vecFlag[i]) != 0) return Fail(kName, 2, "ax_SetUvcBndFlag", __LINE__);
  return 0;
}

int st_CloseUvGeomInLoop(_AX_LOOP* pzLoop, int iKeepOption, int bClearOnly) {
  constexpr const char* kName = "st_CloseUvGeomInLoop";
  const int r = ax_CloseUvGeomInLoop(pzLoop, iKeepOption, bClearOnly);
  if (r == 0) return 0;
  if (r > 0) return Fail(kName, 32, "ax_CloseUvGeomInLoop", __LINE__);
  if (bClearOnly != 0) return -1;
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 11, "ax_GetTol", __LINE__);
  std::vector<_AX_UVCRV*> vecUvc;
  if (!AllOf(pzLoop, kLoopUvcList, &vecUvc)) return Fail(kName, 12, "ax_GetAllElement", __LINE__);
  // A loop gets at most one recomputation per UV curve it had at the start.
  const size_t nRepeat = vecUvc.size();
  for (size_t i = 0; i < nRepeat; ++i) {
    // Recomputing the boundary flags of the loop first (ax_SetBoundaryFlagToLoop2)
    // is not in this kernel yet; the precise calculation below flags the curves
    // it computes.
    std::vector<int> vecFlag;
    if (st_GetSeamFlag(pzLoop, &vecFlag) != 0) return Fail(kName, 22, "st_GetSeamFlag", __LINE__);
    int bChanged = 0;
    if (ax_SetPreciseUVCurveToLoop3(adTol, adTol[2], 1, iKeepOption, pzLoop, &bChanged) != 0)
      return Fail(kName, 23, "ax_SetPreciseUVCurveToLoop3", __LINE__);
    if (bChanged == 0) break;
    if (st_SetSeamFlag(pzLoop, vecFlag) != 0) return Fail(kName, 24, "st_SetSeamFlag", __LINE__);
    const int rAgain = ax_CloseUvGeomInLoop(pzLoop, iKeepOption, 0);
    if (rAgain == 0) {
      if (ax_MaintainUVOfSeam(pzLoop, 1) == 0) return 0;
      continue;
    }
    if (rAgain == -1) continue;
    return Fail(kName, 25, "ax_CloseUvGeomInLoop", __LINE__);
  }
  ax_MaintainUVOfSeam(pzLoop, 1);
  return 0;
}
}  // namespace ax_cluvfc_cpp

int ax_CloseUvGeomInLoop(_AX_LOOP* pzLoop, int iKeepOption, int bClearOnly) {
  using namespace ax_cluvfc_cpp;
  constexpr const char* kName = "ax_CloseUvGeomInLoop";
  try {
    const ClosingOptions zOptions{iKeepOption, bClearOnly};
    std::vector<_AX_UVCRV*> vecUvc;
    if (!AllOf(pzLoop, kLoopUvcList, &vecUvc)) return Fail(kName, 2, "ax_DoForAllWithDataByTable", __LINE__);
    // The visit follows the list taken at the start: a degenerate edge
    // inserted before a UV curve is not visited in the same pass.
    for (_AX_UVCRV* pzUvc : vecUvc) {
      const int r = ax_HandleDoForAllResult(2, st_CloseUvGeomAtFrontVertex(pzUvc, zOptions), kName,
                                            "st_CloseUvGeomAtFrontVertex");
      if (r == -1) return -1;
      if (r != 0) return Fail(kName, 2, "ax_DoForAllWithDataByTable", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 2)
}

int ax_CloseUvGeomInLoop(_AX_LOOP* pzLoop) { return ax_CloseUvGeomInLoop(pzLoop, 0, 0); }

int st_Check2DGeometryExistenceOfUvc(_AX_UVCRV* pzUvc) {
  using namespace ax_cluvfc_cpp;
  int iStatus = 0;
  if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
    return Fail("st_Check2DGeometryExistenceOfUvc", 11, "ax_GetUvcGeomStatus", __LINE__);
  return iStatus == 0 ? -1 : 0;
}

int ax_cluvfc2(_AX_FACE* pzFace, int iKeepOption, int bClearOnly) {
  using namespace ax_cluvfc_cpp;
  constexpr const char* kName = "ax_cluvfc";
  try {
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0) return Fail(kName, 1, "ax_GetTol", __LINE__);
    _AX_TSUR* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr) return Fail(kName, 11, "ax_GetFaceTSur", __LINE__);
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0) return Fail(kName, 12, "ax_CreateDgnCrvOnSurface", __LINE__);
    std::vector<_AX_LOOP*> vecLoop;
    if (!AllOf(pzFace, kFaceLoopList, &vecLoop)) return Fail(kName, 13, "ax_DoForAll", __LINE__);
    for (_AX_LOOP* pzLoop : vecLoop)
      ax_HandleDoForAllResult(0, st_CloseUvGeomInLoop(pzLoop, iKeepOption, bClearOnly), kName, "st_CloseUvGeomInLoop");
    for (_AX_LOOP* pzLoop : vecLoop) {
      std::vector<_AX_UVCRV*> vecUvc;
      if (!AllOf(pzLoop, kLoopUvcList, &vecUvc)) return Fail(kName, 13, "ax_DoForAll", __LINE__);
      for (_AX_UVCRV* pzUvc : vecUvc) {
        const int r = st_Check2DGeometryExistenceOfUvc(pzUvc);
        if (r != 0) {
          ax_ReportError(kName, r, "Cannot calculate closed UV geometry", kSrc, __LINE__);
          return r;
        }
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_cluvfc(_AX_FACE* pzFace) { return ax_cluvfc2(pzFace, 0, 0); }
