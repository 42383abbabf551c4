// Reading back Uv3dShortSeg check errors.
#include "zuk_check/ck_GetErrorInfoUv3dShortSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoUv3dShortSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoUv3dShortSeg";
constexpr const char* kName = "ck_GetErrorInfoUv3dShortSeg";
}  // namespace ck_GetErrorInfoUv3dShortSeg_cpp

int ck_GetErrorInfoUv3dShortSeg(_AX_ATTRIBUTE* pzAttr, int* pnCurve, _AX_UVCRV*** papCurve, int** panSegment,
                                int*** paaiIndex, double*** paadLength, double** padPoint) {
  using namespace ck_GetErrorInfoUv3dShortSeg_cpp;
  try {
    return ck_GetErrorUv3dFindings(kName, kSrc, kCkUv3dShortSeg, pzAttr,
                                   {pnCurve, papCurve, panSegment, paaiIndex, nullptr, paadLength, padPoint});
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoUv3dShortSeg_cpp::kName, ck_GetErrorInfoUv3dShortSeg_cpp::kSrc)
}
