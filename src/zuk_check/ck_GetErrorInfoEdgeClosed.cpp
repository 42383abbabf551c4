// Reading back the EdgeClosed check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeClosed.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeClosed.h"

namespace ck_GetErrorInfoEdgeClosed_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeClosed";
}  // namespace ck_GetErrorInfoEdgeClosed_cpp

int ck_GetErrorInfoEdgeClosed(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge) {
  using namespace ck_GetErrorInfoEdgeClosed_cpp;
  constexpr const char* kName = "ck_GetErrorInfoEdgeClosed";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkEdgeClosed, AX_EDGE_TYPE, reinterpret_cast<void**>(ppzEdge));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
