// Closed flags of a NURBS surface that keep a stored periodic flag.
#include "gr_geometry/gr_CheckNbfOpnClsKeepPeriodic.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_CheckNbfOpnCls.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckNbfOpnClsKeepPeriodic_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbfOpnClsKeepPeriodic";
constexpr const char* kName = "gr_CheckNbfOpnClsKeepPeriodic";
constexpr int32_t kPeriodic = 2;

int st_Fail(int iCode, const char* acCallee, int iLine) {
  grLog(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}
}  // namespace gr_CheckNbfOpnClsKeepPeriodic_cpp

int gr_CheckNbfOpnClsKeepPeriodic(const double* pdTol, double dTol, NF_SURFACE* pzSurf, int32_t* plClsU,
                                  int32_t* plClsV) {
  using namespace gr_CheckNbfOpnClsKeepPeriodic_cpp;
  int32_t alBefore[2] = {-1, -1};
  if (ac_GetNbfOpnCls(pzSurf, 0, &alBefore[0]) != 0) return st_Fail(1, "ac_GetNbfOpnCls", __LINE__);
  if (ac_GetNbfOpnCls(pzSurf, 1, &alBefore[1]) != 0) return st_Fail(2, "ac_GetNbfOpnCls", __LINE__);
  int32_t alFlag[2] = {-1, -1};
  if (gr_CheckNbfOpnCls(pdTol, dTol, pzSurf, &alFlag[0], &alFlag[1]) != 0)
    return st_Fail(3, "gr_CheckNbfOpnCls", __LINE__);
  for (int32_t iDir = 0; iDir < 2; ++iDir) {
    if (alBefore[iDir] != kPeriodic) continue;
    if (ac_SetNbfCloseFlag(pzSurf, iDir, kPeriodic) != 0) return st_Fail(21 + iDir, "ac_SetNbfCloseFlag", __LINE__);
    alFlag[iDir] = kPeriodic;
  }
  if (plClsU != nullptr) *plClsU = alFlag[0];
  if (plClsV != nullptr) *plClsV = alFlag[1];
  return 0;
}
