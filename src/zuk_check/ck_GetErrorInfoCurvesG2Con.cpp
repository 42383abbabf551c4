// Reading back CurvesG2Con check errors.
#include "zuk_check/ck_GetErrorInfoCurvesG2Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_SetErrorCurvesG2Con.h"
#include "zuk_check/ck_VertexEdgePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurvesG2Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurvesG2Con";
constexpr const char* kName = "ck_GetErrorInfoCurvesG2Con";
}  // namespace ck_GetErrorInfoCurvesG2Con_cpp

int ck_GetErrorInfoCurvesG2Con(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1, _AX_EDGE** ppzEdge2,
                               double* pdGap) {
  using namespace ck_GetErrorInfoCurvesG2Con_cpp;
  try {
    return ck_GetErrorVertexEdgePair(kName, kSrc, kCkCurvesG2Con, pzAttr, ppzVertex, ppzEdge1, ppzEdge2, pdGap);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurvesG2Con_cpp::kName, ck_GetErrorInfoCurvesG2Con_cpp::kSrc)
}
