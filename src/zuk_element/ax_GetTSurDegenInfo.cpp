// The poles of a surface with their coordinates.
#include "zuk_element/ax_GetTSurDegenInfo.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_FitSurfaceToConstraintCurves.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetTSurDegenInfo_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetTSurDegenInfo";
constexpr int32_t kPoleUnknown = -1;
constexpr int32_t kPoleStart = 1;
constexpr int32_t kPoleEnd = 2;
constexpr int32_t kPoleBoth = 3;

// The stored pole flag of one direction, computed when not yet known.
int st_GetPoleFlag(const double adTol[3], NF_SURFACE* pzSurface, int32_t iDir, int32_t* piFlag) {
  constexpr const char* kName = "ax_ax_GetTSurDegenInfo";
  int iRc = ac_GetNbfPoleFlag(pzSurface, iDir, piFlag);
  if (iRc != 0) {
    ax_ReportCalleeError(kName, iRc, "ac_GetNbfPoleFlag", kSrc, __LINE__);
    return iRc;
  }
  if (*piFlag != kPoleUnknown) return 0;
  iRc = ax_CheckDgnOfNbf(adTol, iDir, pzSurface, piFlag);
  if (iRc != 0) ax_ReportCalleeError(kName, iRc, "ax_CheckDgnOfNbf", kSrc, __LINE__);
  return iRc;
}

int st_SetPole(double dWeightTol, const NF_SURFACE* pzSurface, int32_t iU, int32_t iV, int32_t iSide, int32_t iSlot,
               AX_DEGEN_INFO* pzInfo) {
  const int iRc = ac_GetNbfCptOrd(dWeightTol, pzSurface, iU, iV, pzInfo->aadPole[iSlot]);
  if (iRc != 0) {
    ax_ReportCalleeError("GetPoleCoordinates", iRc, "ac_GetNbfCptOrd", kSrc, __LINE__);
    return iRc;
  }
  pzInfo->aiSide[iSlot] = iSide;
  pzInfo->iNumPole = iSlot + 1;
  return 0;
}

// The poles of one direction: first = side code of its start, the end's is first + 1.
int st_SetPolesOfDirection(double dWeightTol, const NF_SURFACE* pzSurface, int32_t iFlag, int32_t iSideStart,
                           int32_t iEndU, int32_t iEndV, AX_DEGEN_INFO* pzInfo) {
  int iRc = 0;
  if (iFlag == kPoleStart || iFlag == kPoleBoth) {
    if ((iRc = st_SetPole(dWeightTol, pzSurface, 0, 0, iSideStart, 0, pzInfo)) != 0) return iRc;
  }
  if (iFlag == kPoleEnd) return st_SetPole(dWeightTol, pzSurface, iEndU, iEndV, iSideStart + 1, 0, pzInfo);
  if (iFlag == kPoleBoth) return st_SetPole(dWeightTol, pzSurface, iEndU, iEndV, iSideStart + 1, 1, pzInfo);
  return 0;
}
}  // namespace ax_GetTSurDegenInfo_cpp

int ax_GetTSurDegenInfo(_AX_TSUR* pzTSur, AX_DEGEN_INFO* pzInfo) {
  using namespace ax_GetTSurDegenInfo_cpp;
  constexpr const char* kName = "ax_GetTSurDegenInfo";
  double adTol[3] = {};
  int iRc = ax_GetTol(adTol);
  if (iRc != 0) {
    ax_ReportCalleeError(kName, iRc, "ax_GetTol", kSrc, __LINE__);
    return iRc;
  }
  NF_SURFACE* pzSurface = nullptr;
  if ((iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface)) != 0) {
    ax_ReportCalleeError(kName, iRc, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
    return iRc;
  }
  if ((iRc = ax_ax_GetTSurDegenInfo(adTol, pzSurface, pzInfo)) != 0)
    ax_ReportCalleeError(kName, iRc, "ax_GetNbfDegenInfo", kSrc, __LINE__);
  return iRc;
}

int ax_ax_GetTSurDegenInfo(const double adTol[3], NF_SURFACE* pzSurface, AX_DEGEN_INFO* pzInfo) {
  using namespace ax_GetTSurDegenInfo_cpp;
  constexpr const char* kName = "ax_ax_GetTSurDegenInfo";
  if (pzInfo == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  pzInfo->iNumPole = 0;
  pzInfo->pzSurface = pzSurface;
  int32_t iPoleU = 0;
  int32_t iPoleV = 0;
  int iRc = st_GetPoleFlag(adTol, pzSurface, 0, &iPoleU);
  if (iRc == 0) iRc = st_GetPoleFlag(adTol, pzSurface, 1, &iPoleV);
  if (iRc != 0) return iRc;
  if (iPoleU == 0 && iPoleV == 0) return 0;
  if ((iRc = GetPoleCoordinates(pzSurface, iPoleU, iPoleV, pzInfo)) != 0)
    ax_ReportCalleeError(kName, iRc, "GetPoleCoordinates", kSrc, __LINE__);
  return iRc;
}

int GetPoleCoordinates(const NF_SURFACE* pzSurface, int32_t iPoleU, int32_t iPoleV, AX_DEGEN_INFO* pzInfo) {
  using namespace ax_GetTSurDegenInfo_cpp;
  constexpr const char* kName = "GetPoleCoordinates";
  if (pzInfo == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  // Both set happens on badly built surfaces; the v poles are the ones the callers expect.
  if (iPoleU != 0 && iPoleV != 0) ax_ReportError(kName, 1, "Surface is degenerated in both direction!?", kSrc, __LINE__);
  pzInfo->iNumPole = 0;
  double adTol[3] = {};
  int iRc = ax_GetTol(adTol);
  if (iRc != 0) {
    ax_ReportCalleeError(kName, iRc, "ax_GetTol", kSrc, __LINE__);
    return iRc;
  }
  int32_t nU = 0;
  int32_t nV = 0;
  if ((iRc = nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr)) != 0) {
    ax_ReportCalleeError(kName, iRc, "nfGetInt", kSrc, __LINE__);
    return iRc;
  }
  if (iPoleV == kPoleStart || iPoleV == kPoleEnd || iPoleV == kPoleBoth)
    return st_SetPolesOfDirection(adTol[1], pzSurface, iPoleV, AX_POLE_V_START, 0, nV - 1, pzInfo);
  return st_SetPolesOfDirection(adTol[1], pzSurface, iPoleU, AX_POLE_U_START, nU - 1, 0, pzInfo);
}
