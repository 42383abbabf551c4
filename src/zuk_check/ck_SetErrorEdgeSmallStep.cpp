// Recording EdgeSmallStep check errors.
#include "zuk_check/ck_SetErrorEdgeSmallStep.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeLengthError.h"

namespace ck_SetErrorEdgeSmallStep_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeSmallStep";
}  // namespace ck_SetErrorEdgeSmallStep_cpp

int ck_SetErrorEdgeSmallStep(_AX_EDGE* pzEdge, double dLength, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeSmallStep_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeSmallStep";
  try {
    return ck_SetEdgeLengthError(kName, kSrc, kCkEdgeSmallStep, pzEdge, dLength, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
