// Reading back SurfacesDuplicatePartly check errors.
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicatePartly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateAreaPair.h"
#include "zuk_check/ck_SetErrorSurfacesDuplicatePartly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacesDuplicatePartly";
constexpr const char* kName = "ck_GetErrorInfoSurfacesDuplicatePartly";
}  // namespace ck_GetErrorInfoSurfacesDuplicatePartly_cpp

int ck_GetErrorInfoSurfacesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur1, _AX_TSUR** ppzTSur2,
                                           double* pdArea1, double* pdArea2) {
  using namespace ck_GetErrorInfoSurfacesDuplicatePartly_cpp;
  try {
    void* pElement1 = nullptr;
    void* pElement2 = nullptr;
    const int iStatus = ck_GetErrorAreaPair(kName, kSrc, kCkSurfacesDuplicatePartly, "illegal number of surface",
                                            pzAttr, ppzTSur1 == nullptr ? nullptr : &pElement1,
                                            ppzTSur2 == nullptr ? nullptr : &pElement2, pdArea1, pdArea2);
    if (ppzTSur1 != nullptr) *ppzTSur1 = static_cast<_AX_TSUR*>(pElement1);
    if (ppzTSur2 != nullptr) *ppzTSur2 = static_cast<_AX_TSUR*>(pElement2);
    return iStatus;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfacesDuplicatePartly_cpp::kName, ck_GetErrorInfoSurfacesDuplicatePartly_cpp::kSrc)
}
