// Recording CurveShortSeg check errors.
#include "zuk_check/ck_SetErrorCurveShortSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurveShortSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurveShortSeg";
}  // namespace ck_SetErrorCurveShortSeg_cpp

int ck_SetErrorCurveShortSeg(_AX_EDGE* pzEdge, int nSeg, const int* aiKnot, const double* adLength,
                             _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveShortSeg_cpp;
  constexpr const char* kName = "ck_SetErrorCurveShortSeg";
  try {
    if (nSeg > 0 && (aiKnot == nullptr || adLength == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzEdge, kCkCurveShortSeg, zAttr.Ref()); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    for (int i = 0; i < nSeg; ++i) zItems.AddLongReals(aiKnot[i], {adLength[i]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
