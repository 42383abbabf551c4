// Reading back SurfaceManyFaces check errors.
#include "zuk_check/ck_GetErrorInfoSurfaceManyFaces.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceManyFaces.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceManyFaces_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceManyFaces";
constexpr const char* kName = "ck_GetErrorInfoSurfaceManyFaces";
}  // namespace ck_GetErrorInfoSurfaceManyFaces_cpp

int ck_GetErrorInfoSurfaceManyFaces(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur) {
  using namespace ck_GetErrorInfoSurfaceManyFaces_cpp;
  try {
    void* pTSur = nullptr;
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkSurfaceManyFaces, AX_TSUR_TYPE,
                                                  ppzTSur == nullptr ? nullptr : &pTSur);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceManyFaces_cpp::kName, ck_GetErrorInfoSurfaceManyFaces_cpp::kSrc)
}

int ck_GetErrorInfoSurfaceManyFaces2(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoSurfaceManyFaces_cpp;
  constexpr const char* kName2 = "ck_GetErrorInfoSurfaceManyFaces2";
  try {
    if (pnCount == nullptr && papElement == nullptr) {
      ax_ReportError(kName2, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorElements(kName2, kSrc, pzAttr, kCkSurfaceManyFaces, 1, -1, &vecElement);
        iStatus != 0)
      return iStatus;
    for (void* pElement : vecElement)
      if (const int iStatus = ck_CheckErrorElementType(kName2, kSrc, pElement, AX_TSUR_TYPE, 23, 24); iStatus != 0)
        return iStatus;
    if (papElement != nullptr)
      if (const int iStatus = ck_HandOutArray(kName2, kSrc, vecElement, 21, papElement); iStatus != 0) return iStatus;
    if (pnCount != nullptr) *pnCount = static_cast<int>(vecElement.size());
    return 0;
  }
  KXU_CATCH_STATUS(kName2, ck_GetErrorInfoSurfaceManyFaces_cpp::kSrc)
}
