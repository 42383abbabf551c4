#include "geometry_core/it_SampleStep.h"

#include <algorithm>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_Length.h"

namespace it_SampleStep_cpp {

constexpr const char* kLogicError = "logic error";

/// The width of knot span s of one surface direction, from its two bounding knots.
int st_SurfaceSpanWidth(const char* name, const NF_SURFACE* surface, int32_t uv, int32_t s,
                        double* width) {
  double lo = 0.0;
  double hi = 0.0;
  if (ac_GetNbfKnot(surface, uv, s, &lo) != 0 || ac_GetNbfKnot(surface, uv, s + 1, &hi) != 0) {
    return erPushCode(name, 3, "ac_GetNbfKnot");
  }
  *width = hi - lo;
  return 0;
}

}  // namespace it_SampleStep_cpp

int nfCkParPch(const double adTol[2], const NF_SURFACE* surface, int32_t iu, int32_t iv,
               int32_t* uFlag, int32_t* vFlag) {
  constexpr const char* kName = "nfCkParPch";
  if (uFlag != nullptr) *uFlag = 0;
  if (vFlag != nullptr) *vFlag = 0;
  if (surface == nullptr || adTol == nullptr || uFlag == nullptr || vFlag == nullptr) {
    return erPushCode(kName, 3, "inllegal input (srfp = NULL)");
  }
  // A span index is the caller's; one outside the knot vector would read past it.
  if (iu < 0 || iu + 1 >= surface->uord + surface->ucpnt || iv < 0 ||
      iv + 1 >= surface->vord + surface->vcpnt) {
    return erPushCode(kName, 4, "span index out of range");
  }
  *uFlag = adTol[1] > surface->uknot[iu + 1] - surface->uknot[iu] ? 1 : 0;
  *vFlag = adTol[1] > surface->vknot[iv + 1] - surface->vknot[iv] ? 1 : 0;
  return 0;
}

int st_GetNbcSampleParamStep(const double adTol[2], const NW_CURVE* curve, int32_t nDivPerSeg,
                             double t, int32_t* span, double* step) {
  constexpr const char* kName = "st_GetNbcSampleParamStep";
  if (nDivPerSeg < 1) return erPushCode(kName, 1, "nDivPerSeg < 1");
  if (span == nullptr || step == nullptr) return erPushCode(kName, 1, "NULL input");
  int32_t s = 0;
  if (nwGetIs(adTol, t, &s, curve) != 0) return erPushCode(kName, 1, "nwGetIs");
  if (s == *span) return -1;
  double lo = 0.0;
  double hi = 0.0;
  if (ac_GetNbcKnot(curve, s, &lo) != 0 || ac_GetNbcKnot(curve, s + 1, &hi) != 0) {
    return erPushCode(kName, 2, "ac_GetNbcKnot");
  }
  const double width = hi - lo;
  if (adTol[1] > width) return erPushCode(kName, 3, it_SampleStep_cpp::kLogicError);
  *span = s;
  *step = std::max(width / nDivPerSeg, adTol[1]);
  return 0;
}

int st_GetNbfSampleParamStep(const double adTol[2], const NF_SURFACE* surface,
                             const int32_t anDivPerSeg[2], const double uv[2], int32_t spans[2],
                             double steps[2]) {
  using namespace it_SampleStep_cpp;
  constexpr const char* kName = "st_GetNbfSampleParamStep";
  if (anDivPerSeg == nullptr || uv == nullptr || spans == nullptr || steps == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  if (anDivPerSeg[0] < 1 || anDivPerSeg[1] < 1) {
    return erPushCode(kName, 1, "anDivPerSeg[0] < 1 || anDivPerSeg[1] < 1");
  }
  int32_t s[2] = {0, 0};
  if (nfGetIs(adTol, 0, uv[0], uv[1], &s[0], &s[1], surface) != 0) {
    return erPushCode(kName, 2, "nfGetIs");
  }
  if (s[0] == spans[0] && s[1] == spans[1]) return -1;
  double width[2] = {0.0, 0.0};
  for (int32_t k = 0; k < 2; ++k) {
    if (const int rc = st_SurfaceSpanWidth(kName, surface, k, s[k], &width[k]); rc != 0) return rc;
    if (width[k] < adTol[1]) return erPushCode(kName, 4, kLogicError);
  }
  for (int32_t k = 0; k < 2; ++k) {
    spans[k] = s[k];
    steps[k] = std::max(width[k] / anDivPerSeg[k], adTol[1]);
  }
  return 0;
}

int st_IsShortCurveWithParamCache(const double adTol[2], const NW_CURVE* curve, double t0,
                                  double t1, double* cache, int32_t* isShort) {
  constexpr const char* kName = "st_IsShortCurveWithParamCache";
  if (cache == nullptr || isShort == nullptr) return erPushCode(kName, 1, "NULL input");
  *isShort = 0;
  if (*cache <= t1) return 0;
  int32_t shortFlag = 0;
  if (nwIsShortCurve2(adTol, adTol[0], curve, 0, t0, t1, 0, &shortFlag, nullptr, nullptr) != 0) {
    return erPushCode(kName, 2, "nwIsShortCurve");
  }
  if (shortFlag != 0) {
    *isShort = 1;
  } else {
    *cache = t1;
  }
  return 0;
}
