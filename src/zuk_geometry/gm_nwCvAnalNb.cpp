// An analytic curve record as a NURBS curve.
#include "zuk_geometry/gm_nwCvAnalNb.h"

#include "geometry_core/nw_AnalyticToNurb.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_nwCvAnalNb_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_nwCvAnalNb";
}

int gm_nwCvAnalNb(const double adTol[3], const void* pGeo, NW_CURVE** ppzCurve) {
  using namespace gm_nwCvAnalNb_cpp;
  if (adTol == nullptr) {
    ax_ReportError("gm_nwCvAnalNb", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  return nwCvAnalNb(adTol, adTol[2], pGeo, ppzCurve);
}
