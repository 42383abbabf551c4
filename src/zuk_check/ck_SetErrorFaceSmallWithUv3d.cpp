// Recording FaceSmallWithUv3d check errors.
#include "zuk_check/ck_SetErrorFaceSmallWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorFaceSmallWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceSmallWithUv3d";
}  // namespace ck_SetErrorFaceSmallWithUv3d_cpp

int ck_SetErrorFaceSmallWithUv3d(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceSmallWithUv3d_cpp;
  constexpr const char* kName = "ck_SetErrorFaceSmallWithUv3d";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzFace, kCkFaceSmallWithUv3d, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
