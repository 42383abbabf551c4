// Pole and width tests of the boundaries of a NURBS surface.
#include "gr_geometry/gr_CheckDgnOfSurface.h"

#include <cmath>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfEval.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"

namespace gr_CheckDgnOfSurface_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckDgnOfSurface";

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

/// *pbDegen := 1 when the control polygon of one boundary (bEnd 0 start, 1
/// end of lDir) has a run of short legs, at least half of them, whose ends lie
/// within dTol; a leg is short below dLength / (n - 1).
int st_CheckDegen(const double* pdTol, double dTol, NF_SURFACE* pzSurf, int32_t lDir,
                  int32_t bEnd, double dLength, int32_t nU, int32_t nV, int32_t* pbDegen) {
  constexpr const char* kName = "st_CheckDegen";
  *pbDegen = 0;
  const int32_t n = lDir == 0 ? nV : nU;
  if (n < 2) return 0;
  const int32_t lFixed = bEnd == 0 ? 0 : (lDir == 0 ? nU - 1 : nV - 1);
  auto Point = [&](int32_t k, double adP[3]) {
    const int32_t iu = lDir == 0 ? lFixed : k;
    const int32_t iv = lDir == 0 ? k : lFixed;
    return ac_GetNbfCptOrd(pdTol[1], pzSurf, iu, iv, adP);
  };
  const double dShort = dLength / (n - 1);
  double adFirst[3];
  double adPrev[3];
  int iStatus = Point(0, adPrev);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbfCptOrd", kSrc, __LINE__);
    return iStatus;
  }
  int32_t lRun = 0;
  for (int32_t k = 1; k < n; ++k) {
    double adCur[3];
    iStatus = Point(k, adCur);
    if (iStatus != 0) {
      grLog(kName, iStatus, "ac_GetNbfCptOrd", kSrc, __LINE__);
      return iStatus;
    }
    if (Distance(adPrev, adCur) < dShort) {
      if (lRun == 0)
        for (int c = 0; c < 3; ++c) adFirst[c] = adPrev[c];
      ++lRun;
      if (lRun >= (n + 1) / 2 && Distance(adCur, adFirst) < dTol) {
        *pbDegen = 1;
        return 0;
      }
    } else {
      lRun = 0;
    }
    for (int c = 0; c < 3; ++c) adPrev[c] = adCur[c];
  }
  return 0;
}
}  // namespace gr_CheckDgnOfSurface_cpp

int gr_CheckDgnOfNbf3(const double* pdTol, double dMaxWidth, int32_t lDir, int32_t bSurfacePoints,
                      double dUMin, double dUMax, double dVMin, double dVMax, NF_SURFACE* pzSurf,
                      double adWidth[2], int32_t* plPole) {
  using namespace gr_CheckDgnOfSurface_cpp;
  constexpr const char* kName = "gr_CheckDgnOfNbf3";
  int32_t nU = 0;
  int32_t nV = 0;
  int iStatus = nfGetInt(pzSurf, nullptr, nullptr, &nU, &nV, nullptr, nullptr);
  if (iStatus != 0) {
    grLog(kName, iStatus, "nfGetInt", kSrc, __LINE__);
    return iStatus;
  }
  // Corners in the order (umin, vmin), (umin, vmax), (umax, vmin), (umax, vmax).
  double adCorner[4][3];
  for (int32_t k = 0; k < 4; ++k) {
    const bool bUEnd = k >= 2;
    const bool bVEnd = (k % 2) == 1;
    if (bSurfacePoints != 0) {
      iStatus = nfGtPtVc(pdTol, 0, bUEnd ? dUMax : dUMin, bVEnd ? dVMax : dVMin, pzSurf,
                         adCorner[k], nullptr, nullptr);
      if (iStatus != 0) {
        grLog(kName, iStatus, "nfGtPtVc", kSrc, __LINE__);
        return iStatus;
      }
    } else {
      iStatus = ac_GetNbfCptOrd(pdTol[1], pzSurf, bUEnd ? nU - 1 : 0, bVEnd ? nV - 1 : 0,
                                adCorner[k]);
      if (iStatus != 0) {
        grLog(kName, iStatus, "ac_GetNbfCptOrd", kSrc, __LINE__);
        return iStatus;
      }
    }
  }
  const bool bNarrowTest = dMaxWidth > pdTol[2];
  double adW[2] = {0.0, 0.0};
  for (int32_t bEnd = 0; bEnd < 2; ++bEnd) {
    // The boundary's two corners and its middle parameters.
    const int32_t k1 = lDir == 0 ? 2 * bEnd : bEnd;
    const int32_t k2 = lDir == 0 ? 2 * bEnd + 1 : bEnd + 2;
    const double u = lDir == 0 ? (bEnd == 0 ? dUMin : dUMax) : (dUMin + dUMax) / 2.0;
    const double v = lDir == 0 ? (dVMin + dVMax) / 2.0 : (bEnd == 0 ? dVMin : dVMax);
    double w = Distance(adCorner[k1], adCorner[k2]);
    if (w <= pdTol[2]) {
      double adMid[3];
      iStatus = nfGtPtVc(pdTol, 0, u, v, pzSurf, adMid, nullptr, nullptr);
      if (iStatus != 0) {
        grLog(kName, iStatus, "nfGtPtVc", kSrc, __LINE__);
        return iStatus;
      }
      w = Distance(adCorner[k1], adMid) + Distance(adMid, adCorner[k2]);
    } else if (bNarrowTest && w < dMaxWidth) {
      int32_t bDegen = 0;
      iStatus = st_CheckDegen(pdTol, pdTol[2], pzSurf, lDir, bEnd, w, nU, nV, &bDegen);
      if (iStatus != 0) {
        grLog(kName, iStatus, "st_CheckDegen", kSrc, __LINE__);
        return iStatus;
      }
      if (bDegen != 0) w = 0.0;
    }
    adW[bEnd] = w;
  }
  if (adWidth != nullptr) {
    adWidth[0] = adW[0];
    adWidth[1] = adW[1];
  }
  if (plPole != nullptr) {
    const bool bStart = adW[0] < pdTol[2];
    const bool bEnd = adW[1] < pdTol[2];
    *plPole = (bStart ? 1 : 0) + (bEnd ? 2 : 0);
  }
  return 0;
}

int gr_CheckDgnOfNbf(const double* pdTol, int32_t lDir, NF_SURFACE* pzSurf, int32_t* plPole) {
  using namespace gr_CheckDgnOfSurface_cpp;
  constexpr const char* kName = "gr_CheckDgnOfNbf";
  double adR[4] = {0.0, 0.0, 0.0, 0.0};
  int iStatus = gr_GetSurfParamRange(pzSurf, &adR[0], &adR[1], &adR[2], &adR[3]);
  if (iStatus != 0) {
    grLog(kName, iStatus, "gr_GetSurfParamRange", kSrc, __LINE__);
    return iStatus;
  }
  iStatus = gr_CheckDgnOfNbf3(pdTol, -1.0, lDir, 0, adR[0], adR[1], adR[2], adR[3], pzSurf,
                              nullptr, plPole);
  if (iStatus != 0) grLog(kName, iStatus, "ax_CheckDgnOfNbf2", kSrc, __LINE__);
  return iStatus;
}
