// Reading back the SurfaceUnusedPatch check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceUnusedPatch.h"

#include <cstddef>

#include "geometry_core/nf_Surface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_check/ck_SetErrorSurfaceUnusedPatch.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ck_GetErrorInfoSurfaceUnusedPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceUnusedPatch";
constexpr const char* kName2 = "ck_GetErrorInfoSurfaceUnusedPatch2";

/// Item i as a count or index that fits an int; false (reported) when not.
bool st_ReadInt(_AX_ATTRIBUTE* pzAttr, int i, int iCode, int* piOut) {
  char acItem[kCkItemSize + 1] = {};
  if (ck_ReadErrorItem(kName2, kSrc, pzAttr, i, iCode, acItem) != 0) return false;
  if (CkItemScanner(acItem).Int(piOut)) return true;
  ax_ReportError(kName2, iCode, "ax_sscanf", kSrc, __LINE__);
  return false;
}

/// nCount indices from item iFirst on into a new array for *paiOut (null for
/// none); iAllocCode when there is no output, 35 for an item.
int st_ReadIndices(_AX_ATTRIBUTE* pzAttr, int iFirst, int nCount, int iAllocCode, int** paiOut) {
  if (paiOut == nullptr) {
    ax_ReportError(kName2, iAllocCode, "Cannot allocate memory", kSrc, __LINE__);
    return iAllocCode;
  }
  KutAutoPtr<int> zIndex;
  if (nCount > 0 && ax_calloc(static_cast<std::size_t>(nCount), sizeof(int), &zIndex.Ref()) != 0) {
    ax_ReportError(kName2, iAllocCode, "Cannot allocate memory", kSrc, __LINE__);
    return iAllocCode;
  }
  for (int i = 0; i < nCount; ++i) {
    if (!st_ReadInt(pzAttr, iFirst + i, 35, &zIndex.Get()[i])) return 35;
  }
  *paiOut = zIndex.Release();
  return 0;
}

/// The used span range of one direction from its unused spans (ascending),
/// its order and its control-point count; the outputs stay as they are when
/// the unused spans cover the whole direction.
void st_UsedRange(int nUnused, const int* aiUnused, int iOrder, int nCpnt, int* piStart, int* piEnd) {
  const int iLastSpan = iOrder + nCpnt - 2;
  if (nUnused <= 0) {
    *piStart = iOrder - 1;
    *piEnd = nCpnt - 1;
    return;
  }
  if (aiUnused[nUnused - 1] != iLastSpan) {
    *piStart = aiUnused[nUnused - 1] + 1;
    *piEnd = nCpnt - 1;
    return;
  }
  if (aiUnused[0] != 0) {
    *piStart = iOrder - 1;
    *piEnd = aiUnused[0] - 1;
    return;
  }
  for (int i = 1; i < nUnused; ++i) {
    if (aiUnused[i] == i) continue;
    // The first used span follows the last unused one before the gap, as in
    // the other cases the start is a used span.
    *piStart = aiUnused[i - 1] + 1;
    *piEnd = aiUnused[i] - 1;
    return;
  }
}

int st_GetUnusedPatchStaEnd(_AX_TSUR* pzTSur, int nU, const int* aiU, int nV, const int* aiV, int* piUStart,
                            int* piUEnd, int* piVStart, int* piVEnd) {
  constexpr const char* kName = "st_GetUnusedPatchStaEnd";
  NF_SURFACE* pzSurf = nullptr;
  if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
    ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
    return 12;
  }
  int32_t iUOrder = 0, iVOrder = 0, nUCpnt = 0, nVCpnt = 0;
  if (const int iStatus = nfGetInt(pzSurf, &iUOrder, &iVOrder, &nUCpnt, &nVCpnt, nullptr, nullptr); iStatus != 0) {
    ax_ReportError(kName, iStatus, "nfGetInt", kSrc, __LINE__);
    return 13;
  }
  st_UsedRange(nU, aiU, iUOrder, nUCpnt, piUStart, piUEnd);
  st_UsedRange(nV, aiV, iVOrder, nVCpnt, piVStart, piVEnd);
  return 0;
}
}  // namespace ck_GetErrorInfoSurfaceUnusedPatch_cpp

int ck_GetErrorInfoSurfaceUnusedPatch2(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiU, int* pnV,
                                       int** paiV) {
  using namespace ck_GetErrorInfoSurfaceUnusedPatch_cpp;
  constexpr const char* kName = kName2;
  try {
    void* pTSur = nullptr;
    // A null surface output goes down as a null element output: status 1.
    if (const int iCode = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkSurfaceUnusedPatch, AX_TSUR_TYPE,
                                                ppzTSur == nullptr ? nullptr : &pTSur);
        iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    if (pnU == nullptr && paiU == nullptr && pnV == nullptr && paiV == nullptr) return 0;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    // Each count must leave room for its indices and what follows them.
    int nU = 0;
    if (!st_ReadInt(pzAttr, 0, 33, &nU)) return 33;
    if (nU < 0 || nU > nItem - 2) {
      ax_ReportError(kName, 33, "Inconsistent data length", kSrc, __LINE__);
      return 33;
    }
    KutAutoPtr<int> zU;
    if (const int iCode = st_ReadIndices(pzAttr, 1, nU, 34, paiU == nullptr ? nullptr : &zU.Ref()); iCode != 0) return iCode;
    int nV = 0;
    if (!st_ReadInt(pzAttr, nU + 1, 36, &nV)) return 36;
    if (nV != nItem - nU - 2) {
      ax_ReportError(kName, 36, "Inconsistent data length", kSrc, __LINE__);
      return 36;
    }
    KutAutoPtr<int> zV;
    if (const int iCode = st_ReadIndices(pzAttr, nU + 2, nV, 37, paiV == nullptr ? nullptr : &zV.Ref());
        iCode != 0)
      return iCode;
    *paiU = zU.Release();
    *paiV = zV.Release();
    if (pnU != nullptr) *pnU = nU;
    if (pnV != nullptr) *pnV = nV;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceUnusedPatch_cpp::kName2, ck_GetErrorInfoSurfaceUnusedPatch_cpp::kSrc)
}

int ck_GetErrorInfoSurfaceUnusedPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUStart, int* piUEnd,
                                      int* piVStart, int* piVEnd) {
  using namespace ck_GetErrorInfoSurfaceUnusedPatch_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceUnusedPatch";
  try {
    if (piUStart == nullptr || piUEnd == nullptr || piVStart == nullptr || piVEnd == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int nU = 0;
    int nV = 0;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    if (const int iStatus = ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, ppzTSur, &nU, &zU.Ref(), &nV, &zV.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, kName2, kSrc, __LINE__);
      return 1;
    }
    if (const int iStatus = st_GetUnusedPatchStaEnd(*ppzTSur, nU, zU.Get(), nV, zV.Get(), piUStart, piUEnd,
                                                    piVStart, piVEnd);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "st_GetUnusedPatchStaEnd", kSrc, __LINE__);
      return 2;
    }
    return 0;
  }
  KXU_CATCH_STATUS("ck_GetErrorInfoSurfaceUnusedPatch", ck_GetErrorInfoSurfaceUnusedPatch_cpp::kSrc)
}
