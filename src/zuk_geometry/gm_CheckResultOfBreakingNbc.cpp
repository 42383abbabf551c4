// Break-parameter check of a NURBS curve: no piece shorter than a tolerance.
#include "zuk_geometry/gm_CheckResultOfBreakingNbc.h"

#include <cmath>
#include <utility>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_CheckResultOfBreakingNbc_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CheckResultOfBreakingNbc";
constexpr const char* kName = "gm_CheckResultOfBreakingNbc";

int st_Callee(int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

double st_Dist(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Status 0 or the callee's code (already reported); *pbShort 1 when the piece
// [t0, t1] with end points p0, p1 is shorter than dLenTol.
int st_IsShortPiece(const double adTol[3], double dLenTol, const NW_CURVE* pzCurve, double t0, double t1,
                    const double p0[3], const double p1[3], bool* pbShort) {
  *pbShort = false;
  if (!(st_Dist(p0, p1) < dLenTol)) return 0;
  double pm[3] = {};
  if (const int rc = nwGtPtVc(adTol, 0, 0.5 * (t0 + t1), pzCurve, pm, nullptr, nullptr); rc != 0)
    return st_Callee(rc, "nwGtPtVc", __LINE__);
  if (!(st_Dist(p0, pm) + st_Dist(pm, p1) < dLenTol)) return 0;
  double dLength = 0.0;
  if (const int rc = nwLenNbs2(adTol, t0, t1, pzCurve, &dLength); rc != 0)
    return st_Callee(rc, "nwLenNbs2", __LINE__);
  *pbShort = dLength < dLenTol;
  return 0;
}
}  // namespace gm_CheckResultOfBreakingNbc_cpp

int gm_CheckResultOfBreakingNbc(const double adTol[3], double dLenTol, const NW_CURVE* pzCurve, double dParam,
                                int32_t* pbAcceptable) {
  using namespace gm_CheckResultOfBreakingNbc_cpp;
  try {
    if (adTol == nullptr || pzCurve == nullptr || pbAcceptable == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pbAcceptable = 1;
    double s = 0.0, e = 0.0;
    if (const int rc = ac_GetNbcStartParam(pzCurve, &s); rc != 0)
      return st_Callee(rc, "ac_GetNbcStartParam", __LINE__);
    if (const int rc = ac_GetNbcEndParam(pzCurve, &e); rc != 0)
      return st_Callee(rc, "ac_GetNbcEndParam", __LINE__);
    double ps[3] = {}, pe[3] = {}, pb[3] = {};
    for (const auto& [t, p] : {std::pair{s, ps}, std::pair{e, pe}, std::pair{dParam, pb}})
      if (const int rc = nwGtPtVc(adTol, 0, t, pzCurve, p, nullptr, nullptr); rc != 0)
        return st_Callee(rc, "nwGtPtVc", __LINE__);
    bool bShort = false;
    if (const int rc = st_IsShortPiece(adTol, dLenTol, pzCurve, s, dParam, ps, pb, &bShort); rc != 0) return rc;
    if (!bShort) {
      if (const int rc = st_IsShortPiece(adTol, dLenTol, pzCurve, dParam, e, pb, pe, &bShort); rc != 0) return rc;
    }
    if (bShort) *pbAcceptable = 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
