// Questions about the four boundaries of a NURBS surface; so far the pole
// points of its collapsed boundaries.
#include "gr_geometry/gr_mcchkbnd.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_CheckNbfOpnCls.h"
#include "gr_geometry/gr_Log.h"

namespace gr_mcchkbnd_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_mcchkbnd";

bool IsSelector(int32_t lPole) { return lPole >= -1 && lPole <= 3; }
bool IsClosed(int32_t lClosed) { return lClosed == 1 || lClosed == 2; }
}  // namespace gr_mcchkbnd_cpp

int gr_GetSurfaceDegenPoints2(const KgrSettingContext* /*pzCtx*/, const double* pdTol, double /*dTolIdx0*/,
                              double /*dTolIdx3*/, NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV,
                              int32_t /*bNoStorePole*/, int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]) {
  using namespace gr_mcchkbnd_cpp;
  constexpr const char* kName = "gr_GetSurfaceDegenPoints2";
  *plCount = 0;
  if (!IsSelector(lPoleU) || !IsSelector(lPoleV)) {
    grLog(kName, 1, "Bad value in DegenV", kSrc, __LINE__);
    return 1;
  }
  int32_t nCptU = 0, nCptV = 0;
  if (const int rc = ac_GetNbfNumCpt(pzSurf, 0, &nCptU); rc != 0) {
    grLog(kName, rc, "ac_GetNbfNumCpt", kSrc, __LINE__);
    return rc;
  }
  if (const int rc = ac_GetNbfNumCpt(pzSurf, 1, &nCptV); rc != 0) {
    grLog(kName, rc, "ac_GetNbfNumCpt", kSrc, __LINE__);
    return rc;
  }
  // The stricter closed-for-division test (full turns of surfaces of
  // revolution, boundaries that overlap themselves) is not in this kernel yet:
  // the surface's own closed flags decide the seam codes.
  int32_t lClosedU = -1, lClosedV = -1;
  if (const int rc = gr_CheckNbfOpnCls(pdTol, pdTol[2], pzSurf, &lClosedU, &lClosedV); rc != 0) {
    grLogAndFlush(kName, rc, "gr_CheckNbfOpnClsForDiv", kSrc, __LINE__);
    lClosedU = lClosedV = -1;
  }
  struct Pole {
    bool bTaken;
    int32_t iu, iv, lCode;
  };
  const Pole azPole[4] = {
      {lPoleU == 1 || lPoleU == 3, 0, 0, IsClosed(lClosedU) ? 6 : 13},
      {lPoleU == 2 || lPoleU == 3, nCptU - 1, 0, IsClosed(lClosedU) ? 6 : 14},
      {lPoleV == 1 || lPoleV == 3, 0, 0, IsClosed(lClosedV) ? 5 : 11},
      {lPoleV == 2 || lPoleV == 3, 0, nCptV - 1, IsClosed(lClosedV) ? 5 : 12},
  };
  for (const Pole& zPole : azPole) {
    if (!zPole.bTaken) continue;
    if (const int rc = ac_GetNbfCptOrd(pdTol[1], pzSurf, zPole.iu, zPole.iv, adPoint[*plCount]); rc != 0) {
      grLog(kName, rc, "ac_GetNbfCptOrd", kSrc, __LINE__);
      return rc;
    }
    aiCode[*plCount] = zPole.lCode;
    ++*plCount;
  }
  return 0;
}

int gr_GetSurfaceDegenPoints(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                             NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV, int32_t* plCount, int32_t aiCode[4],
                             double adPoint[4][3]) {
  return gr_GetSurfaceDegenPoints2(pzCtx, pdTol, dTolIdx0, dTolIdx3, pzSurf, lPoleU, lPoleV, 0, plCount, aiCode,
                                   adPoint);
}
