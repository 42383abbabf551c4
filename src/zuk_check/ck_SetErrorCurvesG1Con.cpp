// Recording CurvesG1Con check errors.
#include "zuk_check/ck_SetErrorCurvesG1Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_VertexEdgePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurvesG1Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurvesG1Con";
constexpr const char* kName = "ck_SetErrorCurvesG1Con";
}  // namespace ck_SetErrorCurvesG1Con_cpp

int ck_SetErrorCurvesG1Con(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dAngle,
                           _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurvesG1Con_cpp;
  try {
    return ck_SetErrorVertexEdgePair(kName, kSrc, kCkCurvesG1Con, pzVertex, pzVxe1, pzVxe2, dAngle, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorCurvesG1Con_cpp::kName, ck_SetErrorCurvesG1Con_cpp::kSrc)
}
