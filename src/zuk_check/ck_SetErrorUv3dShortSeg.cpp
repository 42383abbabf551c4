// Recording Uv3dShortSeg check errors, one record per edge.
#include "zuk_check/ck_SetErrorUv3dShortSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorUv3dShortSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorUv3dShortSeg";
constexpr const char* kName = "ck_SetErrorUv3dShortSeg";
}  // namespace ck_SetErrorUv3dShortSeg_cpp

int ck_SetErrorUv3dShortSeg(_AX_UVCRV* pzUvc, int nSegment, const int* aiIndex, const double* adLength,
                            const double* adPoint, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorUv3dShortSeg_cpp;
  try {
    return ck_SetErrorUv3dFindings(kName, kSrc, kCkUv3dShortSeg, pzUvc, {nSegment, aiIndex, nullptr, adLength, adPoint},
                                   ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorUv3dShortSeg_cpp::kName, ck_SetErrorUv3dShortSeg_cpp::kSrc)
}
