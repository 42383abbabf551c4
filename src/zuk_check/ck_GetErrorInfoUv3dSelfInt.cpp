// Reading back Uv3dSelfInt check errors.
#include "zuk_check/ck_GetErrorInfoUv3dSelfInt.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorUv3dSelfInt.h"

namespace ck_GetErrorInfoUv3dSelfInt_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoUv3dSelfInt";
}  // namespace ck_GetErrorInfoUv3dSelfInt_cpp

int ck_GetErrorInfoUv3dSelfInt(_AX_ATTRIBUTE* pzError, _AX_UVCRV** ppzUvc, int* pnPair, double** padPair) {
  using namespace ck_GetErrorInfoUv3dSelfInt_cpp;
  constexpr const char* kName = "ck_GetErrorInfoUv3dSelfInt";
  try {
    if (pzError == nullptr) throw kfc::KxuRuntimeError("pzError != 0", kSrc, __LINE__);
    int eType = 0;
    if (ax_GetAttrType(pzError, &eType) != 0) throw kfc::KxuRuntimeError("ax_GetAttrType", kSrc, __LINE__);
    if (eType != kCkUv3dSelfInt) throw kfc::KxuRuntimeError("eType == AX_CHECK_UV3D_SELF_INTERSECT", kSrc, __LINE__);
    std::vector<void*> vecElement;
    if (ck_GetErrorElementsWithCodes(kName, kSrc, pzError, kCkUv3dSelfInt, -1, {}, &vecElement) != 0)
      throw kfc::KxuRuntimeError("ax_GetAttrAllElements", kSrc, __LINE__);
    if (vecElement.size() != 1) throw kfc::KxuRuntimeError("nUvc == 1", kSrc, __LINE__);
    if (ppzUvc != nullptr) *ppzUvc = static_cast<_AX_UVCRV*>(vecElement[0]);
    int nPair = 0;
    if (ck_GetErrorItemCount(kName, kSrc, pzError, 1, &nPair) != 0)
      throw kfc::KxuRuntimeError("ax_GetAttrDataLen", kSrc, __LINE__);
    if (padPair != nullptr) {
      std::vector<double> vecPair(2 * static_cast<std::size_t>(nPair));
      for (int i = 0; i < nPair; ++i)
        if (ck_ScanErrorItem(kName, kSrc, pzError, i, 2, &vecPair[2 * i], &vecPair[2 * i + 1]) != 0)
          throw kfc::KxuRuntimeError("ax_sscanf", kSrc, __LINE__);
      if (ck_HandOutArray(kName, kSrc, vecPair, 3, padPair) != 0)
        throw kfc::KxuRuntimeError("ax_calloc", kSrc, __LINE__);
    }
    if (pnPair != nullptr) *pnPair = nPair;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
