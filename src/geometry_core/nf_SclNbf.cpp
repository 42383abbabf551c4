// Scaling of a whole NURBS surface about a centre, in place.
#include "geometry_core/nf_SclNbf.h"

#include <cstddef>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"

namespace nf_SclNbf_cpp {
constexpr std::size_t kStride = 4;  // x*w, y*w, z*w, w
}  // namespace nf_SclNbf_cpp

int nfSclNbf(const double /*tol*/[2], NF_SURFACE* srfp, const double centre[3], const double factors[3]) {
  using namespace nf_SclNbf_cpp;
  constexpr const char* kName = "nfSclNbf";
  if (srfp == nullptr || centre == nullptr || factors == nullptr)
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  const std::size_t nPoints = static_cast<std::size_t>(srfp->ucpnt) * static_cast<std::size_t>(srfp->vcpnt);
  if (srfp->cpnt != nullptr && nPoints > 0) {
    nhReportBulkChange(&srfp->tracker);
    for (std::size_t k = 0; k < nPoints; ++k) {
      double* const p = srfp->cpnt + k * kStride;
      const double w = p[3];
      for (std::size_t a = 0; a < 3; ++a) p[a] = factors[a] * (p[a] - w * centre[a]) + w * centre[a];
    }
  }
  if (nfFreeCachedData(srfp) != 0) return erPushCode(kName, 2, "nfFreeCachedData");
  return 0;
}
