// Small shared pieces of the geometry clean-up passes.
#include "zuk_element/ax_GeometryForwarders.h"

#include "zuk_element/ax_CopyTSur2.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GeometryForwarders_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GeometryForwarders";
}  // namespace ax_GeometryForwarders_cpp

int ax_CopyTSur(_AX_TSUR* pzTSur, int bUseTransform, const double* adTransform, AX_MAPPING_ARRAY* pzMapping,
                _AX_TSUR** ppzCopy) {
  return ax_CopyTSur2(pzTSur, bUseTransform, adTransform, 0, pzMapping, ppzCopy);
}

void nfFreeCachedDataOnExit(NF_SURFACE** ppzSurface) {
  if (ppzSurface == nullptr) return;
  nfFreNbf(ppzSurface);
}

int ac_CnvRotDirAXtoNH(int iAxDirection, int* piNhDirection) {
  using namespace ax_GeometryForwarders_cpp;
  constexpr const char* kName = "ac_CnvRotDirAXtoNH";
  if (piNhDirection == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  switch (iAxDirection) {
    case 1:
      *piNhDirection = 0;
      return 0;
    case 2:
      *piNhDirection = 1;
      return 0;
    case -1:
      *piNhDirection = -1;
      return 0;
    default:
      ax_ReportError(kName, 2, "invalid rotation direction", kSrc, __LINE__);
      return 2;
  }
}
