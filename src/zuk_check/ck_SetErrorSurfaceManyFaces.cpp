// Recording SurfaceManyFaces check errors, one per surface.
#include "zuk_check/ck_SetErrorSurfaceManyFaces.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoSurfaceManyFaces.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceManyFaces_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceManyFaces";
constexpr const char* kName = "ck_SetErrorSurfaceManyFaces";

// Whether the surface still lacks its attribute. The surface's own attributes
// of the category are asked, not every attribute of the body: a check that
// records many surfaces must not rescan the body for each.
int st_CheckNeedSet(_AX_TSUR* pzTSur, int* pbNeed) {
  constexpr const char* kStep = "st_CheckNeedSet";
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (const int iStatus = ax_GetElmRelatedAttribute(pzTSur, kCkSurfaceManyFaces, &nAttr, &zAttrs.Ref()); iStatus != 0) {
    ax_ReportError(kStep, 1, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return 1;
  }
  *pbNeed = 1;
  for (int i = 0; i < nAttr; ++i) {
    _AX_TSUR* pzOn = nullptr;
    if (ck_GetErrorInfoSurfaceManyFaces(zAttrs.Get()[i], &pzOn) != 0) {
      ax_ReportError(kStep, 2, "ck_GetErrorInfoSurfaceManyFaces", kSrc, __LINE__);
      return 2;
    }
    if (pzOn == pzTSur) *pbNeed = 0;
  }
  return 0;
}
}  // namespace ck_SetErrorSurfaceManyFaces_cpp

int ck_SetErrorSurfaceManyFaces(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceManyFaces_cpp;
  try {
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorElementBody(kName, kSrc, pzTSur, 1, &pzBody); iStatus != 0) return iStatus;
    int bNeed = 0;
    if (const int iStatus = st_CheckNeedSet(pzTSur, &bNeed); iStatus != 0) {
      ax_ReportError(kName, iStatus, "st_CheckNeedSet", kSrc, __LINE__);
      return 1;
    }
    if (bNeed == 0) return 0;
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkSurfaceManyFaces, 2, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzTSur, 3); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfaceManyFaces_cpp::kName, ck_SetErrorSurfaceManyFaces_cpp::kSrc)
}
