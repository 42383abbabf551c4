// Recording EdgeManyFaces check errors.
#include "zuk_check/ck_SetErrorEdgeManyFaces.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorEdgeManyFaces_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeManyFaces";
}  // namespace ck_SetErrorEdgeManyFaces_cpp

int ck_SetErrorEdgeManyFaces(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeManyFaces_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeManyFaces";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzEdge, kCkEdgeManyFaces, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
