// Reading back the EdgeAnalytic check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeAnalytic.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeAnalytic.h"

namespace ck_GetErrorInfoEdgeAnalytic_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeAnalytic";
}  // namespace ck_GetErrorInfoEdgeAnalytic_cpp

int ck_GetErrorInfoEdgeAnalytic(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge) {
  using namespace ck_GetErrorInfoEdgeAnalytic_cpp;
  constexpr const char* kName = "ck_GetErrorInfoEdgeAnalytic";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkEdgeAnalytic, AX_EDGE_TYPE, reinterpret_cast<void**>(ppzEdge));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
