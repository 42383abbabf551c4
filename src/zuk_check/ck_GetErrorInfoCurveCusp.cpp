// Reading back the CurveCusp check-error attribute.
#include "zuk_check/ck_GetErrorInfoCurveCusp.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorCurveCusp.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurveCusp_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurveCusp";
constexpr const char* kName = "ck_GetErrorInfoCurveCusp";
}  // namespace ck_GetErrorInfoCurveCusp_cpp

int ck_GetErrorInfoCurveCusp(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnCusp, double** padParam,
                             double** padAngle) {
  using namespace ck_GetErrorInfoCurveCusp_cpp;
  try {
    void* pEdge = nullptr;
    if (const int iCode = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkCurveCusp, AX_EDGE_TYPE,
                                                ppzEdge == nullptr ? nullptr : &pEdge);
        iCode != 0)
      return iCode;
    *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (pnCusp != nullptr) *pnCusp = nItem;
    if ((padParam == nullptr && padAngle == nullptr) || nItem <= 0) return 0;
    KutAutoPtr<double> zParam;
    KutAutoPtr<double> zAngle;
    if (ax_calloc(static_cast<std::size_t>(nItem), sizeof(double), &zParam.Ref()) != 0 ||
        ax_calloc(static_cast<std::size_t>(nItem), sizeof(double), &zAngle.Ref()) != 0) {
      ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
      return 32;
    }
    for (int i = 0; i < nItem; ++i)
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, i, 33, 33, {&zParam.Get()[i], &zAngle.Get()[i]});
          iCode != 0)
        return iCode;
    if (padParam != nullptr) *padParam = zParam.Release();
    if (padAngle != nullptr) *padAngle = zAngle.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurveCusp_cpp::kName, ck_GetErrorInfoCurveCusp_cpp::kSrc)
}
