// Boundary flags of UV curves: whole or part of a side.
#include "zuk_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <cmath>
#include <memory>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_CurveEval.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetBoundaryFlagToUVCrv_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_SetBoundaryFlagToUVCrv";
// A whole-side flag and the partial flag of the same side differ by this.
constexpr int32_t kPartOffset = 10;

struct NwFree {
  void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using NwPtr = std::unique_ptr<NW_CURVE, NwFree>;

int st_Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// The core's side number (1 u-min, 2 u-max, 3 v-min, 4 v-max) of a whole-side
/// flag (1 v-min, 2 v-max, 3 u-min, 4 u-max); 0 for none.
int32_t st_SideOfFlag(int32_t iWhole) {
  constexpr int32_t aiSide[5] = {0, 3, 4, 1, 2};
  return iWhole >= 1 && iWhole <= 4 ? aiSide[iWhole] : 0;
}

int st_Ends(const double* pdTol, const NW_CURVE* pzCurve, double adStart[3], double adEnd[3]) {
  double t0 = 0.0;
  double t1 = 0.0;
  if (const int rc = ac_GetNbcParamRange(pzCurve, &t0, &t1); rc != 0) return rc;
  if (const int rc = nwGtPtVc(pdTol, 0, t0, pzCurve, adStart, nullptr, nullptr); rc != 0) return rc;
  return nwGtPtVc(pdTol, 0, t1, pzCurve, adEnd, nullptr, nullptr);
}

bool st_Near(const double a[3], const double b[3], double dTol) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) <= dTol;
}
}  // namespace ax_SetBoundaryFlagToUVCrv_cpp

int ax_CheckBoundaryFullPart(const double* pdTol, _AX_UVCRV* pzUvc, int32_t* piFlag) {
  using namespace ax_SetBoundaryFlagToUVCrv_cpp;
  constexpr const char* kName = "ax_CheckBoundaryFullPart";
  if (pdTol == nullptr || pzUvc == nullptr || piFlag == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return st_Fail(kName, 11, "ax_GetUvcBndFlag", __LINE__);
  const int32_t iWhole = iFlag > kPartOffset ? iFlag - kPartOffset : iFlag;
  const int32_t iSide = st_SideOfFlag(iWhole);
  if (iSide == 0) return st_Fail(kName, 2, "Illegal boundary flag", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
    return st_Fail(kName, 12, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
    return st_Fail(kName, 13, "ax_GetUvc3DCurveGeometryPtr", __LINE__);
  NW_CURVE* pzRaw = nullptr;
  const int rcBnd = nfcEdgeCv(pzSurf, iSide, &pzRaw, nullptr);
  const NwPtr pzBoundary(pzRaw);
  if (rcBnd != 0 || pzBoundary == nullptr) return st_Fail(kName, 14, "ac_GetNbfPolDbl", __LINE__);
  double adBs[3], adBe[3], adCs[3], adCe[3];
  if (st_Ends(pdTol, pzBoundary.get(), adBs, adBe) != 0 || st_Ends(pdTol, pzCurve, adCs, adCe) != 0)
    return st_Fail(kName, 15, "nwGtPtVc", __LINE__);
  const double d = pdTol[2];
  const bool bWhole = (st_Near(adCs, adBs, d) && st_Near(adCe, adBe, d)) ||
                      (st_Near(adCs, adBe, d) && st_Near(adCe, adBs, d));
  *piFlag = bWhole ? iWhole : iWhole + kPartOffset;
  return 0;
}
