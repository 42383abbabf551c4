// The kernel's entry to the on-curve test.
#include "zuk_geometry/gm_CheckOnNbs.h"

#include "gr_geometry/gr_CheckDuplicateNbs.h"

namespace gm_CheckOnNbs_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_CheckOnNbs";
}  // namespace gm_CheckOnNbs_cpp

int gm_CheckOnNbs(const double* adTol, double dTol, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int32_t* pbOn) {
  return gm_CheckOnNbs4(adTol, dTol, pzCurveA, pzCurveB, nullptr, pbOn, nullptr, nullptr, nullptr, nullptr, nullptr);
}
