// Reading back the SurfaceNarrowPatch check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceNarrowPatch.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoCurveShortSeg.h"
#include "zuk_check/ck_SetErrorSurfaceNarrowPatch.h"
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
    if (const int iCode =
            ck_GetErrorToleratedElement(kName, kSrc, pzAttr, kCkSurfaceNarrowPatch, AX_TSUR_TYPE, ppzTSur);
        iCode != 0)
      return iCode;
    int nU = 0;
    int nV = 0;
    if (const int iCode = ck_ReadErrorUvCounts(kName, kSrc, pzAttr, &nU, &nV); iCode != 0) return iCode;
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
