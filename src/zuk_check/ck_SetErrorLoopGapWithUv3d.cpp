// Recording LoopGapWithUv3d check errors.
#include "zuk_check/ck_SetErrorLoopGapWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_LoopGapRecord.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopGapWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopGapWithUv3d";
}  // namespace ck_SetErrorLoopGapWithUv3d_cpp

int ck_SetErrorLoopGapWithUv3d(_AX_LOOP* pzLoop, _AX_VERTEX* const apzVertex[2], _AX_EDGE* const apzEdge[2],
                               double dGap, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopGapWithUv3d_cpp;
  constexpr const char* kName = "ck_SetErrorLoopGapWithUv3d";
  try {
    if (pzLoop == nullptr || apzVertex == nullptr || apzEdge == nullptr) {
      ax_ReportError(kName, 1, "Null pointer", kSrc, __LINE__);
      return 1;
    }
    return ck_SetLoopGapRecord(kName, kSrc, kCkLoopGapWithUv3d, pzLoop, apzVertex, apzEdge, dGap, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_SetErrorLoopGapWithUv3d2(_AX_LOOP* pzLoop, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                                _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopGapWithUv3d_cpp;
  constexpr const char* kName = "ck_SetErrorLoopGapWithUv3d2";
  try {
    if (pzLoop == nullptr || pzVxe1 == nullptr || pzVxe2 == nullptr) {
      ax_ReportError(kName, 1, "Null pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VERTEX* apzVertex[2] = {nullptr, nullptr};
    _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
    if (const int iCode = ck_GetLoopGapUses(kName, kSrc, 2, pzVxe1, pzVxe2, apzVertex, apzEdge); iCode != 0)
      return iCode;
    if (const int iStatus = ck_SetErrorLoopGapWithUv3d(pzLoop, apzVertex, apzEdge, dGap, ppzAttr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_SetErrorLoopGapWithUv3d", kSrc, __LINE__);
      return 21;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
