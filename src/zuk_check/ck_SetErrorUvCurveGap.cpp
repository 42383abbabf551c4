// Recording UvCurveGap check errors.
#include "zuk_check/ck_SetErrorUvCurveGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorUvCurveGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorUvCurveGap";
}  // namespace ck_SetErrorUvCurveGap_cpp

int ck_SetErrorUvCurveGap(_AX_UVCRV* const apzUvc[2], double dT, const double aadUv[2][2], double dGap,
                          _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorUvCurveGap_cpp;
  constexpr const char* kName = "ck_SetErrorUvCurveGap";
  try {
    if (apzUvc == nullptr || apzUvc[0] == nullptr || apzUvc[1] == nullptr || aadUv == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* const apCurve[2] = {apzUvc[0], apzUvc[1]};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementCommonBody(2, apCurve, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementCommonBody", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkUvCurveGap, 2, zAttr.Ref()) != 0) return 2;
    if (const int iCode = ck_AttachCurvePairEdgeAndFaces(kName, kSrc, zAttr.Get(), apzUvc); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddReals({dT});
    zItems.AddReals({aadUv[0][0], aadUv[0][1]});
    zItems.AddReals({aadUv[1][0], aadUv[1][1]});
    zItems.AddReals({dGap});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 34) != 0) return 34;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
