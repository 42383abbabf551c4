// Reading back the FaceSmallPart59 check-error attribute.
#include "zuk_check/ck_GetErrorInfoFaceSmallRegion59.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceSmallRegion59.h"

namespace ck_GetErrorInfoFaceSmallRegion59_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceSmallRegion59";
}  // namespace ck_GetErrorInfoFaceSmallRegion59_cpp

int ck_GetErrorInfoFaceSmallPart59(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace) {
  using namespace ck_GetErrorInfoFaceSmallRegion59_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFaceSmallRegion59";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceSmallPart59, AX_FACE_TYPE, reinterpret_cast<void**>(ppzFace));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
