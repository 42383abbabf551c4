// Reading back the Uv3dGap check-error attribute.
#include "zuk_check/ck_GetErrorInfoUv3dGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorUv3dGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoUv3dGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoUv3dGap";
constexpr const char* kName = "ck_GetErrorInfoUv3dGap";
}  // namespace ck_GetErrorInfoUv3dGap_cpp

int ck_GetErrorInfoUv3dGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE* apzFace[2], double adParam[2],
                           double aadPoint[2][3], double* pdGap) {
  using namespace ck_GetErrorInfoUv3dGap_cpp;
  try {
    if (pzAttr == nullptr) {
      ax_ReportError(kName, 11, "Null pointer", kSrc, __LINE__);
      return 11;
    }
    std::vector<void*> vecElement;
    // This category numbers the type test one later than the others.
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkUv3dGap, 3, 3, &vecElement); iCode != 0)
      return iCode == 11 || iCode == 12 ? iCode + 1 : iCode;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_EDGE_TYPE, 23, 24); iCode != 0)
      return iCode;
    for (int i = 1; i < 3; ++i)
      if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[i], AX_FACE_TYPE, 25, 26); iCode != 0)
        return iCode;
    if (ppzEdge != nullptr) *ppzEdge = static_cast<_AX_EDGE*>(vecElement[0]);
    if (apzFace != nullptr) {
      apzFace[0] = static_cast<_AX_FACE*>(vecElement[1]);
      apzFace[1] = static_cast<_AX_FACE*>(vecElement[2]);
    }
    if (adParam == nullptr && aadPoint == nullptr && pdGap == nullptr) return 0;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem != 4) {
      ax_ReportError(kName, 32, "Invalid data length", kSrc, __LINE__);
      return 32;
    }
    if (adParam != nullptr)
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 0, 41, 41, {&adParam[0], &adParam[1]}); iCode != 0)
        return iCode;
    if (pdGap != nullptr)
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 1, 51, 51, {pdGap}); iCode != 0) return iCode;
    if (aadPoint != nullptr) {
      for (int i = 0; i < 2; ++i) {
        double* const ad = aadPoint[i];
        if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 2 + i, 52, 52, {&ad[0], &ad[1], &ad[2]});
            iCode != 0)
          return iCode;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoUv3dGap_cpp::kName, ck_GetErrorInfoUv3dGap_cpp::kSrc)
}
