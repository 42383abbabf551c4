// Changes of a NURBS curve record in the run's calculation tolerances.
#include "zuk_access/ac_SetNbcData.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_KnotStandard.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ac_SetNbcData_cpp {
constexpr const char* kSrc = "src/zuk_access/ac_SetNbcData";
constexpr int kNoTolerances = 21;

int st_ModifyStorage(const char* acName, NW_CURVE* pzCurve, int32_t iDimension, int32_t bRational) {
  double adTol[3] = {0.0, 0.0, 0.0};
  const int iStatus = ax_GetModelCalcTolerances(ax_GetModel(), adTol);
  if (iStatus != 0) {
    ax_ReportError(acName, kNoTolerances, "ax_GetModelCalcTolerances", kSrc, __LINE__);
    return kNoTolerances;
  }
  return nwMdDmRtCp(adTol, iDimension, bRational, pzCurve);
}
}  // namespace ac_SetNbcData_cpp

int ac_SetNbcDimension(NW_CURVE* pzCurve, int32_t iDimension) {
  constexpr const char* kName = "ac_SetNbcDimension";
  if (pzCurve == nullptr) return erPushCode(kName, 1, "NULL pointer");
  return ac_SetNbcData_cpp::st_ModifyStorage(kName, pzCurve, iDimension, pzCurve->ratflg);
}

int ac_SetNbcRational(NW_CURVE* pzCurve, int32_t bRational) {
  constexpr const char* kName = "ac_SetNbcRational";
  if (pzCurve == nullptr) return erPushCode(kName, 1, "NULL pointer");
  return ac_SetNbcData_cpp::st_ModifyStorage(kName, pzCurve, pzCurve->dim, bRational);
}

int ax_NormalizeCurve(NW_CURVE* pzCurve) {
  using namespace ac_SetNbcData_cpp;
  constexpr const char* kName = "ax_NormalizeCurve";
  if (pzCurve == nullptr) {
    ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
    return 11;
  }
  double adTol[3] = {0.0, 0.0, 0.0};
  const int iStatus = ax_GetModelCalcTolerances(ax_GetModel(), adTol);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelCalcTolerances", kSrc, __LINE__);
    return kNoTolerances;
  }
  if (nwStdKnt(adTol, pzCurve) != 0) {
    ax_ReportError(kName, 31, "nwStdKnt", kSrc, __LINE__);
    return 31;
  }
  return 0;
}
