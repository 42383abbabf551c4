// Recording FacesG2Con check errors.
#include "zuk_check/ck_SetErrorFacesG2Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFacesG2Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFacesG2Con";
constexpr const char* kName = "ck_SetErrorFacesG2Con";
}  // namespace ck_SetErrorFacesG2Con_cpp

int ck_SetErrorFacesG2Con(_AX_EDGE* pzEdge, double dGap, double dParam, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFacesG2Con_cpp;
  try {
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzEdge, &pzBody); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 1;
    }
    if (pzBody == nullptr) {
      ax_ReportError(kName, 2, "No Common Body", kSrc, __LINE__);
      return 2;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkFacesG2Con, 3, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzEdge, 4); iStatus != 0) return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dParam, dGap});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 6); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorFacesG2Con_cpp::kName, ck_SetErrorFacesG2Con_cpp::kSrc)
}
