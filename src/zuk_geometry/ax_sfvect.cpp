// The kernel's entry to the point and derivatives of a NURBS surface.
#include "zuk_geometry/ax_sfvect.h"

#include "geometry_core/nf_SurfEval.h"

namespace ax_sfvect_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/ax_sfvect";
}  // namespace ax_sfvect_cpp

int ax_sfvect(const double adTol[3], int reqflg, double u, double v, NF_SURFACE* surface,
              double pnt[3], double du[3], double dv[3]) {
  return gn_sfvect2(adTol, reqflg, u, v, surface, pnt, du, dv);
}
