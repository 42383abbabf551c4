// Recording LoopGap check errors.
#include "zuk_check/ck_SetErrorLoopGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_LoopGapRecord.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopGap";
}  // namespace ck_SetErrorLoopGap_cpp

int ck_SetErrorLoopGap(_AX_LOOP* pzLoop, _AX_VERTEX* const apzVertex[2], _AX_EDGE* const apzEdge[2], double dGap,
                       _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopGap_cpp;
  constexpr const char* kName = "ck_SetErrorLoopGap";
  try {
    return ck_SetLoopGapRecord(kName, kSrc, kCkLoopGap, pzLoop, apzVertex, apzEdge, dGap, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_SetErrorLoopGap2(_AX_LOOP* pzLoop, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                        _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopGap_cpp;
  constexpr const char* kName = "st_SetErrorLoopGap2";
  try {
    _AX_VERTEX* apzVertex[2] = {nullptr, nullptr};
    _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
    if (const int iCode = ck_GetLoopGapUses(kName, kSrc, 1, pzVxe1, pzVxe2, apzVertex, apzEdge); iCode != 0)
      return iCode;
    if (const int iStatus = ck_SetErrorLoopGap(pzLoop, apzVertex, apzEdge, dGap, ppzAttr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_SetErrorLoopGap", kSrc, __LINE__);
      return 21;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
