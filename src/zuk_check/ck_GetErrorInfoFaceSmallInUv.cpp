// Reading back the FaceSmallInUv check-error attribute.
#include "zuk_check/ck_GetErrorInfoFaceSmallInUv.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceSmallInUv.h"

namespace ck_GetErrorInfoFaceSmallInUv_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceSmallInUv";
}  // namespace ck_GetErrorInfoFaceSmallInUv_cpp

int ck_GetErrorInfoFaceSmallInUv(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace) {
  using namespace ck_GetErrorInfoFaceSmallInUv_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFaceSmallInUv";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceSmallInUv, AX_FACE_TYPE, reinterpret_cast<void**>(ppzFace));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
