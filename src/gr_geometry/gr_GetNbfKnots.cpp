// Distinct knot values of one parameter direction of a NURBS surface, over
// its parameter range only, with their multiplicities.
#include "gr_geometry/gr_GetNbfKnots.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_KnotGroups.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_WorkMemory.h"

namespace gr_GetNbfKnots_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_GetNbfKnots";
constexpr const char* kName = "gr_GetNbfKnots2";
}  // namespace gr_GetNbfKnots_cpp

int gr_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                    double** ppdKnots, int32_t** pplMult) {
  using namespace gr_GetNbfKnots_cpp;
  if (plNum == nullptr) {
    grLog(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int32_t lOrder = 0;
  int iStatus = ac_GetNbfOrder(pzSurf, lDir, &lOrder);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbfOrder", kSrc, __LINE__);
    return 11;
  }
  int32_t lNumCpt = 0;
  iStatus = ac_GetNbfNumCpt(pzSurf, lDir, &lNumCpt);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbfNumCpt", kSrc, __LINE__);
    return 12;
  }
  gr_KnotGroups::Blocks zBlocks;
  double*& pdKnots = zBlocks.pdKnots;
  int32_t*& plMult = zBlocks.plMult;
  const auto nRoom = static_cast<std::size_t>(lOrder) + static_cast<std::size_t>(lNumCpt);
  if (lOrder < 1 || ts_calloc(nRoom, sizeof(double), &pdKnots) != 0 || pdKnots == nullptr ||
      ts_calloc(nRoom, sizeof(int32_t), &plMult) != 0 || plMult == nullptr) {
    grLog(kName, 2, "ts_calloc", kSrc, __LINE__);
    return 13;
  }
  iStatus = ac_GetNbfKnot(pzSurf, lDir, lOrder - 1, &pdKnots[0]);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbfKnot", kSrc, __LINE__);
    return 14;
  }
  plMult[0] = 1;
  int32_t lNum = 1;
  double dGroup = pdKnots[0];
  for (int32_t i = lOrder; i <= lNumCpt; ++i) {
    double dKnot = 0.0;
    iStatus = ac_GetNbfKnot(pzSurf, lDir, i, &dKnot);
    if (iStatus != 0) {
      grLog(kName, iStatus, "ac_GetNbfKnot", kSrc, __LINE__);
      return 21;
    }
    gr_KnotGroups::AddKnot(dTol, lOrder, true, dKnot, &dGroup, pdKnots, plMult, &lNum);
  }
  *plNum = lNum;
  zBlocks.HandOver(ppdKnots, pplMult);
  return 0;
}

int gr_GetNbfKnots(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                   double** ppdKnots) {
  return gr_GetNbfKnots2(dTol, pzSurf, lDir, plNum, ppdKnots, nullptr);
}
