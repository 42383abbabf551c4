// The kernel's entries to the open/closed state of a NURBS surface as seen by
// division.
#include "zuk_geometry/gm_CheckNbfOpnClsForDiv.h"

#include "gr_geometry/KgrSettingContext.h"
#include "gr_geometry/gr_CheckNbfOpnClsForDiv.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_CheckNbfOpnClsForDiv_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CheckNbfOpnClsForDiv";

/// Releases the context on every way out.
struct ContextScope {
  KgrSettingContext zCtx{};
  ContextScope() { gr_InitContextFromEnv(&zCtx, ax_GetModel()); }
  ~ContextScope() { gm_NoOperation(&zCtx); }
};
}  // namespace gm_CheckNbfOpnClsForDiv_cpp

int gm_CheckNbfOpnClsForDiv_opt(const double* pdTol, NF_SURFACE* pzSurf, int32_t bNoStorePole, int32_t* plClsU,
                                int32_t* plClsV) {
  using namespace gm_CheckNbfOpnClsForDiv_cpp;
  double dTol0 = 0.0, dTol3 = 0.0;
  const _AX_MODEL* const pzModel = ax_GetModel();
  int rc = ax_GetModelTolerance(pzModel, 0, &dTol0);
  if (rc == 0) rc = ax_GetModelTolerance(pzModel, 3, &dTol3);
  if (rc != 0) {
    ax_ReportCalleeError("gm_CheckNbfOpnClsForDiv_opt", rc, "ax_GetTolByIndex", kSrc, __LINE__);
    return rc;
  }
  ContextScope zScope;
  return gr_CheckNbfOpnClsForDiv_opt(&zScope.zCtx, pdTol, dTol0, dTol3, pzSurf, bNoStorePole, plClsU, plClsV);
}

int gm_CheckNbfOpnClsForDiv(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plClsU, int32_t* plClsV) {
  return gm_CheckNbfOpnClsForDiv_opt(pdTol, pzSurf, 0, plClsU, plClsV);
}
