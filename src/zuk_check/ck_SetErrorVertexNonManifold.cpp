// Recording VertexNonManifold check errors.
#include "zuk_check/ck_SetErrorVertexNonManifold.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorVertexNonManifold_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorVertexNonManifold";
constexpr const char* kName = "ck_SetErrorVertexNonManifold";
}  // namespace ck_SetErrorVertexNonManifold_cpp

int ck_SetErrorVertexNonManifold(_AX_VERTEX* pzVertex, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorVertexNonManifold_cpp;
  try {
    if (ppzAttr != nullptr) *ppzAttr = nullptr;
    return ck_SetErrorOnElement(kName, kSrc, pzVertex, kCkVertexNonManifold, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorVertexNonManifold_cpp::kName, ck_SetErrorVertexNonManifold_cpp::kSrc)
}
