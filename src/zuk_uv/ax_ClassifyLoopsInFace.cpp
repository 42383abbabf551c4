// Outer and inner loops of a face from their signed areas.
#include "zuk_uv/ax_ClassifyLoopsInFace.h"

#include <cmath>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_SetLoopData.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_AdjustLoopDirection.h"
#include "zuk_uv/ax_ckolfc.h"
#include "zuk_uv/ax_cluvfc.h"
#include "zuk_uv/ax_stfcpu.h"

namespace ax_ClassifyLoopsInFace_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_ClassifyLoopsInFace";
constexpr const char* kName = "ax_ClassifyLoopsInFace2";
constexpr int kFaceLoopList = 4;
constexpr int kUndecided = -1;
constexpr int kOuter = 0;
constexpr int kInner = 1;
constexpr int kVertexLoop = 2;

int Fail(int iCode, const char* acMessage, int iLine) {
  ax_ReportError(kName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// The three lists being filled.
struct Lists {
  KutAutoPtr<_AX_LOOP*> apOuter, apInner, apOther;
  int32_t nOuter = 0, nInner = 0, nOther = 0;
  void Outer(_AX_LOOP* p) { apOuter[nOuter++] = p; }
  void Inner(_AX_LOOP* p) { apInner[nInner++] = p; }
  void Other(_AX_LOOP* p) { apOther[nOther++] = p; }
};

/// *pbAll := every loop carries a type. Status: 0; 1 no loops ("NULL Input");
/// 2 a type unreadable.
int st_CheckLoopDecidedAll(int nLoop, void* const* apLoop, bool* pbAll) {
  constexpr const char* kStep = "st_CheckLoopDecidedAll";
  if (nLoop < 1 || apLoop == nullptr) {
    ax_ReportError(kStep, 1, "NULL Input", kSrc, __LINE__);
    return 1;
  }
  *pbAll = true;
  for (int i = 0; i < nLoop; ++i) {
    int iType = 0;
    if (ax_GetLoopType(static_cast<_AX_LOOP*>(apLoop[i]), &iType) != 0) {
      ax_ReportError(kStep, 2, "ax_GetLoopType", kSrc, __LINE__);
      return 2;
    }
    if (iType == kUndecided) *pbAll = false;
  }
  return 0;
}

int st_Classify(_AX_FACE* pzFace, int32_t bReverseAll, int32_t bForce, Lists* pzLists) {
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(1, "ax_GetTol", __LINE__);
  const double dThreshold = adTol[1];
  int nLoop = 0;
  KutAutoPtr<void*> apLoop;
  if (ax_GetAllElement(pzFace, kFaceLoopList, &nLoop, &apLoop.Ref()) != 0) return Fail(2, "ax_GetAllElement", __LINE__);
  if (nLoop > 0) {
    if (ax_calloc(static_cast<size_t>(nLoop), sizeof(_AX_LOOP*), &pzLists->apOuter.Ref()) != 0 ||
        ax_calloc(static_cast<size_t>(nLoop), sizeof(_AX_LOOP*), &pzLists->apInner.Ref()) != 0)
      return Fail(3, "ax_calloc", __LINE__);
    if (ax_calloc(static_cast<size_t>(nLoop), sizeof(_AX_LOOP*), &pzLists->apOther.Ref()) != 0)
      return Fail(4, "ax_calloc", __LINE__);
  }
  bool bAll = false;
  if (st_CheckLoopDecidedAll(nLoop, apLoop, &bAll) != 0) return Fail(5, "st_CheckLoopDecidedAll", __LINE__);
  auto Loop = [&](int i) { return static_cast<_AX_LOOP*>(apLoop[i]); };
  if (bAll) {
    for (int i = 0; i < nLoop; ++i) {
      int iType = 0;
      if (ax_GetLoopType(Loop(i), &iType) != 0) return Fail(6, "ax_GetLoopType", __LINE__);
      if (iType == kOuter) pzLists->Outer(Loop(i));
      else pzLists->Inner(Loop(i));
    }
    return 0;
  }
  if (nLoop == 1) {
    int iType = 0;
    if (ax_GetLoopType(Loop(0), &iType) != 0) return Fail(10, "ax_GetLoopType", __LINE__);
    if (iType == kVertexLoop) return 0;
    if (ax_SetLoopType(Loop(0), kOuter) != 0) return Fail(11, "ax_SetLoopType", __LINE__);
    pzLists->Outer(Loop(0));
    return 0;
  }
  if (ax_stfcpu(pzFace) != 0) return Fail(21, "ax_stfcpu", __LINE__);
  if (ax_cluvfc(pzFace) != 0) return Fail(22, "ax_cluvfc", __LINE__);
  std::vector<double> vecArea(static_cast<size_t>(nLoop), 0.0);
  std::vector<bool> vecVertex(static_cast<size_t>(nLoop), false);
  int iCandidate = -1, nPositive = 0, nNegative = 0;
  for (int i = 0; i < nLoop; ++i) {
    int iType = 0;
    if (ax_GetLoopType(Loop(i), &iType) != 0) return Fail(35, "ax_GetLoopType", __LINE__);
    if (iType == kVertexLoop) {
      vecVertex[i] = true;
      continue;
    }
    if (ax_cllpar(2, Loop(i), &vecArea[i]) != 0) return Fail(40, "ax_cllpar", __LINE__);
    if (std::fabs(vecArea[i]) <= dThreshold) continue;
    (vecArea[i] > 0.0 ? nPositive : nNegative)++;
    if (iCandidate < 0 || std::fabs(vecArea[i]) > std::fabs(vecArea[iCandidate])) iCandidate = i;
  }
  const bool bDecided =
      iCandidate >= 0 && ((nPositive == 1 && vecArea[iCandidate] > dThreshold) ||
                          (nNegative == 1 && vecArea[iCandidate] < -dThreshold) || bForce != 0);
  if (bDecided) {
    for (int i = 0; i < nLoop; ++i) {
      const double dArea = vecArea[i];
      if (vecVertex[i] || std::fabs(dArea) <= dThreshold) {
        pzLists->Other(Loop(i));
      } else if (i == iCandidate) {
        if (ax_SetLoopType(Loop(i), kOuter) != 0) return Fail(50, "ax_SetLoopType", __LINE__);
        if (dArea < -dThreshold && ax_ReverseLoop(Loop(i)) != 0) return Fail(60, "ax_ReverseLoop", __LINE__);
        pzLists->Outer(Loop(i));
      } else {
        if (ax_SetLoopType(Loop(i), kInner) != 0) return Fail(55, "ax_SetLoopType", __LINE__);
        if (dArea > dThreshold && ax_ReverseLoop(Loop(i)) != 0) return Fail(60, "ax_ReverseLoop", __LINE__);
        pzLists->Inner(Loop(i));
      }
    }
    return 0;
  }
  if (bReverseAll != 0 && iCandidate >= 0 && vecArea[iCandidate] < -dThreshold) {
    for (int i = 0; i < nLoop; ++i) {
      if (vecVertex[i]) continue;
      if (ax_ReverseLoop(Loop(i)) != 0) return Fail(62, "ax_ReverseLoop", __LINE__);
      vecArea[i] = -vecArea[i];
    }
  }
  for (int i = 0; i < nLoop; ++i) {
    if (!vecVertex[i] && vecArea[i] > dThreshold) {
      if (ax_SetLoopType(Loop(i), kOuter) != 0) return Fail(70, "ax_SetLoopType", __LINE__);
      pzLists->Outer(Loop(i));
    } else if (!vecVertex[i] && vecArea[i] < -dThreshold) {
      if (ax_SetLoopType(Loop(i), kInner) != 0) return Fail(75, "ax_SetLoopType", __LINE__);
      pzLists->Inner(Loop(i));
    } else {
      pzLists->Other(Loop(i));
    }
  }
  return 0;
}
}  // namespace ax_ClassifyLoopsInFace_cpp

int ax_ClassifyLoopsInFace2(_AX_FACE* pzFace, int32_t bReverseAll, int32_t bForce, int32_t* pnOuter, int32_t* pnInner,
                            int32_t* pnOther, _AX_LOOP*** papOuter, _AX_LOOP*** papInner, _AX_LOOP*** papOther) {
  using namespace ax_ClassifyLoopsInFace_cpp;
  try {
    for (int32_t* pn : {pnOuter, pnInner, pnOther})
      if (pn != nullptr) *pn = 0;
    for (_AX_LOOP*** pap : {papOuter, papInner, papOther})
      if (pap != nullptr) *pap = nullptr;
    if (pzFace == nullptr) return Fail(1, "NULL_Input", __LINE__);
    Lists zLists;
    if (const int rc = st_Classify(pzFace, bReverseAll, bForce, &zLists); rc != 0) return rc;
    if (pnOuter != nullptr) *pnOuter = zLists.nOuter;
    if (pnInner != nullptr) *pnInner = zLists.nInner;
    if (pnOther != nullptr) *pnOther = zLists.nOther;
    if (papOuter != nullptr) *papOuter = zLists.apOuter.Release();
    if (papInner != nullptr) *papInner = zLists.apInner.Release();
    if (papOther != nullptr) *papOther = zLists.apOther.Release();
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}
