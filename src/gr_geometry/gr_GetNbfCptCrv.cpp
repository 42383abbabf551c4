// The curve through one row of a surface's control net.
#include "gr_geometry/gr_GetNbfCptCrv.h"

#include <cstddef>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_Log.h"

namespace gr_GetNbfCptCrv_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_GetNbfCptCrv";

int Fail(int iCode, int iCallee, const char* acMessage, int iLine) {
  grLog("gr_GetNbfCptCrv", iCallee, acMessage, kSrc, iLine);
  return iCode;
}
}  // namespace gr_GetNbfCptCrv_cpp

int gr_GetNbfCptCrv(const NF_SURFACE* pzSurf, int32_t lDir, int32_t lIndex, NW_CURVE** ppCurve) {
  using namespace gr_GetNbfCptCrv_cpp;
  if (pzSurf == nullptr || ppCurve == nullptr || *ppCurve != nullptr)
    return Fail(1, 1, "NULL pointer", __LINE__);
  if (lDir != 0 && lDir != 1) return Fail(2, 2, "invalid direction", __LINE__);
  int32_t aiOrd[2] = {0, 0};
  int32_t aiCnt[2] = {0, 0};
  int iStatus = nfGetInt(pzSurf, &aiOrd[0], &aiOrd[1], &aiCnt[0], &aiCnt[1], nullptr, nullptr);
  if (iStatus != 0) return Fail(3, iStatus, "nfGetInt", __LINE__);
  // The row is fixed in lDir; the curve runs along the other direction.
  if (lIndex < 0 || lIndex >= aiCnt[lDir]) return Fail(4, 4, "Index is out of range", __LINE__);
  const int32_t lRun = 1 - lDir;
  const int32_t nOrd = aiOrd[lRun];
  const int32_t nCnt = aiCnt[lRun];
  const int iStep = lDir == 0 ? 0 : 10;
  std::vector<double> adKnot(static_cast<std::size_t>(nOrd) + static_cast<std::size_t>(nCnt));
  for (int32_t i = 0; i < nOrd + nCnt; ++i) {
    iStatus = ac_GetNbfKnot(pzSurf, lRun, i, &adKnot[static_cast<std::size_t>(i)]);
    if (iStatus != 0) return Fail(12 + iStep, iStatus, "ac_GetNbfKnot", __LINE__);
  }
  std::vector<double> adCpt(static_cast<std::size_t>(nCnt) * 4);
  for (int32_t j = 0; j < nCnt; ++j) {
    const int32_t iu = lDir == 0 ? lIndex : j;
    const int32_t iv = lDir == 0 ? j : lIndex;
    iStatus = ac_GetNbfCntrolPoint(pzSurf, iu, iv, &adCpt[static_cast<std::size_t>(j) * 4]);
    if (iStatus != 0) return Fail(14 + iStep, iStatus, "ac_GetNbfCntrolPoint", __LINE__);
  }
  // Stored points are homogeneous; a row of a non-rational surface stays
  // non-rational, any other is left for evaluation to treat as rational.
  const int32_t bRational = (pzSurf->uratflg == 0 && pzSurf->vratflg == 0) ? 0 : -1;
  NW_CURVE* pzCurve = nullptr;
  iStatus = nwStNURB2(nOrd, nCnt, adCpt.data(), adKnot.data(), 3, bRational, &pzCurve);
  if (iStatus != 0) return Fail(31, iStatus, "nwStNURB2", __LINE__);
  *ppCurve = pzCurve;
  return 0;
}
