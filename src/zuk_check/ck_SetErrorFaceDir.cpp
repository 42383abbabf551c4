// Recording FaceDir check errors.
#include "zuk_check/ck_SetErrorFaceDir.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFaceDir_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceDir";
constexpr const char* kName = "ck_SetErrorFaceDir";
}  // namespace ck_SetErrorFaceDir_cpp

int ck_SetErrorFaceDir(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceDir_cpp;
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzEdge, kCkFaceDir, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorFaceDir_cpp::kName, ck_SetErrorFaceDir_cpp::kSrc)
}
