// Breaking faces at parameters: the side tests of a face against a cut
// parameter and the second division after the UV curves are made anew.
#include "zuk_topology/ax_BreakFaceSteps.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_RecordFlag.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ax_GetTol.h"
#include "zuk_env/ax_GetModel.h"
#include "zuk_list/ax_DoForAll.h"
#include "zuk_list/ax_ElementNeighbour.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_topology/df_DivideFaceAtParameter.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_BreakFace_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_BreakFace";
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Width of the band around t in the parameter of the cut direction: the model
/// tolerance in parameter units of the surface, scaled as the division scales it.
int st_ParameterBand(_AX_FACE* pzFace, int32_t iDirection, double adCalcTol[3], double* pdBand) {
  constexpr const char* kName = "st_CheckArea";
  double dTol0 = 0.0;
  if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0 || ax_GetTol(adCalcTol) != 0)
    return Fail(kName, 2, "ax_GetModelTolerance", __LINE__);
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
    return Fail(kName, 3, "ax_GetFaceSurfGeometryPtr", __LINE__);
  double adParTol[2] = {};
  if (nfParTol(pzSurface, &adParTol[0], &adParTol[1]) == 0) {
    *pdBand = dTol0 / adCalcTol[0] * adParTol[iDirection == 1 ? 0 : 1];
    return 0;
  }
  // A surface degenerate along a side has no parameter tolerance; the model's
  // UV tolerance stands in, and the failure is not the caller's.
  erClear();
  if (ax_GetModelUVTolerance(ax_GetModel(), 0, pdBand) != 0) return Fail(kName, 3, "ax_GetModelUVTolerance", __LINE__);
  return 0;
}

/// Widens [*pdMin, *pdMax] by the cut-direction coordinate of the UV curve at
/// its start in loop direction and at its middle.
int st_SampleUvc(_AX_UVCRV* pzUvc, int iCoord, const double adCalcTol[3], double* pdMin, double* pdMax) {
  constexpr const char* kName = "st_CheckArea";
  int iFlag = 0;
  // A curve whose direction is not stored is not placed in its loop.
  if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0 || (iFlag != 1 && iFlag != -1))
    return Fail(kName, 13, "ax_getdir", __LINE__);
  int32_t iStatus = 0;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0)
    return Fail(kName, 14, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  if (pzCurve == nullptr) return Fail(kName, 15, "NO UV CURVE", __LINE__);
  double s = 0.0, e = 0.0;
  if (ac_GetNbcParamRange(pzCurve, &s, &e) != 0) return Fail(kName, 21, "ac_GetNbcParamRange", __LINE__);
  double adStart[3] = {}, adMid[3] = {};
  if (nwGtPtVc(adCalcTol, 0, iFlag == 1 ? s : e, pzCurve, adStart, nullptr, nullptr) != 0)
    return Fail(kName, 22, "nwGtPtVc", __LINE__);
  if (nwGtPtVc(adCalcTol, 0, 0.5 * (s + e), pzCurve, adMid, nullptr, nullptr) != 0)
    return Fail(kName, 23, "nwGtPtVc", __LINE__);
  for (const double d : {adStart[iCoord], adMid[iCoord]}) {
    if (d > *pdMax) *pdMax = d;
    if (d < *pdMin) *pdMin = d;
  }
  return 0;
}

int st_CheckArea(_AX_FACE* pzFace, int32_t iDirection, double t, int32_t* pbLower) {
  constexpr const char* kName = "st_CheckArea";
  try {
    if (pbLower == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
    *pbLower = -1;
    double adCalcTol[3] = {};
    double dBand = 0.0;
    const int iBand = st_ParameterBand(pzFace, iDirection, adCalcTol, &dBand);
    if (iBand != 0) return iBand;

    _AX_LOOP* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0) return Fail(kName, 11, "ax_GetFaceFirstOuterLoop", __LINE__);
    int nUvc = 0;
    void** apUvc = nullptr;
    if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc) != 0) {
      ax_free(&apUvc);
      return Fail(kName, 12, "ax_GetAllElement", __LINE__);
    }
    const int iCoord = iDirection == 1 ? 0 : 1;
    double dMax = -1e-12;
    double dMin = 1e12;
    int rc = 0;
    for (int k = 0; k < nUvc && rc == 0; ++k)
      rc = st_SampleUvc(static_cast<_AX_UVCRV*>(apUvc[k]), iCoord, adCalcTol, &dMin, &dMax);
    ax_free(&apUvc);
    if (rc != 0) return rc;
    // Entirely on one side of the band: the side whose far end is nearer to t.
    if ((dMax - (t + dBand)) * ((t - dBand) - dMin) <= 0.0) *pbLower = (dMax - t) < (t - dMin) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_IsUVCWithout2DGeom(void* pUvc, void* /*pUserData*/) {
  int iStatus = 0;
  const int rc = ax_GetUvcGeomStatus(static_cast<_AX_UVCRV*>(pUvc), &iStatus);
  if (rc != 0) return rc;
  return iStatus != 1 ? -1 : 0;
}

int st_IsFaceWithUVCWithout2DGeom(void* pLoop, void* pUserData) {
  return ax_DoForAllWithData(pLoop, kLoopUvcList, &st_IsUVCWithout2DGeom, kAxDoForAllStopAtError, pUserData);
}

int st_RecreateUvAndDivideAgain(_AX_FACE* pzFace, int32_t iDirection, double t, int32_t iBreakOption,
                                int32_t* piCount, _AX_FACE** ppzLower, _AX_FACE** ppzUpper) {
  constexpr const char* kName = "st_RecreateUvAndDivideAgain";
  try {
    const int iWalk =
        ax_DoForAllWithData(pzFace, kFaceLoopList, &st_IsFaceWithUVCWithout2DGeom, kAxDoForAllStopAtError, nullptr);
    if (iWalk > 0) {
      ax_ReportError("st_IsFaceWithUVCWithout2DGeom", iWalk, "ax_DoForAll", kSrc, __LINE__);
      return -1;
    }
    // Every curve has its 2D geometry: making them anew would change nothing.
    if (iWalk == 0) return -1;
    // The self-intersection test of the surface (gm_CheckSelfIntSurf2) is not
    // in this build; the face's remaining UV geometry is kept, as for a surface
    // that does not intersect itself.
    const int rc = df_DivideFaceByParameter3(pzFace, iDirection, t, 0, iBreakOption, piCount, ppzLower, ppzUpper,
                                             nullptr, nullptr);
    if (rc == 0) return 0;
    ax_ReportCalleeError(kName, rc, "df_DivideFaceByParameter3", kSrc, __LINE__);
    return 1;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

}  // namespace ax_BreakFace_cpp
