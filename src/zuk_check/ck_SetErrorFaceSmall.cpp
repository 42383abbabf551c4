// Recording FaceSmall check errors.
#include "zuk_check/ck_SetErrorFaceSmall.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorFaceSmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceSmall";
}  // namespace ck_SetErrorFaceSmall_cpp

int ck_SetErrorFaceSmall(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceSmall_cpp;
  constexpr const char* kName = "ck_SetErrorFaceSmall";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzFace, kCkFaceSmall, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
