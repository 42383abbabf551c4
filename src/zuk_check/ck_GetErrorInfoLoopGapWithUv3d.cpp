// Reading back the LoopGapWithUv3d check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopGapWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_LoopGapRecord.h"
#include "zuk_check/ck_SetErrorLoopGapWithUv3d.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopGapWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopGapWithUv3d";
}  // namespace ck_GetErrorInfoLoopGapWithUv3d_cpp

int ck_GetErrorInfoLoopGapWithUv3d(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, _AX_VERTEX* apzVertex[2],
                                   _AX_EDGE* apzEdge[2], double* pdGap) {
  using namespace ck_GetErrorInfoLoopGapWithUv3d_cpp;
  constexpr const char* kName = "ck_GetErrorInfoLoopGapWithUv3d";
  try {
    if (pzAttr == nullptr) {
      ax_ReportError(kName, 1, "Null pointer", kSrc, __LINE__);
      return 1;
    }
    return ck_GetLoopGapRecord(kName, kSrc, kCkLoopGapWithUv3d, pzAttr, ppzLoop, apzVertex, apzEdge, pdGap);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
