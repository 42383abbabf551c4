// Recording FaceSmallPart59 check errors.
#include "zuk_check/ck_SetErrorFaceSmallRegion59.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorFaceSmallRegion59_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceSmallRegion59";
}  // namespace ck_SetErrorFaceSmallRegion59_cpp

int ck_SetErrorFaceSmallPart59(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceSmallRegion59_cpp;
  constexpr const char* kName = "ck_SetErrorFaceSmallRegion59";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzFace, kCkFaceSmallPart59, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
