// Restriction of a NURBS surface to a box of its parameter space.
#include "zuk_geometry/gm_TrimSurface.h"

#include <cmath>

#include "geometry_core/nf_SurfaceBreak.h"
#include "kfc_utility/KxuException.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_TrimSurface_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_TrimSurface";

/// The piece of a cut that is kept.
enum class Keep { kLower, kUpper };

/// zWork := the piece of pzFrom below or above dT in direction iDir (nfBrkNb3);
/// when the cut gives nothing to cut away (a negative answer), a copy of pzFrom.
/// Reports under kName: iCopyCode for a failed copy, iCutCode for a failed cut.
int st_TrimStep(const char* kName, const double* pdTol, int32_t iDir, double dT, Keep eKeep,
                int iCopyCode, int iCutCode, const NF_SURFACE* pzFrom, NfSurfacePtr& zWork) {
  NF_SURFACE* pzLower = nullptr;
  NF_SURFACE* pzUpper = nullptr;
  const int iCut = nfBrkNb3(pdTol, iDir, dT, pzFrom, &pzLower, &pzUpper);
  NfSurfacePtr zLower(pzLower);
  NfSurfacePtr zUpper(pzUpper);
  if (iCut > 0) {
    ax_ReportCalleeError(kName, iCutCode, "nfBrkNb3", kSrc, __LINE__);
    return iCutCode;
  }
  if (iCut < 0) {
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzFrom, &pzCopy) != 0) {
      ax_ReportCalleeError(kName, iCopyCode, "nfCpyNbf", kSrc, __LINE__);
      return iCopyCode;
    }
    zWork.reset(pzCopy);
    return 0;
  }
  zWork = std::move(eKeep == Keep::kLower ? zLower : zUpper);
  return 0;
}
}  // namespace gm_TrimSurface_cpp

int gm_TrimSurface(const double* pdTol, const NF_SURFACE* pzSurf, double dUs, double dUe,
                   double dVs, double dVe, NF_SURFACE** ppzOut) {
  using namespace gm_TrimSurface_cpp;
  constexpr const char* kName = "gm_TrimSurface";
  try {
    if (pdTol == nullptr || pzSurf == nullptr || ppzOut == nullptr || *ppzOut != nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
    if (gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1) != 0) {
      ax_ReportCalleeError(kName, 1, "gm_GetSurfParamRange", kSrc, __LINE__);
      return 1;
    }
    const double dTol = pdTol[1];
    if (dUe - dUs < dTol) return -1;
    if (dVe - dVs < dTol) return -2;

    NfSurfacePtr zWork;
    int iStatus = 0;
    if (std::fabs(dUs - dU0) < dTol) {
      NF_SURFACE* pzCopy = nullptr;
      if (nfCpyNbf(pzSurf, &pzCopy) != 0) {
        ax_ReportCalleeError(kName, 11, "nfCpyNbf", kSrc, __LINE__);
        return 11;
      }
      zWork.reset(pzCopy);
    } else if ((iStatus = st_TrimStep(kName, pdTol, 0, dUs, Keep::kUpper, 12, 13, pzSurf, zWork)) !=
               0) {
      return iStatus;
    }
    if (std::fabs(dUe - dU1) > dTol &&
        (iStatus = st_TrimStep(kName, pdTol, 0, dUe, Keep::kLower, 21, 22, zWork.get(), zWork)) != 0)
      return iStatus;
    if (std::fabs(dVs - dV0) > dTol &&
        (iStatus = st_TrimStep(kName, pdTol, 1, dVs, Keep::kUpper, 31, 32, zWork.get(), zWork)) != 0)
      return iStatus;
    if (std::fabs(dVe - dV1) > dTol &&
        (iStatus = st_TrimStep(kName, pdTol, 1, dVe, Keep::kLower, 41, 42, zWork.get(), zWork)) != 0)
      return iStatus;
    *ppzOut = zWork.release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, gm_TrimSurface_cpp::kSrc)
}
