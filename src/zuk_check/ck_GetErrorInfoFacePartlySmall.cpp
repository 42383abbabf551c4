// Reading back the FacePartlySmall check-error attribute.
#include "zuk_check/ck_GetErrorInfoFacePartlySmall.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_SetErrorFacePartlySmall.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFacePartlySmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFacePartlySmall";
}  // namespace ck_GetErrorInfoFacePartlySmall_cpp

int ck_GetErrorInfoFacePartlySmall(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint) {
  using namespace ck_GetErrorInfoFacePartlySmall_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFacePartlySmall";
  try {
    if (apPair == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int nItem = 0;
    if (const int iStatus = ck_GetCurvePairError(kName, kSrc, kCkFacePartlySmall, pzAttr, 25, apPair, &nItem);
        iStatus != 0)
      return iStatus;
    if (pnPoint != nullptr) *pnPoint = nItem > 0 ? nItem : -1;
    if (padPoint == nullptr || nItem <= 0) return 0;
    return ck_ReadParameterPoints(kName, kSrc, pzAttr, 0, nItem, 32, padPoint);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
