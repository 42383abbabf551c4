// Pole flags of a NURBS surface per parameter direction, decided from the
// geometry when still unknown.
#include "gr_geometry/gr_CheckNbfPole.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_CheckDgnOfSurface.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckNbfPole_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbfPole";
constexpr const char* kName = "gr_CheckNbfPole2";

/// One direction: read, decide when unset, store unless told not to. Codes
/// are iBase + 1 (read), + 2 (decide), + 3 (store).
int PoleOfDirection(const double* pdTol, NF_SURFACE* pzSurf, int32_t lDir, int32_t bNoStore,
                    int iBase, int32_t* plOut) {
  int32_t lFlag = -1;
  int iStatus = ac_GetNbfPoleFlag(pzSurf, lDir, &lFlag);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbfPoleFlag", kSrc, __LINE__);
    return iBase + 1;
  }
  if (lFlag == -1) {
    iStatus = gr_CheckDgnOfNbf(pdTol, lDir, pzSurf, &lFlag);
    if (iStatus != 0) {
      grLog(kName, iStatus, "gr_CheckDgnOfNbf", kSrc, __LINE__);
      return iBase + 2;
    }
    if (bNoStore == 0) {
      iStatus = ac_SetNbfPoleFlag(pzSurf, lDir, lFlag);
      if (iStatus != 0) {
        grLog(kName, iStatus, "ac_SetNbfPoleFlag", kSrc, __LINE__);
        return iBase + 3;
      }
    }
  }
  if (plOut != nullptr) *plOut = lFlag;
  return 0;
}
}  // namespace gr_CheckNbfPole_cpp

int gr_CheckNbfPole2(const double* pdTol, NF_SURFACE* pzSurf, int32_t bNoStore, int32_t* plPoleU,
                     int32_t* plPoleV) {
  using namespace gr_CheckNbfPole_cpp;
  const int iU = PoleOfDirection(pdTol, pzSurf, 0, bNoStore, 10, plPoleU);
  if (iU != 0) return iU;
  return PoleOfDirection(pdTol, pzSurf, 1, bNoStore, 20, plPoleV);
}

int gr_CheckNbfPole(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plPoleU, int32_t* plPoleV) {
  return gr_CheckNbfPole2(pdTol, pzSurf, 0, plPoleU, plPoleV);
}
