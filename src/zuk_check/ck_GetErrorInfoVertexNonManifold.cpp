// Reading back VertexNonManifold check errors.
#include "zuk_check/ck_GetErrorInfoVertexNonManifold.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorVertexNonManifold.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoVertexNonManifold_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoVertexNonManifold";
constexpr const char* kName = "ck_GetErrorInfoVertexNonManifold";
}  // namespace ck_GetErrorInfoVertexNonManifold_cpp

int ck_GetErrorInfoVertexNonManifold(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex) {
  using namespace ck_GetErrorInfoVertexNonManifold_cpp;
  try {
    if (pzAttr == nullptr || ppzVertex == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* pElement = nullptr;
    if (const int iStatus =
            ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkVertexNonManifold, AX_VERTEX_TYPE, &pElement);
        iStatus != 0)
      return iStatus;
    *ppzVertex = static_cast<_AX_VERTEX*>(pElement);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoVertexNonManifold_cpp::kName, ck_GetErrorInfoVertexNonManifold_cpp::kSrc)
}
