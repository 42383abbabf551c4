// Reading back the EdgePassPole check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgePassPole.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgePassPole.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ck_GetErrorInfoEdgePassPole_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgePassPole";
}  // namespace ck_GetErrorInfoEdgePassPole_cpp

int ck_GetErrorInfoEdgePassPole(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, int* pnPass, double** padParam,
                                int** paiPole) {
  using namespace ck_GetErrorInfoEdgePassPole_cpp;
  constexpr const char* kName = "ck_GetErrorInfoEdgePassPole";
  try {
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkEdgePassPole, AX_UVCRV_TYPE,
                                                  reinterpret_cast<void**>(ppzUvc));
        iStatus != 0)
      return iStatus;
    int nPass = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nPass); iStatus != 0) return iStatus;
    if (pnPass != nullptr) *pnPass = nPass;
    if (padParam == nullptr && paiPole == nullptr) return 0;
    const std::size_t n = static_cast<std::size_t>(nPass);
    KutAutoPtr<double> zParam;
    KutAutoPtr<int> zPole;
    if (n > 0 && ax_calloc(n, sizeof(double), &zParam.Ref()) != 0) {
      ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
      return 32;
    }
    if (n > 0 && ax_calloc(n, sizeof(int), &zPole.Ref()) != 0) {
      ax_ReportError(kName, 33, "ax_calloc", kSrc, __LINE__);
      return 33;
    }
    for (int i = 0; i < nPass; ++i) {
      char acItem[kCkItemSize + 1] = {};
      if (const int iStatus = ck_ReadErrorItem(kName, kSrc, pzAttr, i, 34, acItem); iStatus != 0) return iStatus;
      // An item that does not scan keeps the zeros of the fresh arrays.
      CkItemScanner zScan(acItem);
      double dParam = 0.0;
      int iPole = 0;
      if (zScan.Real(&dParam) && zScan.Int(&iPole)) {
        zParam.Get()[i] = dParam;
        zPole.Get()[i] = iPole;
      }
    }
    if (padParam != nullptr) *padParam = zParam.Release();
    if (paiPole != nullptr) *paiPole = zPole.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
