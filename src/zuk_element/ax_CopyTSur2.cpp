// The copy of one trimmed surface with its surface.
#include "zuk_element/ax_CopyTSur2.h"

#include <algorithm>

#include "kfc_utility/KxuException.h"
#include "zuk_element/ax_CopyTSurData.h"
#include "zuk_element/ax_MappingArray.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CopyTSur2_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CopyTSur2";
constexpr int kMatrixSize = 16;
}  // namespace ax_CopyTSur2_cpp

int ax_CopyTSur2(_AX_TSUR* pzTSur, int bUseTransform, const double* adTransform, int iOption,
                 AX_MAPPING_ARRAY* pzMapping, _AX_TSUR** ppzCopy) {
  using namespace ax_CopyTSur2_cpp;
  constexpr const char* kName = "ax_CopyTSur2";
  try {
    if (bUseTransform != 0 && adTransform == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (pzMapping != nullptr) {
      int iId = 0;
      if (const int iStatus = ax_getidx(pzTSur, &iId); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
        return 1;
      }
      if (void* const pFound = pzMapping->Lookup(AX_MAPPING_ARRAY::kTSur, iId); pFound != nullptr) {
        if (ppzCopy != nullptr) *ppzCopy = static_cast<_AX_TSUR*>(pFound);
        return 0;
      }
    }
    // The caller's matrix may change once the call is under way.
    double adMatrix[kMatrixSize] = {};
    AxCopyContext zContext;
    if (bUseTransform != 0) {
      std::copy(adTransform, adTransform + kMatrixSize, adMatrix);
      zContext.adTransform = adMatrix;
    }
    zContext.pzMapping = pzMapping;
    int bMadeNew = 0;
    if (const int iStatus = ax_CopyTSurData(pzTSur, iOption, &zContext, &bMadeNew); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_CopyTSurData", kSrc, __LINE__);
      return 13;
    }
    if (ppzCopy != nullptr) *ppzCopy = static_cast<_AX_TSUR*>(zContext.pResult);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
