// Reading back the LoopsIntersectWithUv3d check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopsIntersectWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_SetErrorLoopsIntersectWithUv3d.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ck_GetErrorInfoLoopsIntersectWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopsIntersectWithUv3d";
constexpr const char* kName = "ck_GetErrorInfoLoopsIntersectWithUv3d";

int st_ReadSpacePoints(_AX_ATTRIBUTE* pzAttr, int iFirst, double** padSpace) {
  KutAutoPtr<double> zSpace;
  if (ax_calloc(6, sizeof(double), &zSpace.Ref()) != 0) {
    ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
    return 32;
  }
  double* const ad = zSpace.Get();
  for (int k = 0; k < 2; ++k)
    if (const int iStatus =
            ck_ReadErrorReals(kName, kSrc, pzAttr, iFirst + k, 32, 32, {&ad[3 * k], &ad[3 * k + 1], &ad[3 * k + 2]});
        iStatus != 0)
      return iStatus;
  *padSpace = zSpace.Release();
  return 0;
}
}  // namespace ck_GetErrorInfoLoopsIntersectWithUv3d_cpp

int ck_GetErrorInfoLoopsIntersectWithUv3d(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint,
                                          double** padPoint, double** padSpace) {
  using namespace ck_GetErrorInfoLoopsIntersectWithUv3d_cpp;
  try {
    if (apPair == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int nItem = 0;
    if (const int iStatus =
            ck_GetCurvePairError(kName, kSrc, kCkLoopsIntersectWithUv3d, pzAttr, 23, apPair, &nItem);
        iStatus != 0)
      return iStatus;
    const int nPoint = nItem >= 3 ? nItem - 2 : 0;
    if (pnPoint != nullptr) *pnPoint = nPoint > 0 ? nPoint : -1;
    if (nPoint <= 0) return 0;
    KutAutoPtr<double> zPoints;
    if (padPoint != nullptr)
      if (const int iStatus = ck_ReadParameterPoints(kName, kSrc, pzAttr, 0, nPoint, 32, &zPoints.Ref());
          iStatus != 0)
        return iStatus;
    KutAutoPtr<double> zSpace;
    if (padSpace != nullptr)
      if (const int iStatus = st_ReadSpacePoints(pzAttr, nPoint, &zSpace.Ref()); iStatus != 0) return iStatus;
    if (padPoint != nullptr) *padPoint = zPoints.Release();
    if (padSpace != nullptr) *padSpace = zSpace.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoLoopsIntersectWithUv3d_cpp::kName, ck_GetErrorInfoLoopsIntersectWithUv3d_cpp::kSrc)
}
