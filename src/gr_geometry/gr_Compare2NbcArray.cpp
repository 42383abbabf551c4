// Whether two NURBS curves have the same definition: equal orders, counts and
// knots, and control points within a distance, possibly in reverse order.
#include "gr_geometry/gr_Compare2NbcArray.h"

#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/gr_Log.h"

namespace gr_Compare2NbcArray_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_Compare2NbcArray";
constexpr const char* kName = "gr_AreCompletelySameNbc";

double Dist3(const double* a, const double* b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

int Fail(int iCode, int iCallee, const char* acCallee, int iLine) {
  grLog(kName, iCallee, acCallee, kSrc, iLine);
  return iCode;
}
}  // namespace gr_Compare2NbcArray_cpp

int gr_AreCompletelySameNbc(const double* pdTol, double dTol, int32_t bAllowReversed,
                            const NW_CURVE* pzCrv0, const NW_CURVE* pzCrv1, int32_t* pbSame,
                            int32_t* plOrient) {
  using namespace gr_Compare2NbcArray_cpp;
  if (pbSame == nullptr || pdTol == nullptr) return Fail(1, 1, "NULL pointer", __LINE__);
  *pbSame = 0;
  if (plOrient != nullptr) *plOrient = 0;
  int32_t alOrder[2] = {0, 0};
  int32_t alNum[2] = {0, 0};
  int32_t alKnots[2] = {0, 0};
  const NW_CURVE* apzCrv[2] = {pzCrv0, pzCrv1};
  for (int k = 0; k < 2; ++k) {
    const int iStatus = nwGetInt(apzCrv[k], &alOrder[k], &alNum[k], &alKnots[k]);
    if (iStatus != 0) return Fail(11 + k, iStatus, "nfGetInt", __LINE__);
  }
  if (alOrder[0] != alOrder[1] || alNum[0] != alNum[1] || alKnots[0] != alKnots[1]) return 0;
  const int32_t n = alNum[0];
  double adEnds[2][2][3];  // [curve][first, last][xyz]
  for (int k = 0; k < 2; ++k) {
    for (int e = 0; e < 2; ++e) {
      const int iStatus = ac_GetNbcCptOrd(pdTol[1], apzCrv[k], e == 0 ? 0 : n - 1, adEnds[k][e]);
      if (iStatus != 0) return Fail(21 + 2 * k + e, iStatus, "ac_GetNbcCptOrd", __LINE__);
    }
  }
  int32_t lOrient = 0;
  if (Dist3(adEnds[0][0], adEnds[1][0]) < dTol && Dist3(adEnds[0][1], adEnds[1][1]) < dTol) {
    lOrient = 1;
  } else if (Dist3(adEnds[0][0], adEnds[1][1]) < dTol && Dist3(adEnds[0][1], adEnds[1][0]) < dTol) {
    lOrient = -1;
  }
  if (lOrient == 0 || (lOrient == -1 && bAllowReversed == 0)) return 0;
  for (int32_t i = 0; i < alOrder[0] + n; ++i) {
    double dKnot0 = 0.0;
    double dKnot1 = 0.0;
    int iStatus = ac_GetNbcKnot(pzCrv0, i, &dKnot0);
    if (iStatus != 0) return Fail(13, iStatus, "ac_GetNbcKnot", __LINE__);
    iStatus = ac_GetNbcKnot(pzCrv1, i, &dKnot1);
    if (iStatus != 0) return Fail(14, iStatus, "ac_GetNbcKnot", __LINE__);
    if (std::fabs(dKnot0 - dKnot1) > pdTol[1]) return 0;
  }
  for (int32_t j = 0; j < n; ++j) {
    double adP0[3];
    double adP1[3];
    int iStatus = ac_GetNbcCptOrd(pdTol[1], pzCrv0, j, adP0);
    if (iStatus != 0) return Fail(15, iStatus, "ac_GetNbcCptOrd", __LINE__);
    iStatus = ac_GetNbcCptOrd(pdTol[1], pzCrv1, lOrient == 1 ? j : n - 1 - j, adP1);
    if (iStatus != 0) return Fail(16, iStatus, "ac_GetNbcCptOrd", __LINE__);
    if (Dist3(adP0, adP1) > dTol) return 0;
  }
  *pbSame = 1;
  if (plOrient != nullptr) *plOrient = lOrient;
  return 0;
}
