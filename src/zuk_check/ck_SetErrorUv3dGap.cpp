// Recording Uv3dGap check errors.
#include "zuk_check/ck_SetErrorUv3dGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorUv3dGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorUv3dGap";
}  // namespace ck_SetErrorUv3dGap_cpp

int ck_SetErrorUv3dGap(_AX_UVCRV* const apzUvc[2], const double adParam[2], double dGap,
                       const double aadPoint[2][3], _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorUv3dGap_cpp;
  constexpr const char* kName = "ck_SetErrorUv3dGap";
  try {
    if (apzUvc == nullptr || apzUvc[0] == nullptr || apzUvc[1] == nullptr || adParam == nullptr ||
        aadPoint == nullptr) {
      ax_ReportError(kName, 1, "Null pointer", kSrc, __LINE__);
      return 1;
    }
    void* const apCurve[2] = {apzUvc[0], apzUvc[1]};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementCommonBody(2, apCurve, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementCommonBody", kSrc, __LINE__);
      return 2;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkUv3dGap, 3, zAttr.Ref()) != 0) return 3;
    if (const int iCode = ck_AttachCurvePairEdgeAndFaces(kName, kSrc, zAttr.Get(), apzUvc); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddReals({adParam[0], adParam[1]});
    zItems.AddReals({dGap});
    for (int i = 0; i < 2; ++i) zItems.AddReals({aadPoint[i][0], aadPoint[i][1], aadPoint[i][2]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 33) != 0) return 33;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
