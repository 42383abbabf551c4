// Recording CurveInflection check errors.
#include "zuk_check/ck_SetErrorCurveInflection.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurveInflection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurveInflection";

// The table is read row by row up to n_j: every n_j must fit its row.
bool st_IsConsistent(int nSeg, int nRow, const int* aiSeg, const double* adParam) {
  if (nSeg < 0 || nRow < 0) return false;
  if (nSeg > 0 && aiSeg == nullptr) return false;
  for (int j = 0; j < nSeg; ++j)
    if (aiSeg[2 * j + 1] < 0 || aiSeg[2 * j + 1] > nRow || (aiSeg[2 * j + 1] > 0 && adParam == nullptr)) return false;
  return true;
}
}  // namespace ck_SetErrorCurveInflection_cpp

int ck_SetErrorCurveInflection(_AX_EDGE* pzEdge, int nSeg, int nRow, const int* aiSeg, const double* adParam,
                               _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveInflection_cpp;
  constexpr const char* kName = "ck_SetErrorCurveInflection";
  try {
    if (!st_IsConsistent(nSeg, nRow, aiSeg, adParam)) {
      ax_ReportError(kName, 10, "Inconsistent data length", kSrc, __LINE__);
      return 10;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzEdge, kCkCurveInflection, zAttr.Ref()); iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddLongs({nSeg, nRow});
    for (int j = 0; j < nSeg; ++j) {
      const int nPoint = aiSeg[2 * j + 1];
      zItems.AddLongs({aiSeg[2 * j], nPoint});
      for (int i = 0; i < nPoint; ++i) zItems.AddReals({adParam[static_cast<std::size_t>(j) * nRow + i]});
    }
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 15); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
