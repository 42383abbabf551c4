// Reading back the CurveShortSeg check-error attribute.
#include "zuk_check/ck_GetErrorInfoCurveShortSeg.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorCurveShortSeg.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurveShortSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurveShortSeg";
constexpr const char* kName = "ck_GetErrorInfoCurveShortSeg";
}  // namespace ck_GetErrorInfoCurveShortSeg_cpp

int ck_ReadIndexRealItems(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iFirst, int nCount,
                          const int (&aiCode)[3], int** paiIndex, double** padValue) {
  if (nCount <= 0) return 0;
  const auto nSize = static_cast<std::size_t>(nCount);
  KutAutoPtr<int> zIndex;
  KutAutoPtr<double> zValue;
  if (ax_calloc(nSize, sizeof(int), &zIndex.Ref()) != 0) {
    ax_ReportError(acName, aiCode[0], "ax_calloc", acSrc, __LINE__);
    return aiCode[0];
  }
  if (ax_calloc(nSize, sizeof(double), &zValue.Ref()) != 0) {
    ax_ReportError(acName, aiCode[1], "ax_calloc", acSrc, __LINE__);
    return aiCode[1];
  }
  for (int i = 0; i < nCount; ++i) {
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(acName, acSrc, pzAttr, iFirst + i, aiCode[2], acItem); iCode != 0)
      return iCode;
    CkItemScanner zScan(acItem);
    if (!zScan.Int(&zIndex.Get()[i]) || !zScan.Real(&zValue.Get()[i])) {
      ax_ReportError(acName, aiCode[2], "ax_sscanf", acSrc, __LINE__);
      return aiCode[2];
    }
  }
  if (paiIndex != nullptr) *paiIndex = zIndex.Release();
  if (padValue != nullptr) *padValue = zValue.Release();
  return 0;
}

int ck_GetErrorInfoCurveShortSeg(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnSeg, int** paiKnot,
                                 double** padLength) {
  using namespace ck_GetErrorInfoCurveShortSeg_cpp;
  try {
    if (const int iCode =
            ck_GetErrorToleratedElement(kName, kSrc, pzAttr, kCkCurveShortSeg, AX_EDGE_TYPE, ppzEdge);
        iCode != 0)
      return iCode;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (pnSeg != nullptr) *pnSeg = nItem;
    if (paiKnot == nullptr && padLength == nullptr) return 0;
    return ck_ReadIndexRealItems(kName, kSrc, pzAttr, 0, nItem, {32, 33, 34}, paiKnot, padLength);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurveShortSeg_cpp::kName, ck_GetErrorInfoCurveShortSeg_cpp::kSrc)
}
