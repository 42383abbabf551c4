// Recording CurvesG2Con check errors.
#include "zuk_check/ck_SetErrorCurvesG2Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_VertexEdgePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurvesG2Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurvesG2Con";
constexpr const char* kName = "ck_SetErrorCurvesG2Con";
}  // namespace ck_SetErrorCurvesG2Con_cpp

int ck_SetErrorCurvesG2Con(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                           _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurvesG2Con_cpp;
  try {
    return ck_SetErrorVertexEdgePair(kName, kSrc, kCkCurvesG2Con, pzVertex, pzVxe1, pzVxe2, dGap, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorCurvesG2Con_cpp::kName, ck_SetErrorCurvesG2Con_cpp::kSrc)
}
