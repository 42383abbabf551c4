// The kernel's entry to the iso-parameter curves of a NURBS surface.
#include "zuk_geometry/ax_nbsuvv.h"

#include "geometry_core/nf_IsoBasis.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_nbsuvv_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ax_nbsuvv";
}  // namespace ax_nbsuvv_cpp

int ax_nbsuvv(const double* pdTol, int32_t lDir, double dParam, NF_SURFACE* pzSurf,
              NW_CURVE** ppCurve) {
  using namespace ax_nbsuvv_cpp;
  constexpr const char* kName = "ax_nbsuvv";
  try {
    if (lDir != 1 && lDir != 2) {
      ax_ReportError(kName, 1, "Invalid value for the rotation direction", kSrc, __LINE__);
      return 1;
    }
    const double u = lDir == 1 ? dParam : 0.0;
    const double v = lDir == 2 ? dParam : 0.0;
    const int iStatus = nfNbsUvv(pdTol, lDir, u, v, pzSurf, ppCurve);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "zkNbsUvv", kSrc, __LINE__);
      return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_nbsuvv_cpp::kSrc)
}
