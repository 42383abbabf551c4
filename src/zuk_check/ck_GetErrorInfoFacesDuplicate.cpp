// Reading back FacesDuplicate check errors.
#include "zuk_check/ck_GetErrorInfoFacesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFacesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFacesDuplicate";
constexpr const char* kName = "ck_GetErrorInfoFacesDuplicate";
}  // namespace ck_GetErrorInfoFacesDuplicate_cpp

int ck_GetErrorInfoFacesDuplicate(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2) {
  using namespace ck_GetErrorInfoFacesDuplicate_cpp;
  try {
    int iType = 0;
    if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return 11;
    }
    if (iType != kCkFacesDuplicate) {
      ax_ReportError(kName, 12, "Illegal attribute type!", kSrc, __LINE__);
      return 12;
    }
    if (ppzFace1 == nullptr && ppzFace2 == nullptr) return 0;
    int nElement = 0;
    KutAutoPtr<void*> zElements;
    if (const int iStatus = ax_GetAttrAllElements(pzAttr, &nElement, &zElements.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrAllElements", kSrc, __LINE__);
      return 21;
    }
    if (nElement != 2 || zElements.Get() == nullptr) {
      ax_ReportError(kName, 21, "invalid num of related elements", kSrc, __LINE__);
      return 21;
    }
    if (ppzFace1 != nullptr) *ppzFace1 = static_cast<_AX_FACE*>(zElements.Get()[0]);
    if (ppzFace2 != nullptr) *ppzFace2 = static_cast<_AX_FACE*>(zElements.Get()[1]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFacesDuplicate_cpp::kName, ck_GetErrorInfoFacesDuplicate_cpp::kSrc)
}
