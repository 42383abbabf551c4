// The ends of a parameter curve in its loop.
#include "zuk_element/ax_GetUvcInfoInLoop.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/ax_gtptvc.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetUvcInfoInLoop_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetUvcInfoInLoop";

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// Point and (when pdTan is given) tangent of the curve at its start (bStart)
/// or end parameter; nothing when neither is wanted. Status: 0; 1 parameter;
/// 2 evaluation.
int st_GetNbcTerminalInfo(const double* pdTol, const NW_CURVE* pzCurve, bool bStart, double* pdPnt, double* pdTan) {
  constexpr const char* kName = "st_GetNbcTerminalInfo";
  if (pdPnt == nullptr && pdTan == nullptr) return 0;
  double dParam = 0.0;
  const int iParam = bStart ? ac_GetNbcStartParam(pzCurve, &dParam) : ac_GetNbcEndParam(pzCurve, &dParam);
  if (iParam != 0) return Fail(kName, 1, bStart ? "ac_GetNbcStartParam" : "ac_GetNbcEndParam", __LINE__);
  double adScratch[3];
  if (ax_gtptvc(pdTol, pdTan != nullptr ? 1 : 0, dParam, pzCurve, pdPnt != nullptr ? pdPnt : adScratch, pdTan,
                nullptr) != 0)
    return Fail(kName, 2, "ax_gtptvc", __LINE__);
  return 0;
}
}  // namespace ax_GetUvcInfoInLoop_cpp

int ax_GetUvcInfoInLoop2(_AX_UVCRV* pzUvc, int32_t* piDir, _AX_EDGE** ppzEdge, _AX_VERTEX** ppzStart,
                         _AX_VERTEX** ppzEnd, double adStart[3], double adEnd[3], double adStartTan[3],
                         double adEndTan[3]) {
  using namespace ax_GetUvcInfoInLoop_cpp;
  constexpr const char* kName = "ax_GetUvcInfoInLoop2";
  int32_t iDir = 0;
  if (ax_getdir(pzUvc, &iDir) != 0) return Fail(kName, 11, "ax_getdir", __LINE__);
  if (piDir != nullptr) *piDir = iDir;
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) return Fail(kName, 12, "ax_GetUvcEdge", __LINE__);
  if (ppzEdge != nullptr) *ppzEdge = pzEdge;
  const bool bWithEdge = iDir == 1;
  if (adStart != nullptr || adEnd != nullptr || adStartTan != nullptr || adEndTan != nullptr) {
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
      return Fail(kName, 13, "ax_GetEdgeGeometryPtr", __LINE__);
    double adTol[3];
    if (ax_GetTol(adTol) != 0) return Fail(kName, 13, "ax_GetTol", __LINE__);
    // The curve's start is the loop's start only when the curve runs with its edge.
    if (st_GetNbcTerminalInfo(adTol, pzCurve, bWithEdge, adStart, adStartTan) != 0)
      return Fail(kName, 14, "st_GetNbcTerminalInfo", __LINE__);
    if (st_GetNbcTerminalInfo(adTol, pzCurve, !bWithEdge, adEnd, adEndTan) != 0)
      return Fail(kName, 15, "st_GetNbcTerminalInfo", __LINE__);
    if (!bWithEdge) {
      for (double* pdTan : {adStartTan, adEndTan}) {
        if (pdTan == nullptr) continue;
        for (int k = 0; k < 3; ++k) pdTan[k] = -pdTan[k];
      }
    }
  }
  if (ppzStart != nullptr || ppzEnd != nullptr) {
    _AX_VERTEX* pzFirst = nullptr;
    _AX_VERTEX* pzSecond = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzFirst, &pzSecond) != 0) return Fail(kName, 16, "ax_GetEdgeVertices", __LINE__);
    if (ppzStart != nullptr) *ppzStart = bWithEdge ? pzFirst : pzSecond;
    if (ppzEnd != nullptr) *ppzEnd = bWithEdge ? pzSecond : pzFirst;
  }
  return 0;
}

int ax_GetUvcInfoInLoop(_AX_UVCRV* pzUvc, int32_t* piDir, _AX_EDGE** ppzEdge, _AX_VERTEX** ppzStart,
                        _AX_VERTEX** ppzEnd, double adStart[3], double adEnd[3]) {
  return ax_GetUvcInfoInLoop2(pzUvc, piDir, ppzEdge, ppzStart, ppzEnd, adStart, adEnd, nullptr, nullptr);
}
