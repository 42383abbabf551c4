// Reading back CurveInflection check errors.
#include "zuk_check/ck_GetErrorInfoCurveInflection.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorCurveInflection.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurveInflection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurveInflection";
constexpr const char* kName = "ck_GetErrorInfoCurveInflection";

int st_Inconsistent() {
  ax_ReportError(kName, 37, "Inconsistent data length", kSrc, __LINE__);
  return 37;
}

// Reads the segment items after the head into the segment array and the
// table, each n_j checked against R and against the items left.
int st_ReadSegments(_AX_ATTRIBUTE* pzAttr, int nItem, int nSeg, int nRow, int* aiSeg, double* adParam) {
  int iItem = 1;
  for (int j = 0; j < nSeg; ++j) {
    if (iItem >= nItem) return st_Inconsistent();
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, iItem++, 35, &aiSeg[2 * j], &aiSeg[2 * j + 1]);
        iStatus != 0)
      return iStatus;
    const int nPoint = aiSeg[2 * j + 1];
    if (nPoint < 0 || nPoint > nRow || nPoint > nItem - iItem) return st_Inconsistent();
    for (int i = 0; i < nPoint; ++i)
      if (const int iStatus =
              ck_ScanErrorItem(kName, kSrc, pzAttr, iItem++, 36, &adParam[static_cast<std::size_t>(j) * nRow + i]);
          iStatus != 0)
        return iStatus;
  }
  return iItem == nItem ? 0 : st_Inconsistent();
}
}  // namespace ck_GetErrorInfoCurveInflection_cpp

int ck_GetErrorInfoCurveInflection(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnSeg, int* pnRow, int** paiSeg,
                                   double** padParam) {
  using namespace ck_GetErrorInfoCurveInflection_cpp;
  try {
    if (ppzEdge == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (pnSeg != nullptr) *pnSeg = 0;
    if (pnRow != nullptr) *pnRow = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 2;
    }
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkCurveInflection, {AX_EDGE_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzEdge = static_cast<_AX_EDGE*>(vecElement[0]);
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    int nSeg = 0;
    int nRow = 0;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 32, &nSeg, &nRow); iStatus != 0) return iStatus;
    // S and R come from the file: every segment needs an item, and the table must be addressable.
    if (nSeg < 0 || nRow < 0 || nSeg > nItem - 1 || (nRow > 0 && nSeg > INT_MAX / nRow)) return st_Inconsistent();
    if (pnSeg != nullptr) *pnSeg = nSeg;
    if (pnRow != nullptr) *pnRow = nRow;
    if (paiSeg == nullptr && padParam == nullptr) return 0;
    KutAutoPtr<int> zSeg;
    KutAutoPtr<double> zParam;
    if (nSeg > 0 && ax_calloc(static_cast<std::size_t>(2 * nSeg), sizeof(int), &zSeg.Ref()) != 0) {
      ax_ReportError(kName, 33, "ax_calloc", kSrc, __LINE__);
      return 33;
    }
    if (nSeg * nRow > 0 && ax_calloc(static_cast<std::size_t>(nSeg * nRow), sizeof(double), &zParam.Ref()) != 0) {
      ax_ReportError(kName, 34, "ax_calloc", kSrc, __LINE__);
      return 34;
    }
    if (const int iStatus = st_ReadSegments(pzAttr, nItem, nSeg, nRow, zSeg.Get(), zParam.Get()); iStatus != 0)
      return iStatus;
    if (paiSeg != nullptr) *paiSeg = zSeg.Release();
    if (padParam != nullptr) *padParam = zParam.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurveInflection_cpp::kName, ck_GetErrorInfoCurveInflection_cpp::kSrc)
}

int ck_GetErrorInfoCurveInflection2(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnTotal, int* pnLargest,
                                    double** padParam) {
  using namespace ck_GetErrorInfoCurveInflection_cpp;
  constexpr const char* kName2 = "ck_GetErrorInfoCurveInflection2";
  try {
    int nSeg = 0;
    int nRow = 0;
    KutAutoPtr<int> zSeg;
    KutAutoPtr<double> zTable;
    if (const int iStatus = ck_GetErrorInfoCurveInflection(pzAttr, ppzEdge, &nSeg, &nRow, &zSeg.Ref(), &zTable.Ref());
        iStatus != 0) {
      ax_ReportError(kName2, iStatus, kName, kSrc, __LINE__);
      return iStatus;
    }
    std::vector<double> vecParam;
    int nLargest = 0;
    for (int j = 0; j < nSeg; ++j) {
      const int nPoint = zSeg.Get()[2 * j + 1];
      nLargest = std::max(nLargest, nPoint);
      const double* const pdRow = zTable.Get() + static_cast<std::size_t>(j) * nRow;
      vecParam.insert(vecParam.end(), pdRow, pdRow + nPoint);
    }
    if (pnTotal != nullptr) *pnTotal = static_cast<int>(vecParam.size());
    if (pnLargest != nullptr) *pnLargest = nLargest;
    if (padParam != nullptr) return ck_HandOutArray(kName2, kSrc, vecParam, 41, padParam);
    return 0;
  }
  KXU_CATCH_STATUS(kName2, ck_GetErrorInfoCurveInflection_cpp::kSrc)
}
