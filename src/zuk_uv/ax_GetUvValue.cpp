// The (u, v) of an end of a UV curve, read from its 2D curve.
#include "zuk_uv/ax_GetUvValue.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetUvValue_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_GetUvValue";
}  // namespace ax_GetUvValue_cpp

int ax_GetUvValue(_AX_UVCRV* pzUvc, int iTerminal, double* pdU, double* pdV) {
  using namespace ax_GetUvValue_cpp;
  constexpr const char* kName = "ax_GetUvValue";
  bool bEdgeStart = false;
  if (iTerminal == 0 || iTerminal == 1) {
    int32_t iDir = 0;
    const int iStatus = ax_getdir(pzUvc, &iDir);
    if (iStatus != 0) return ax_ReportCalleeError(kName, iStatus, "ax_getdir", kSrc, __LINE__), iStatus;
    bEdgeStart = (iTerminal == 0) == (iDir == 1);
  } else if (iTerminal == 2 || iTerminal == 3) {
    bEdgeStart = iTerminal == 2;
  } else {
    ax_ReportError(kName, 3, "invalid terminal flag", kSrc, __LINE__);
    return 3;
  }
  int32_t iGeomStatus = 0;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iGeomStatus, &pzCurve) != 0 || pzCurve == nullptr) {
    ax_ReportError(kName, 41, "st_GetUvValueFrom2DGeom", kSrc, __LINE__);
    return 41;
  }
  double adTol[3] = {0.0, 0.0, 0.0};
  ax_GetTol(adTol);
  int32_t n = 0;
  double adUv[3] = {0.0, 0.0, 0.0};
  // The weight tolerance of 2D control points is the parameter tolerance.
  if (nwGetInt(pzCurve, nullptr, &n, nullptr) != 0 || n < 1 ||
      ac_GetNbcCptOrd(adTol[1], pzCurve, bEdgeStart ? 0 : n - 1, adUv) != 0) {
    ax_ReportError(kName, 41, "st_GetUvValueFrom2DGeom", kSrc, __LINE__);
    return 41;
  }
  *pdU = adUv[0];
  *pdV = adUv[1];
  return 0;
}
