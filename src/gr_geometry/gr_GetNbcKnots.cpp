// Distinct knot values of a NURBS curve with their multiplicities; an inner
// knot of full multiplicity shows twice, marking the break of the curve.
#include "gr_geometry/gr_GetNbcKnots.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/gr_KnotGroups.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_WorkMemory.h"

namespace gr_GetNbcKnots_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_GetNbcKnots";
constexpr const char* kName = "gr_GetNbcKnots2";
}  // namespace gr_GetNbcKnots_cpp

int gr_GetNbcKnots2(double dTol, const NW_CURVE* pzCurve, int32_t* plNum, double** ppdKnots,
                    int32_t** pplMult) {
  using namespace gr_GetNbcKnots_cpp;
  if (plNum == nullptr) {
    grLog(kName, 1, "NULL Pointer", kSrc, __LINE__);
    return 1;
  }
  *plNum = 0;
  int32_t lOrder = 0;
  int32_t lNumCpt = 0;
  int32_t lNumKnot = 0;
  int iStatus = nwGetInt(pzCurve, &lOrder, &lNumCpt, &lNumKnot);
  if (iStatus != 0) {
    grLog(kName, iStatus, "nwGetInt", kSrc, __LINE__);
    return 11;
  }
  lNumKnot = lOrder + lNumCpt;
  gr_KnotGroups::Blocks zBlocks;
  double*& pdKnots = zBlocks.pdKnots;
  int32_t*& plMult = zBlocks.plMult;
  if (ts_calloc(static_cast<std::size_t>(lNumKnot), sizeof(double), &pdKnots) != 0 ||
      pdKnots == nullptr) {
    grLog(kName, 2, "ts_calloc", kSrc, __LINE__);
    return 12;
  }
  if (ts_calloc(static_cast<std::size_t>(lNumKnot), sizeof(int32_t), &plMult) != 0 ||
      plMult == nullptr) {
    grLog(kName, 2, "ts_calloc", kSrc, __LINE__);
    return 2;
  }
  iStatus = ac_GetNbcKnot(pzCurve, 0, &pdKnots[0]);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbcKnot", kSrc, __LINE__);
    return 13;
  }
  plMult[0] = 1;
  int32_t lNum = 1;
  double dGroup = pdKnots[0];
  for (int32_t i = 1; i < lNumKnot; ++i) {
    double dKnot = 0.0;
    iStatus = ac_GetNbcKnot(pzCurve, i, &dKnot);
    if (iStatus != 0) {
      grLog(kName, iStatus, "ac_GetNbcKnot", kSrc, __LINE__);
      return 14;
    }
    // Only inner knots may break the curve; the end knots keep their full count.
    const bool bInner = i >= lOrder && i <= lNumCpt;
    gr_KnotGroups::AddKnot(dTol, lOrder, bInner, dKnot, &dGroup, pdKnots, plMult, &lNum);
  }
  *plNum = lNum;
  zBlocks.HandOver(ppdKnots, pplMult);
  return 0;
}

int gr_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* plNum, double** ppdKnots) {
  return gr_GetNbcKnots2(dTol, pzCurve, plNum, ppdKnots, nullptr);
}
