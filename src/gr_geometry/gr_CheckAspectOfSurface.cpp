// Aspect class of a NURBS surface by the lengths of its boundary curves.
#include "gr_geometry/gr_CheckAspectOfSurface.h"

#include <algorithm>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "gr_geometry/gr_CalculateCurveLengthByPassPoints.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckAspectOfSurface_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckAspectOfSurface";
constexpr const char* kName = "gr_CheckAspectOfSurface";
// Model length below which a boundary extent counts as collapsed.
constexpr double kCollapsedExtent = 1e-6;
// Ratio of the two extents beyond which a surface is badly proportioned.
constexpr double kAspectRatio = 10.0;

/// dAlongU: the longer boundary of constant v; dAlongV: of constant u.
int32_t AspectClass(double dTol, double dAlongU, double dAlongV) {
  if (dAlongU < kCollapsedExtent) return dTol < dAlongV ? 2 : 0;
  if (dAlongV < kCollapsedExtent) return dTol < dAlongU ? 1 : 0;
  if (dAlongU / dAlongV > kAspectRatio) return 1;
  if (dAlongV / dAlongU > kAspectRatio) return 2;
  return 0;
}
}  // namespace gr_CheckAspectOfSurface_cpp

int gr_CheckAspectOfSurface(const double* pdTol, double dTol, NF_SURFACE* pzSurf,
                            int32_t* plAspect, double* pdLen1, double* pdLen2, double* pdLen3,
                            double* pdLen4) {
  using namespace gr_CheckAspectOfSurface_cpp;
  if (plAspect != nullptr) *plAspect = 0;
  double adLen[4] = {0.0, 0.0, 0.0, 0.0};
  for (int32_t b = 0; b < 4; ++b) {
    NW_CURVE* pzCurve = nullptr;  // owned by the surface
    int iStatus = ac_GetNbfBndCrv(pzSurf, b + 1, &pzCurve);
    if (iStatus != 0) {
      grLog(kName, iStatus, "ac_GetNbfBndCrv", kSrc, __LINE__);
      return iStatus;
    }
    iStatus = gr_CalculateCurveLengthByPassPoints(pdTol, pzCurve, &adLen[b]);
    if (iStatus != 0) {
      grLog(kName, iStatus, "gr_CalculateCurveLengthByPassPoints", kSrc, __LINE__);
      return iStatus;
    }
  }
  double* apdOut[4] = {pdLen1, pdLen2, pdLen3, pdLen4};
  for (int32_t b = 0; b < 4; ++b)
    if (apdOut[b] != nullptr) *apdOut[b] = adLen[b];
  int32_t alPole[2] = {0, 0};
  for (int32_t d = 0; d < 2; ++d) {
    const int iStatus = ac_GetNbfPoleFlag(pzSurf, d, &alPole[d]);
    if (iStatus != 0) {
      grLog(kName, iStatus, "ac_GetNbfPoleFlag", kSrc, __LINE__);
      return iStatus;
    }
  }
  if (alPole[0] == 3 || alPole[1] == 3) return 0;
  if (plAspect != nullptr)
    *plAspect = AspectClass(dTol, std::max(adLen[2], adLen[3]), std::max(adLen[0], adLen[1]));
  return 0;
}
