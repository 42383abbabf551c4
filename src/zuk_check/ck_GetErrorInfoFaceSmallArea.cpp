// Reading back FaceSmallArea check errors.
#include "zuk_check/ck_GetErrorInfoFaceSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorFaceSmallArea.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFaceSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceSmallArea";
constexpr const char* kName = "ck_GetErrorInfoFaceSmallArea";
}  // namespace ck_GetErrorInfoFaceSmallArea_cpp

int ck_GetErrorInfoFaceSmallArea(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace, double* pdValue) {
  using namespace ck_GetErrorInfoFaceSmallArea_cpp;
  try {
    void* pElement = nullptr;
    const int iStatus = ck_GetErrorElementAndValue(kName, kSrc, pzAttr, kCkFaceSmallArea, AX_FACE_TYPE,
                                                   ppzFace == nullptr ? nullptr : &pElement, pdValue);
    if (iStatus == 1 || pElement == nullptr) return iStatus;
    *ppzFace = static_cast<_AX_FACE*>(pElement);
    return iStatus;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFaceSmallArea_cpp::kName, ck_GetErrorInfoFaceSmallArea_cpp::kSrc)
}
