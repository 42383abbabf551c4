// The patch G2 check of one trimmed surface and its forwarder for the cleaner.
#include "zuk_check/ck_CheckSurfacePatchG2.h"

#include <numbers>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ElementMustBeChecked.h"
#include "zuk_check/ck_SetErrorSurfacePatchG2.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_CheckSurfaceG2.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_CheckSurfacePatchG2_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_CheckSurfacePatchG2";
// A measure above this is a tangent break (gm_CheckSurfaceG2 gives 10 there),
// which another check reports; the G2 check keeps only true curvature jumps.
constexpr double kMaxG2Measure = 3.0;
constexpr int kCategory = 138;

/// The knot lines and largest measures of one direction, owned until released.
struct DirectionLines {
  int32_t n = 0;
  KutAutoPtr<double> adKnot;
  KutAutoPtr<double> adMin;
  KutAutoPtr<double> adMax;
};
}  // namespace ck_CheckSurfacePatchG2_cpp

int st_CheckSurfacePatchG2Range(_AX_TSUR* pzTSur, const double adThreshold[4], int* pbFound) {
  using namespace ck_CheckSurfacePatchG2_cpp;
  constexpr const char* kName = "st_CheckSurfacePatchG2Range";
  try {
    if (pbFound == nullptr || adThreshold == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pbFound = 0;
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0) {
      ax_ReportError(kName, 11, "ax_GetTol", kSrc, __LINE__);
      return 11;
    }
    adTol[2] = adThreshold[0];
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzTSur, kCategory, 0, &bMust) != 0) {
      ax_ReportError(kName, 12, "ck_ElementMustBeChecked2", kSrc, __LINE__);
      return 12;
    }
    if (bMust == 0) return 0;
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurf) != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, 13, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 13;
    }
    const double dAngle = adThreshold[1] * std::numbers::pi / 180.0;
    DirectionLines azLines[2];
    for (int32_t iDir = 0; iDir < 2; ++iDir) {
      DirectionLines& z = azLines[iDir];
      const int rc = gm_CheckSurfaceG2(adTol, dAngle, pzSurf, iDir, &z.n, &z.adKnot.Ref(), &z.adMin.Ref(),
                                       &z.adMax.Ref());
      if (rc != 0) {
        ax_ReportError(kName, 21 + iDir, "gm_CheckSurfaceG2", kSrc, __LINE__);
        return 21 + iDir;
      }
    }
    const int nAll = azLines[0].n + azLines[1].n;
    KutAutoPtr<int> aiDirection;
    KutAutoPtr<double> adParameter;
    KutAutoPtr<double> adValue;
    const std::size_t nBlock = static_cast<std::size_t>(nAll);
    int iAlloc = 0;
    if (nAll > 0 && ax_calloc(nBlock, sizeof(int), &aiDirection.Ref()) != 0) iAlloc = 31;
    else if (nAll > 0 && ax_calloc(nBlock, sizeof(double), &adParameter.Ref()) != 0) iAlloc = 32;
    else if (nAll > 0 && ax_calloc(nBlock, sizeof(double), &adValue.Ref()) != 0) iAlloc = 33;
    if (iAlloc != 0) {
      ax_ReportError(kName, iAlloc, "ax_calloc", kSrc, __LINE__);
      return iAlloc;
    }
    int nKept = 0;
    for (int iDir = 0; iDir < 2; ++iDir) {
      const DirectionLines& z = azLines[iDir];
      for (int32_t k = 0; k < z.n; ++k) {
        const double dValue = z.adMax[k];
        if (!(dValue <= kMaxG2Measure && dValue > adThreshold[2] && dValue < adThreshold[3])) continue;
        aiDirection[nKept] = iDir;
        adParameter[nKept] = z.adKnot[k];
        adValue[nKept] = dValue;
        ++nKept;
      }
    }
    if (nKept == 0) return 0;
    if (ck_SetErrorSurfacePatchG2(pzTSur, nKept, aiDirection, adParameter, adValue, nullptr) != 0) {
      ax_ReportError(kName, 41, "ck_SetErrorSurfacePatchG2", kSrc, __LINE__);
      return 41;
    }
    *pbFound = 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CheckSurfacePatchG2_cpp::kSrc)
}

int ck_CheckSurfacePatchG2(_AX_TSUR* pzTSur, const double adThreshold[4], int* pbFound) {
  return st_CheckSurfacePatchG2Range(pzTSur, adThreshold, pbFound);
}
