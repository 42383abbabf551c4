// Crossings of a parameter-space curve with the UV curves of one loop, the
// loop taken as closed across small gaps, and the per-loop boxes and segment
// trees that repeated crossing searches share.
#include "zuk_uv/ax_CalculateUVIntersectionInLoop.h"

#include <cmath>
#include <limits>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Box.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_RecordFlag.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUVGeomData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_geometry/gm_ItUvUv.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CheckLoopIncludeUVPnt.h"

namespace ax_CalculateUVIntersectionInLoop_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CalculateUVIntersectionInLoop";

/// What a bridging line's crossing needs to be handed on as a crossing of the
/// nearer UV curve.
struct BridgeRecord {
  double adUvTol[2];
  _AX_UVCRV* pzNextUvc;
  AX_UV_INTERSECTION_CB pfnUserCB;
  void* pUser;
};

/// Releases the answer array of the intersector.
struct ParamFree {
  void operator()(double* p) const { ax_free(&p); }
};

[[noreturn]] void Raise(const char* acText, int iLine) { throw kfc::KxuRuntimeError(acText, kSrc, iLine); }

/// Control-point box of a 2D curve, widened by the coincidence tolerances.
bool WidenedBox2D(const double* adTol, const double* adTolCoincUv, const NW_CURVE* pzNbc, double* aadBox) {
  double adMin[2], adMax[2];
  if (nwBoxNbs2(adTol, pzNbc, 2, adMin, adMax) != 0) return false;
  aadBox[0] = adMin[0] - adTolCoincUv[0];
  aadBox[1] = adMin[1] - adTolCoincUv[1];
  aadBox[2] = adMax[0] + adTolCoincUv[0];
  aadBox[3] = adMax[1] + adTolCoincUv[1];
  return true;
}

int st_CalcLoopMMBox2D(const double* adTol, const double* adTolCoincUv, _AX_LOOP* pzLoop, unsigned* pbCalcMMBox,
                       double* aadMMBox2DForLoop, AxUvcToGeomDataMap* pmapUvcToGeomData,
                       AxUvcToBTreeMap* pmapUvcToBTree, AxEdgeToGeomDataMap* pmapEdgeToGeomData) {
  constexpr const char* kName = "st_CalcLoopMMBox2D";
  if (pbCalcMMBox == nullptr) Raise("pbCalcMMBox", __LINE__);
  if (aadMMBox2DForLoop == nullptr) Raise("aadMMBox2DForLoop", __LINE__);
  *pbCalcMMBox = 0;
  _AX_UVCRV* pzFirst = nullptr;
  if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) Raise("ax_GetLoopFirstUvc", __LINE__);
  if (pzFirst == nullptr) return 0;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double adBox[4] = {kInf, kInf, -kInf, -kInf};
  _AX_UVCRV* pzUvc = pzFirst;
  do {
    if (pmapEdgeToGeomData != nullptr) {
      _AX_EDGE* pzEdge = nullptr;
      if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) Raise("ax_GetUvcEdge", __LINE__);
      if (pmapEdgeToGeomData->find(pzEdge) == pmapEdgeToGeomData->end()) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
          Raise("ax_GetEdgeGeometryPtr", __LINE__);
        int rc = ac_PrepareNbcPolynomial(pzCurve);
        if (rc != 0) ax_ReportError(kName, rc, "ac_PrepareNbcPolynomial", kSrc, __LINE__);
        AX_EDGE_GEOM_DATA zData;
        zData.pzNbc = pzCurve;
        if (nwBoxNbs2(adTol, pzCurve, 3, zData.aadBox, zData.aadBox + 3) != 0) Raise("nwBoxNbs2", __LINE__);
        pmapEdgeToGeomData->emplace(pzEdge, zData);
      }
    }
    _AX_UVGEOM* pzUvg = nullptr;
    if (ax_GetUvcGeom(pzUvc, &pzUvg) != 0 || pzUvg == nullptr) Raise("ax_GetUvcGeom", __LINE__);
    NW_CURVE* pzNbcUv = nullptr;
    if (ax_GetUvgGeometryPtr(pzUvg, &pzNbcUv) != 0) Raise("ax_GetUvgGeometryPtr", __LINE__);
    if (pzNbcUv == nullptr) Raise("pzNbcUv", __LINE__);
    int rc = ac_PrepareNbcPolynomial(pzNbcUv);
    if (rc != 0) ax_ReportError(kName, rc, "ac_PrepareNbcPolynomial", kSrc, __LINE__);
    AX_UVC_GEOM_DATA zData;
    zData.pzNbcUv = pzNbcUv;
    if (!WidenedBox2D(adTol, adTolCoincUv, pzNbcUv, zData.aadBox)) Raise("nwBoxNbs2", __LINE__);
    for (int i = 0; i < 2; ++i) {
      adBox[i] = std::fmin(adBox[i], zData.aadBox[i]);
      adBox[2 + i] = std::fmax(adBox[2 + i], zData.aadBox[2 + i]);
    }
    if (pmapUvcToGeomData != nullptr) (*pmapUvcToGeomData)[pzUvc] = zData;
    if (pmapUvcToBTree != nullptr && pmapUvcToBTree->find(pzUvc) == pmapUvcToBTree->end()) {
      try {
        (*pmapUvcToBTree)[pzUvc] = std::make_unique<kfc::KxmAutoItUVCrvBTreePtr>(adTol, pzNbcUv);
      } catch (const kfc::KxuException&) {
        Raise("itInitializeUVCrvBinaryTreeForItUvUv", __LINE__);
      }
    }
    _AX_UVCRV* pzNext = nullptr;
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) Raise("ax_GetUvcNextInLoop", __LINE__);
    pzUvc = pzNext;
  } while (pzUvc != nullptr && pzUvc != pzFirst);
  if (!(adBox[0] < kInf)) Raise("zMMBox2DForLoop.IsSet()", __LINE__);
  for (int i = 0; i < 4; ++i) aadMMBox2DForLoop[i] = adBox[i];
  *pbCalcMMBox = 1;
  return 0;
}

/// Traversal start (bStart 1) or end (0) of a UV curve's 2D curve.
/// Status: 0; -1 direction flag neither 1 nor -1; 11, 12 start or end
/// parameter; 13 ax_gtptvc.
int st_GetUvcTerminalPoint(const double* adTol, NW_CURVE* pzNbcUv, int iDirection, int bStart, double* adPoint,
                           double* pdParam) {
  if (iDirection != 1 && iDirection != -1) return -1;
  const bool bAtStartParam = (iDirection == 1) == (bStart == 1);
  double dParam = 0.0;
  if (bAtStartParam) {
    if (ac_GetNbcStartParam(pzNbcUv, &dParam) != 0) return 11;
  } else if (ac_GetNbcEndParam(pzNbcUv, &dParam) != 0) {
    return 12;
  }
  if (adPoint != nullptr && ax_gtptvc(adTol, 0, dParam, pzNbcUv, adPoint, nullptr, nullptr) != 0) return 13;
  if (pdParam != nullptr) *pdParam = dParam;
  return 0;
}

/// Status: 0; 11 ax_GetUvc2DCurveGeometryPtr; 12 ax_GetUvcDirectionFlag.
int st_GetUvcData(_AX_UVCRV* pzUvc, NW_CURVE** ppzNbcUv, int* piDirection) {
  int32_t iStatus = 0;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, ppzNbcUv) != 0 || *ppzNbcUv == nullptr) return 11;
  if (ax_GetUvcDirectionFlag(pzUvc, piDirection) != 0) return 12;
  return 0;
}

/// The straight line P-Q as an order-2 curve over [0, 1]: parameter 0.5 is
/// its middle, the point nearer to neither end. Status: 0; 2 the curve.
int st_CreateLineNbs(const double* /*adTol*/, const double* adP, const double* adQ, NW_CURVE** ppzLine) {
  const double adCpnt[8] = {adP[0], adP[1], 0.0, 1.0, adQ[0], adQ[1], 0.0, 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, ppzLine) != 0) return 2;
  return 0;
}

/// The bridge from curve A's traversal end to curve B's traversal start.
/// Status: 0 line made; -1, -2 direction of A, B neither 1 nor -1; -3 gap
/// below adUvTol[0]; 22, 23 terminal of A, B; 25 st_CreateLineNbs.
int st_CreateUvLineBetween2Curves(const double* adTol, const double* adUvTol, NW_CURVE* pzA, int iDirA, NW_CURVE* pzB,
                                  int iDirB, NW_CURVE** ppzLine) {
  if (iDirA != 1 && iDirA != -1) return -1;
  if (iDirB != 1 && iDirB != -1) return -2;
  double adP[3] = {}, adQ[3] = {};
  if (st_GetUvcTerminalPoint(adTol, pzA, iDirA, 0, adP, nullptr) != 0) return 22;
  if (st_GetUvcTerminalPoint(adTol, pzB, iDirB, 1, adQ, nullptr) != 0) return 23;
  if (std::hypot(adQ[0] - adP[0], adQ[1] - adP[1]) < adUvTol[0]) return -3;
  if (st_CreateLineNbs(adTol, adP, adQ, ppzLine) != 0) return 25;
  return 0;
}

/// Status: 0; -1 intersector rejected; -2 callback rejected; 11 gm_ItUvUv2;
/// 12 callback error.
int st_CalcUvGeomIntersection(const double* adTol, const double* adTolCoincUv, int32_t iRetry, NF_SURFACE* pzSurface,
                              NW_CURVE* pzA, const double* aadBoxA, ItUVCrvBTree* pTreeA, _AX_UVCRV* pzUvc,
                              NW_CURVE* pzB, const double* aadBoxB, ItUVCrvBTree* pTreeB,
                              AX_UV_INTERSECTION_CB pfnCB, void* pUser) {
  constexpr const char* kName = "st_CalcUvGeomIntersection";
  int32_t nParam = 0;
  double* adParam = nullptr;
  const int rc = gm_ItUvUv2(pzSurface, pzA, pzB, aadBoxA, aadBoxB, pTreeA, pTreeB, adTol, adTolCoincUv, iRetry,
                            &nParam, &adParam);
  std::unique_ptr<double, ParamFree> zParam(adParam);
  if (iRetry != 0 && rc == -2) return -1;
  if (rc != 0) {
    ax_ReportError(kName, rc, "gm_ItUvUv2", kSrc, __LINE__);
    return 11;
  }
  for (int32_t k = 0; k < nParam; ++k) {
    const int iAnswer = pfnCB(pzA, adParam[2 * k], pzUvc, adParam[2 * k + 1], pUser);
    if (iAnswer == 0) continue;
    if (iRetry != 0 && iAnswer < 0) return -2;
    ax_ReportError(kName, 12, "pfnOnFoundIntersectionCB", kSrc, __LINE__);
    return 12;
  }
  return 0;
}

/// A crossing of a bridging line: handed on as a crossing of the UV curve
/// whose terminal the bridge leaves (parameter below 0.5) or reaches.
int st_OnFoundBridgeIntersection(NW_CURVE* pzNbc, double dParam, _AX_UVCRV* pzUvc, double dLineParam,
                                 void* pRecord) {
  const auto* pzBridge = static_cast<const BridgeRecord*>(pRecord);
  const bool bAtEndOfCurrent = dLineParam < 0.5;
  _AX_UVCRV* const pzTarget = bAtEndOfCurrent ? pzUvc : pzBridge->pzNextUvc;
  NW_CURVE* pzNbcUv = nullptr;
  int iDirection = 0;
  if (st_GetUvcData(pzTarget, &pzNbcUv, &iDirection) != 0) return -1;
  double dTerminal = 0.0;
  if (st_GetUvcTerminalPoint(nullptr, pzNbcUv, iDirection, bAtEndOfCurrent ? 0 : 1, nullptr, &dTerminal) != 0)
    return -1;
  return pzBridge->pfnUserCB(pzNbc, dParam, pzTarget, dTerminal, pzBridge->pUser);
}

/// One UV curve and the bridge to the next one. Status: 0; -1; 1
/// ax_GetUvcEdge; 11 ax_GetUvcDirectionFlag; 12 ax_GetUvcSurfaceGeometryPtr;
/// 13, 26 st_CalcUvGeomIntersection; 21 st_GetUvcData; 22
/// st_CreateUvLineBetween2Curves.
int st_CalculateOneUvIntersection(const double* adTol, const double* adUvTol, const double* adTolCoincUv,
                                  int32_t iRetry, NW_CURVE* pzNbc, const double* aadNbcBox, ItUVCrvBTree* pNbcTree,
                                  _AX_UVCRV* pzUvc, NW_CURVE* pzNbcUv, const double* aadUvBox, ItUVCrvBTree* pUvTree,
                                  _AX_UVCRV* pzNextUvc, const AxEdgeSet* pSkip, bool bCurveInBox,
                                  AX_UV_INTERSECTION_CB pfnCB, void* pUser) {
  if (pSkip != nullptr) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return 1;
    if (pSkip->count(pzEdge) != 0) return 0;
  }
  int iDirection = 0;
  if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0) return 11;
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr) return 12;
  int rc = 0;
  if (bCurveInBox) {
    rc = st_CalcUvGeomIntersection(adTol, adTolCoincUv, iRetry, pzSurface, pzNbc, aadNbcBox, pNbcTree, pzUvc, pzNbcUv,
                                   aadUvBox, pUvTree, pfnCB, pUser);
    if (rc < 0) return -1;
    if (rc > 0) return 13;
  }

  NW_CURVE* pzNextNbcUv = nullptr;
  int iNextDirection = 0;
  if (st_GetUvcData(pzNextUvc, &pzNextNbcUv, &iNextDirection) != 0) return 21;
  NW_CURVE* pzRaw = nullptr;
  rc = st_CreateUvLineBetween2Curves(adTol, adUvTol, pzNbcUv, iDirection, pzNextNbcUv, iNextDirection, &pzRaw);
  NwCurvePtr pzLine(pzRaw);
  if (rc < 0) return 0;
  if (rc > 0) return 22;
  BridgeRecord zBridge{{adUvTol[0], adUvTol[1]}, pzNextUvc, pfnCB, pUser};
  rc = st_CalcUvGeomIntersection(adTol, adTolCoincUv, iRetry, pzSurface, pzNbc, aadNbcBox, pNbcTree, pzUvc,
                                 pzLine.get(), nullptr, nullptr, st_OnFoundBridgeIntersection, &zBridge);
  if (rc < 0) return -1;
  if (rc > 0) return 26;
  return 0;
}

int st_CalculateUVIntersectionInLoop(const double* adTol, const double* adUvTol, const double* adTolCoincUv,
                                     double dUvLength, int32_t iRetry, const AxEdgeSet* pSkip, NW_CURVE* pzNbc,
                                     const double* aadNbcBox, ItUVCrvBTree* pNbcTree, _AX_LOOP* pzLoop,
                                     const AxUvcToGeomDataMap* pmapUvcToGeomData,
                                     const AxUvcToBTreeMap* pmapUvcToBTree, int32_t bMapsGiven,
                                     AX_UV_INTERSECTION_CB pfnOnFoundIntersectionCB, void* pUser) {
  constexpr const char* kName = "st_CalculateUVIntersectionInLoop";
  try {
    if (adTol == nullptr) Raise("adTol != 0", __LINE__);
    if (adUvTol == nullptr) Raise("adUvTol != 0", __LINE__);
    if (adTolCoincUv == nullptr) Raise("adTolCoincUv != 0", __LINE__);
    if (pzNbc == nullptr) Raise("pzNbc != 0", __LINE__);
    if (aadNbcBox == nullptr) Raise("aadNbcBox != 0", __LINE__);
    if (pzLoop == nullptr) Raise("pzLoop != 0", __LINE__);
    if (pfnOnFoundIntersectionCB == nullptr) Raise("pfnOnFoundIntersectionCB != 0", __LINE__);
    _AX_UVCRV* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) Raise("ax_GetLoopFirstUvc", __LINE__);
    if (pzFirst == nullptr) return 0;

    AxUvcToGeomDataMap mapUvcToGeomData;
    AxUvcToBTreeMap mapUvcToBTree;
    if (bMapsGiven == 0) {
      unsigned bSet = 0;
      double adLoopBox[4] = {};
      if (st_CalcLoopMMBox2D(adTol, adTolCoincUv, pzLoop, &bSet, adLoopBox, &mapUvcToGeomData, &mapUvcToBTree,
                             nullptr) != 0)
        Raise("st_CalcLoopMMBox2D", __LINE__);
      if (bSet != 0 && bfBoxOverlap(dUvLength, 2, adLoopBox, aadNbcBox) == 0) return 0;
    }

    _AX_UVCRV* pzUvc = pzFirst;
    do {
      _AX_UVCRV* pzNext = nullptr;
      if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) Raise("ax_GetUvcNextInLoop", __LINE__);
      if (pzNext == nullptr) pzNext = pzFirst;

      AX_UVC_GEOM_DATA zData;
      if (bMapsGiven != 0 && pmapUvcToGeomData != nullptr) {
        const auto itUvData = pmapUvcToGeomData->find(pzUvc);
        if (itUvData == pmapUvcToGeomData->end()) Raise("itUvData != pmapUvcToGeomData->end()", __LINE__);
        zData = itUvData->second;
      } else if (bMapsGiven != 0) {
        int32_t eStatus = 0;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &eStatus, &zData.pzNbcUv) != 0)
          Raise("ax_GetUvc2DCurveGeometryPtr", __LINE__);
        if (eStatus == 0) Raise("eStatus != AX_UV_NO", __LINE__);
        if (zData.pzNbcUv == nullptr) Raise("pzNbcUv", __LINE__);
        if (!WidenedBox2D(adTol, adTolCoincUv, zData.pzNbcUv, zData.aadBox)) Raise("nwBoxNbs2", __LINE__);
      } else {
        const auto itUvData = mapUvcToGeomData.find(pzUvc);
        if (itUvData == mapUvcToGeomData.end()) Raise("itUvData != mapUvcToGeomData.end()", __LINE__);
        zData = itUvData->second;
      }

      ItUVCrvBTree* pUvTree = nullptr;
      if (bMapsGiven != 0 && pmapUvcToBTree != nullptr) {
        const auto itUvcBTree = pmapUvcToBTree->find(pzUvc);
        if (itUvcBTree == pmapUvcToBTree->end()) Raise("itUvcBTree != pmapUvcToBTree->end()", __LINE__);
        pUvTree = itUvcBTree->second->Get();
      } else if (bMapsGiven == 0) {
        const auto itUvcBTree = mapUvcToBTree.find(pzUvc);
        if (itUvcBTree == mapUvcToBTree.end()) Raise("itUvcBTree != mapUvcToBTree.end()", __LINE__);
        pUvTree = itUvcBTree->second->Get();
      }

      // The bridge after a uvc is tried even when the uvc's own box misses the
      // curve: a curve through the gap need not come near the uvc before it.
      const bool bCurveInBox = bfBoxOverlap(0.0, 2, zData.aadBox, aadNbcBox) != 0;
      const int rc = st_CalculateOneUvIntersection(adTol, adUvTol, adTolCoincUv, iRetry, pzNbc, aadNbcBox, pNbcTree,
                                                   pzUvc, zData.pzNbcUv, zData.aadBox, pUvTree, pzNext, pSkip,
                                                   bCurveInBox, pfnOnFoundIntersectionCB, pUser);
      if (rc < 0) return -1;
      if (rc > 0) ax_ReportError(kName, rc, "st_CalculateOneUvIntersection", kSrc, __LINE__);
      pzUvc = pzNext;
    } while (pzUvc != pzFirst);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
}  // namespace ax_CalculateUVIntersectionInLoop_cpp

void ax_GetSurfTolCoincUv(const double* adTol, NF_SURFACE* pzSurface, double* adTolCoincUv) {
  using namespace ax_CalculateUVIntersectionInLoop_cpp;
  constexpr const char* kName = "ax_GetSurfTolCoincUv";
  if (adTolCoincUv == nullptr) return;
  double dU = 0.0, dV = 0.0;
  const double dCoinc = nhGetCoincidentTol();
  const int rc = adTol != nullptr ? nfParTol(pzSurface, &dU, &dV) : 1;
  if (rc != 0 || !(dCoinc > 0.0)) {
    ax_ReportError(kName, rc != 0 ? rc : 1, "nfParTol", kSrc, __LINE__);
    adTolCoincUv[0] = adTolCoincUv[1] = 0.1;
    return;
  }
  adTolCoincUv[0] = dU * adTol[0] / dCoinc;
  adTolCoincUv[1] = dV * adTol[0] / dCoinc;
}

int ax_CalcLoopMMBox2D(const double* adTol, const double* adTolCoincUv, _AX_LOOP* pzLoop, unsigned* pbCalcMMBox,
                       double* aadMMBox2DForLoop, AxUvcToGeomDataMap* pmapUvcToGeomData,
                       AxUvcToBTreeMap* pmapUvcToBTree, AxEdgeToGeomDataMap* pmapEdgeToGeomData) {
  using namespace ax_CalculateUVIntersectionInLoop_cpp;
  try {
    return st_CalcLoopMMBox2D(adTol, adTolCoincUv, pzLoop, pbCalcMMBox, aadMMBox2DForLoop, pmapUvcToGeomData,
                              pmapUvcToBTree, pmapEdgeToGeomData);
  }
  KXU_CATCH_STATUS("ax_CalcLoopMMBox2D", kSrc)
}

int ax_CalculateUVIntersectionInLoop2(const double* adTol, const double* adUvTol, const double* adTolCoincUv,
                                      double dUvLength, int32_t iRetry, NW_CURVE* pzNbc, const double* aadNbcBox,
                                      ItUVCrvBTree* pNbcTree, _AX_LOOP* pzLoop,
                                      const AxUvcToGeomDataMap* pmapUvcToGeomData,
                                      const AxUvcToBTreeMap* pmapUvcToBTree, int32_t bMapsGiven,
                                      AX_UV_INTERSECTION_CB pfnOnFoundIntersectionCB, void* pUser) {
  using namespace ax_CalculateUVIntersectionInLoop_cpp;
  return st_CalculateUVIntersectionInLoop(adTol, adUvTol, adTolCoincUv, dUvLength, iRetry, nullptr, pzNbc, aadNbcBox,
                                          pNbcTree, pzLoop, pmapUvcToGeomData, pmapUvcToBTree, bMapsGiven,
                                          pfnOnFoundIntersectionCB, pUser);
}

int ax_CalculateUVIntersectionInLoopWithSkipEdge(const double* adTol, const double* adUvTol,
                                                 const double* adTolCoincUv, double dUvLength, NW_CURVE* pzNbc,
                                                 const double* aadNbcBox, ItUVCrvBTree* pNbcTree, _AX_LOOP* pzLoop,
                                                 const AxUvcToGeomDataMap* pmapUvcToGeomData,
                                                 const AxUvcToBTreeMap* pmapUvcToBTree, int32_t bMapsGiven,
                                                 int32_t nSkip, _AX_EDGE* const* apzSkipEdge,
                                                 AX_UV_INTERSECTION_CB pfnOnFoundIntersectionCB, void* pUser) {
  using namespace ax_CalculateUVIntersectionInLoop_cpp;
  try {
    AxEdgeSet setSkip;
    for (int32_t k = 0; k < nSkip && apzSkipEdge != nullptr; ++k) setSkip.insert(apzSkipEdge[k]);
    return st_CalculateUVIntersectionInLoop(adTol, adUvTol, adTolCoincUv, dUvLength, 0, &setSkip, pzNbc, aadNbcBox,
                                            pNbcTree, pzLoop, pmapUvcToGeomData, pmapUvcToBTree, bMapsGiven,
                                            pfnOnFoundIntersectionCB, pUser);
  }
  KXU_CATCH_STATUS("ax_CalculateUVIntersectionInLoopWithSkipEdge", kSrc)
}

int ax_CalculateUVIntersectionInLoop(const double* adTol, const double* adUvTol, NW_CURVE* pzNbc, _AX_LOOP* pzLoop,
                                     AX_UV_INTERSECTION_CB pfnOnFoundIntersectionCB, void* pUser) {
  using namespace ax_CalculateUVIntersectionInLoop_cpp;
  constexpr const char* kName = "ax_CalculateUVIntersectionInLoop";
  try {
    _AX_FACE* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr) {
      ax_ReportError(kName, 5, "ax_GetLoopFace", kSrc, __LINE__);
      return 99;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr) {
      ax_ReportError(kName, 7, "ax_GetFaceSurfGeometryPtr", kSrc, __LINE__);
      return 99;
    }
    double adTolCoincUv[2] = {};
    ax_GetSurfTolCoincUv(adTol, pzSurface, adTolCoincUv);
    double dModelTol = 0.0;
    if (ax_GetTolByIndex(0, &dModelTol) != 0) {
      ax_ReportError(kName, 9, "ax_GetTolByIndex", kSrc, __LINE__);
      return 99;
    }
    double dUvLength = 0.0;
    ax_CalcUVPrmLenFor3DLength(pzSurface, dModelTol, &dUvLength);
    if (pzNbc == nullptr) Raise("pzNbc != 0", __LINE__);
    double adNbcBox[4] = {};
    if (!WidenedBox2D(adTol, adTolCoincUv, pzNbc, adNbcBox)) {
      ax_ReportError(kName, 99, "nwBoxNbs2", kSrc, __LINE__);
      return 99;
    }
    kfc::KxmAutoItUVCrvBTreePtr zNbcTree(adTol, pzNbc);
    const int rc = ax_CalculateUVIntersectionInLoop2(adTol, adUvTol, adTolCoincUv, dUvLength, 0, pzNbc, adNbcBox,
                                                     zNbcTree.Get(), pzLoop, nullptr, nullptr, 0,
                                                     pfnOnFoundIntersectionCB, pUser);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_CalculateUVIntersectionInLoop2", kSrc, __LINE__);
      return 99;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
