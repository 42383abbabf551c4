// Recording BodyMultiVolume check errors.
#include "zuk_check/ck_SetErrorBodyMultiVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorBodyMultiVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorBodyMultiVolume";
}  // namespace ck_SetErrorBodyMultiVolume_cpp

int ck_SetErrorBodyMultiVolume(_AX_BODY* pzBody, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorBodyMultiVolume_cpp;
  constexpr const char* kName = "ck_SetErrorBodyMultiVolume";
  try {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkBodyMultiVolume, 1, &pzAttr);
        iStatus != 0)
      return iStatus;
    if (ppzAttr != nullptr) *ppzAttr = pzAttr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
