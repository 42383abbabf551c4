// Recording FaceAnalytic check errors.
#include "zuk_check/ck_SetErrorFaceAnalytic.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorFaceAnalytic_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceAnalytic";
}  // namespace ck_SetErrorFaceAnalytic_cpp

int ck_SetErrorFaceAnalytic(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceAnalytic_cpp;
  constexpr const char* kName = "ck_SetErrorFaceAnalytic";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzFace, kCkFaceAnalytic, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
