// Reading back the LoopSelfIntersectWithUv3d check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopSelfIntersectWithUv3d.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopSelfIntersect.h"
#include "zuk_check/ck_SetErrorLoopSelfIntersectWithUv3d.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopSelfIntersectWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopSelfIntersectWithUv3d";
constexpr const char* kName = "ck_GetErrorInfoLoopSelfIntersectWithUv3d";
}  // namespace ck_GetErrorInfoLoopSelfIntersectWithUv3d_cpp

int ck_GetErrorInfoLoopSelfIntersectWithUv3d(_AX_ATTRIBUTE* pzError, _AX_UVCRV* apzUvc[2], int* pnPair,
                                             double** padPair, double adPoint[6]) {
  using namespace ck_GetErrorInfoLoopSelfIntersectWithUv3d_cpp;
  try {
    if (!(pzError != 0)) throw kfc::KxuRuntimeError("pzError != 0", kSrc, __LINE__);
    if (!(apzUvc != 0)) throw kfc::KxuRuntimeError("apzUvc != 0", kSrc, __LINE__);
    int eType = 0;
    if (ax_GetAttrType(pzError, &eType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrType", kSrc, __LINE__);
    if (!(eType == AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D))
      throw kfc::KxuRuntimeError("eType == AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D", kSrc, __LINE__);
    int nUvc = 0;
    KutAutoPtr<void*> zUvc;
    if (ax_GetAttrAllElements(pzError, &nUvc, &zUvc.Ref()) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrAllElements", kSrc, __LINE__);
    if (!(nUvc == 1 || nUvc == 2)) throw kfc::KxuRuntimeError("nUvc == 1 || nUvc == 2", kSrc, __LINE__);
    apzUvc[0] = static_cast<_AX_UVCRV*>(zUvc.Get()[0]);
    apzUvc[1] = static_cast<_AX_UVCRV*>(zUvc.Get()[nUvc - 1]);
    int nItem = 0;
    if (ax_GetAttrDataLen(pzError, &nItem) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrDatalen", kSrc, __LINE__);
    const int nPair = nItem >= 3 ? nItem - 2 : 0;
    if (pnPair != nullptr) *pnPair = nPair > 0 ? nPair : -1;
    if (padPair == nullptr || nPair <= 0) return 0;
    KutAutoPtr<double> zPair;
    if (ck_ReadLoopIntersectionPairs(kName, kSrc, pzError, nPair, 99, &zPair.Ref()) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrData", kSrc, __LINE__);
    if (adPoint != nullptr) {
      for (int i = 0; i < 2; ++i) {
        double* const ad = adPoint + 3 * i;
        if (ck_ReadErrorReals(kName, kSrc, pzError, nPair + i, 99, 99, {&ad[0], &ad[1], &ad[2]}) != 0)
          throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrData", kSrc, __LINE__);
      }
    }
    *padPair = zPair.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoLoopSelfIntersectWithUv3d_cpp::kName,
                   ck_GetErrorInfoLoopSelfIntersectWithUv3d_cpp::kSrc)
}
