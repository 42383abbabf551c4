// Reading back FacesDuplicatePartly check errors.
#include "zuk_check/ck_GetErrorInfoFacesDuplicatePartly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateAreaPair.h"
#include "zuk_check/ck_SetErrorFacesDuplicatePartly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFacesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFacesDuplicatePartly";
constexpr const char* kName = "ck_GetErrorInfoFacesDuplicatePartly";
}  // namespace ck_GetErrorInfoFacesDuplicatePartly_cpp

int ck_GetErrorInfoFacesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2,
                                        double* pdArea1, double* pdArea2) {
  using namespace ck_GetErrorInfoFacesDuplicatePartly_cpp;
  try {
    void* pElement1 = nullptr;
    void* pElement2 = nullptr;
    const int iStatus = ck_GetErrorAreaPair(kName, kSrc, kCkFacesDuplicatePartly, "illegal face number", pzAttr,
                                            ppzFace1 == nullptr ? nullptr : &pElement1,
                                            ppzFace2 == nullptr ? nullptr : &pElement2, pdArea1, pdArea2);
    if (ppzFace1 != nullptr) *ppzFace1 = static_cast<_AX_FACE*>(pElement1);
    if (ppzFace2 != nullptr) *ppzFace2 = static_cast<_AX_FACE*>(pElement2);
    return iStatus;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFacesDuplicatePartly_cpp::kName, ck_GetErrorInfoFacesDuplicatePartly_cpp::kSrc)
}
