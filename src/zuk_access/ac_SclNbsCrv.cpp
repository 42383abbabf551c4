// Scaled copies of NURBS curve and surface records.
#include "zuk_access/ac_SclNbsCrv.h"

#include <cmath>
#include <cstdint>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SclNbf.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_WholeCurve.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ac_SclNbsCrv_cpp {
constexpr const char* kSrc = "src/zuk_access/ac_SclNbsCrv";
// Analytic curve kinds whose loss the record's owner must hear of.
constexpr int32_t kNotifiedFormKinds[] = {1, 3};

bool st_IsNotifiedForm(const void* pForm) {
  const int32_t iKind = *static_cast<const int32_t*>(pForm);
  for (const int32_t k : kNotifiedFormKinds)
    if (k == iKind) return true;
  return false;
}

// A scaled curve no longer matches its analytic form or its caches.
void st_DropFormAndCaches(NW_CURVE* pzCurve) {
  if (pzCurve->cvgeom != nullptr) {
    if (st_IsNotifiedForm(pzCurve->cvgeom)) nhReportBulkChange(&pzCurve->tracker);
    nwFreGeo(&pzCurve->cvgeom);
  }
  nwFreeCachedData2(pzCurve, 0);
}
}  // namespace ac_SclNbsCrv_cpp

int ac_SclNbsCrv(const double adTol[2], const NW_CURVE* pzSource, const double adCentre[3], double dScale,
                 NW_CURVE** ppzCopy) {
  using namespace ac_SclNbsCrv_cpp;
  constexpr const char* kName = "ac_SclNbsCrv";
  int iStatus = nwCpyNbs(pzSource, ppzCopy);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "nwCpyNbc", kSrc, __LINE__);
    return 11;
  }
  const double adFactors[3] = {dScale, dScale, dScale};
  iStatus = nwSclNbs(adTol, *ppzCopy, adCentre, adFactors);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "nwSclNbs", kSrc, __LINE__);
    return 12;
  }
  // Exactly 1 is the caller's "no scaling": nothing else changes then.
  if (dScale == 1.0) return 0;
  st_DropFormAndCaches(*ppzCopy);
  return 0;
}

int ac_SclNbsSrf(const double adTol[2], const NF_SURFACE* pzSource, const double adCentre[3], double dScale,
                 NF_SURFACE** ppzCopy) {
  using namespace ac_SclNbsCrv_cpp;
  constexpr const char* kName = "ac_SclNbsSrf";
  int iStatus = nfCpyNbf(pzSource, ppzCopy);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "nfCpyNbf", kSrc, __LINE__);
    return 11;
  }
  if (!(std::fabs(dScale - 1.0) > adTol[1])) return 0;
  const double adFactors[3] = {dScale, dScale, dScale};
  iStatus = nfSclNbf(adTol, *ppzCopy, adCentre, adFactors);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "nfSclNbf", kSrc, __LINE__);
    return 12;
  }
  return 0;
}
