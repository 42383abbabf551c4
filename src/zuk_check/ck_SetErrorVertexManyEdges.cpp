// Recording VertexManyEdges check errors.
#include "zuk_check/ck_SetErrorVertexManyEdges.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorVertexManyEdges_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorVertexManyEdges";
constexpr const char* kName = "ck_SetErrorVertexManyEdges";
}  // namespace ck_SetErrorVertexManyEdges_cpp

int ck_SetErrorVertexManyEdges(_AX_VERTEX* pzVertex, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorVertexManyEdges_cpp;
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzVertex, kCkVertexManyEdges, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorVertexManyEdges_cpp::kName, ck_SetErrorVertexManyEdges_cpp::kSrc)
}
