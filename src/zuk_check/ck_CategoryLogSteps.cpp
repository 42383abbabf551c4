// Steps of the mode-2 log lines shared by the gap and shape categories.
#include "zuk_check/ck_CategoryLogSteps.h"

#include "gr_geometry/ax_gtptvc.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ck_GetEdgePointAt(const char* acName, const char* acSrc, _AX_EDGE* pzEdge, double dT, int iCode,
                      double adPoint[3]) {
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTol", acSrc, __LINE__);
    return iCode;
  }
  NW_CURVE* pzCurve = nullptr;
  if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetEdgeGeometryPtr", acSrc, __LINE__);
    return iCode + 1;
  }
  if (const int iStatus = ax_gtptvc(adTol, 0, dT, pzCurve, adPoint, nullptr, nullptr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_gtptvc", acSrc, __LINE__);
    return iCode + 2;
  }
  return 0;
}
