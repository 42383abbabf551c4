// Reading back the EdgesCoincidentPoint check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgesCoincidentPoint.h"

#include <cstddef>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgesCoincidentPoint.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ck_GetErrorInfoEdgesCoincidentPoint_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgesCoincidentPoint";
constexpr const char* kName = "ck_GetErrorInfoEdgesCoincidentPoint";

/// The two parameter arrays of the items.
int st_ReadPoints(_AX_ATTRIBUTE* pzAttr, int* pnPoint, KutAutoPtr<double>* pzFirst, KutAutoPtr<double>* pzSecond) {
  if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, pnPoint); iStatus != 0) return iStatus;
  const std::size_t n = static_cast<std::size_t>(*pnPoint);
  if (n > 0 && (ax_calloc(n, sizeof(double), &pzFirst->Ref()) != 0 ||
                ax_calloc(n, sizeof(double), &pzSecond->Ref()) != 0)) {
    ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
    return 32;
  }
  for (int i = 0; i < *pnPoint; ++i)
    if (const int iStatus = ck_ReadErrorReals(kName, kSrc, pzAttr, i, 33, 33, {&pzFirst->Get()[i], &pzSecond->Get()[i]});
        iStatus != 0)
      return iStatus;
  return 0;
}
}  // namespace ck_GetErrorInfoEdgesCoincidentPoint_cpp

int ck_GetErrorInfoEdgesCoincidentPoint(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzFirst, _AX_EDGE** ppzSecond,
                                        int* pnPoint, double** padFirst, double** padSecond) {
  using namespace ck_GetErrorInfoEdgesCoincidentPoint_cpp;
  try {
    std::vector<void*> vecEdge;
    if (const int iStatus = ck_GetErrorElements(kName, kSrc, pzAttr, kCkEdgesCoincidentPoint, 2, 2, &vecEdge);
        iStatus != 0)
      return iStatus;
    if (vecEdge[0] == vecEdge[1]) {
      ax_ReportError(kName, 23, "Illegal related element!", kSrc, __LINE__);
      return 23;
    }
    for (void* pEdge : vecEdge)
      if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, pEdge, AX_EDGE_TYPE, 25, 26); iStatus != 0)
        return iStatus;
    if (ppzFirst != nullptr) *ppzFirst = static_cast<_AX_EDGE*>(vecEdge[0]);
    if (ppzSecond != nullptr) *ppzSecond = static_cast<_AX_EDGE*>(vecEdge[1]);
    if (pnPoint == nullptr && padFirst == nullptr && padSecond == nullptr) return 0;
    int nPoint = 0;
    KutAutoPtr<double> zFirst;
    KutAutoPtr<double> zSecond;
    if (const int iStatus = st_ReadPoints(pzAttr, &nPoint, &zFirst, &zSecond); iStatus != 0) return iStatus;
    if (pnPoint != nullptr) *pnPoint = nPoint;
    if (padFirst != nullptr) *padFirst = zFirst.Release();
    if (padSecond != nullptr) *padSecond = zSecond.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgesCoincidentPoint_cpp::kName, ck_GetErrorInfoEdgesCoincidentPoint_cpp::kSrc)
}
