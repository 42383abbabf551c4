// Recording EdgeAnalytic check errors.
#include "zuk_check/ck_SetErrorEdgeAnalytic.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorEdgeAnalytic_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeAnalytic";
}  // namespace ck_SetErrorEdgeAnalytic_cpp

int ck_SetErrorEdgeAnalytic(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeAnalytic_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeAnalytic";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzEdge, kCkEdgeAnalytic, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
