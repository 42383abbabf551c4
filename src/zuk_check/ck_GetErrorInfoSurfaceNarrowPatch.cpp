// Reading back the SurfaceNarrowPatch check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceNarrowPatch.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoCurveShortSeg.h"
#include "zuk_check/ck_SetErrorSurfaceNarrowPatch.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceNarrowPatch";
constexpr const char* kName = "ck_GetErrorInfoSurfaceNarrowPatch";
}  // namespace ck_GetErrorInfoSurfaceNarrowPatch_cpp

int ck_GetErrorInfoSurfaceNarrowPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiUKnot,
                                      double** padUWidth, int* pnV, int** paiVKnot, double** padVWidth) {
  using namespace ck_GetErrorInfoSurfaceNarrowPatch_cpp;
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 2;
    }
    void* pTSur = nullptr;
    if (const int iCode = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkSurfaceNarrowPatch, AX_TSUR_TYPE, &pTSur);
        iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem < 2) {
      ax_ReportError(kName, 34, "Inconsistent data length", kSrc, __LINE__);
      return 34;
    }
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 32, acItem); iCode != 0) return iCode;
    int nU = 0;
    int nV = 0;
    CkItemScanner zScan(acItem);
    if (!zScan.Int(&nU) || !zScan.Int(&nV)) {
      ax_ReportError(kName, 32, "ax_sscanf", kSrc, __LINE__);
      return 32;
    }
    if (nU < 0 || nV < 0 || static_cast<long long>(nU) + nV + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent crease number", kSrc, __LINE__);
      return 34;
    }
    if (pnU != nullptr) *pnU = nU;
    if (pnV != nullptr) *pnV = nV;
    if (paiUKnot == nullptr && padUWidth == nullptr && paiVKnot == nullptr && padVWidth == nullptr) return 0;
    KutAutoPtr<int> zUKnot, zVKnot;
    KutAutoPtr<double> zUWidth, zVWidth;
    if (const int iCode = ck_ReadIndexRealItems(kName, kSrc, pzAttr, 1, nU, {41, 42, 43}, &zUKnot.Ref(),
                                                &zUWidth.Ref());
        iCode != 0)
      return iCode;
    if (const int iCode = ck_ReadIndexRealItems(kName, kSrc, pzAttr, 1 + nU, nV, {44, 45, 46}, &zVKnot.Ref(),
                                                &zVWidth.Ref());
        iCode != 0)
      return iCode;
    if (paiUKnot != nullptr) *paiUKnot = zUKnot.Release();
    if (padUWidth != nullptr) *padUWidth = zUWidth.Release();
    if (paiVKnot != nullptr) *paiVKnot = zVKnot.Release();
    if (padVWidth != nullptr) *padVWidth = zVWidth.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceNarrowPatch_cpp::kName, ck_GetErrorInfoSurfaceNarrowPatch_cpp::kSrc)
}
