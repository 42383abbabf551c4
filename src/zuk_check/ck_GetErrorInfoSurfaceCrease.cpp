// Reading back the SurfaceCrease check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceCrease.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceCrease.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceCrease_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceCrease";
constexpr const char* kName = "ck_GetErrorInfoSurfaceCrease";

/// nCount creases from item iFirst on into two new arrays; iCode the first
/// array, iCode + 1 the second, iCode + 2 an item.
int st_ReadCreases(_AX_ATTRIBUTE* pzAttr, int iFirst, int nCount, int iCode, KutAutoPtr<double>* pzParam,
                   KutAutoPtr<double>* pzAngle) {
  if (nCount <= 0) return 0;
  const auto nSize = static_cast<std::size_t>(nCount);
  if (ax_calloc(nSize, sizeof(double), &pzParam->Ref()) != 0) {
    ax_ReportError(kName, iCode, "ax_calloc", kSrc, __LINE__);
    return iCode;
  }
  if (ax_calloc(nSize, sizeof(double), &pzAngle->Ref()) != 0) {
    ax_ReportError(kName, iCode + 1, "ax_calloc", kSrc, __LINE__);
    return iCode + 1;
  }
  for (int i = 0; i < nCount; ++i)
    if (const int iStatus = ck_ReadErrorReals(kName, kSrc, pzAttr, iFirst + i, iCode + 2, iCode + 2,
                                              {&pzParam->Get()[i], &pzAngle->Get()[i]});
        iStatus != 0)
      return iStatus;
  return 0;
}
}  // namespace ck_GetErrorInfoSurfaceCrease_cpp

int ck_GetErrorInfoSurfaceCrease(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, double** padUParam,
                                 double** padUAngle, int* pnV, double** padVParam, double** padVAngle) {
  using namespace ck_GetErrorInfoSurfaceCrease_cpp;
  try {
    if (const int iCode =
            ck_GetErrorToleratedElement(kName, kSrc, pzAttr, kCkSurfaceCrease, AX_TSUR_TYPE, ppzTSur);
        iCode != 0)
      return iCode;
    int nU = 0;
    int nV = 0;
    if (const int iCode = ck_ReadErrorUvCounts(kName, kSrc, pzAttr, &nU, &nV); iCode != 0) return iCode;
    if (pnU != nullptr) *pnU = nU;
    if (pnV != nullptr) *pnV = nV;
    if (padUParam == nullptr && padUAngle == nullptr && padVParam == nullptr && padVAngle == nullptr) return 0;
    KutAutoPtr<double> azArray[4];
    if (const int iCode = st_ReadCreases(pzAttr, 1, nU, 41, &azArray[0], &azArray[1]); iCode != 0) return iCode;
    if (const int iCode = st_ReadCreases(pzAttr, 1 + nU, nV, 46, &azArray[2], &azArray[3]); iCode != 0) return iCode;
    double** const apadOut[4] = {padUParam, padUAngle, padVParam, padVAngle};
    for (int i = 0; i < 4; ++i)
      if (apadOut[i] != nullptr) *apadOut[i] = azArray[i].Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceCrease_cpp::kName, ck_GetErrorInfoSurfaceCrease_cpp::kSrc)
}
