// Reading back Uv3dCusp check errors.
#include "zuk_check/ck_GetErrorInfoUv3dCusp.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoUv3dCusp_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoUv3dCusp";
constexpr const char* kName = "ck_GetErrorInfoUv3dCusp";
}  // namespace ck_GetErrorInfoUv3dCusp_cpp

int ck_GetErrorInfoUv3dCusp(_AX_ATTRIBUTE* pzAttr, int* pnCurve, _AX_UVCRV*** papCurve, int** panCusp,
                            double*** paadParam, double*** paadAngle, double** padPoint) {
  using namespace ck_GetErrorInfoUv3dCusp_cpp;
  try {
    return ck_GetErrorUv3dFindings(kName, kSrc, kCkUv3dCusp, pzAttr,
                                   {pnCurve, papCurve, panCusp, nullptr, paadParam, paadAngle, padPoint});
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoUv3dCusp_cpp::kName, ck_GetErrorInfoUv3dCusp_cpp::kSrc)
}
