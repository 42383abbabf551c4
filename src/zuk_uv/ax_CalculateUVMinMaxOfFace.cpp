// UV boxes of loops and faces: the rectangle of the surface's parameter space
// that holds the parameter curves of a loop, the start of surface trimming.
#include "zuk_uv/ax_CalculateUVMinMaxOfFace.h"

#include <algorithm>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/nw_CurveBox.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUVGeomData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_uv/ax_ListNavigation.h"
#include "zuk_uv/gm_SamplePointsOnCurve.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CalculateUVMinMaxOfFace_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CalculateUVMinMaxOfFace";
// An empty union: any real box widens it.
constexpr double kHuge = 1e10;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// The 2D curve of a UV curve, null (status 0) when it has no UV geometry.
int UvcCurve(const char* acName, _AX_UVCRV* pzUvc, NW_CURVE** ppzCurve) {
  *ppzCurve = nullptr;
  _AX_UVGEOM* pzUvg = nullptr;
  int iStatus = ax_GetUvcGeom(pzUvc, &pzUvg);
  if (iStatus != 0) return Fail(acName, iStatus, "ax_GetUvcGeom", __LINE__);
  if (pzUvg == nullptr) return 0;
  iStatus = ax_GetUvgGeometryPtr(pzUvg, ppzCurve);
  if (iStatus != 0) return Fail(acName, iStatus, "ax_GetUvgGeometryPtr", __LINE__);
  return 0;
}

/// Owns the sample array of gm_SamplePointsOnCurve.
struct SampleParams {
  double* pdParam = nullptr;
  SampleParams() = default;
  SampleParams(const SampleParams&) = delete;
  SampleParams& operator=(const SampleParams&) = delete;
  ~SampleParams() { bfFreeMem(&pdParam); }
};
}  // namespace ax_CalculateUVMinMaxOfFace_cpp

int ax_CalculateUVMinMaxOfLoop2(const double* pdTol, _AX_LOOP* pzLoop, int32_t bControlBox,
                                double adBox[4]) {
  using namespace ax_CalculateUVMinMaxOfFace_cpp;
  constexpr const char* kName = "ax_CalculateUVMinMaxOfLoop2";
  try {
    if (pdTol == nullptr || pzLoop == nullptr || adBox == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    std::fill(adBox, adBox + 4, 0.0);
    _AX_UVCRV* pzFirst = nullptr;
    const int iFirst = ax_GetLoopFirstUvc(pzLoop, &pzFirst);
    if (iFirst != 0) return Fail(kName, iFirst, "ax_GetLoopFirstUvc", __LINE__);
    if (pzFirst == nullptr) return -1;
    adBox[0] = adBox[1] = kHuge;
    adBox[2] = adBox[3] = -kHuge;
    _AX_UVCRV* pzUvc = pzFirst;
    do {
      NW_CURVE* pzCurve = nullptr;
      int iStatus = UvcCurve(kName, pzUvc, &pzCurve);
      if (iStatus != 0) return iStatus;
      if (pzCurve == nullptr) {
        int32_t iDegen = 0;
        iStatus = ax_GetUvcCurveDegenFlag(pzUvc, &iDegen);
        if (iStatus != 0) return Fail(kName, iStatus, "ax_GetUvcCurveDegenFlag", __LINE__);
        if (iDegen != 1) return -1;
      } else {
        if (bControlBox == 0) return Fail(kName, 2, "nwBoxNbs", __LINE__);
        double adMin[2] = {0.0, 0.0};
        double adMax[2] = {0.0, 0.0};
        iStatus = nwBoxNbs2(pdTol, pzCurve, 2, adMin, adMax);
        if (iStatus != 0) return Fail(kName, iStatus, "nwBoxNbs2", __LINE__);
        adBox[0] = std::min(adBox[0], adMin[0]);
        adBox[1] = std::min(adBox[1], adMin[1]);
        adBox[2] = std::max(adBox[2], adMax[0]);
        adBox[3] = std::max(adBox[3], adMax[1]);
      }
      _AX_UVCRV* pzNext = nullptr;
      iStatus = ax_GetUvcNextInLoop(pzUvc, &pzNext);
      if (iStatus != 0) return Fail(kName, iStatus, "ax_GetUvcNextInLoop", __LINE__);
      pzUvc = pzNext;
    } while (pzUvc != nullptr && pzUvc != pzFirst);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CalculateUVMinMaxOfFace_cpp::kSrc)
}

int ax_CalcNbcMinMaxBySample(const double* pdTol, const NW_CURVE* pzCurve, double adMin[3],
                             double adMax[3], int32_t aiTrend[3]) {
  using namespace ax_CalculateUVMinMaxOfFace_cpp;
  constexpr const char* kName = "ax_CalcNbcMinMaxBySample";
  try {
    if (pdTol == nullptr || pzCurve == nullptr || adMin == nullptr || adMax == nullptr || aiTrend == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    int32_t nOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &nOrder) != 0) return Fail(kName, 11, "ac_GetNbcOrder", __LINE__);
    int32_t iRational = 0;
    if (ac_GetNbcRational(pzCurve, &iRational) != 0) return Fail(kName, 12, "ac_GetNbcRational", __LINE__);
    SampleParams zSamples;
    int32_t nSample = 0;
    if (gm_SamplePointsOnCurve(pdTol[1], pzCurve, iRational == 1 ? 3 * nOrder : nOrder, &nSample,
                               &zSamples.pdParam) != 0 ||
        nSample < 1)
      return Fail(kName, 21, "gm_SamplePointsOnCurve", __LINE__);
    double adPrev[3] = {0.0, 0.0, 0.0};
    if (ax_gtptvc(pdTol, 0, zSamples.pdParam[0], pzCurve, adPrev, nullptr, nullptr) != 0)
      return Fail(kName, 12, "ax_gtptvc", __LINE__);
    double adLo[3], adHi[3];
    int32_t anUp[3] = {0, 0, 0}, anDown[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) adLo[c] = adHi[c] = adPrev[c];
    for (int32_t k = 1; k < nSample; ++k) {
      double adPnt[3] = {0.0, 0.0, 0.0};
      if (ax_gtptvc(pdTol, 0, zSamples.pdParam[k], pzCurve, adPnt, nullptr, nullptr) != 0)
        return Fail(kName, 13, "ax_gtptvc", __LINE__);
      for (int c = 0; c < 3; ++c) {
        adLo[c] = std::min(adLo[c], adPnt[c]);
        adHi[c] = std::max(adHi[c], adPnt[c]);
        if (adPnt[c] - adPrev[c] > pdTol[0]) ++anUp[c];
        if (adPrev[c] - adPnt[c] > pdTol[0]) ++anDown[c];
        adPrev[c] = adPnt[c];
      }
    }
    for (int c = 0; c < 3; ++c) {
      // A few steps against the run are noise of the samples, not a turn.
      if (anUp[c] < 0.1 * anDown[c]) anUp[c] = 0;
      if (anDown[c] < 0.1 * anUp[c]) anDown[c] = 0;
      adMin[c] = adLo[c];
      adMax[c] = adHi[c];
      aiTrend[c] = anUp[c] > 0 && anDown[c] == 0 ? 1 : (anUp[c] == 0 && anDown[c] > 0 ? -1 : 0);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CalculateUVMinMaxOfFace_cpp::kSrc)
}
