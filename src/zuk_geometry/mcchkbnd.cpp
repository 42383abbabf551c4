// The kernel's entries to the boundary questions of a NURBS surface: the pole
// points of its collapsed boundaries and the boundary a curve lies on.
#include "zuk_geometry/mcchkbnd.h"

#include "gr_geometry/KgrSettingContext.h"
#include "gr_geometry/gr_mcchkbnd.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace mcchkbnd_cpp {
constexpr const char* kSrc = "src/zuk_geometry/mcchkbnd";

/// The point-coincidence (model tolerance 0) and angle (3) tolerances.
int GetTolerances(const char* acName, double* pdTolIdx0, double* pdTolIdx3) {
  const _AX_MODEL* const pzModel = ax_GetModel();
  int rc = ax_GetModelTolerance(pzModel, 0, pdTolIdx0);
  if (rc == 0) rc = ax_GetModelTolerance(pzModel, 3, pdTolIdx3);
  if (rc != 0) ax_ReportCalleeError(acName, rc, "ax_GetTolByIndex", kSrc, __LINE__);
  return rc;
}

/// Releases the context on every way out.
struct ContextScope {
  KgrSettingContext zCtx{};
  ContextScope() { gr_InitContextFromEnv(&zCtx, ax_GetModel()); }
  ~ContextScope() { gm_NoOperation(&zCtx); }
};
}  // namespace mcchkbnd_cpp

int ax_GetSurfaceDegenPoints2(const double* pdTol, NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV,
                              int32_t bNoStorePole, int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]) {
  using namespace mcchkbnd_cpp;
  double dTol0 = 0.0, dTol3 = 0.0;
  if (const int rc = GetTolerances("ax_GetSurfaceDegenPoints2", &dTol0, &dTol3); rc != 0) return rc;
  ContextScope zScope;
  return gr_GetSurfaceDegenPoints2(&zScope.zCtx, pdTol, dTol0, dTol3, pzSurf, lPoleU, lPoleV, bNoStorePole, plCount,
                                   aiCode, adPoint);
}

int ax_GetSurfaceDegenPoints(const double* pdTol, NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV,
                             int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]) {
  using namespace mcchkbnd_cpp;
  double dTol0 = 0.0, dTol3 = 0.0;
  if (const int rc = GetTolerances("ax_GetSurfaceDegenPoints", &dTol0, &dTol3); rc != 0) return rc;
  ContextScope zScope;
  return gr_GetSurfaceDegenPoints(&zScope.zCtx, pdTol, dTol0, dTol3, pzSurf, lPoleU, lPoleV, plCount, aiCode,
                                  adPoint);
}

int mcCkBdTl2_opt(const double* pdTol, double dTol, double dMaxTol, NF_SURFACE* pzSurf, const NW_CURVE* pzCurve,
                  int32_t bNoStorePole, int32_t* plResult) {
  using namespace mcchkbnd_cpp;
  double dTol0 = 0.0, dTol3 = 0.0;
  if (const int rc = GetTolerances("mcCkBdTl2_opt", &dTol0, &dTol3); rc != 0) return rc;
  ContextScope zScope;
  return gr_mcCkBdTl2_opt(&zScope.zCtx, pdTol, dTol0, dTol3, dTol, dMaxTol, pzSurf, pzCurve, bNoStorePole, plResult);
}
