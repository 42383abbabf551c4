// Recording FaceClosed check errors.
#include "zuk_check/ck_SetErrorFaceClosed.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorFaceClosed_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceClosed";
}  // namespace ck_SetErrorFaceClosed_cpp

int ck_SetErrorFaceClosed(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceClosed_cpp;
  constexpr const char* kName = "ck_SetErrorFaceClosed";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzFace, kCkFaceClosed, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
