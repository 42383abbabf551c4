// Reading back the LoopSelfIntersect check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopSelfIntersect.h"

#include <cstddef>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorLoopSelfIntersect.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopSelfIntersect";
constexpr const char* kName = "ck_GetErrorInfoLoopSelfIntersect";
}  // namespace ck_GetErrorInfoLoopSelfIntersect_cpp

int ck_ReadLoopIntersectionPairs(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int nPair, int iCode,
                                 double** padPair) {
  KutAutoPtr<double> zPair;
  if (ax_calloc(2 * static_cast<std::size_t>(nPair), sizeof(double), &zPair.Ref()) != 0) {
    ax_ReportError(acName, iCode, "ax_calloc", acSrc, __LINE__);
    return iCode;
  }
  for (int i = 0; i < nPair; ++i) {
    double* const ad = zPair.Get() + 2 * static_cast<std::ptrdiff_t>(i);
    if (const int iStatus = ck_ReadErrorReals(acName, acSrc, pzAttr, i, iCode, iCode, {&ad[0], &ad[1]});
        iStatus != 0)
      return iStatus;
  }
  *padPair = zPair.Release();
  return 0;
}

int ck_GetErrorInfoLoopSelfIntersect(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apzUvc[2], int* pnPair, double** padPair) {
  using namespace ck_GetErrorInfoLoopSelfIntersect_cpp;
  try {
    if (apzUvc == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkLoopSelfIntersect, 1, 2, &vecElement);
        iCode != 0)
      return iCode;
    for (void* p : vecElement)
      if (const int iCode = ck_CheckErrorElementType(kName, kSrc, p, AX_UVCRV_TYPE, 25, 26); iCode != 0) return iCode;
    apzUvc[0] = static_cast<_AX_UVCRV*>(vecElement.front());
    apzUvc[1] = static_cast<_AX_UVCRV*>(vecElement.back());
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (pnPair != nullptr) *pnPair = nItem > 0 ? nItem : -1;
    if (padPair == nullptr || nItem <= 0) return 0;
    return ck_ReadLoopIntersectionPairs(kName, kSrc, pzAttr, nItem, 32, padPair);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoLoopSelfIntersect_cpp::kName, ck_GetErrorInfoLoopSelfIntersect_cpp::kSrc)
}
