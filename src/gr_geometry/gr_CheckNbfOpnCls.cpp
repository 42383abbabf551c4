// Closed flags of a NURBS surface, decided by the core when still unknown and
// reduced to open (0) or closed (1).
#include "gr_geometry/gr_CheckNbfOpnCls.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nw_RecordFlag.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckNbfOpnCls_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbfOpnCls";
constexpr const char* kName = "gr_CheckNbfOpnCls";

int Fail(int iCode, int iCallee, const char* acCallee, int iLine) {
  grLog(kName, iCallee, acCallee, kSrc, iLine);
  return iCode;
}

/// Re-reads one direction's flag, stores 1 for a 2, hands it out.
int ReduceFlag(NF_SURFACE* pzSurf, int32_t iDir, int iReadCode, int iStoreCode, int32_t* plOut) {
  int32_t lFlag = 0;
  int iStatus = ac_GetNbfOpnCls(pzSurf, iDir, &lFlag);
  if (iStatus != 0) return Fail(iReadCode, iStatus, "ac_GetNbfOpnCls", __LINE__);
  if (lFlag == 2) {
    lFlag = 1;
    iStatus = ac_SetNbfCloseFlag(pzSurf, iDir, lFlag);
    if (iStatus != 0) return Fail(iStoreCode, iStatus, "ac_SetNbfCloseFlag", __LINE__);
  }
  if (plOut != nullptr) *plOut = lFlag;
  return 0;
}
}  // namespace gr_CheckNbfOpnCls_cpp

int gr_CheckNbfOpnCls(const double* pdTol, double dTol, NF_SURFACE* pzSurf, int32_t* plClsU, int32_t* plClsV) {
  using namespace gr_CheckNbfOpnCls_cpp;
  int32_t alFlag[2] = {0, 0};
  for (int32_t d = 0; d < 2; ++d) {
    const int iStatus = ac_GetNbfOpnCls(pzSurf, d, &alFlag[d]);
    if (iStatus != 0) return Fail(1 + d, iStatus, "ac_GetNbfOpnCls", __LINE__);
  }
  if (alFlag[0] == -1 || alFlag[1] == -1) {
    if (pdTol == nullptr) return Fail(11, 1, "NULL pointer", __LINE__);
    for (int32_t d = 0; d < 2; ++d) ac_SetNbfCloseFlag(pzSurf, d, -1);
    const double adPair[2] = {dTol, pdTol[1]};
    const int iStatus = nfStClsF(adPair, pzSurf);
    if (iStatus != 0) return Fail(11, iStatus, "nfStClsF", __LINE__);
  }
  const int iU = ReduceFlag(pzSurf, 0, 12, 13, plClsU);
  if (iU != 0) return iU;
  return ReduceFlag(pzSurf, 1, 21, 22, plClsV);
}
