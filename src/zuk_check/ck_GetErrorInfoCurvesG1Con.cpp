// Reading back CurvesG1Con check errors.
#include "zuk_check/ck_GetErrorInfoCurvesG1Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_SetErrorCurvesG1Con.h"
#include "zuk_check/ck_VertexEdgePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurvesG1Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurvesG1Con";
constexpr const char* kName = "ck_GetErrorInfoCurvesG1Con";
}  // namespace ck_GetErrorInfoCurvesG1Con_cpp

int ck_GetErrorInfoCurvesG1Con(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1, _AX_EDGE** ppzEdge2,
                               double* pdAngle) {
  using namespace ck_GetErrorInfoCurvesG1Con_cpp;
  try {
    return ck_GetErrorVertexEdgePair(kName, kSrc, kCkCurvesG1Con, pzAttr, ppzVertex, ppzEdge1, ppzEdge2, pdAngle);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurvesG1Con_cpp::kName, ck_GetErrorInfoCurvesG1Con_cpp::kSrc)
}
