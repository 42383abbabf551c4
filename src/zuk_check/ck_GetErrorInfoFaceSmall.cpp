// Reading back the FaceSmall check-error attribute.
#include "zuk_check/ck_GetErrorInfoFaceSmall.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceSmall.h"

namespace ck_GetErrorInfoFaceSmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceSmall";
}  // namespace ck_GetErrorInfoFaceSmall_cpp

int ck_GetErrorInfoFaceSmall(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace) {
  using namespace ck_GetErrorInfoFaceSmall_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFaceSmall";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceSmall, AX_FACE_TYPE, reinterpret_cast<void**>(ppzFace));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
