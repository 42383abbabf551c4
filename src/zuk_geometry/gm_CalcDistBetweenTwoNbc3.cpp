// The kernel's entry to the distance between two NURBS curves.
#include "zuk_geometry/gm_CalcDistBetweenTwoNbc3.h"

#include "gr_geometry/gr_CalcDistBetweenTwoNbc.h"

namespace gm_CalcDistBetweenTwoNbc3_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_CalcDistBetweenTwoNbc3";
}  // namespace gm_CalcDistBetweenTwoNbc3_cpp

int gm_CalcDistBetweenTwoNbc3(const double* pdTol, double dTol, int32_t bEarlyExit,
                              NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t lMode, double* pdDist,
                              double* pdParam0, double* pdParam1, double* pdRange1) {
  return gr_CalcDistBetweenTwoNbc3(pdTol, dTol, bEarlyExit, pzCrv0, pzCrv1, lMode, pdDist,
                                   pdParam0, pdParam1, pdRange1);
}
