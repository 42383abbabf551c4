// Collapsing the pole boundaries of a NURBS surface.
#include "gr_geometry/gr_MaintainDegenCpt.h"

#include <cstddef>
#include <new>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_Log.h"

namespace gr_MaintainDegenCpt_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_MaintainDegenCpt";
constexpr const char* kName = "gr_MaintainDegenCpt";

/// One boundary: lDir 0 a column of fixed u index, 1 a row of fixed v index;
/// bEnd picks the last index instead of 0.
struct Boundary {
  int32_t lDir;
  int32_t bEnd;
  int iCode;  // status when a reference point is unreadable
};

/// Averages the reference boundary and writes the average into the work array
/// (homogeneous, v fastest), keeping each point's weight.
int Collapse(const double* pdTol, const Boundary& b, const NF_SURFACE* pzRef, int32_t nRU,
             int32_t nRV, int32_t nU, int32_t nV, std::vector<double>& adWork) {
  const int32_t nRef = b.lDir == 0 ? nRV : nRU;
  double adAvg[3] = {0.0, 0.0, 0.0};
  for (int32_t k = 0; k < nRef; ++k) {
    const int32_t iu = b.lDir == 0 ? (b.bEnd != 0 ? nRU - 1 : 0) : k;
    const int32_t iv = b.lDir == 0 ? k : (b.bEnd != 0 ? nRV - 1 : 0);
    double adP[3];
    const int iStatus = ac_GetNbfCptOrd(pdTol[1], pzRef, iu, iv, adP);
    if (iStatus != 0) {
      grLog(kName, iStatus, "ac_GetNbfCptOrd", kSrc, __LINE__);
      return b.iCode;
    }
    for (int c = 0; c < 3; ++c) adAvg[c] += adP[c] / nRef;
  }
  const int32_t n = b.lDir == 0 ? nV : nU;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t iu = b.lDir == 0 ? (b.bEnd != 0 ? nU - 1 : 0) : k;
    const int32_t iv = b.lDir == 0 ? k : (b.bEnd != 0 ? nV - 1 : 0);
    double* pdP = &adWork[(static_cast<std::size_t>(iu) * static_cast<std::size_t>(nV) +
                           static_cast<std::size_t>(iv)) * 4];
    for (int c = 0; c < 3; ++c) pdP[c] = adAvg[c] * pdP[3];
  }
  return 0;
}
}  // namespace gr_MaintainDegenCpt_cpp

int gr_MaintainDegenCpt(const double* pdTol, int32_t lPoleU, int32_t lPoleV,
                        const NF_SURFACE* pzRefSurf, NF_SURFACE* pzSurf, int32_t* pbChanged) {
  using namespace gr_MaintainDegenCpt_cpp;
  if (pbChanged != nullptr) *pbChanged = 0;
  int32_t nU = 0;
  int32_t nV = 0;
  int iStatus = nfGetInt(pzSurf, nullptr, nullptr, &nU, &nV, nullptr, nullptr);
  if (iStatus != 0) {
    grLog(kName, iStatus, "nfGetInt", kSrc, __LINE__);
    return 1;
  }
  std::vector<double> adWork;
  try {
    adWork.resize(static_cast<std::size_t>(nU) * static_cast<std::size_t>(nV) * 4);
  } catch (const std::bad_alloc&) {
    grLog(kName, 2, "ts_calloc", kSrc, __LINE__);
    return 2;
  }
  iStatus = nfGetDbl(pzSurf, adWork.data(), nullptr, nullptr);
  if (iStatus != 0) {
    grLog(kName, iStatus, "nfGetDbl", kSrc, __LINE__);
    return 3;
  }
  const NF_SURFACE* pzRef = pzRefSurf != nullptr ? pzRefSurf : pzSurf;
  int32_t nRU = nU;
  int32_t nRV = nV;
  if (pzRefSurf != nullptr) {
    iStatus = nfGetInt(pzRefSurf, nullptr, nullptr, &nRU, &nRV, nullptr, nullptr);
    if (iStatus != 0) {
      grLog(kName, iStatus, "nfGetInt", kSrc, __LINE__);
      return 4;
    }
  }
  // u before v, so that a corner shared by a u pole and a v pole ends at the v average.
  const Boundary azBnd[4] = {{0, 0, 11}, {0, 1, 12}, {1, 0, 12}, {1, 1, 12}};
  const bool abOn[4] = {lPoleU == 1 || lPoleU == 3, lPoleU == 2 || lPoleU == 3,
                        lPoleV == 1 || lPoleV == 3, lPoleV == 2 || lPoleV == 3};
  bool bChanged = false;
  for (int32_t k = 0; k < 4; ++k) {
    if (!abOn[k]) continue;
    iStatus = Collapse(pdTol, azBnd[k], pzRef, nRU, nRV, nU, nV, adWork);
    if (iStatus != 0) return iStatus;
    bChanged = true;
  }
  iStatus = nfSetDbl(pzSurf, adWork.data(), nullptr, nullptr);
  if (iStatus != 0) {
    grLog(kName, iStatus, "nfSetDbl", kSrc, __LINE__);
    return 21;
  }
  // The boundary curves, boxes and polynomial form were made from the old net.
  nfFreeCachedData(pzSurf);
  iStatus = ac_SetNbfPoleFlag(pzSurf, 0, lPoleU);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_SetNbfPoleFlag", kSrc, __LINE__);
    return 22;
  }
  iStatus = ac_SetNbfPoleFlag(pzSurf, 1, lPoleV);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_SetNbfPoleFlag", kSrc, __LINE__);
    return 23;
  }
  if (pbChanged != nullptr) *pbChanged = bChanged ? 1 : 0;
  return 0;
}
