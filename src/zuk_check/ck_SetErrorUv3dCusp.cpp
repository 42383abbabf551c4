// Recording Uv3dCusp check errors, one record per edge.
#include "zuk_check/ck_SetErrorUv3dCusp.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorUv3dCusp_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorUv3dCusp";
constexpr const char* kName = "ck_SetErrorUv3dCusp";
}  // namespace ck_SetErrorUv3dCusp_cpp

int ck_SetErrorUv3dCusp(_AX_UVCRV* pzUvc, int nCusp, const double* adParam, const double* adAngle,
                        const double* adPoint, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorUv3dCusp_cpp;
  try {
    return ck_SetErrorUv3dFindings(kName, kSrc, kCkUv3dCusp, pzUvc, {nCusp, nullptr, adParam, adAngle, adPoint},
                                   ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorUv3dCusp_cpp::kName, ck_SetErrorUv3dCusp_cpp::kSrc)
}
