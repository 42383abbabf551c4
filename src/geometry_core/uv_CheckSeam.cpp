// Closedness and seam intervals of a surface.
#include "geometry_core/uv_CheckSeam.h"

#include <cmath>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"

namespace uv_CheckSeam_cpp {
constexpr const char* kName = "uvCkSeam";
constexpr int kSteps = 40;

struct Net {
  int32_t nu = 0;
  int32_t nv = 0;
  std::vector<double> adCpnt;  // v fastest, 4 per point
  std::vector<double> adKnotU;
  std::vector<double> adKnotV;
  const double* At(int32_t i, int32_t j) const { return adCpnt.data() + (static_cast<std::size_t>(i) * nv + j) * 4; }
};

bool st_Same(const double* a, const double* b, double dTol) {
  for (int c = 0; c < 4; ++c)
    if (std::fabs(a[c] - b[c]) > dTol) return false;
  return true;
}

// The first and last column (bU) or row coincide everywhere.
bool st_IsClosed(const Net& zNet, bool bU, double dTol) {
  const int32_t nAlong = bU ? zNet.nv : zNet.nu;
  for (int32_t k = 0; k < nAlong; ++k) {
    const double* a = bU ? zNet.At(0, k) : zNet.At(k, 0);
    const double* b = bU ? zNet.At(zNet.nu - 1, k) : zNet.At(k, zNet.nv - 1);
    if (!st_Same(a, b, dTol)) return false;
  }
  return true;
}

// The seam interval of one direction (bU: u) of a closed surface.
int st_SeamRange(const NF_SURFACE* surface, const Net& zNet, bool bU, bool bOtherClosed, double dTol,
                 double adRange[2]) {
  const std::vector<double>& adKnot = bU ? zNet.adKnotU : zNet.adKnotV;
  const std::vector<double>& adCross = bU ? zNet.adKnotV : zNet.adKnotU;
  const double t0 = adKnot.front();
  const double t1 = adKnot.back();
  const double dFractionsClosed[4] = {1.0 / 3.0, 0.25, 0.5, 0.75};
  const double dFractionsOpen[4] = {0.5, 0.25, 1.0 / 3.0, 0.75};
  const double* adFraction = bOtherClosed ? dFractionsClosed : dFractionsOpen;
  const int iEvalFirst = bU ? 3 : 7;
  for (int f = 0; f < 4; ++f) {
    const double s = (adCross.front() + adCross.back()) * adFraction[f];
    double adPrev[3] = {};
    if (nfSfVect(surface, bU ? t0 : s, bU ? s : t0, 0, adPrev, nullptr, nullptr) != 0)
      return erPushCode(kName, iEvalFirst, "err in nf_sfvect().");
    double dLength = 0.0;
    for (int k = 1; k <= kSteps; ++k) {
      const double t = t0 + (t1 - t0) * k / kSteps;
      double adPnt[3] = {};
      if (nfSfVect(surface, bU ? t : s, bU ? s : t, 0, adPnt, nullptr, nullptr) != 0)
        return erPushCode(kName, iEvalFirst + 1, "err in nf_sfvect().");
      dLength += std::hypot(adPnt[0] - adPrev[0], adPnt[1] - adPrev[1], adPnt[2] - adPrev[2]);
      for (int c = 0; c < 3; ++c) adPrev[c] = adPnt[c];
    }
    if (dLength > 2.0 * dTol) {
      const double dStep = (t1 - t0) * dTol / dLength;
      adRange[0] = t0 + dStep;
      adRange[1] = t1 - dStep;
      return 0;
    }
  }
  return erPushCode(kName, bU ? 5 : 9, bU ? "u isoparam cv degenerated?" : "v isoparam cv degenerated?");
}
}  // namespace uv_CheckSeam_cpp

int uvCkSeam(const NF_SURFACE* surface, double dTol, int32_t* seamU, int32_t* seamV, double rangeU[2],
             double rangeV[2]) {
  using namespace uv_CheckSeam_cpp;
  if (surface == nullptr || seamU == nullptr || seamV == nullptr || rangeU == nullptr || rangeV == nullptr)
    return erPushCode(kName, 1, "No input NURBS surface ?");
  const double dCoincident = nhGetCoincidentTol();
  if (dTol < dCoincident) return erPushCode(kName, 2, "too small seam tolerance.");
  *seamU = *seamV = 0;
  rangeU[0] = rangeU[1] = rangeV[0] = rangeV[1] = 0.0;
  Net zNet;
  int32_t iOrdU = 0;
  int32_t iOrdV = 0;
  if (nfGetInt(surface, &iOrdU, &iOrdV, &zNet.nu, &zNet.nv, nullptr, nullptr) != 0)
    return erPushCode(kName, 1, "No input NURBS surface ?");
  zNet.adCpnt.resize(static_cast<std::size_t>(zNet.nu) * zNet.nv * 4);
  zNet.adKnotU.resize(static_cast<std::size_t>(iOrdU + zNet.nu));
  zNet.adKnotV.resize(static_cast<std::size_t>(iOrdV + zNet.nv));
  if (nfGetDbl(surface, zNet.adCpnt.data(), zNet.adKnotU.data(), zNet.adKnotV.data()) != 0)
    return erPushCode(kName, 1, "No input NURBS surface ?");
  const bool bClosedU = st_IsClosed(zNet, true, dCoincident);
  const bool bClosedV = st_IsClosed(zNet, false, dCoincident);
  rangeU[0] = zNet.adKnotU.front(), rangeU[1] = zNet.adKnotU.back();
  rangeV[0] = zNet.adKnotV.front(), rangeV[1] = zNet.adKnotV.back();
  int iRc = 0;
  if (bClosedU && (iRc = st_SeamRange(surface, zNet, true, bClosedV, dTol, rangeU)) != 0) return iRc;
  if (!(rangeU[0] < rangeU[1])) return erPushCode(kName, 6, "too small surface along u.");
  if (bClosedV && (iRc = st_SeamRange(surface, zNet, false, bClosedU, dTol, rangeV)) != 0) return iRc;
  if (!(rangeV[0] < rangeV[1])) return erPushCode(kName, 10, "too small surface along v.");
  *seamU = bClosedU ? 1 : 0;
  *seamV = bClosedV ? 1 : 0;
  return 0;
}
