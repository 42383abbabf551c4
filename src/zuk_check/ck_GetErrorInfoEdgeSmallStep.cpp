// Reading back the EdgeSmallStep check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeSmallStep.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeLengthError.h"
#include "zuk_check/ck_SetErrorEdgeSmallStep.h"

namespace ck_GetErrorInfoEdgeSmallStep_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeSmallStep";
}  // namespace ck_GetErrorInfoEdgeSmallStep_cpp

int ck_GetErrorInfoEdgeSmallStep(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdLength) {
  using namespace ck_GetErrorInfoEdgeSmallStep_cpp;
  constexpr const char* kName = "ck_GetErrorInfoEdgeSmallStep";
  try {
    return ck_GetEdgeLengthError(kName, kSrc, kCkEdgeSmallStep, pzAttr, ppzEdge, pdLength);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
