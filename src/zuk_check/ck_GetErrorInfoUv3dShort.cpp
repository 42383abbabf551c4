// Reading back the Uv3dShort check-error attribute.
#include "zuk_check/ck_GetErrorInfoUv3dShort.h"

#include <cstddef>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorUv3dShort.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ck_GetErrorInfoUv3dShort_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoUv3dShort";
constexpr const char* kName = "ck_GetErrorInfoUv3dShort";

int st_ReadLengths(_AX_ATTRIBUTE* pzAttr, int nUvc, KutAutoPtr<double>* pzLength) {
  int nItem = 0;
  if (ck_GetErrorItemCount(kName, kSrc, pzAttr, 9, &nItem) != 0) return 9;
  if (nItem != nUvc) {
    ax_ReportError(kName, 9, "Inconsistent data length", kSrc, __LINE__);
    return 9;
  }
  if (nUvc > 0 && ax_calloc(static_cast<std::size_t>(nUvc), sizeof(double), &pzLength->Ref()) != 0) {
    ax_ReportError(kName, 30, "ax_calloc", kSrc, __LINE__);
    return 30;
  }
  for (int i = 0; i < nUvc; ++i)
    if (const int iStatus = ck_ReadErrorReals(kName, kSrc, pzAttr, i, 9, 31, {&pzLength->Get()[i]}); iStatus != 0)
      return iStatus;
  return 0;
}
}  // namespace ck_GetErrorInfoUv3dShort_cpp

int ck_GetErrorInfoUv3dShort(_AX_ATTRIBUTE* pzAttr, int* pnUvc, _AX_UVCRV*** papUvc, double** padLength) {
  using namespace ck_GetErrorInfoUv3dShort_cpp;
  try {
    if (pzAttr == nullptr || pnUvc == nullptr || papUvc == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecUvc;
    if (const int iStatus = ck_GetErrorElements(kName, kSrc, pzAttr, kCkUv3dShort, 0, -1, &vecUvc); iStatus != 0)
      return iStatus == 22 ? 21 : iStatus;
    for (void* pUvc : vecUvc)
      if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, pUvc, AX_UVCRV_TYPE, 23, 24); iStatus != 0)
        return iStatus;
    const int nUvc = static_cast<int>(vecUvc.size());
    KutAutoPtr<_AX_UVCRV*> zUvcs;
    if (nUvc > 0 && ax_calloc(vecUvc.size(), sizeof(_AX_UVCRV*), &zUvcs.Ref()) != 0) {
      ax_ReportError(kName, 30, "ax_calloc", kSrc, __LINE__);
      return 30;
    }
    for (int i = 0; i < nUvc; ++i) zUvcs.Get()[i] = static_cast<_AX_UVCRV*>(vecUvc[static_cast<std::size_t>(i)]);
    KutAutoPtr<double> zLengths;
    if (padLength != nullptr)
      if (const int iStatus = st_ReadLengths(pzAttr, nUvc, &zLengths); iStatus != 0) return iStatus;
    *pnUvc = nUvc;
    *papUvc = zUvcs.Release();
    if (padLength != nullptr) *padLength = zLengths.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoUv3dShort_cpp::kName, ck_GetErrorInfoUv3dShort_cpp::kSrc)
}
