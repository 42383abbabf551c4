// Curvature continuity of a NURBS surface across the knot lines of one
// parameter direction at which it is at most C1.
#include "zuk_geometry/gm_CheckSurfaceG2.h"

#include <cmath>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/nf_KnotInsert.h"
#include "geometry_core/nf_SurfDiff.h"
#include "kfc_utility/KxuException.h"
#include "zuk_geometry/gm_CalcNbfCurvature.h"
#include "zuk_geometry/gm_GetNbfKnots.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace gm_CheckSurfaceG2_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CheckSurfaceG2";
// The measure of a place where the two patches do not meet with one tangent
// plane; above every curvature-radius difference (which lies in [0, 2]).
constexpr double kTangentBreak = 10.0;
// A side that is flat while the other is curved.
constexpr double kFlatAgainstCurved = 2.0;

/// Curvature-radius difference of the curvature before and after the line.
double RadiusDifference(double z, double kb, double ka) {
  const bool bCurvedB = std::fabs(kb) > z;
  const bool bCurvedA = std::fabs(ka) > z;
  if (!bCurvedB && !bCurvedA) return 0.0;
  if (bCurvedB != bCurvedA) return kFlatAgainstCurved;
  const double W = (std::fabs(1.0 / kb) + std::fabs(1.0 / ka)) / 2.0;
  return W > z ? std::fabs(1.0 / kb - 1.0 / ka) / W : 0.0;
}

double Length3(const double* a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

/// Smallest and largest measure along one knot line, with their parameters.
struct LineMeasure {
  double dMinParam = 0.0;
  double dMin = kFlatAgainstCurved;
  double dMaxParam = 0.0;
  double dMax = 0.0;
};

/// The mid-parameter of the nearest span of positive length below (iStep -1)
/// or above (iStep +1) knot index k: an inner knot of full multiplicity is
/// listed twice with an empty span between, which holds no patch.
bool NeighbourSpanMid(double z, const double* pdKnots, int32_t n, int32_t k, int iStep,
                      double* pdMid) {
  for (int32_t i = k; i + iStep >= 0 && i + iStep < n; i += iStep) {
    const double a = pdKnots[i];
    const double b = pdKnots[i + iStep];
    if (std::fabs(b - a) > z) {
      *pdMid = (a + b) / 2.0;
      return true;
    }
  }
  return false;
}

/// Patch and local parameters of (dAcross in d, dAlong in e).
int FindPatch(const NF_SURFACE* pzSurf, int32_t d, double dAcross, double dAlong, int* piU,
              int* piV) {
  double s = 0.0;
  double t = 0.0;
  return d == 0 ? nfGetIsPol(pzSurf, dAcross, dAlong, piU, piV, &s, &t)
                : nfGetIsPol(pzSurf, dAlong, dAcross, piU, piV, &s, &t);
}

/// The measure along the knot line at index k of direction d.
/// 0; -1 nothing could be evaluated (outputs unchanged); else the failing step.
int st_CheckSurfaceG2Patch(const double* pdTol, double dAngle, NF_SURFACE* pzSurf, int32_t d,
                           int32_t n, const double* pdKnots, int32_t k, LineMeasure* pzOut) {
  constexpr const char* kName = "st_CheckSurfaceG2Patch";
  const double z = pdTol[1];
  if (k <= 0 || k >= n - 1) {
    ax_ReportError(kName, 1, "Invalid Index", kSrc, __LINE__);
    return 1;
  }
  int32_t alOrder[2] = {0, 0};
  int iStatus = nfGetInt(pzSurf, &alOrder[0], &alOrder[1], nullptr, nullptr, nullptr, nullptr);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "nfGetInt", kSrc, __LINE__);
    return 2;
  }
  const int32_t e = 1 - d;
  int32_t lNumE = 0;
  KutAutoPtr<double> zKnotsE;
  iStatus = gm_GetNbfKnots(z, pzSurf, e, &lNumE, &zKnotsE.Ref());
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "gm_GetSurfParamRange", kSrc, __LINE__);
    return 11;
  }
  double dMidBefore = 0.0;
  double dMidAfter = 0.0;
  if (!NeighbourSpanMid(z, pdKnots, n, k, -1, &dMidBefore) ||
      !NeighbourSpanMid(z, pdKnots, n, k, +1, &dMidAfter)) {
    return -1;
  }
  const int32_t lSamples = 2 * alOrder[e];
  const double adAcross[3] = {d == 0 ? 1.0 : 0.0, d == 0 ? 0.0 : 1.0, 0.0};
  const double* pdKnotsE = zKnotsE.Get();
  LineMeasure zLine;
  bool bAny = false;
  for (int32_t j = 0; j + 1 < lNumE; ++j) {
    const double a = pdKnotsE[j];
    const double b = pdKnotsE[j + 1];
    if (!(b - a > z)) continue;
    const double dMidE = (a + b) / 2.0;
    int aiBefore[2] = {0, 0};
    int aiAfter[2] = {0, 0};
    iStatus = FindPatch(pzSurf, d, dMidBefore, dMidE, &aiBefore[0], &aiBefore[1]);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "nfGetIsPol", kSrc, __LINE__);
      return 21;
    }
    iStatus = FindPatch(pzSurf, d, dMidAfter, dMidE, &aiAfter[0], &aiAfter[1]);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "nfGetIsPol", kSrc, __LINE__);
      return 22;
    }
    const int32_t lLast = j + 2 == lNumE ? lSamples : lSamples - 1;
    for (int32_t i = 0; i <= lLast; ++i) {
      const double g = static_cast<double>(i) / lSamples;
      // The line is local 1 of the patch before and local 0 of the patch after.
      const double adB[2] = {d == 0 ? 1.0 : g, d == 0 ? g : 1.0};
      const double adA[2] = {d == 0 ? 0.0 : g, d == 0 ? g : 0.0};
      double adNb[3];
      double adNa[3];
      double kb = 0.0;
      double ka = 0.0;
      iStatus = gm_CalcNbfCurvaturePatch(pdTol, pzSurf, aiBefore[0], aiBefore[1], adB[0], adB[1],
                                         1, adAcross, adNb, nullptr, nullptr, nullptr, nullptr,
                                         &kb);
      if (iStatus > 0) {
        ax_ReportError(kName, iStatus, "gm_CalcNbfCurvaturePatch", kSrc, __LINE__);
        return 31;
      }
      if (iStatus < 0) continue;
      iStatus = gm_CalcNbfCurvaturePatch(pdTol, pzSurf, aiAfter[0], aiAfter[1], adA[0], adA[1], 1,
                                         adAcross, adNa, nullptr, nullptr, nullptr, nullptr, &ka);
      if (iStatus > 0) {
        ax_ReportError(kName, iStatus, "gm_CalcNbfCurvaturePatch", kSrc, __LINE__);
        return 32;
      }
      if (iStatus < 0) continue;
      double dTheta = 0.0;
      if (Length3(adNb) > z && Length3(adNa) > z) bfVecRad(z, adNb, adNa, &dTheta);
      const double dMeasure = dTheta > dAngle ? kTangentBreak : RadiusDifference(z, kb, ka);
      const double dParam = a + (b - a) * g;
      if (dMeasure < zLine.dMin) {
        zLine.dMin = dMeasure;
        zLine.dMinParam = dParam;
      }
      if (dMeasure > zLine.dMax) {
        zLine.dMax = dMeasure;
        zLine.dMaxParam = dParam;
      }
      bAny = true;
    }
  }
  if (!bAny) return -1;
  *pzOut = zLine;
  return 0;
}
}  // namespace gm_CheckSurfaceG2_cpp

int gm_CheckSurfaceG2(const double* pdTol, double dAngle, NF_SURFACE* pzSurf, int32_t lDir,
                      int32_t* plNum, double** ppdKnots, double** ppdMin, double** ppdMax) {
  using namespace gm_CheckSurfaceG2_cpp;
  constexpr const char* kName = "gm_CheckSurfaceG2";
  try {
    if (plNum == nullptr || pdTol == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *plNum = 0;
    if (lDir != 0 && lDir != 1) {
      ax_ReportError(kName, 2, "Invalid Direction", kSrc, __LINE__);
      return 2;
    }
    if (const int iStatus = ac_PrepareNbfPolynomial(pzSurf); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ac_PrepareNbfPolynomial", kSrc, __LINE__);
    }
    const double z = pdTol[1];
    int32_t lOrder = 0;
    int iStatus = ac_GetNbfOrder(pzSurf, lDir, &lOrder);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "ac_GetNbfOrder", kSrc, __LINE__);
      return 12;
    }
    int32_t n = 0;
    KutAutoPtr<double> zKnots;
    iStatus = gm_GetNbfKnots(z, pzSurf, lDir, &n, &zKnots.Ref());
    if (iStatus != 0 || zKnots.Get() == nullptr) {
      ax_ReportError(kName, iStatus, "gm_GetNbfKnots", kSrc, __LINE__);
      return 13;
    }
    KutAutoPtr<double> zLineKnots;
    KutAutoPtr<double> zMin;
    KutAutoPtr<double> zMax;
    const auto nRoom = static_cast<std::size_t>(n);
    if (ax_calloc(nRoom, sizeof(double), &zLineKnots.Ref()) != 0) {
      ax_ReportError(kName, 2, "ax_calloc", kSrc, __LINE__);
      return 13;
    }
    if (ax_calloc(nRoom, sizeof(double), &zMin.Ref()) != 0) {
      ax_ReportError(kName, 2, "ax_calloc", kSrc, __LINE__);
      return 14;
    }
    if (ax_calloc(nRoom, sizeof(double), &zMax.Ref()) != 0) {
      ax_ReportError(kName, 2, "ax_calloc", kSrc, __LINE__);
      return 15;
    }
    const double* pdKnots = zKnots.Get();
    int32_t lKept = 0;
    for (int32_t k = 1; k + 1 < n; ++k) {
      // The second entry of a doubled knot (full multiplicity) is the same line.
      if (!(pdKnots[k] - pdKnots[k - 1] > z)) continue;
      int32_t lMult = 0;
      const double adPair[2] = {pdTol[0], z};
      iStatus = nfSchMnt(adPair, lDir, pdKnots[k], pzSurf, &lMult);
      if (iStatus != 0) {
        ax_ReportError(kName, iStatus, "nwSchMnt", kSrc, __LINE__);
        return 21;
      }
      if (lMult < lOrder - 2) continue;
      LineMeasure zLine;
      iStatus = st_CheckSurfaceG2Patch(pdTol, dAngle, pzSurf, lDir, n, pdKnots, k, &zLine);
      if (iStatus > 0) {
        ax_ReportError(kName, iStatus, "st_CheckSurfaceG2Patch", kSrc, __LINE__);
        return 22;
      }
      if (iStatus < 0) continue;
      zLineKnots.Get()[lKept] = pdKnots[k];
      zMin.Get()[lKept] = zLine.dMin;
      zMax.Get()[lKept] = zLine.dMax;
      ++lKept;
    }
    *plNum = lKept;
    if (lKept > 0) {
      if (ppdKnots != nullptr) *ppdKnots = zLineKnots.Release();
      if (ppdMin != nullptr) *ppdMin = zMin.Release();
      if (ppdMax != nullptr) *ppdMax = zMax.Release();
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, gm_CheckSurfaceG2_cpp::kSrc)
}
