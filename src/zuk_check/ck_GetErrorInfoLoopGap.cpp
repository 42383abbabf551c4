// Reading back the LoopGap check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_LoopGapRecord.h"
#include "zuk_check/ck_SetErrorLoopGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopGap";
}  // namespace ck_GetErrorInfoLoopGap_cpp

int ck_GetErrorInfoLoopGap(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, _AX_VERTEX* apzVertex[2], _AX_EDGE* apzEdge[2],
                           double* pdGap) {
  using namespace ck_GetErrorInfoLoopGap_cpp;
  constexpr const char* kName = "ck_GetErrorInfoLoopGap";
  try {
    return ck_GetLoopGapRecord(kName, kSrc, kCkLoopGap, pzAttr, ppzLoop, apzVertex, apzEdge, pdGap);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
