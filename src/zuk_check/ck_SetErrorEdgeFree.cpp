// Recording EdgeFree check errors.
#include "zuk_check/ck_SetErrorEdgeFree.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorEdgeFree_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeFree";
}  // namespace ck_SetErrorEdgeFree_cpp

int ck_SetErrorEdgeFree(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeFree_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeFree";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzEdge, kCkEdgeFree, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
