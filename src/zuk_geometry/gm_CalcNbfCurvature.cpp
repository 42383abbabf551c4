// The kernel's entry to the curvature of a NURBS surface on one polynomial
// patch.
#include "zuk_geometry/gm_CalcNbfCurvature.h"

#include "geometry_core/nf_SurfCurvature.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_CalcNbfCurvature_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CalcNbfCurvature";
}  // namespace gm_CalcNbfCurvature_cpp

int gm_CalcNbfCurvaturePatch(const double* pdTol, NF_SURFACE* pzSurf, int32_t lPatchU,
                             int32_t lPatchV, double dS, double dT, int32_t lKind,
                             const double* pdDir, double* pdNormal, double* pdKmin, double* pdKmax,
                             double* pdH, double* pdK, double* pdKn) {
  const int32_t alPatch[2] = {lPatchU, lPatchV};
  const double adSt[2] = {dS, dT};
  const int iStatus = nfPatchCurvat(pdTol, pzSurf, alPatch, adSt, lKind, pdDir, pdNormal, pdKmin,
                                    pdKmax, pdH, pdK, pdKn);
  if (iStatus > 0) {
    ax_ReportError("gm_CalcNbfCurvaturePatch", iStatus, "nfPatchCurvat",
                   gm_CalcNbfCurvature_cpp::kSrc, __LINE__);
  }
  return iStatus;
}
