// Closed chains of 2D polylines from the UV curves of a loop.
#include "zuk_uv/ax_CreatePolylineFromLoop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_WholeCurve.h"
#include "gr_geometry/gr_GetNbcTerminals.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ac_FreeNbcArray.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_xwApxPyl.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_CreatePolylineFromLoop_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CreatePolylineFromLoop";
constexpr int kLoopUvcList = 3;
constexpr int32_t kShortMaxDiv = 10000;
constexpr int kMaxRetry = 10;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Options of one chain, as the full form takes them.
struct ChainOptions {
  double adTolRec[3] = {};
  double dDevTol = 0.0;
  int32_t bRetry = 1;
  int32_t iOption = 0;
  double dOption = -1.0;
  NF_SURFACE* pzSurface = nullptr;
  int32_t iBridge = 0;
  int32_t nMaxDiv = kShortMaxDiv;
  int32_t bLenient = 0;
};

struct ChainStats {
  int32_t* pnMissing = nullptr;
  double* pdMaxUvGap = nullptr;
  double* pdMax3dGap = nullptr;
};

/// Deviation tolerance = model UV tolerance 0; record = (UV tol 0, UV tol 1,
/// UV tol 0 / 2). Status: 0; 11, 12 UV tolerance 0, 1 unreadable.
int st_GetUVTol(double* pdDevTol, double adTolRec[3]) {
  double dUv0 = 0.0, dUv1 = 0.0;
  _AX_MODEL* const pzModel = ax_GetModel();
  if (ax_GetModelUVTolerance(pzModel, 0, &dUv0) != 0) return 11;
  if (ax_GetModelUVTolerance(pzModel, 1, &dUv1) != 0) return 12;
  if (pdDevTol != nullptr) *pdDevTol = dUv0;
  if (adTolRec != nullptr) {
    adTolRec[0] = dUv0;
    adTolRec[1] = dUv1;
    adTolRec[2] = dUv0 / 2.0;
  }
  return 0;
}

/// Moves the last point of each piece onto the first point of the next (the
/// first after the last), keeping the moved point's weight. Status: 0; 1 model
/// tolerance; 11, 12, 13 reading a piece; 14 writing it.
int st_CloseLoop(int32_t nPoly, NW_CURVE** apPoly) {
  constexpr const char* kName = "st_CloseLoop";
  double dWeightTol = 0.0;
  if (ax_GetModelTolerance(ax_GetModel(), 1, &dWeightTol) != 0) return Fail(kName, 1, "ax_GetModelTolerance", __LINE__);
  for (int32_t i = 0; i < nPoly; ++i) {
    NW_CURVE* const pzThis = apPoly[i];
    const NW_CURVE* const pzNext = apPoly[(i + 1) % nPoly];
    double adFirst[3] = {};
    if (ac_GetNbcCptOrd(dWeightTol, pzNext, 0, adFirst) != 0) return Fail(kName, 11, "ac_GetNbcCptOrd", __LINE__);
    int32_t nCpt = 0;
    if (ac_GetNbcNumCpt(pzThis, &nCpt) != 0 || nCpt < 1) return Fail(kName, 12, "ac_GetNbcNumCpt", __LINE__);
    double dWeight = 1.0;
    if (ac_GetNbcWeight(pzThis, nCpt - 1, &dWeight) != 0) return Fail(kName, 13, "ac_GetNbcWeight", __LINE__);
    std::vector<double> vecCpt(static_cast<size_t>(nCpt) * 4);
    if (nwGetDbl(pzThis, vecCpt.data(), nullptr) != 0) return Fail(kName, 14, "nwStXYZW", __LINE__);
    double* const pdLast = &vecCpt[static_cast<size_t>(nCpt - 1) * 4];
    for (int k = 0; k < 3; ++k) pdLast[k] = adFirst[k] * dWeight;
    pdLast[3] = dWeight;
    if (nwSetDbl(pzThis, vecCpt.data(), nullptr) != 0) return Fail(kName, 14, "nwStXYZW", __LINE__);
  }
  return 0;
}

/// Owns the pieces of a chain until they are handed to the caller.
struct Chain {
  std::vector<NW_CURVE*> vecPiece;
  ~Chain() {
    for (NW_CURVE*& pz : vecPiece) nwFreNbs(&pz);
  }
};

/// The straight piece from adFrom to adTo.
int st_Bridge(const double adFrom[3], const double adTo[3], NW_CURVE** ppzOut) {
  const double adCpt[8] = {adFrom[0], adFrom[1], 0.0, 1.0, adTo[0], adTo[1], 0.0, 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  return nwStNURB2(2, 2, adCpt, adKnot, 2, 0, ppzOut);
}

/// Surface distance of two parameter points; 0 when either cannot be evaluated.
double st_Gap3D(NF_SURFACE* pzSurface, const double adA[3], const double adB[3]) {
  double adTol[3] = {};
  if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0) return 0.0;
  double adPa[3] = {}, adPb[3] = {};
  if (ax_sfvect(adTol, 0, adA[0], adA[1], pzSurface, adPa, nullptr, nullptr) != 0 ||
      ax_sfvect(adTol, 0, adB[0], adB[1], pzSurface, adPb, nullptr, nullptr) != 0) {
    erClear();
    return 0.0;
  }
  return std::hypot(adPa[0] - adPb[0], adPa[1] - adPb[1], adPa[2] - adPb[2]);
}

/// One curve by a polyline, with the retries. Status: 0; -1, -2 the division
/// limit hit (without, even with retries); 41 a failure during the retries;
/// 45 a failure at the first try.
int st_Approximate(const ChainOptions& zOpt, NW_CURVE* pzNbc, NW_CURVE** ppzOut) {
  constexpr const char* kName = "st_CreatePolylineFromUvNbcs";
  int rc = gm_xwApxPyl2D(zOpt.adTolRec, zOpt.dDevTol, zOpt.iOption, zOpt.dOption, zOpt.pzSurface, pzNbc,
                         zOpt.nMaxDiv, ppzOut);
  if (rc > 0) return Fail(kName, 45, "gm_xwApxPyl2D", __LINE__);
  if (rc == 0) return 0;
  if (zOpt.bRetry == 0) return Fail(kName, -1, "approximation by polyline failed (without retry)", __LINE__);
  double dDev = zOpt.dDevTol, dOption = zOpt.dOption;
  for (int k = 0; k < kMaxRetry; ++k) {
    erClear();
    dDev *= 2.0;
    dOption *= 2.0;
    rc = gm_xwApxPyl2D(zOpt.adTolRec, dDev, zOpt.iOption, dOption, zOpt.pzSurface, pzNbc, zOpt.nMaxDiv, ppzOut);
    if (rc > 0) return Fail(kName, 41, "gm_xwApxPyl2D", __LINE__);
    if (rc == 0) return 0;
  }
  return Fail(kName, -2, "approximation by polyline failed (even with retry)", __LINE__);
}

/// The chain of n 2D curves with their loop directions (1 or -1; curves may be
/// null in lenient mode).
int st_CreatePolylineFromUvNbcs(const ChainOptions& zOpt, const ChainStats& zStats, int32_t nNbc,
                                NW_CURVE* const* apNbc, const int* aiDir, int32_t* pnPoly, NW_CURVE*** papPoly) {
  constexpr const char* kName = "st_CreatePolylineFromUvNbcs";
  if (papPoly == nullptr) return Fail(kName, 5, "NULL pointer", __LINE__);
  if (pnPoly == nullptr) return Fail(kName, 7, "NULL pointer", __LINE__);
  if (nNbc < 1 || apNbc == nullptr) return Fail(kName, 13, "Loop has no uv curve", __LINE__);
  if (zStats.pnMissing != nullptr) *zStats.pnMissing = 0;
  if (zStats.pdMaxUvGap != nullptr) *zStats.pdMaxUvGap = 0.0;
  if (zStats.pdMax3dGap != nullptr) *zStats.pdMax3dGap = 0.0;
  Chain zChain;
  zChain.vecPiece.reserve(static_cast<size_t>(nNbc) * 2 + 2);
  int32_t iStart = -1;
  double adPrevEnd[3] = {};
  for (int32_t i = 0; i < 2 * nNbc; ++i) {
    const int32_t j = i % nNbc;
    NW_CURVE* const pzNbc = apNbc[j];
    if (pzNbc == nullptr) {
      if (zOpt.bLenient == 0) return Fail(kName, 22, "pzNbc == NULL", __LINE__);
      if (i < nNbc && zStats.pnMissing != nullptr) ++*zStats.pnMissing;
      continue;
    }
    const bool bClosing = j == iStart;
    if (iStart < 0) iStart = j;
    if (zOpt.iBridge != 0) {
      double adS[3] = {}, adE[3] = {};
      if (gr_GetNbcTerminals(zOpt.adTolRec, pzNbc, 0, adS, adE, nullptr, nullptr) != 0)
        return Fail(kName, 30, "gm_GetNbcTerminals", __LINE__);
      if (aiDir[j] == -1) std::swap(adS, adE);
      adS[2] = adE[2] = 0.0;
      if (!zChain.vecPiece.empty()) {
        const double dGap = std::hypot(adS[0] - adPrevEnd[0], adS[1] - adPrevEnd[1]);
        if (dGap > zOpt.dDevTol) {
          if (zStats.pdMaxUvGap != nullptr) *zStats.pdMaxUvGap = std::max(*zStats.pdMaxUvGap, dGap);
          if (zOpt.pzSurface != nullptr && zStats.pdMax3dGap != nullptr)
            *zStats.pdMax3dGap = std::max(*zStats.pdMax3dGap, st_Gap3D(zOpt.pzSurface, adPrevEnd, adS));
          NW_CURVE* pzBridge = nullptr;
          if (st_Bridge(adPrevEnd, adS, &pzBridge) != 0) return Fail(kName, 31, "nwStNURB2", __LINE__);
          zChain.vecPiece.push_back(pzBridge);
        }
      }
      std::copy_n(adE, 3, adPrevEnd);
    }
    // The start curve seen again served only to bridge the closing gap.
    if (bClosing) break;
    NW_CURVE* pzPoly = nullptr;
    if (const int rc = st_Approximate(zOpt, pzNbc, &pzPoly); rc != 0) return rc;
    if (aiDir[j] == -1) {
      NW_CURVE* pzRev = nullptr;
      const int rc = nwRevNbs(pzPoly, &pzRev);
      nwFreNbs(&pzPoly);
      if (rc != 0) return Fail(kName, 46, "nwRevNbs", __LINE__);
      pzPoly = pzRev;
    }
    zChain.vecPiece.push_back(pzPoly);
  }
  if (zChain.vecPiece.empty()) return Fail(kName, 13, "Loop has no uv curve", __LINE__);
  const int32_t nPoly = static_cast<int32_t>(zChain.vecPiece.size());
  if (st_CloseLoop(nPoly, zChain.vecPiece.data()) != 0) return Fail(kName, 55, "st_CloseLoop", __LINE__);
  NW_CURVE** apOut = nullptr;
  if (ax_calloc(static_cast<size_t>(nPoly), sizeof(NW_CURVE*), &apOut) != 0 || apOut == nullptr)
    return Fail(kName, 14, "ax_calloc", __LINE__);
  std::copy(zChain.vecPiece.begin(), zChain.vecPiece.end(), apOut);
  zChain.vecPiece.clear();
  *pnPoly = nPoly;
  *papPoly = apOut;
  return 0;
}

/// The 2D curves and directions of UV curves, then the chain.
int st_CreatePolylineFromUVCs3(const ChainOptions& zOpt, const ChainStats& zStats, int32_t nUvc,
                               _AX_UVCRV* const* apUvc, int32_t* pnPoly, NW_CURVE*** papPoly) {
  constexpr const char* kName = "st_CreatePolylineFromUVCs3";
  try {
    const size_t n = nUvc > 0 ? static_cast<size_t>(nUvc) : 0;
    std::vector<NW_CURVE*> vecNbc(n, nullptr);
    std::vector<int> vecDir(n, 0);
    for (size_t i = 0; i < n; ++i) {
      if (ax_GetUvcDirectionFlag(apUvc[i], &vecDir[i]) != 0) return Fail(kName, 21, "ax_GetUvcDirectionFlag", __LINE__);
      if (vecDir[i] == 0) {
        if (zOpt.bLenient == 0) return Fail(kName, 22, "Direction is not set", __LINE__);
        continue;
      }
      int32_t iStatus = 0;
      NW_CURVE* pzNbc = nullptr;
      if (ax_GetUvc2DCurveGeometryPtr(apUvc[i], &iStatus, &pzNbc) != 0) {
        if (zOpt.bLenient == 0) return Fail(kName, 23, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
        erClear();
        continue;
      }
      if (iStatus != 1 || pzNbc == nullptr) {
        if (zOpt.bLenient == 0) return Fail(kName, 24, "UV curve is not calculated", __LINE__);
        continue;
      }
      vecNbc[i] = pzNbc;
    }
    return st_CreatePolylineFromUvNbcs(zOpt, zStats, nUvc, vecNbc.data(), vecDir.data(), pnPoly, papPoly);
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

/// The loop's UV curves in loop order (caller frees with ax_free).
int st_LoopUvcs(_AX_LOOP* pzLoop, int* pnUvc, KutAutoPtr<void*>* papUvc) {
  return ax_GetAllElement(pzLoop, kLoopUvcList, pnUvc, &papUvc->Ref());
}
}  // namespace ax_CreatePolylineFromLoop_cpp

int ax_CreatePolylineFromLoop2(int32_t iBridge, _AX_LOOP* pzLoop, double dDevTol, int32_t bRetry, int32_t iOption,
                               double dOption, NF_SURFACE* pzSurface, int32_t nMaxDiv, int32_t bLenient,
                               int32_t* pnPoly, NW_CURVE*** papPoly, int32_t* pnMissing, double* pdMaxUvGap,
                               double* pdMax3dGap) {
  using namespace ax_CreatePolylineFromLoop_cpp;
  constexpr const char* kName = "ax_CreatePolylineFromLoop2";
  try {
    ChainOptions zOpt;
    if (st_GetUVTol(nullptr, zOpt.adTolRec) != 0) return Fail(kName, 11, "st_GetUVTol", __LINE__);
    zOpt.dDevTol = dDevTol;
    zOpt.bRetry = bRetry;
    zOpt.iOption = iOption;
    zOpt.dOption = dOption;
    zOpt.pzSurface = pzSurface;
    zOpt.iBridge = iBridge;
    zOpt.nMaxDiv = nMaxDiv;
    zOpt.bLenient = bLenient;
    int nUvc = 0;
    KutAutoPtr<void*> apUvc;
    if (st_LoopUvcs(pzLoop, &nUvc, &apUvc) != 0) return Fail(kName, 25, "ax_GetLoopAllUVc", __LINE__);
    const ChainStats zStats{pnMissing, pdMaxUvGap, pdMax3dGap};
    const int rc = st_CreatePolylineFromUVCs3(zOpt, zStats, nUvc, reinterpret_cast<_AX_UVCRV* const*>(apUvc.operator void**()),
                                              pnPoly, papPoly);
    if (rc < 0) return Fail(kName, rc, "approximation failed", __LINE__);
    if (rc != 0) return Fail(kName, 35, "st_CreatePolylineFromUVCs3", __LINE__);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int ax_CreatePolylineFromLoop3(int32_t iBridge, _AX_LOOP* pzLoop, double dDevTol, int32_t bRetry, int32_t iOption,
                               double dOption, NF_SURFACE* pzSurface, int32_t nMaxDiv, int32_t* pnPoly,
                               NW_CURVE*** papPoly) {
  return ax_CreatePolylineFromLoop2(iBridge, pzLoop, dDevTol, bRetry, iOption, dOption, pzSurface, nMaxDiv, 0, pnPoly,
                                    papPoly, nullptr, nullptr, nullptr);
}

int ax_CreatePolylineFromUVCs2(int32_t iBridge, int32_t nUvc, _AX_UVCRV* const* apUvc, int32_t* pnPoly,
                               NW_CURVE*** papPoly) {
  using namespace ax_CreatePolylineFromLoop_cpp;
  constexpr const char* kName = "ax_CreatePolylineFromUVCs2";
  try {
    ChainOptions zOpt;
    if (st_GetUVTol(&zOpt.dDevTol, zOpt.adTolRec) != 0) return Fail(kName, 11, "st_GetUVTol", __LINE__);
    zOpt.iBridge = iBridge;
    const int rc = st_CreatePolylineFromUVCs3(zOpt, ChainStats{}, nUvc, apUvc, pnPoly, papPoly);
    if (rc < 0) return Fail(kName, rc, "st_CreatePolylineFromUVCs3", __LINE__);
    if (rc != 0) return Fail(kName, 20, "st_CreatePolylineFromUVCs3", __LINE__);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int ax_CreatePolylineFromUVCs(int32_t nUvc, _AX_UVCRV* const* apUvc, NW_CURVE*** papPoly) {
  int32_t nPoly = 0;
  return ax_CreatePolylineFromUVCs2(0, nUvc, apUvc, &nPoly, papPoly);
}

int ax_CreatePolylineFromUvNbcs(int32_t iBridge, int32_t nNbc, NW_CURVE* const* apNbc, int32_t* pnPoly,
                                NW_CURVE*** papPoly) {
  using namespace ax_CreatePolylineFromLoop_cpp;
  constexpr const char* kName = "ax_CreatePolylineFromUvNbcs";
  try {
    ChainOptions zOpt;
    if (st_GetUVTol(&zOpt.dDevTol, zOpt.adTolRec) != 0) return Fail(kName, 99, "st_GetUVTol", __LINE__);
    zOpt.iBridge = iBridge;
    const std::vector<int> vecDir(nNbc > 0 ? static_cast<size_t>(nNbc) : 0, 1);
    return st_CreatePolylineFromUvNbcs(zOpt, ChainStats{}, nNbc, apNbc, vecDir.data(), pnPoly, papPoly);
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int ax_CreatePolylineFromLoop(int32_t iBridge, _AX_LOOP* pzLoop, int32_t* pnPoly, NW_CURVE*** papPoly) {
  using namespace ax_CreatePolylineFromLoop_cpp;
  constexpr const char* kName = "ax_CreatePolylineFromLoop";
  try {
    int nUvc = 0;
    KutAutoPtr<void*> apUvc;
    if (st_LoopUvcs(pzLoop, &nUvc, &apUvc) != 0) return Fail(kName, 1, "ax_GetLoopAllUVc", __LINE__);
    const int rc = ax_CreatePolylineFromUVCs2(iBridge, nUvc, reinterpret_cast<_AX_UVCRV* const*>(apUvc.operator void**()),
                                              pnPoly, papPoly);
    if (rc < 0) return Fail(kName, rc, "ax_CreatePolylineFromUVCs2", __LINE__);
    if (rc != 0) return Fail(kName, 2, "ax_CreatePolylineFromUVCs2", __LINE__);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}
