// Recording EdgeClosed check errors.
#include "zuk_check/ck_SetErrorEdgeClosed.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorEdgeClosed_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeClosed";
}  // namespace ck_SetErrorEdgeClosed_cpp

int ck_SetErrorEdgeClosed(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeClosed_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeClosed";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzEdge, kCkEdgeClosed, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
