// Closed flag of a NURBS curve.
#include "gr_geometry/gr_CheckNbcOpnCls.h"

#include "geometry_core/nw_RecordFlag.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckNbcOpnCls_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbcOpnCls";
}  // namespace gr_CheckNbcOpnCls_cpp

int gr_CheckNbcOpnCls(const double* pdTol, double dTol, NW_CURVE* pzCurve, int32_t* plClosed) {
  using namespace gr_CheckNbcOpnCls_cpp;
  if (const int rc = nwStClsF(pdTol, dTol, pzCurve); rc != 0) {
    grLog("gr_CheckNbcOpnCls", rc, "nwStClsF2", kSrc, __LINE__);
    return rc;
  }
  if (plClosed != nullptr) *plClosed = pzCurve->clsflg;
  return 0;
}
