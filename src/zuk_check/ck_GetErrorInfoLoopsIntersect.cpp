// Reading back the LoopsIntersect check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopsIntersect.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_SetErrorLoopsIntersect.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopsIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopsIntersect";
}  // namespace ck_GetErrorInfoLoopsIntersect_cpp

int ck_GetErrorInfoLoopsIntersect(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint) {
  using namespace ck_GetErrorInfoLoopsIntersect_cpp;
  constexpr const char* kName = "ck_GetErrorInfoLoopsIntersect";
  try {
    if (apPair == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int nItem = 0;
    if (const int iStatus = ck_GetCurvePairError(kName, kSrc, kCkLoopsIntersect, pzAttr, 23, apPair, &nItem);
        iStatus != 0)
      return iStatus;
    if (pnPoint != nullptr) *pnPoint = nItem > 0 ? nItem : -1;
    if (padPoint == nullptr || nItem <= 0) return 0;
    return ck_ReadParameterPoints(kName, kSrc, pzAttr, 0, nItem, 32, padPoint);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
