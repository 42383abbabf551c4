// Recording FaceSmallArea check errors.
#include "zuk_check/ck_SetErrorFaceSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFaceSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceSmallArea";
constexpr const char* kName = "ck_SetErrorFaceSmallArea";
}  // namespace ck_SetErrorFaceSmallArea_cpp

int ck_SetErrorFaceSmallArea(_AX_FACE* pzFace, double dArea, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceSmallArea_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzFace, kCkFaceSmallArea, zAttr.Ref()); iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dArea});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorFaceSmallArea_cpp::kName, ck_SetErrorFaceSmallArea_cpp::kSrc)
}
