// Reading back VertexManyEdges check errors.
#include "zuk_check/ck_GetErrorInfoVertexManyEdges.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorVertexManyEdges.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoVertexManyEdges_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoVertexManyEdges";
constexpr const char* kName = "ck_GetErrorInfoVertexManyEdges";
}  // namespace ck_GetErrorInfoVertexManyEdges_cpp

int ck_GetErrorInfoVertexManyEdges(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex) {
  using namespace ck_GetErrorInfoVertexManyEdges_cpp;
  try {
    void* pVertex = nullptr;
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkVertexManyEdges, AX_VERTEX_TYPE,
                                                  ppzVertex == nullptr ? nullptr : &pVertex);
        iStatus != 0)
      return iStatus;
    *ppzVertex = static_cast<_AX_VERTEX*>(pVertex);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoVertexManyEdges_cpp::kName, ck_GetErrorInfoVertexManyEdges_cpp::kSrc)
}
