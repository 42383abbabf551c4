// Reading back the FaceSmallWithUv3d check-error attribute.
#include "zuk_check/ck_GetErrorInfoFaceSmallWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceSmallWithUv3d.h"

namespace ck_GetErrorInfoFaceSmallWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceSmallWithUv3d";
}  // namespace ck_GetErrorInfoFaceSmallWithUv3d_cpp

int ck_GetErrorInfoFaceSmallWithUv3d(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace) {
  using namespace ck_GetErrorInfoFaceSmallWithUv3d_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFaceSmallWithUv3d";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceSmallWithUv3d, AX_FACE_TYPE, reinterpret_cast<void**>(ppzFace));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
