// Placing seam UV curves on the side of the parameter rectangle their loop
// reaches them from.
#include "zuk_uv/ax_MaintainUVOfSeam.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/uv_CheckSeam.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_UpdateUvgGeometry.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_MaintainUVOfSeam_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_MaintainUVOfSeam";
constexpr const char* kMaintain = "st_MaintainSeamUv";
constexpr int32_t kVSeam = 5;  // undecided side of the seam of a surface closed in v
constexpr int32_t kUSeam = 6;  // ... closed in u
constexpr int kNothingToDecideBy = -1;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

bool st_IsSeamFlag(int32_t iFlag) { return iFlag == kVSeam || iFlag == kUSeam; }
// The coordinate that a seam fixes: v (index 1) for the v seam, u for the u seam.
int st_SeamCoord(int32_t iSeamFlag) { return iSeamFlag == kVSeam ? 1 : 0; }

int st_GetFlag(_AX_UVCRV* pzUvc, int32_t* piFlag) {
  int iFlag = 0;
  const int iRc = ax_GetUvcBndFlag(pzUvc, &iFlag);
  *piFlag = iFlag;
  return iRc;
}

int st_IsDegen(_AX_UVCRV* pzUvc, bool* pbDegen) {
  int32_t bDegen = 0;
  const int iRc = ax_CheckUvcDegen(pzUvc, &bDegen);
  *pbDegen = bDegen != 0;
  return iRc;
}

int st_HasGeometry(_AX_UVCRV* pzUvc, bool* pbHas) {
  int iStatus = 0;
  const int iRc = ax_GetUvcGeomStatus(pzUvc, &iStatus);
  *pbHas = iStatus != 0;
  return iRc;
}

// A 2D curve copied out, control points homogeneous (x w, y w, z w, w).
struct Curve2D {
  int32_t iOrder = 0;
  int32_t nCpnt = 0;
  int32_t iDim = 0;
  int32_t iRational = 0;
  std::vector<double> adCpnt;
  std::vector<double> adKnot;
  double Weight(int32_t k) const { return adCpnt[4 * k + 3]; }
  double Cartesian(int32_t k, int c) const { return adCpnt[4 * k + c] / Weight(k); }
};

int st_ReadCurve(const NW_CURVE* pzCurve, Curve2D* pzOut) {
  int iRc = nwGetInt(pzCurve, &pzOut->iOrder, &pzOut->nCpnt, nullptr);
  if (iRc == 0) iRc = ac_GetNbcDimension(pzCurve, &pzOut->iDim);
  if (iRc == 0) iRc = ac_GetNbcRational(pzCurve, &pzOut->iRational);
  if (iRc != 0) return iRc;
  pzOut->adCpnt.assign(static_cast<std::size_t>(pzOut->nCpnt) * 4, 0.0);
  pzOut->adKnot.assign(static_cast<std::size_t>(pzOut->iOrder + pzOut->nCpnt), 0.0);
  return nwGetDbl(pzCurve, pzOut->adCpnt.data(), pzOut->adKnot.data());
}

// Builds the curve anew and makes it the UV curve's 2D curve.
int st_WriteCurve(const char* acName, _AX_UVCRV* pzUvc, const Curve2D& zCurve) {
  NW_CURVE* pzRaw = nullptr;
  int iRc = nwStNURB2(zCurve.iOrder, zCurve.nCpnt, zCurve.adCpnt.data(), zCurve.adKnot.data(), zCurve.iDim,
                      zCurve.iRational, &pzRaw);
  ::NwCurvePtr pzNew(pzRaw);
  if (iRc != 0) return Fail(acName, iRc, "nwStNURB2", __LINE__);
  _AX_UVGEOM* pzUvg = nullptr;
  if ((iRc = ax_GetUvcGeom(pzUvc, &pzUvg)) != 0) return Fail(acName, iRc, "ax_GetUvcGeom", __LINE__);
  if ((iRc = ax_UpdateUvgGeometry(pzUvg, pzNew.get())) != 0) return Fail(acName, iRc, "ax_UpdateUvgGeometry", __LINE__);
  return 0;
}

int st_GetCurve(_AX_UVCRV* pzUvc, Curve2D* pzOut) {
  int32_t iStatus = 0;
  NW_CURVE* pzCurve = nullptr;
  int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve);
  if (iRc != 0) return iRc;
  if (pzCurve == nullptr) return -1;
  return st_ReadCurve(pzCurve, pzOut);
}

// The loop runs the other way than the 2D curve when the UV curve is against its edge.
int st_IsReversed(_AX_UVCRV* pzUvc, bool* pbReversed) {
  int iDir = 0;
  const int iRc = ax_GetUvcDirectionFlag(pzUvc, &iDir);
  *pbReversed = iDir == -1;
  return iRc;
}

// Control-point index of the loop-order start (bStart) or end of a UV curve's curve.
int st_LoopOrderIndex(const Curve2D& zCurve, bool bReversed, bool bStart) {
  return bStart != bReversed ? 0 : zCurve.nCpnt - 1;
}

struct SurfaceRange {
  double u0 = 0.0, u1 = 1.0, v0 = 0.0, v1 = 1.0;
};

int st_GetSurfaceRange(_AX_UVCRV* pzUvc, SurfaceRange* pzRange, NF_SURFACE** ppzSurface) {
  int iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, ppzSurface);
  if (iRc != 0) return iRc;
  return gm_GetSurfParamRange(*ppzSurface, &pzRange->u0, &pzRange->u1, &pzRange->v0, &pzRange->v1);
}

// The side flag of another UV curve of the loop on a whole side of the seam's
// direction, swapped (1 <-> 2, 3 <-> 4); -1 when there is none.
int st_CheckOtherBndInLoop(_AX_UVCRV* pzUvc, int32_t iSeamFlag, int32_t* piOpposite) {
  constexpr const char* kName = "st_CheckOtherBndInLoop";
  *piOpposite = -1;
  _AX_LOOP* pzLoop = nullptr;
  _AX_UVCRV* pzFirst = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) return Fail(kName, 1, "ax_GetUvcLoop", __LINE__);
  if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) return Fail(kName, 2, "ax_GetLoopFirstUvc", __LINE__);
  const int32_t iLow = iSeamFlag == kVSeam ? 1 : 3;
  _AX_UVCRV* pzWork = pzFirst;
  while (pzWork != nullptr) {
    int32_t iFlag = 0;
    if (st_GetFlag(pzWork, &iFlag) != 0) return Fail(kName, 3, "ax_GetUvcBndFlag", __LINE__);
    if (pzWork != pzUvc && (iFlag == iLow || iFlag == iLow + 1)) {
      *piOpposite = iFlag == iLow ? iLow + 1 : iLow;
      return 0;
    }
    if (ax_GetUvcNextInLoop(pzWork, &pzWork) != 0) return Fail(kName, 4, "ax_GetUvcNextInLoop", __LINE__);
    if (pzWork == pzFirst) break;
  }
  return 0;
}

// The flag of the other use of the UV curve's edge on the same face, -1 when none.
int st_GetPartnerFlag(_AX_UVCRV* pzUvc, int32_t* piFlag) {
  constexpr const char* kName = "st_GetParamAndBndNew";
  *piFlag = -1;
  _AX_FACE* pzFace = nullptr;
  if (ax_GetUvcFace(pzUvc, &pzFace) != 0) return Fail(kName, 11, "ax_GetUvcFace", __LINE__);
  _AX_UVCRV* pzWork = nullptr;
  if (ax_GetUvcNextInEdge(pzUvc, &pzWork) != 0) return Fail(kName, 12, "ax_GetUvcNextInEdge", __LINE__);
  for (; pzWork != nullptr && pzWork != pzUvc;) {
    _AX_FACE* pzOther = nullptr;
    if (ax_GetUvcFace(pzWork, &pzOther) != 0) return Fail(kName, 11, "ax_GetUvcFace", __LINE__);
    if (pzOther == pzFace) return st_GetFlag(pzWork, piFlag);
    if (ax_GetUvcNextInEdge(pzWork, &pzWork) != 0) return Fail(kName, 12, "ax_GetUvcNextInEdge", __LINE__);
  }
  return 0;
}

// The side value (a bound of the surface's range) and the new flag of a seam UV
// curve that has nothing in the loop to decide by.
int st_GetParamAndBndNew(_AX_UVCRV* pzUvc, const Curve2D& zCurve, _AX_UVCRV* pzForSurface, double* pdValue,
                         int32_t* piNewFlag) {
  constexpr const char* kName = "st_GetParamAndBndNew";
  int32_t iSeamFlag = 0;
  if (st_GetFlag(pzUvc, &iSeamFlag) != 0) return Fail(kName, 1, "ax_GetUvcBndFlag", __LINE__);
  if (!st_IsSeamFlag(iSeamFlag)) return Fail(kName, 21, "internal error", __LINE__);
  SurfaceRange zRange;
  NF_SURFACE* pzSurface = nullptr;
  if (st_GetSurfaceRange(pzForSurface, &zRange, &pzSurface) != 0) return Fail(kName, 2, "gm_GetSurfParamRange", __LINE__);
  bool bReversed = false;
  if (st_IsReversed(pzUvc, &bReversed) != 0) return Fail(kName, 3, "ax_GetUvcDirectionFlag", __LINE__);
  const int32_t iS = st_LoopOrderIndex(zCurve, bReversed, true);
  const int32_t iE = st_LoopOrderIndex(zCurve, bReversed, false);
  int32_t iPartner = -1;
  int iRc = st_GetPartnerFlag(pzUvc, &iPartner);
  if (iRc != 0) return iRc;
  const bool bV = iSeamFlag == kVSeam;
  const double dMin = bV ? zRange.v0 : zRange.u0;
  const double dMax = bV ? zRange.v1 : zRange.u1;
  const int32_t iLow = bV ? 1 : 3;  // whole-side flag of the minimum side
  // The other use of the edge decides: this use goes on the opposite side.
  if (iPartner == iLow || iPartner == iLow + 10 || iPartner == iLow + 1 || iPartner == iLow + 11) {
    const bool bPartnerAtMin = iPartner == iLow || iPartner == iLow + 10;
    *pdValue = bPartnerAtMin ? dMax : dMin;
    const int32_t iSide = bPartnerAtMin ? iLow + 1 : iLow;
    *piNewFlag = iPartner > 10 ? iSide + 10 : iSide;
    return 0;
  }
  int iSwitch = 0;
  ax_GetSwitchValue(zuk::CHECK_LOOP_DIR, &iSwitch);
  int32_t iOpposite = -1;
  if (iSwitch != 0 && (iRc = st_CheckOtherBndInLoop(pzUvc, iSeamFlag, &iOpposite)) != 0)
    return Fail(kName, iRc, "st_CheckOtherBndInLoop", __LINE__);
  bool bAtMin = false;
  if (bV) {
    bAtMin = iOpposite == 1 || (iOpposite != 2 && zCurve.Cartesian(iS, 0) < zCurve.Cartesian(iE, 0));
  } else {
    bAtMin = iOpposite == 3 || (iOpposite != 4 && !(zCurve.Cartesian(iS, 1) <= zCurve.Cartesian(iE, 1)));
  }
  *pdValue = bAtMin ? dMin : dMax;
  *piNewFlag = bAtMin ? iLow + 10 : iLow + 11;
  return 0;
}

// A seam UV curve that cannot be decided from its neighbours: when it does
// not run along the seam at all its flag becomes 0, else it goes to the side
// that the edge's other use or the loop direction gives.
int st_ForceUvcGeomTo0(double dT, double dLo, double dHi, _AX_UVCRV* pzUvc) {
  constexpr const char* kName = "st_ForceUvcGeomTo0";
  (void)dT;
  Curve2D zCurve;
  const int iGet = st_GetCurve(pzUvc, &zCurve);
  if (iGet == -1) return Fail(kName, -1, "internal logic error", __LINE__);
  if (iGet != 0) return Fail(kName, iGet, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  int32_t iFlag = 0;
  if (st_GetFlag(pzUvc, &iFlag) != 0) return Fail(kName, 1, "ax_GetUvcBndFlag", __LINE__);
  if (!st_IsSeamFlag(iFlag)) return Fail(kName, -2, "internal logic error", __LINE__);
  const int iCoord = st_SeamCoord(iFlag);
  for (int32_t k = 0; k < zCurve.nCpnt; ++k) {
    const double d = zCurve.Cartesian(k, iCoord);
    if (d >= dLo && d <= dHi) {
      if (ax_SetUvcBndFlag(pzUvc, 0) != 0) return Fail(kName, 2, "ax_SetUvcBndFlag", __LINE__);
      return 0;
    }
  }
  double dValue = 0.0;
  int32_t iNewFlag = 0;
  int iRc = st_GetParamAndBndNew(pzUvc, zCurve, pzUvc, &dValue, &iNewFlag);
  if (iRc != 0) return Fail(kName, iRc, "st_GetParamAndBndNew", __LINE__);
  double dWeightTol = 0.0;
  if ((iRc = ax_GetModelTolerance(ax_GetModel(), 1, &dWeightTol)) != 0)
    return Fail(kName, iRc, "ax_GetModelTolerance", __LINE__);
  for (int32_t k = 0; k < zCurve.nCpnt; ++k) {
    if (zCurve.Weight(k) < dWeightTol) return Fail(kName, 3, "zero or negative weight", __LINE__);
    zCurve.adCpnt[4 * k + iCoord] = zCurve.Weight(k) * dValue;
  }
  if ((iRc = st_WriteCurve(kName, pzUvc, zCurve)) != 0) return iRc;
  if (ax_SetUvcBndFlag(pzUvc, iNewFlag) != 0) return Fail(kName, 2, "ax_SetUvcBndFlag", __LINE__);
  return 0;
}

// What st_GetCheckUvcp found: a neighbouring UV curve with geometry, or only the flag of one.
struct CheckInfo {
  _AX_UVCRV* pzCheck = nullptr;
  int32_t iCheckFlag = 0;
  bool bHasFlag = false;
  bool bBefore = false;
  bool bPassedDegen = false;
};

// Walks from pzStart (backwards when bBackwards) round to pzUvc; bAnyNonSeam
// takes every flag other than 5 and 6, else every flag other than iFlag.
int st_WalkForCheck(_AX_UVCRV* pzUvc, _AX_UVCRV* pzStart, bool bBackwards, int32_t iFlag, CheckInfo* pzInfo) {
  constexpr const char* kName = "st_GetCheckUvcp";
  pzInfo->bBefore = bBackwards;
  for (_AX_UVCRV* pzWork = pzStart; pzWork != nullptr && pzWork != pzUvc;) {
    bool bDegen = false;
    if (st_IsDegen(pzWork, &bDegen) != 0) return Fail(kName, 11, "ax_CheckUvcDegen", __LINE__);
    if (bDegen) {
      pzInfo->bPassedDegen = true;
    } else {
      int32_t iWorkFlag = 0;
      if (st_GetFlag(pzWork, &iWorkFlag) != 0) return Fail(kName, 12, "ax_GetUvcBndFlag", __LINE__);
      const bool bTakes = bBackwards ? iWorkFlag != iFlag : !st_IsSeamFlag(iWorkFlag);
      if (bTakes) {
        bool bHas = false;
        if (st_HasGeometry(pzWork, &bHas) != 0) return Fail(kName, 13, "ax_GetUvcGeomStatus", __LINE__);
        if (bHas) {
          pzInfo->pzCheck = pzWork;
          return 0;
        }
        if (!pzInfo->bHasFlag) {
          pzInfo->bHasFlag = true;
          pzInfo->iCheckFlag = iWorkFlag;
        }
      }
    }
    const int iRc = bBackwards ? ax_GetUvcPrevInLoop(pzWork, &pzWork) : ax_GetUvcNextInLoop(pzWork, &pzWork);
    if (iRc != 0) return Fail(kName, 14, "ax_GetUvcNextInLoop", __LINE__);
  }
  return pzInfo->bHasFlag ? 0 : kNothingToDecideBy;
}

int st_GetCheckUvcp(_AX_UVCRV* pzUvc, CheckInfo* pzInfo) {
  constexpr const char* kName = "st_GetCheckUvcp";
  int32_t iFlag = 0;
  if (st_GetFlag(pzUvc, &iFlag) != 0) return Fail(kName, 1, "ax_GetUvcBndFlag", __LINE__);
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzNext = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0) return Fail(kName, 2, "ax_GetUvcPrevInLoop", __LINE__);
  if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) return Fail(kName, 3, "ax_GetUvcNextInLoop", __LINE__);
  bool bPrevDegen = false;
  bool bNextDegen = false;
  if (st_IsDegen(pzPrev, &bPrevDegen) != 0 || st_IsDegen(pzNext, &bNextDegen) != 0)
    return Fail(kName, 4, "ax_CheckUvcDegen", __LINE__);
  if (!bPrevDegen) return st_WalkForCheck(pzUvc, pzPrev, true, iFlag, pzInfo);
  if (!bNextDegen) return st_WalkForCheck(pzUvc, pzNext, false, iFlag, pzInfo);
  // Between two degenerate curves: only the curve before them can tell.
  _AX_UVCRV* pzPrevPrev = nullptr;
  if (ax_GetUvcPrevInLoop(pzPrev, &pzPrevPrev) != 0) return Fail(kName, 2, "ax_GetUvcPrevInLoop", __LINE__);
  int32_t iPPFlag = 0;
  if (st_GetFlag(pzPrevPrev, &iPPFlag) != 0) return Fail(kName, 1, "ax_GetUvcBndFlag", __LINE__);
  pzInfo->bBefore = true;
  const int32_t iLow = iFlag == kVSeam ? 1 : 3;
  if (iPPFlag == iLow || iPPFlag == iLow + 1 || iPPFlag == iLow + 10 || iPPFlag == iLow + 11) {
    pzInfo->bHasFlag = true;
    pzInfo->iCheckFlag = iPPFlag;
    return 0;
  }
  if (iPPFlag != 0) return kNothingToDecideBy;
  bool bDegen = false;
  bool bHas = false;
  if (st_IsDegen(pzPrevPrev, &bDegen) != 0) return Fail(kName, 4, "ax_CheckUvcDegen", __LINE__);
  if (st_HasGeometry(pzPrevPrev, &bHas) != 0) return Fail(kName, 13, "ax_GetUvcGeomStatus", __LINE__);
  if (bDegen || !bHas) return kNothingToDecideBy;
  pzInfo->pzCheck = pzPrevPrev;
  pzInfo->bPassedDegen = true;
  return 0;
}

// The reference point R that tells the side; kNothingToDecideBy for a check
// flag that names no side of the seam's direction.
int st_GetReference(_AX_UVCRV* pzUvc, int32_t iSeamFlag, const CheckInfo& zInfo, double adR[2]) {
  if (zInfo.pzCheck != nullptr) {
    Curve2D zCheck;
    const int iRc = st_GetCurve(zInfo.pzCheck, &zCheck);
    if (iRc != 0) return Fail(kMaintain, iRc, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
    bool bReversed = false;
    if (st_IsReversed(zInfo.pzCheck, &bReversed) != 0) return Fail(kMaintain, 3, "ax_GetUvcDirectionFlag", __LINE__);
    const int32_t k = st_LoopOrderIndex(zCheck, bReversed, !zInfo.bBefore);
    adR[0] = zCheck.Cartesian(k, 0);
    adR[1] = zCheck.Cartesian(k, 1);
    return 0;
  }
  SurfaceRange zRange;
  NF_SURFACE* pzSurface = nullptr;
  if (st_GetSurfaceRange(pzUvc, &zRange, &pzSurface) != 0) return Fail(kMaintain, 4, "gm_GetSurfParamRange", __LINE__);
  const int32_t f = zInfo.iCheckFlag;
  double dValue = 0.0;
  if (iSeamFlag == kVSeam && (f == 1 || f == 11)) {
    dValue = zRange.v1;
  } else if (iSeamFlag == kVSeam && (f == 2 || f == 12)) {
    dValue = zRange.v0;
  } else if (iSeamFlag == kUSeam && (f == 3 || f == 13)) {
    dValue = zRange.u1;
  } else if (iSeamFlag == kUSeam && (f == 4 || f == 14)) {
    dValue = zRange.u0;
  } else {
    return kNothingToDecideBy;
  }
  adR[0] = adR[1] = dValue;
  return 0;
}

// The side (11 to 14) from R and the seam interval, 0 when R lies inside it.
int32_t st_ChooseSide(int32_t iSeamFlag, const CheckInfo& zInfo, const double adR[2], double dLo, double dHi) {
  const bool bBefore = zInfo.bBefore;
  if (iSeamFlag == kVSeam) {
    const double d = zInfo.bPassedDegen ? adR[0] : adR[1];
    if (dLo > d) return !zInfo.bPassedDegen || bBefore ? 11 : 12;
    if (dHi < d) return !zInfo.bPassedDegen || bBefore ? 12 : 11;
    return 0;
  }
  const double d = zInfo.bPassedDegen ? adR[1] : adR[0];
  if (!zInfo.bPassedDegen) return dLo > d ? 13 : (dHi < d ? 14 : 0);
  if (dLo > d) return bBefore ? 14 : 13;
  if (dHi < d) return bBefore ? 13 : 14;
  return 0;
}

struct Context {
  double adTol[3] = {};
  double dT = 0.0;
  double dLo = 0.0;
  double dHi = 1.0;
  NF_SURFACE* pzSurface = nullptr;
};

int st_ReadContext(_AX_UVCRV* pzUvc, int32_t iSeamFlag, Context* pzCtx) {
  int iRc = ax_GetTol(pzCtx->adTol);
  if (iRc != 0) return Fail(kMaintain, iRc, "ax_GetTol", __LINE__);
  double dTol0 = 0.0;
  double dCoinc = 0.0;
  double dUv0 = 0.0;
  if ((iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0)) != 0)
    return Fail(kMaintain, iRc, "ax_GetModelTolerance", __LINE__);
  if ((iRc = ax_GetModelTolCoincOrg(ax_GetModel(), &dCoinc)) != 0)
    return Fail(kMaintain, iRc, "ax_GetModelTolCoincOrg", __LINE__);
  if ((iRc = ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv0)) != 0)
    return Fail(kMaintain, iRc, "ax_GetModelUVTolerance", __LINE__);
  pzCtx->dT = std::max({pzCtx->adTol[2], dTol0, dCoinc});
  if ((iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzCtx->pzSurface)) != 0)
    return Fail(kMaintain, iRc, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  int32_t abSeam[2] = {};
  double aadRange[2][2] = {};
  if ((iRc = uvCkSeam(pzCtx->pzSurface, pzCtx->dT, &abSeam[0], &abSeam[1], aadRange[0], aadRange[1])) != 0)
    return Fail(kMaintain, iRc, "uvCkSeam", __LINE__);
  const int iDir = st_SeamCoord(iSeamFlag);
  pzCtx->dLo = abSeam[iDir] != 0 ? aadRange[iDir][0] : 0.0;
  pzCtx->dHi = abSeam[iDir] != 0 ? aadRange[iDir][1] : 1.0;
  pzCtx->dLo = std::max(pzCtx->dLo, dUv0);
  pzCtx->dHi = std::min(pzCtx->dHi, 1.0 - dUv0);
  return 0;
}

int st_ApplySide(_AX_UVCRV* pzUvc, int32_t iSeamFlag, int32_t iSide, int32_t iGeomStatus, Context& zCtx) {
  int32_t aiCls[2] = {};
  int iRc = gm_CheckNbfOpnCls(zCtx.adTol, zCtx.adTol[2], zCtx.pzSurface, &aiCls[0], &aiCls[1]);
  if (iRc != 0) return Fail(kMaintain, iRc, "gm_CheckNbfOpnCls", __LINE__);
  const int iCoord = st_SeamCoord(iSeamFlag);
  const int32_t iNewFlag = aiCls[iCoord] == 1 || aiCls[iCoord] == 2 ? iSide : 0;
  int32_t iDegen = 0;
  if ((iRc = ax_GetUvcCurveDegenFlag(pzUvc, &iDegen)) != 0)
    return Fail(kMaintain, iRc, "ax_GetUvcCurveDegenFlag", __LINE__);
  if (iDegen != 1) {
    Curve2D zCurve;
    if ((iRc = st_GetCurve(pzUvc, &zCurve)) != 0) return Fail(kMaintain, iRc, "nwGetDbl", __LINE__);
    // The points are homogeneous: the side value is scaled by each weight so
    // that a rational curve lands on the side as well.
    const double dValue = iSide == 12 || iSide == 14 ? 1.0 : 0.0;
    for (int32_t k = 0; k < zCurve.nCpnt; ++k) zCurve.adCpnt[4 * k + iCoord] = zCurve.Weight(k) * dValue;
    if ((iRc = st_WriteCurve(kMaintain, pzUvc, zCurve)) != 0) return iRc;
    if ((iRc = ax_SetUvcGeomStatus(pzUvc, iGeomStatus)) != 0) return Fail(kMaintain, iRc, "ax_SetUvcGeomStatus", __LINE__);
  }
  if ((iRc = ax_SetUvcBndFlag(pzUvc, iNewFlag)) != 0) return Fail(kMaintain, iRc, "ax_SetUvcBndFlag", __LINE__);
  return 0;
}
}  // namespace ax_MaintainUVOfSeam_cpp

int st_MaintainSeamUv(_AX_UVCRV* pzUvc, int32_t iSeamFlag, int32_t iGeomStatus) {
  using namespace ax_MaintainUVOfSeam_cpp;
  try {
    Context zCtx;
    int iRc = st_ReadContext(pzUvc, iSeamFlag, &zCtx);
    if (iRc != 0) return iRc;
    CheckInfo zInfo;
    iRc = st_GetCheckUvcp(pzUvc, &zInfo);
    double adR[2] = {};
    if (iRc == 0) iRc = st_GetReference(pzUvc, iSeamFlag, zInfo, adR);
    const int32_t iSide = iRc == 0 ? st_ChooseSide(iSeamFlag, zInfo, adR, zCtx.dLo, zCtx.dHi) : 0;
    if (iRc > 0) return Fail(kMaintain, iRc, "st_GetCheckUvcp", __LINE__);
    if (iSide == 0) {
      if ((iRc = st_ForceUvcGeomTo0(zCtx.dT, zCtx.dLo, zCtx.dHi, pzUvc)) != 0)
        return Fail(kMaintain, iRc, "st_ForceUvcGeomTo0", __LINE__);
      return 0;
    }
    return st_ApplySide(pzUvc, iSeamFlag, iSide, iGeomStatus, zCtx);
  }
  KXU_CATCH_STATUS(kMaintain, kSrc)
}

int ax_MaintainUVOfSeam(_AX_LOOP* pzLoop, int32_t iGeomStatus) {
  using namespace ax_MaintainUVOfSeam_cpp;
  constexpr const char* kName = "ax_MaintainUVOfSeam";
  try {
    _AX_UVCRV* pzFirst = nullptr;
    int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst);
    if (iRc != 0) return Fail(kName, iRc, "ax_GetLoopFirstUvc", __LINE__);
    for (_AX_UVCRV* pzUvc = pzFirst; pzUvc != nullptr;) {
      int32_t iFlag = 0;
      if ((iRc = st_GetFlag(pzUvc, &iFlag)) != 0) return Fail(kName, iRc, "ax_GetUvcBndFlag", __LINE__);
      if (st_IsSeamFlag(iFlag) && (iRc = st_MaintainSeamUv(pzUvc, iFlag, iGeomStatus)) != 0)
        return Fail(kName, iRc, "st_MaintainSeamUv", __LINE__);
      if ((iRc = ax_GetUvcNextInLoop(pzUvc, &pzUvc)) != 0) return Fail(kName, iRc, "ax_GetUvcNextInLoop", __LINE__);
      if (pzUvc == pzFirst) break;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
