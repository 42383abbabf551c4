// Reading back the EdgeFree check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeFree.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeFree.h"

namespace ck_GetErrorInfoEdgeFree_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeFree";
}  // namespace ck_GetErrorInfoEdgeFree_cpp

int ck_GetErrorInfoEdgeFree(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge) {
  using namespace ck_GetErrorInfoEdgeFree_cpp;
  constexpr const char* kName = "ck_GetErrorInfoEdgeFree";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkEdgeFree, AX_EDGE_TYPE, reinterpret_cast<void**>(ppzEdge));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
