#include "zuk_topology/ax_GeometryEntryPoints.h"

#include "geometry_core/nf_SurfProjection.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_GetModel.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GeometryEntryPoints_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_GeometryEntryPoints";
}  // namespace ax_GeometryEntryPoints_cpp

int gm_SfPrp1(NF_SURFACE* surface, const double point[3], double u0, double v0, double foot[3],
              double* u, double* v, double* dist, int32_t* flag) {
  using namespace ax_GeometryEntryPoints_cpp;
  const int32_t verify = ax_GetFlagToVerify2ndDerivativeOnGmSfPrp1(ax_GetModel());
  const int rc = nfSfPrp1_3(surface, point, u0, v0, verify, nullptr, foot, u, v, dist, flag,
                            nullptr, nullptr);
  // A negative status is the iteration limit: the outputs are written and usable.
  if (rc <= 0) return 0;
  ax_ReportCalleeError("gm_SfPrp1", rc, "nfSfPrp1_3", kSrc, __LINE__);
  return rc;
}
