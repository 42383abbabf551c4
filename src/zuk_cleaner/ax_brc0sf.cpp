// The crease and G2-discontinuity breaking pass of the cleaner.
#include "zuk_cleaner/ax_brc0sf.h"

#include <cstdio>

#include "geometry_core/nf_Surface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_apx/ax_CheckSurfaceCrease.h"
#include "zuk_check/ax_BreakCreaseSrf.h"
#include "zuk_check/ck_CheckSurfacePatchG2.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"
#include "zuk_cleaner/ax_DoForAllWithDataByTablePB.h"
#include "zuk_cleaner/ax_ScanErrorInBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_topology/ax_BreakTSur.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_trmsrf.h"

namespace ax_brc0sf_cpp {
constexpr const char* kSrc = "src/zuk_cleaner/ax_brc0sf";
constexpr int kTSurFaceList = 2;
constexpr int kBodyTSurList = 10;
constexpr int kBodyFaceList = 12;
constexpr int kMaxIteration = 10;
constexpr int kKindCrease = 1;
constexpr int kKindG2 = 2;
// Upper bound of the G2 measure handed to the patch check: above 2 the radii
// differ by more than their mean, and a tangent break measures 10.
constexpr double kG2UpperBound = 2.1;
constexpr int kDebugLevelDump = 4;

/// Passed by address to every trimmed-surface step of one iteration.
struct IterationData {
  int lastMaxFaceId;  // greatest face id of the previous iteration; 0 in the first
  int maxFaceId;      // greatest face id of this iteration; -1 before it
  int kind;           // 1 crease, 2 G2 discontinuity
};

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Break parameters of one surface, freed with the holder.
struct BreakParameters {
  int32_t nu = 0;
  KutAutoPtr<double> adU;
  int32_t nv = 0;
  KutAutoPtr<double> adV;
  void Clear() {
    nu = 0;
    nv = 0;
    ax_free(&adU.Ref());
    ax_free(&adV.Ref());
  }
};

int st_GetMaxIndexOfFace(void* pFace, int* piMax) {
  int iId = 0;
  const int rc = ax_getidx(pFace, &iId);
  if (rc != 0) return rc;
  if (iId > *piMax) *piMax = iId;
  return 0;
}

int st_TrimBaseSurf(_AX_TSUR** ppzTSur) {
  constexpr const char* kName = "st_TrimBaseSurf";
  KutAutoPtr<void*> apFace;
  int nFace = 0;
  if (ax_GetAllElement(*ppzTSur, kTSurFaceList, &nFace, &apFace.Ref()) != 0)
    return Fail(kName, 11, "ax_GetTSurAllFace", __LINE__);
  if (nFace != 1) return 0;
  auto* const pzFace = static_cast<_AX_FACE*>(apFace[0]);
  if (ax_trmsrf(pzFace) != 0) return Fail(kName, 12, "ax_trmsrf", __LINE__);
  _AX_TSUR* pzTSur = nullptr;
  if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr) return Fail(kName, 13, "ax_GetFaceTSur", __LINE__);
  *ppzTSur = pzTSur;
  return 0;
}

int st_CalcG2DiscontinuousParameters(_AX_TSUR* pzTSur, BreakParameters* pzParam) {
  constexpr const char* kName = "st_CalcG2DiscontinuousParameters";
  try {
    pzParam->Clear();
    double adThreshold[4] = {0.0, 0.0, ax_GetMinG2GapSrfPatch(ax_GetModel()), kG2UpperBound};
    if (ax_GetTolByIndex(0, &adThreshold[0]) != 0 || ax_GetTolByIndex(3, &adThreshold[1]) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetTolByIndex", kSrc, __LINE__);
    int bFound = 0;
    if (ck_CheckSurfacePatchG2(pzTSur, adThreshold, &bFound) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ck_CheckSurfacePatchG2", kSrc, __LINE__);
    if (bFound == 0) return 0;
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> apzAttr;
    if (ax_GetElmRelatedAttribute(pzTSur, kCkSurfacePatchG2, &nAttr, &apzAttr.Ref()) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetElmRelatedAttribute", kSrc, __LINE__);
    if (nAttr != 1) return 0;
    _AX_TSUR* pzTSurError = nullptr;
    int nEntry = 0;
    KutAutoPtr<int> aiDirection;
    KutAutoPtr<double> adParameter;
    if (ck_GetErrorInfoSurfacePatchG2(apzAttr[0], &pzTSurError, &nEntry, &aiDirection.Ref(), &adParameter.Ref(),
                                      nullptr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ck_GetErrorInfoSurfacePatchG2", kSrc, __LINE__);
    if (!(pzTSurError == pzTSur)) throw kfc::KxuRuntimeError("pzTSurError == pzTSur", kSrc, __LINE__);
    KutAutoPtr<double> adU(nEntry);
    KutAutoPtr<double> adV(nEntry);
    int32_t nu = 0;
    int32_t nv = 0;
    for (int k = 0; k < nEntry; ++k) {
      if (aiDirection[k] == 0) adU[nu++] = adParameter[k];
      else adV[nv++] = adParameter[k];
    }
    pzParam->nu = nu;
    pzParam->adU.Ref() = adU.Release();
    pzParam->nv = nv;
    pzParam->adV.Ref() = adV.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

/// The break parameters of the kind on the surface's current geometry.
int st_FindParameters(const double* adTol, _AX_TSUR* pzTSur, int kind, BreakParameters* pzParam,
                      const char** pacStep) {
  pzParam->Clear();
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetTSurGeometryPtr(pzTSur, &pzSurf) != 0 || pzSurf == nullptr) {
    *pacStep = "ax_GetTSurGeometryPtr";
    return 12;
  }
  if (kind == kKindG2) {
    const int rc = st_CalcG2DiscontinuousParameters(pzTSur, pzParam);
    *pacStep = "st_CalcG2DiscontinuousParameters";
    return rc;
  }
  const int rc = ax_CheckSurfaceCrease(adTol, pzSurf, &pzParam->nu, &pzParam->adU.Ref(), nullptr, &pzParam->nv,
                                       &pzParam->adV.Ref(), nullptr, nullptr);
  *pacStep = "ax_CheckSurfaceCrease";
  return rc;
}

void st_ShowParameters(_AX_TSUR* pzTSur, const BreakParameters& zParam) {
  int iId = 0;
  ax_getidx(pzTSur, &iId);
  char acLine[160];
  const struct {
    const char* acDir;
    int32_t n;
    const double* ad;
  } aDir[2] = {{"u", zParam.nu, zParam.adU}, {"v", zParam.nv, zParam.adV}};
  for (const auto& zDir : aDir) {
    std::snprintf(acLine, sizeof acLine, "     Crease num of srf[%ld] ( %s ) = (%ld)\n", static_cast<long>(iId),
                  zDir.acDir, static_cast<long>(zDir.n));
    ax_ShowMessageString(1, 4, acLine);
    for (int32_t k = 0; k < zDir.n; ++k) {
      std::snprintf(acLine, sizeof acLine, "     %s = (%lf)\n", zDir.acDir, zDir.ad[k]);
      ax_ShowMessageString(1, 4, acLine);
    }
  }
  ax_ShowMessageString(1, 4, "\n");
}

int st_CheckAndDivideCreaseSurface(const double* adTol, _AX_TSUR* pzTSur, int bTrimFirst, int kind) {
  constexpr const char* kName = "st_CheckAndDivideCreaseSurface";
  if (kind != kKindCrease && kind != kKindG2) return Fail(kName, 1, "invalid input", __LINE__);
  void* pFace = nullptr;
  int rc = ax_GetTSurFirstFace(pzTSur, &pFace);
  if (rc != 0) return Fail(kName, rc, "ax_GetTSurFirstFace", __LINE__);
  if (pFace == nullptr) return 0;
  BreakParameters zParam;
  const char* acStep = "";
  rc = st_FindParameters(adTol, pzTSur, kind, &zParam, &acStep);
  if (rc != 0) return Fail(kName, rc, acStep, __LINE__);
  if (bTrimFirst == 1 && (zParam.nu > 0 || zParam.nv > 0)) {
    _AX_TSUR* const pzBefore = pzTSur;
    NF_SURFACE* pzGeomBefore = nullptr;
    ax_GetTSurGeometryPtr(pzTSur, &pzGeomBefore);
    rc = st_TrimBaseSurf(&pzTSur);
    if (rc != 0) return Fail(kName, rc, "st_TrimBaseSurf", __LINE__);
    NF_SURFACE* pzGeomAfter = nullptr;
    ax_GetTSurGeometryPtr(pzTSur, &pzGeomAfter);
    // Only a trimmed surface can have new parameters. Asking again on an
    // untouched one would leave a second G2 error on it, and with two errors
    // the G2 kind finds nothing to break.
    if (pzTSur != pzBefore || pzGeomAfter != pzGeomBefore) {
      rc = st_FindParameters(adTol, pzTSur, kind, &zParam, &acStep);
      if (rc != 0) return Fail(kName, rc, acStep, __LINE__);
    }
  }
  if (zParam.nu <= 0 && zParam.nv <= 0) return 0;
  if (ax_GetDebugLevel() >= kDebugLevelDump) st_ShowParameters(pzTSur, zParam);
  rc = ax_BreakTSur(pzTSur, zParam.nu, zParam.adU, zParam.nv, zParam.adV, nullptr, nullptr);
  if (rc != 0) return Fail(kName, rc, "ax_BreakTSur", __LINE__);
  return 0;
}

int st_CheckOneTSur(void* pTSur, void* pData) {
  constexpr const char* kName = "st_CheckOneTSur";
  auto* const pzData = static_cast<IterationData*>(pData);
  auto* const pzTSur = static_cast<_AX_TSUR*>(pTSur);
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 1, "ax_GetTols", __LINE__);
  KutAutoPtr<void*> apFace;
  int nFace = 0;
  if (ax_GetAllElement(pzTSur, kTSurFaceList, &nFace, &apFace.Ref()) != 0)
    return Fail(kName, 11, "ax_GetTSurAllFace", __LINE__);
  int iMax = -1;
  for (int k = 0; k < nFace; ++k)
    if (st_GetMaxIndexOfFace(apFace[k], &iMax) != 0) return Fail(kName, 11, "st_GetMaxIndexOfFace", __LINE__);
  if (iMax > pzData->maxFaceId) pzData->maxFaceId = iMax;
  if (iMax <= pzData->lastMaxFaceId) return 0;
  if (st_CheckAndDivideCreaseSurface(adTol, pzTSur, pzData->lastMaxFaceId > 0 ? 1 : 0, pzData->kind) != 0)
    return Fail(kName, 13, "st_CheckAndDivideCreaseSurface", __LINE__);
  return 0;
}

/// The iterations of both kinds. On failure *pacStep names the failed call.
int st_BreakInBody(_AX_BODY* pzBody, int kind, const char** pacStep) {
  IterationData zData{0, -1, kind};
  for (int iIteration = 0; iIteration < kMaxIteration; ++iIteration) {
    int nBefore = 0;
    int rc = ax_GetAllElement(pzBody, kBodyFaceList, &nBefore, nullptr);
    if (rc != 0) {
      *pacStep = "ax_GetAllElement";
      return rc;
    }
    zData.maxFaceId = -1;
    // One surface's failure is logged and the others are still broken.
    rc = ax_DoForAllWithDataByTablePB(pzBody, kBodyTSurList, &st_CheckOneTSur, kAxDoForAllStopAtNegative, &zData, 0,
                                      100);
    if (rc != 0) {
      *pacStep = "ax_DoForAllWithDataByTablePB";
      return rc;
    }
    int nAfter = 0;
    rc = ax_GetAllElement(pzBody, kBodyFaceList, &nAfter, nullptr);
    if (rc != 0) {
      *pacStep = "ax_GetAllElement";
      return rc;
    }
    if (nAfter == nBefore) break;
    zData.lastMaxFaceId = zData.maxFaceId;
  }
  return 0;
}

}  // namespace ax_brc0sf_cpp

int ax_BreakCreaseSrfInBody(_AX_BODY* pzBody) {
  using namespace ax_brc0sf_cpp;
  constexpr const char* kName = "ax_BreakCreaseSrfInBody";
  try {
    const char* acStep = "";
    const int rc = st_BreakInBody(pzBody, kKindCrease, &acStep);
    if (rc != 0) return Fail(kName, rc, acStep, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_brc0sf_cpp::kSrc)
}

int ax_BreakG2DiscontinuousSurfaceInBody(_AX_BODY* pzBody) {
  using namespace ax_brc0sf_cpp;
  constexpr const char* kName = "ax_BreakG2DiscontinuousSurfaceInBody";
  try {
    if (ax_CleanErrorInBody(pzBody, kCkSurfacePatchG2) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CleanErrorInBody", kSrc, __LINE__);
    const char* acStep = "";
    if (st_BreakInBody(pzBody, kKindG2, &acStep) != 0) throw kfc::KxuRuntimeErrorWithMsg(acStep, kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_brc0sf_cpp::kSrc)
}

namespace ax_brc0sf_cpp {
// The check layer runs crease breaking through its entry, which this library
// (linked whole) fills when the program loads.
const bool g_bCreaseEntryFilled = (ax_SetBreakCreaseSrfInBodyEntry(&ax_BreakCreaseSrfInBody), true);
}  // namespace ax_brc0sf_cpp
