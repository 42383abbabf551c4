// Recording BodyThin check errors.
#include "zuk_check/ck_SetErrorBodyThin.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorBodyThin_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorBodyThin";
constexpr const char* kName = "ck_SetErrorBodyThin";
}  // namespace ck_SetErrorBodyThin_cpp

int ck_SetErrorBodyThin(_AX_BODY* pzBody, double dThickness, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorBodyThin_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkBodyThin, 11, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dThickness});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 32); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorBodyThin_cpp::kName, ck_SetErrorBodyThin_cpp::kSrc)
}
