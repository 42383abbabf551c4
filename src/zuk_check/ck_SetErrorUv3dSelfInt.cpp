// Recording Uv3dSelfInt check errors.
#include "zuk_check/ck_SetErrorUv3dSelfInt.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"

namespace ck_SetErrorUv3dSelfInt_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorUv3dSelfInt";
}  // namespace ck_SetErrorUv3dSelfInt_cpp

int ck_SetErrorUv3dSelfInt(_AX_UVCRV* pzUvc, int nPair, const double* adPair, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorUv3dSelfInt_cpp;
  constexpr const char* kName = "ck_SetErrorUv3dSelfInt";
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    // A record without a pair leaves the log line nothing to quote.
    if (nPair <= 0 || adPair == nullptr) throw kfc::KxuRuntimeError("nPair > 0 && adPair != 0", kSrc, __LINE__);
    _AX_BODY* pzBody = nullptr;
    if (ck_GetErrorElementBody(kName, kSrc, pzUvc, 1, &pzBody) != 0)
      throw kfc::KxuRuntimeError("ax_GetElementBody", kSrc, __LINE__);
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkUv3dSelfInt, 2, zAttr.Ref()) != 0)
      throw kfc::KxuRuntimeError("ax_CreateAttribute", kSrc, __LINE__);
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzUvc, 3) != 0)
      throw kfc::KxuRuntimeError("ax_AttachAttribute", kSrc, __LINE__);
    CkErrorItems zItems;
    for (int i = 0; i < nPair; ++i) zItems.AddReals({adPair[2 * i], adPair[2 * i + 1]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 4) != 0)
      throw kfc::KxuRuntimeError("ax_addatr", kSrc, __LINE__);
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
