// Reading back the FaceAnalytic check-error attribute.
#include "zuk_check/ck_GetErrorInfoFaceAnalytic.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceAnalytic.h"

namespace ck_GetErrorInfoFaceAnalytic_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceAnalytic";
}  // namespace ck_GetErrorInfoFaceAnalytic_cpp

int ck_GetErrorInfoFaceAnalytic(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace) {
  using namespace ck_GetErrorInfoFaceAnalytic_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFaceAnalytic";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceAnalytic, AX_FACE_TYPE, reinterpret_cast<void**>(ppzFace));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
