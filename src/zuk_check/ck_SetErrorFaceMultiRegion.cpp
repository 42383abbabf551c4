// Recording FaceMultiRegion check errors.
#include "zuk_check/ck_SetErrorFaceMultiRegion.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorFaceMultiRegion_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceMultiRegion";
}  // namespace ck_SetErrorFaceMultiRegion_cpp

int ck_SetErrorFaceMultiRegion(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceMultiRegion_cpp;
  constexpr const char* kName = "ck_SetErrorFaceMultiRegion";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzFace, kCkFaceMultiRegion, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
