// Reading back the FaceClosed check-error attribute.
#include "zuk_check/ck_GetErrorInfoFaceClosed.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceClosed.h"

namespace ck_GetErrorInfoFaceClosed_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceClosed";
}  // namespace ck_GetErrorInfoFaceClosed_cpp

int ck_GetErrorInfoFaceClosed(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace) {
  using namespace ck_GetErrorInfoFaceClosed_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFaceClosed";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceClosed, AX_FACE_TYPE, reinterpret_cast<void**>(ppzFace));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
