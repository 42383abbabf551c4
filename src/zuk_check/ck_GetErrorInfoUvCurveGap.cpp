// Reading back the UvCurveGap check-error attribute.
#include "zuk_check/ck_GetErrorInfoUvCurveGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorUvCurveGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoUvCurveGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoUvCurveGap";
constexpr const char* kName = "ck_GetErrorInfoUvCurveGap";
}  // namespace ck_GetErrorInfoUvCurveGap_cpp

int ck_GetErrorInfoUvCurveGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE* apzFace[2], double* pdT,
                              double adU[2], double adV[2], double* pdGap) {
  using namespace ck_GetErrorInfoUvCurveGap_cpp;
  try {
    std::vector<void*> vecElement;
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkUvCurveGap, 3, 3, &vecElement); iCode != 0)
      return iCode;
    const uint8_t aeType[3] = {AX_EDGE_TYPE, AX_FACE_TYPE, AX_FACE_TYPE};
    for (int i = 0; i < 3; ++i)
      if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[i], aeType[i], 23, 24); iCode != 0)
        return iCode;
    if (ppzEdge != nullptr) *ppzEdge = static_cast<_AX_EDGE*>(vecElement[0]);
    if (apzFace != nullptr) {
      apzFace[0] = static_cast<_AX_FACE*>(vecElement[1]);
      apzFace[1] = static_cast<_AX_FACE*>(vecElement[2]);
    }
    if (pdT == nullptr && adU == nullptr && adV == nullptr && pdGap == nullptr) return 0;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 41, &nItem); iCode != 0) return iCode;
    if (nItem != 4) {
      ax_ReportError(kName, 42, "Invalid data length", kSrc, __LINE__);
      return 42;
    }
    double dT = 0.0, dGap = 0.0;
    double aadUv[2][2] = {};
    if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 0, 51, 51, {&dT}); iCode != 0) return iCode;
    for (int i = 0; i < 2; ++i)
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 1 + i, 52, 52, {&aadUv[i][0], &aadUv[i][1]});
          iCode != 0)
        return iCode;
    if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 3, 53, 53, {&dGap}); iCode != 0) return iCode;
    if (pdT != nullptr) *pdT = dT;
    if (adU != nullptr) {
      adU[0] = aadUv[0][0];
      adU[1] = aadUv[1][0];
    }
    if (adV != nullptr) {
      adV[0] = aadUv[0][1];
      adV[1] = aadUv[1][1];
    }
    if (pdGap != nullptr) *pdGap = dGap;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoUvCurveGap_cpp::kName, ck_GetErrorInfoUvCurveGap_cpp::kSrc)
}
