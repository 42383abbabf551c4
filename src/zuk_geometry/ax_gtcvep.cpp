// The end points of a curve element.
#include "zuk_geometry/ax_gtcvep.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/ax_gtptvc.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_gtcvep_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ax_gtcvep";
constexpr const char* kName = "ax_gtcvep";

int Fail(int iCode, const char* acMessage, int iLine) {
  ax_ReportError(kName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
}  // namespace ax_gtcvep_cpp

int ax_gtcvep(_AX_CURVE* pzCurve, double adStart[3], double adEnd[3]) {
  using namespace ax_gtcvep_cpp;
  if (pzCurve == nullptr || adStart == nullptr || adEnd == nullptr) return Fail(1, "NULL input", __LINE__);
  double adTol[3] = {};
  int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol);
  if (iRc != 0) return Fail(iRc, "ax_GetModelCalcTolerances", __LINE__);
  NW_CURVE* pzGeom = nullptr;
  iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeom);
  if (iRc != 0) return Fail(iRc, "ax_GetCurveGeometryPtr", __LINE__);
  if (pzGeom == nullptr) return Fail(2, "NULL geometry", __LINE__);
  double dParam = 0.0;
  if ((iRc = ac_GetNbcStartParam(pzGeom, &dParam)) != 0) return Fail(iRc, "ac_GetNbcStartParam", __LINE__);
  if ((iRc = ax_gtptvc(adTol, 0, dParam, pzGeom, adStart, nullptr, nullptr)) != 0)
    return Fail(iRc, "ax_gtptvc", __LINE__);
  if ((iRc = ac_GetNbcEndParam(pzGeom, &dParam)) != 0) return Fail(iRc, "ac_GetNbcEndParam", __LINE__);
  if ((iRc = ax_gtptvc(adTol, 0, dParam, pzGeom, adEnd, nullptr, nullptr)) != 0)
    return Fail(iRc, "ax_gtptvc", __LINE__);
  return 0;
}
