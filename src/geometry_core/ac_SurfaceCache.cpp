#include "geometry_core/ac_SurfaceCache.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_RoughMesh.h"

namespace ac_SurfaceCache_cpp {

}  // namespace ac_SurfaceCache_cpp

int ac_GetNbfBndCrv(NF_SURFACE* surface, int32_t side, NW_CURVE** out) {
  using namespace ac_SurfaceCache_cpp;
  constexpr const char* kName = "ac_GetNbfBndCrv";
  if (surface == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (side < 1 || side > 4) return erPushCode(kName, 1, "Invalid boundary flag");
  if (const int rc = nfEdgeCv(surface, side, nullptr, nullptr); rc != 0) {
    erPush(kName, rc, "nfEdgeCv");  // the entry carries the callee's code
    return 11;
  }
  if (out == nullptr) return 0;
  NW_CURVE* const slots[4] = {surface->u0bndcv, surface->u1bndcv, surface->v0bndcv,
                              surface->v1bndcv};
  *out = slots[side - 1];
  return 0;
}

int ac_PrepareNbfRoughMesh(NF_SURFACE* surface) {
  constexpr const char* kName = "ac_PrepareNbfRoughMesh";
  int32_t present = 0;
  if (const int rc = ac_CheckNbfMesh(surface, &present); rc != 0) {
    erPush(kName, rc, "ac_CheckNbfMesh");
    return 11;
  }
  if (present != 0) return 0;
  if (const int rc = nfSetRoughMesh(surface); rc != 0) {
    erPush(kName, rc, "nfSetRoughMesh");
    return 13;
  }
  return 0;
}
