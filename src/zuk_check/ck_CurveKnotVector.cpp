// The whole knot vector of an edge's curve.
#include "zuk_check/ck_CurveKnotVector.h"

#include "geometry_core/nw_Curve.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ck_GetCurveKnotVector(const char* acName, const char* acSrc, _AX_EDGE* pzEdge, int iCode,
                          std::vector<double>* pvecKnot) {
  NW_CURVE* pzCurve = nullptr;
  if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetEdgeGeometryPtr", acSrc, __LINE__);
    return iCode;
  }
  int32_t nKnot = 0;
  if (const int iStatus = nwGetInt(pzCurve, nullptr, nullptr, &nKnot); iStatus != 0 || nKnot <= 0) {
    ax_ReportError(acName, iStatus, "nwGetInt", acSrc, __LINE__);
    return iCode + 1;
  }
  pvecKnot->assign(static_cast<std::size_t>(nKnot), 0.0);
  if (const int iStatus = nwGetDbl(pzCurve, nullptr, pvecKnot->data()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "nwGetDbl", acSrc, __LINE__);
    return iCode + 3;
  }
  return 0;
}
