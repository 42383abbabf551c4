// Vertex/surface gaps taken from the UV curves of a loop: where a UV curve
// starts, the surface point at its UV end stands for the vertex's foot.
#include "zuk_uv/ax_SaveVtxSrfGapByUv.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_CurveEval.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_element/ax_MarkVtxSurfGap.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_SaveVtxSrfGapByUv_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_SaveVtxSrfGapByUv";
constexpr int kLoopUvcList = 3;

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
}  // namespace ax_SaveVtxSrfGapByUv_cpp

int st_SetVtxSrfDataInUv(_AX_UVCRV* pzUvc, _AX_FACE* pzFace) {
  using namespace ax_SaveVtxSrfGapByUv_cpp;
  constexpr const char* kName = "st_SetVtxSrfDataInUv";
  int iDir = 0;
  if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0) return Fail(kName, 1, "ax_GetUvcDirectionFlag", __LINE__);
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return Fail(kName, 2, "ax_GetUvcEdge", __LINE__);
  _AX_VERTEX* pzVertex = nullptr;
  const int iVtx = iDir == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex);
  if (iVtx != 0) return Fail(kName, 3, "ax_GetEdgeVertex", __LINE__);
  if (pzVertex == nullptr) return 0;
  int bFound = 0;
  if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, nullptr, nullptr) != 0)
    return Fail(kName, 4, "ax_GetVertexSurfGap", __LINE__);
  if (bFound != 0) return 0;
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 5, "ax_GetTol", __LINE__);
  int32_t iKind = 0;
  NW_CURVE* pzUv2D = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iKind, &pzUv2D) != 0)
    return Fail(kName, 6, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  if (pzUv2D == nullptr) return 0;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
    return Fail(kName, 21, "ax_GetEdgeGeometryPtr", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
    return Fail(kName, 7, "ax_GetFaceSurfGeometryPtr", __LINE__);
  if (ac_PrepareNbfPolynomial(pzSurf) != 0) ax_ReportCalleeError(kName, 0, "ac_PrepareNbfPolynomial", kSrc, __LINE__);

  double dParam = 0.0;
  const int iParam = iDir == 1 ? ac_GetNbcStartParam(pzCurve, &dParam) : ac_GetNbcEndParam(pzCurve, &dParam);
  if (iParam != 0) return Fail(kName, iDir == 1 ? 22 : 23, "gm_GetNbcTerminals", __LINE__);
  double adTerminal[3];
  if (nwCvVect(pzCurve, dParam, 0, adTerminal, nullptr) != 0)
    return Fail(kName, iDir == 1 ? 22 : 23, "gm_GetNbcTerminals", __LINE__);
  int32_t nCpt = 0;
  if (nwGetInt(pzUv2D, nullptr, &nCpt, nullptr) != 0 || nCpt < 1) return Fail(kName, 11, "ac_GetNbcNumCpt", __LINE__);
  double adUv3[3];
  if (ac_GetNbcCptOrd(adTol[1], pzUv2D, iDir == 1 ? 0 : nCpt - 1, adUv3) != 0)
    return Fail(kName, 12, "ac_GetNbcCptOrd", __LINE__);

  double adVertex[3];
  if (ax_GetVertexGeometry(pzVertex, adVertex) != 0) return Fail(kName, 13, "ax_GetVertexGeometry", __LINE__);
  if (Distance(adVertex, adTerminal) >= adTol[2]) return 0;
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
  if (gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1) != 0) return Fail(kName, 14, "gm_GetSurfParamRange", __LINE__);
  const double adUv[2] = {std::clamp(adUv3[0], dU0, dU1), std::clamp(adUv3[1], dV0, dV1)};
  double adOnSurf[3];
  const double adPair[2] = {adTol[0], adTol[1]};
  if (nfGtPtVc(adPair, 0, adUv[0], adUv[1], pzSurf, adOnSurf, nullptr, nullptr) != 0)
    return Fail(kName, 15, "nfGtPtVc", __LINE__);
  if (iKind != 1 && Distance(adOnSurf, adTerminal) > adTol[2]) return 0;
  if (ax_MarkVtxSurfGap(pzVertex, pzFace, Distance(adVertex, adOnSurf), adUv, nullptr) != 0)
    return Fail(kName, 16, "ax_MarkVtxSurfGap", __LINE__);
  return 0;
}

int ax_SaveVtxSrfGapByUv(_AX_LOOP* pzLoop) {
  using namespace ax_SaveVtxSrfGapByUv_cpp;
  constexpr const char* kName = "ax_SaveVtxSrfGapByUv";
  _AX_FACE* pzFace = nullptr;
  if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr) return Fail(kName, 1, "ax_GetLoopFace", __LINE__);
  int n = 0;
  void** apUvc = nullptr;
  if (ax_GetAllElement(pzLoop, kLoopUvcList, &n, &apUvc) != 0) return Fail(kName, 2, "ax_DoForAllWithData", __LINE__);
  // Error mode 0: a UV curve that fails is reported and the others go on.
  for (int i = 0; i < n; ++i) st_SetVtxSrfDataInUv(static_cast<_AX_UVCRV*>(apUvc[i]), pzFace);
  ax_free(&apUvc);
  return 0;
}
