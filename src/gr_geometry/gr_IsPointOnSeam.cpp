// Seam side of a surface point.
#include "gr_geometry/gr_IsPointOnSeam.h"

#include <cmath>

#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"

namespace gr_IsPointOnSeam_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_IsPointOnSeam";
constexpr const char* kName = "gr_IsPointOnSeam";

int Fail(int iCode, const char* acMsg, int iLine) {
  grLog(kName, iCode, acMsg, kSrc, iLine);
  return iCode;
}
}  // namespace gr_IsPointOnSeam_cpp

int gr_IsPointOnSeam(const double* pdTol, NF_SURFACE* pzSurf, int32_t lDir, const double* pdUv,
                     const double* pdPnt, int32_t* plOnSeam) {
  using namespace gr_IsPointOnSeam_cpp;
  if (plOnSeam == nullptr || pdUv == nullptr || pdTol == nullptr) return Fail(1, "NULL pointer", __LINE__);
  *plOnSeam = 0;
  const bool bU = lDir == 0;
  double dStart = 0.0;
  double dEnd = 0.0;
  const int iRange = bU ? gr_GetSurfParamRange(pzSurf, &dStart, &dEnd, nullptr, nullptr)
                        : gr_GetSurfParamRange(pzSurf, nullptr, nullptr, &dStart, &dEnd);
  if (iRange != 0) return Fail(bU ? 11 : 12, "gr_GetSurfParamRange", __LINE__);
  double adUv[2] = {pdUv[0], pdUv[1]};
  double& dParam = adUv[bU ? 0 : 1];
  const int32_t lVerdict = dParam < (dStart + dEnd) / 2.0 ? 1 : 2;
  dParam = lVerdict == 1 ? dStart : dEnd;
  double adSurf[3];
  if (gr_sfvect(pdTol, 0, adUv[0], adUv[1], pzSurf, adSurf, nullptr, nullptr) != 0)
    return Fail(21, "gr_sfvect", __LINE__);
  double dDist = 0.0;
  if (pdPnt != nullptr)
    dDist = std::sqrt((adSurf[0] - pdPnt[0]) * (adSurf[0] - pdPnt[0]) + (adSurf[1] - pdPnt[1]) * (adSurf[1] - pdPnt[1]) +
                      (adSurf[2] - pdPnt[2]) * (adSurf[2] - pdPnt[2]));
  if (dDist < pdTol[2]) *plOnSeam = lVerdict;
  return 0;
}
