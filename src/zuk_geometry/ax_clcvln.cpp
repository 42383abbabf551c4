// The cached length of a curve element.
#include "zuk_geometry/ax_clcvln.h"

#include "geometry_core/nw_Length.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_clcvln_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ax_clcvln";
constexpr const char* kName = "ax_clcvln";
constexpr int32_t kLengthFromGeometry = 2;
constexpr int32_t kShortCurveTolIndex = 5;

int Fail(int iCode, const char* acMessage, int iLine) {
  ax_ReportError(kName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
}  // namespace ax_clcvln_cpp

int gm_IsShortCurve2(const double adTol[2], double dThreshold, const NW_CURVE* pzCurve, int32_t bWhole, double dT0,
                     double dT1, int32_t bPrecise, int32_t* pbShort, double* pdLength, int32_t* pbPrecise) {
  return nwIsShortCurve2(adTol, dThreshold, pzCurve, bWhole, dT0, dT1, bPrecise, pbShort, pdLength, pbPrecise);
}

int ax_clcvln(_AX_CURVE* pzCurve, double* pdLength) {
  using namespace ax_clcvln_cpp;
  try {
    int32_t iType = 0;
    int iRc = ax_GetCurveLengthType(pzCurve, &iType);
    if (iRc != 0) return Fail(iRc, "ax_GetCurveLengthType", __LINE__);
    double dStored = 0.0;
    if (iType != 0) {
      if ((iRc = ax_GetCurveLength(pzCurve, &dStored)) != 0) return Fail(iRc, "ax_GetCurveLength", __LINE__);
      if (pdLength != nullptr) *pdLength = dStored;
      return 0;
    }
    double adTol[3] = {};
    if ((iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol)) != 0)
      return Fail(iRc, "ax_GetModelCalcTolerances", __LINE__);
    double dThreshold = 0.0;
    if ((iRc = ax_GetModelTolerance(ax_GetModel(), kShortCurveTolIndex, &dThreshold)) != 0)
      return Fail(iRc, "st_GetTolShortCurve", __LINE__);
    NW_CURVE* pzGeom = nullptr;
    if ((iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeom)) != 0) return Fail(iRc, "ax_GetCurveGeometryPtr", __LINE__);
    int32_t bShort = 0;
    int32_t bPrecise = 0;
    double dLength = 0.0;
    if ((iRc = gm_IsShortCurve2(adTol, dThreshold, pzGeom, 1, 0.0, 0.0, 1, &bShort, &dLength, &bPrecise)) != 0)
      return Fail(iRc, "gm_IsShortCurve2", __LINE__);
    if (bPrecise == 0) {
      ax_ReportError(kName, 0, "internal error", kSrc, __LINE__);
    } else {
      kfc::KxmBrepCurve& zCurve = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepCurve>(pzCurve, kSrc, __LINE__);
      zCurve.SetLengthType(kLengthFromGeometry);
      zCurve.SetLength(dLength);
    }
    if (dLength > 0.0) {
      if (pdLength != nullptr) *pdLength = dLength;
      return 0;
    }
    if ((iRc = ax_GetCurveLength(pzCurve, &dStored)) != 0) return Fail(iRc, "ax_GetCurveLength", __LINE__);
    if (pdLength != nullptr) *pdLength = dStored;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
