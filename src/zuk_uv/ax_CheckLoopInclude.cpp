// Loop-in-loop tests by sample points against the other loop's polylines.
#include "zuk_uv/ax_CheckLoopInclude.h"

#include <algorithm>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_geometry/gm_GetNbcKnots.h"
#include "zuk_geometry/gm_SamplePointsOnCurve.h"
#include "zuk_geometry/gm_xwLioChk.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CheckLoopInclude_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CheckLoopInclude";
constexpr int kLoopUvcList = 3;

enum SampleMode : int32_t { kMiddle = 0, kOrderMany = 1, kRequested = 2 };

/// What the per-curve test needs and what it found.
struct LoopIncludeCheckData {
  double adTol[2] = {};
  int32_t iMode = kMiddle;
  int32_t nRequested = 0;
  int32_t bCollectAll = 0;
  int32_t nSkip = 0;
  _AX_UVCRV* const* apSkip = nullptr;
  int32_t nPoly = 0;
  NW_CURVE* const* apPoly = nullptr;
  int32_t iResult = 0;
  int32_t bIn = 0;
  int32_t bOn = 0;
  int32_t bOut = 0;
};

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Frees a parameter array of gm_SamplePointsOnCurve.
struct Params {
  int32_t n = 0;
  double* ad = nullptr;
  ~Params() { bfFreeMem(&ad); }
};

/// Samples one 2D curve by the record's mode and classifies each point.
/// Returns 0 (go on), -1 (decided: pzData->iResult) or an error code.
int st_CheckOneNbcIncludedInLoop(const NW_CURVE* pzNbc, LoopIncludeCheckData* pzData) {
  constexpr const char* kName = "st_CheckOneNbcIncludedInLoop";
  if (pzNbc == nullptr || pzData == nullptr) return Fail(kName, 1, "null pointer", __LINE__);
  double s = 0.0, e = 0.0;
  if (ac_GetNbcStartParam(pzNbc, &s) != 0) return Fail(kName, 21, "ac_GetNbcStartParam", __LINE__);
  if (ac_GetNbcEndParam(pzNbc, &e) != 0) return Fail(kName, 22, "ac_GetNbcEndParam", __LINE__);
  const double adZero[2] = {pzData->adTol[0], pzData->adTol[1]};
  Params zParams;
  double dMiddle = 0.0;
  const double* pdParam = nullptr;
  int32_t nParam = 0;
  if (pzData->iMode == kMiddle) {
    dMiddle = (s + e) / 2.0;
    pdParam = &dMiddle;
    nParam = 1;
  } else if (pzData->iMode == kOrderMany || pzData->iMode == kRequested) {
    int32_t iOrder = 0;
    if (ac_GetNbcOrder(pzNbc, &iOrder) != 0)
      return Fail(kName, pzData->iMode == kOrderMany ? 31 : 41, "ac_GetNbcOrder", __LINE__);
    int32_t nCount = iOrder;
    if (pzData->iMode == kRequested) {
      if (pzData->nRequested < 1) {
        int32_t nKnot = 0;
        if (gm_GetNbcKnots(adZero[1], pzNbc, &nKnot, nullptr) != 0) return Fail(kName, 42, "gm_GetNbcKnots", __LINE__);
      }
      nCount = std::max(pzData->nRequested + 1, iOrder);
    }
    if (gm_SamplePointsOnCurve(adZero[1], pzNbc, nCount, &zParams.n, &zParams.ad) != 0)
      return Fail(kName, pzData->iMode == kOrderMany ? 32 : 43, "gm_SamplePointsOnCurve", __LINE__);
    pdParam = zParams.ad;
    nParam = zParams.n;
  } else {
    return Fail(kName, 51, "invalid flag", __LINE__);
  }
  bool bInside = false;
  for (int32_t i = 0; i < nParam; ++i) {
    double adPnt[3] = {};
    if (nwGtPtVc(adZero, 0, pdParam[i], pzNbc, adPnt, nullptr, nullptr) != 0) return Fail(kName, 61, "nwGtPtVc", __LINE__);
    int32_t iPos = 0;
    if (gm_xwLioChk(pzData->adTol, adPnt, pzData->nPoly, pzData->apPoly, &iPos) != 0)
      return Fail(kName, 62, "gm_xwLioChk", __LINE__);
    if (pzData->bCollectAll != 0) {
      (iPos < 0 ? pzData->bIn : iPos == 0 ? pzData->bOn : pzData->bOut) = 1;
      continue;
    }
    if (iPos == 0) continue;
    if (pzData->iMode != kRequested || iPos > 0) {
      pzData->iResult = iPos;
      return -1;
    }
    bInside = true;
  }
  if (pzData->bCollectAll == 0 && bInside) {
    pzData->iResult = -1;
    return -1;
  }
  if (pzData->bCollectAll == 0) pzData->iResult = 0;
  return 0;
}

/// Do-for-all step over the tested loop's UV curves.
int st_CheckOneUvcIncludedInLoop(void* pElement, void* pUserData) {
  constexpr const char* kName = "st_CheckOneUvcIncludedInLoop";
  auto* const pzData = static_cast<LoopIncludeCheckData*>(pUserData);
  auto* const pzUvc = static_cast<_AX_UVCRV*>(pElement);
  if (pzData->apSkip != nullptr && std::find(pzData->apSkip, pzData->apSkip + pzData->nSkip, pzUvc) != pzData->apSkip + pzData->nSkip)
    return 0;
  int32_t iStatus = 0;
  NW_CURVE* pzNbc = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzNbc) != 0) return Fail(kName, 1, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  if (iStatus == 0 || pzNbc == nullptr) return Fail(kName, 2, "No UV geometry", __LINE__);
  const int rc = st_CheckOneNbcIncludedInLoop(pzNbc, pzData);
  if (rc > 0) return Fail(kName, 11, "st_CheckOneNbcIncludedInLoop", __LINE__);
  return rc;
}

/// Model UV tolerances 0 and 1, the first scaled by dScale. Status: 0 or 1.
int st_UvTolPair(double dScale, double adTol[2]) {
  if (ax_GetModelUVTolerance(ax_GetModel(), 0, &adTol[0]) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 1, &adTol[1]) != 0)
    return 1;
  adTol[0] *= dScale;
  return 0;
}
}  // namespace ax_CheckLoopInclude_cpp

int ax_CheckLoopInclude2(_AX_LOOP* pzLoop, int32_t nSkip, _AX_UVCRV* const* apSkip, int32_t nPoly,
                         NW_CURVE* const* apPoly, int32_t* piResult) {
  using namespace ax_CheckLoopInclude_cpp;
  constexpr const char* kName = "ax_CheckLoopInclude2";
  try {
    if (pzLoop == nullptr || nPoly < 1 || apPoly == nullptr || piResult == nullptr)
      return Fail(kName, 1, "NULL Input", __LINE__);
    LoopIncludeCheckData zData;
    if (st_UvTolPair(1.0, zData.adTol) != 0) return Fail(kName, 1, "ax_GetModelUVTolerance", __LINE__);
    *piResult = -2;
    zData.nSkip = apSkip != nullptr ? nSkip : 0;
    zData.apSkip = apSkip;
    zData.nPoly = nPoly;
    zData.apPoly = apPoly;
    int rc = ax_DoForAllWithData(pzLoop, kLoopUvcList, st_CheckOneUvcIncludedInLoop, kAxDoForAllStopAtError, &zData);
    if (rc > 0) return Fail(kName, 11, "ax_DoForAllWithData", __LINE__);
    if (rc == 0) {
      // Every middle point lies on the other loop: the loops touch; look closer.
      zData.iMode = kRequested;
      zData.nRequested = 0;
      rc = ax_DoForAllWithData(pzLoop, kLoopUvcList, st_CheckOneUvcIncludedInLoop, kAxDoForAllStopAtError, &zData);
      if (rc > 0) return Fail(kName, 12, "ax_DoForAllWithData", __LINE__);
    }
    if (rc == 0) {
      *piResult = -1;
      return Fail(kName, -1, "undecided: the loops lie on each other", __LINE__);
    }
    if (zData.iResult == 1) *piResult = 0;
    else if (zData.iResult == -1) *piResult = 1;
    else return Fail(kName, 21, "Invalid Flag", __LINE__);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int ax_CheckLoopInclude(_AX_LOOP* pzLoop, int32_t nPoly, NW_CURVE* const* apPoly, int32_t* piResult) {
  return ax_CheckLoopInclude2(pzLoop, 0, nullptr, nPoly, apPoly, piResult);
}

int ax_CheckLoopIncludePrecisely(int32_t nNbc, NW_CURVE* const* apNbc, int32_t nPoly, NW_CURVE* const* apPoly,
                                 int32_t* piResult) {
  using namespace ax_CheckLoopInclude_cpp;
  constexpr const char* kName = "ax_CheckLoopIncludePrecisely";
  try {
    if (nNbc < 1 || apNbc == nullptr || nPoly < 1 || apPoly == nullptr || piResult == nullptr)
      return Fail(kName, 1, "null pointer", __LINE__);
    LoopIncludeCheckData zData;
    if (st_UvTolPair(2.0, zData.adTol) != 0) return Fail(kName, 1, "ax_GetModelUVTolerance", __LINE__);
    zData.iMode = kRequested;
    zData.nPoly = nPoly;
    zData.apPoly = apPoly;
    *piResult = -1;
    bool bInside = false;
    for (int32_t i = 0; i < nNbc; ++i) {
      zData.iResult = 0;
      const int rc = st_CheckOneNbcIncludedInLoop(apNbc[i], &zData);
      if (rc > 0) return Fail(kName, 11, "st_CheckOneNbcIncludedInLoop", __LINE__);
      if (rc < 0 && zData.iResult == 1) {
        *piResult = 0;
        return 0;
      }
      if (rc < 0) bInside = true;
    }
    if (bInside) {
      *piResult = 1;
      return 0;
    }
    return Fail(kName, -1, "undecided: the loops lie on each other", __LINE__);
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int ax_CheckLoopIncludeForAllPoint(int32_t nNbc, NW_CURVE* const* apNbc, int32_t nPoly, NW_CURVE* const* apPoly,
                                   int32_t nSample, int32_t aiFlags[3]) {
  using namespace ax_CheckLoopInclude_cpp;
  constexpr const char* kName = "ax_CheckLoopIncludeForAllPoint";
  try {
    if (nNbc < 1 || apNbc == nullptr || nPoly < 1 || apPoly == nullptr || aiFlags == nullptr)
      return Fail(kName, 1, "null pointer", __LINE__);
    LoopIncludeCheckData zData;
    if (st_UvTolPair(2.0, zData.adTol) != 0) return Fail(kName, 1, "ax_GetModelUVTolerance", __LINE__);
    zData.iMode = kRequested;
    zData.nRequested = nSample;
    zData.bCollectAll = 1;
    zData.nPoly = nPoly;
    zData.apPoly = apPoly;
    for (int32_t i = 0; i < nNbc; ++i)
      if (st_CheckOneNbcIncludedInLoop(apNbc[i], &zData) != 0)
        return Fail(kName, 11, "st_CheckOneNbcIncludedInLoop", __LINE__);
    aiFlags[0] = zData.bIn;
    aiFlags[1] = zData.bOn;
    aiFlags[2] = zData.bOut;
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}
