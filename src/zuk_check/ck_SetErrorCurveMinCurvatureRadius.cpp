// Recording CurveMinCurvatureRadius check errors.
#include "zuk_check/ck_SetErrorCurveMinCurvatureRadius.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorCurveMinCurvatureRadius_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurveMinCurvatureRadius";
}  // namespace ck_SetErrorCurveMinCurvatureRadius_cpp

int ck_SetErrorCurveMinCurvatureRadius(_AX_EDGE* pzEdge, double dRadius, double dParam, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveMinCurvatureRadius_cpp;
  constexpr const char* kName = "ck_SetErrorCurveMinCurvatureRadius";
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzEdge, kCkCurveMinCurvatureRadius, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dRadius, dParam});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
