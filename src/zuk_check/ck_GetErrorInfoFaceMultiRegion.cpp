// Reading back the FaceMultiRegion check-error attribute.
#include "zuk_check/ck_GetErrorInfoFaceMultiRegion.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceMultiRegion.h"

namespace ck_GetErrorInfoFaceMultiRegion_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceMultiRegion";
}  // namespace ck_GetErrorInfoFaceMultiRegion_cpp

int ck_GetErrorInfoFaceMultiRegion(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace) {
  using namespace ck_GetErrorInfoFaceMultiRegion_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFaceMultiRegion";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceMultiRegion, AX_FACE_TYPE, reinterpret_cast<void**>(ppzFace));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
