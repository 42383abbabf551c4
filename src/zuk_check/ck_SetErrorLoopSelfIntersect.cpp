// Recording LoopSelfIntersect check errors.
#include "zuk_check/ck_SetErrorLoopSelfIntersect.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopSelfIntersect";
}  // namespace ck_SetErrorLoopSelfIntersect_cpp

int ck_SetErrorLoopSelfIntersect(_AX_UVCRV* pzUvc0, _AX_UVCRV* pzUvc1, int nPair, const double* adPair,
                                 _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopSelfIntersect_cpp;
  constexpr const char* kName = "ck_SetErrorLoopSelfIntersect";
  try {
    if (pzUvc0 == nullptr || pzUvc1 == nullptr || (nPair > 0 && adPair == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_LOOP* apzLoop[2] = {nullptr, nullptr};
    _AX_UVCRV* const apzUvc[2] = {pzUvc0, pzUvc1};
    for (int i = 0; i < 2; ++i) {
      if (const int iStatus = ax_GetUvcLoop(apzUvc[i], &apzLoop[i]); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetUvcLoop", kSrc, __LINE__);
        return 11 + i;
      }
    }
    if (apzLoop[0] != apzLoop[1]) {
      ax_ReportError(kName, 13, "no common loop", kSrc, __LINE__);
      return 13;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc0, &pzEdge); iStatus != 0 || pzEdge == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 21;
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzEdge, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 22;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkLoopSelfIntersect, 23, zAttr.Ref()) != 0) return 23;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzUvc0, 25) != 0) return 25;
    if (pzUvc1 != pzUvc0 && ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzUvc1, 26) != 0) return 26;
    CkErrorItems zItems;
    for (int i = 0; i < nPair; ++i)
      zItems.AddReals({adPair[2 * static_cast<std::ptrdiff_t>(i)], adPair[2 * static_cast<std::ptrdiff_t>(i) + 1]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 33) != 0) return 33;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
