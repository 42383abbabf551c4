// Parameter steps of a whole surface for a 3D length, from its control net.
#include "geometry_core/ft_DstPrm.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"

namespace ft_DstPrm_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/geometry_core/ft_DstPrm";
constexpr const char* kName = "ftDstPrm";

/// Longest control polygon over the rows (bAlongU) or columns; 0 or the code
/// of a too small weight (iFirstCode at the first point, + 1 later).
int st_LongestPolygon(const NF_SURFACE* pzSurf, bool bAlongU, int32_t nU, int32_t nV, double dUndflw,
                      int iFirstCode, double* pdLongest) {
  const int32_t nOuter = bAlongU ? nV : nU, nInner = bAlongU ? nU : nV;
  *pdLongest = 0.0;
  for (int32_t o = 0; o < nOuter; ++o) {
    double dLen = 0.0, adPrev[3] = {};
    for (int32_t i = 0; i < nInner; ++i) {
      double adHom[4] = {};
      const int32_t iu = bAlongU ? i : o, iv = bAlongU ? o : i;
      if (ac_GetNbfCntrolPoint(pzSurf, iu, iv, adHom) != 0 || std::fabs(adHom[3]) < dUndflw)
        return i == 0 ? iFirstCode : iFirstCode + 1;
      const double adPnt[3] = {adHom[0] / adHom[3], adHom[1] / adHom[3], adHom[2] / adHom[3]};
      if (i > 0) dLen += std::hypot(adPnt[0] - adPrev[0], adPnt[1] - adPrev[1], adPnt[2] - adPrev[2]);
      std::copy_n(adPnt, 3, adPrev);
    }
    *pdLongest = std::max(*pdLongest, dLen);
  }
  return 0;
}
}  // namespace ft_DstPrm_cpp

int ftDstPrm(const NF_SURFACE* pzSurface, double dLength, double* pdU, double* pdV) {
  using namespace ft_DstPrm_cpp;
  if (pdU != nullptr) *pdU = 0.0;
  if (pdV != nullptr) *pdV = 0.0;
  if (pzSurface == nullptr || pdU == nullptr || pdV == nullptr) return erPushCode(kName, 1, "No input NURBS surface ?");
  if (dLength < 0.0) return erPushCode(kName, 2, "extension length negative.");
  int32_t iOrdU = 0, iOrdV = 0, nU = 0, nV = 0, nKnotU = 0, nKnotV = 0;
  if (nfGetInt(pzSurface, &iOrdU, &iOrdV, &nU, &nV, &nKnotU, &nKnotV) != 0)
    return erPushCode(kName, 1, "No input NURBS surface ?");
  double adKnot[4] = {};
  if (ac_GetNbfKnot(pzSurface, 0, 0, &adKnot[0]) != 0 || ac_GetNbfKnot(pzSurface, 0, nKnotU - 1, &adKnot[1]) != 0 ||
      ac_GetNbfKnot(pzSurface, 1, 0, &adKnot[2]) != 0 || ac_GetNbfKnot(pzSurface, 1, nKnotV - 1, &adKnot[3]) != 0)
    return erPushCode(kName, 1, "No input NURBS surface ?");
  const double dLu = adKnot[1] - adKnot[0], dLv = adKnot[3] - adKnot[2];
  if (dLu < nhGetParamTol() || dLv < nhGetParamTol()) return erPushCode(kName, 3, "parameter degenerated.");
  double dE = 0.0, dF = 0.0;
  if (const int rc = st_LongestPolygon(pzSurface, true, nU, nV, nhGetUnderflowTol(), 4, &dE); rc != 0)
    return erPushCode(kName, rc, "too small weight.");
  if (const int rc = st_LongestPolygon(pzSurface, false, nU, nV, nhGetUnderflowTol(), 6, &dF); rc != 0)
    return erPushCode(kName, rc, "too small weight.");
  if (dE < nhGetCoincidentTol() || dF < nhGetCoincidentTol()) return erPushCode(kName, 8, "whole surface degenerated.");
  *pdU = 0.7 * dLength * dLu / dE;
  *pdV = 0.7 * dLength * dLv / dF;
  return 0;
}
