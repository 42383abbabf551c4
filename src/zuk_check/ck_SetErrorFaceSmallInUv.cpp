// Recording FaceSmallInUv check errors.
#include "zuk_check/ck_SetErrorFaceSmallInUv.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorFaceSmallInUv_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceSmallInUv";
}  // namespace ck_SetErrorFaceSmallInUv_cpp

int ck_SetErrorFaceSmallInUv(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceSmallInUv_cpp;
  constexpr const char* kName = "ck_SetErrorFaceSmallInUv";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzFace, kCkFaceSmallInUv, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
