// Reading back SurfaceSmallBndPatch check errors.
#include "zuk_check/ck_GetErrorInfoSurfacePatchSmallBnd.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceSmallBndPatch.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacePatchSmallBnd_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacePatchSmallBnd";
constexpr const char* kName = "ck_GetErrorInfoSurfacePatchSmallBnd";
}  // namespace ck_GetErrorInfoSurfacePatchSmallBnd_cpp

int ck_GetErrorInfoSurfacePatchSmallBnd(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPatch, int** paiSpan,
                                        double** padLength, int** paiFlags) {
  using namespace ck_GetErrorInfoSurfacePatchSmallBnd_cpp;
  try {
    if (ppzTSur == nullptr || pnPatch == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pnPatch = 0;
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkSurfaceSmallBndPatch, {AX_TSUR_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem <= 1) {
      ax_ReportError(kName, 32, "Inconsistent data length", kSrc, __LINE__);
      return 32;
    }
    int nPatch = 0;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, &nPatch); iStatus != 0) return iStatus;
    // n comes from the file: it sizes the arrays only when the items agree with it.
    if (nPatch < 0 || 3LL * nPatch + 1 != nItem) {
      ax_ReportError(kName, 32, "Inconsistent data length", kSrc, __LINE__);
      return 32;
    }
    *pnPatch = nPatch;
    std::vector<int> vecSpan(static_cast<std::size_t>(2 * nPatch));
    std::vector<double> vecLength(static_cast<std::size_t>(4 * nPatch));
    std::vector<int> vecFlags(static_cast<std::size_t>(2 * nPatch));
    for (int i = 0; i < nPatch; ++i) {
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 3 * i + 1, 43, &vecSpan[2 * i], &vecSpan[2 * i + 1],
                                               &vecFlags[2 * i], &vecFlags[2 * i + 1]);
          iStatus != 0)
        return iStatus;
      if (const int iStatus =
              ck_ScanErrorItem(kName, kSrc, pzAttr, 3 * i + 2, 43, &vecLength[4 * i], &vecLength[4 * i + 1]);
          iStatus != 0)
        return iStatus;
      if (const int iStatus =
              ck_ScanErrorItem(kName, kSrc, pzAttr, 3 * i + 3, 43, &vecLength[4 * i + 2], &vecLength[4 * i + 3]);
          iStatus != 0)
        return iStatus;
    }
    KutAutoPtr<int> zSpan;
    KutAutoPtr<double> zLength;
    KutAutoPtr<int> zFlags;
    if (paiSpan != nullptr)
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecSpan, 41, &zSpan.Ref()); iStatus != 0) return iStatus;
    if (padLength != nullptr)
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecLength, 42, &zLength.Ref()); iStatus != 0) return iStatus;
    if (paiFlags != nullptr)
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecFlags, 43, &zFlags.Ref()); iStatus != 0) return iStatus;
    if (paiSpan != nullptr) *paiSpan = zSpan.Release();
    if (padLength != nullptr) *padLength = zLength.Release();
    if (paiFlags != nullptr) *paiFlags = zFlags.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfacePatchSmallBnd_cpp::kName, ck_GetErrorInfoSurfacePatchSmallBnd_cpp::kSrc)
}
