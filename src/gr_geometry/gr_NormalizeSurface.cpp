// Knot normalisation of a NURBS surface record.
#include "gr_geometry/gr_NormalizeSurface.h"

#include "geometry_core/nf_SurfaceKnotStandard.h"
#include "gr_geometry/gr_Log.h"

namespace gr_NormalizeSurface_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_NormalizeSurface";
// Parameter space: the shortest range the retry still maps; below it the
// division of the mapping is not meaningful in double precision.
constexpr double kTinyRange = 1e-16;

bool IsShortRange(double dRange, double dUnderflow) { return dRange > kTinyRange && dRange < dUnderflow; }
}  // namespace gr_NormalizeSurface_cpp

int gr_NormalizeSurface(const double* pdTol, NF_SURFACE* pzSurf) {
  using namespace gr_NormalizeSurface_cpp;
  constexpr const char* kName = "gr_NormalizeSurface";
  if (pzSurf == nullptr || pdTol == nullptr) {
    grLog(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  const double adPair[2] = {pdTol[0], pdTol[1]};
  if (nfStdKnt(adPair, 2, pzSurf) == 0) return 0;
  const double dRangeU = pzSurf->uknot[pzSurf->ucpnt] - pzSurf->uknot[pzSurf->uord - 1];
  const double dRangeV = pzSurf->vknot[pzSurf->vcpnt] - pzSurf->vknot[pzSurf->vord - 1];
  if (!IsShortRange(dRangeU, pdTol[1]) && !IsShortRange(dRangeV, pdTol[1])) {
    grLog(kName, 3, "nfStdKnt", kSrc, __LINE__);
    return 3;
  }
  const double adRetry[2] = {pdTol[0], kTinyRange};
  if (nfStdKnt(adRetry, 2, pzSurf) != 0) {
    grLog(kName, 4, "nfStdKnt", kSrc, __LINE__);
    return 4;
  }
  return 0;
}
