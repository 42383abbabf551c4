// The check-log lines of the SurfaceInflection category.
#include "zuk_check/ck_WriteLogSurfaceInflection.h"

#include <atomic>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceInflection.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetNbfKnots.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceInflection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceInflection";
constexpr const char* kName = "ck_WriteLogSurfaceInflection";

// Registered once at start-up by the surface quality tests, read by the writers.
std::atomic<CkPatchInflectionFunc> g_pfPatchInflection{nullptr};

/// The patch's inflection points and its box (U start, U end, V start, V end).
struct PatchInflection {
  int nPoint = 0;
  KutAutoPtr<int> zWork;
  KutAutoPtr<double> zU;
  KutAutoPtr<double> zV;
  double adBox[4] = {0.0, 0.0, 0.0, 0.0};
};

// Distinct knots iIndex and iIndex + 1 of direction iDir into pdPair.
int st_SpanOfDirection(const double* adTol, const NF_SURFACE* pzSurf, int iDir, int iIndex, int iCode, double* pdPair) {
  int32_t nKnot = 0;
  KutAutoPtr<double> zKnot;
  if (const int iStatus = gm_GetNbfKnots(adTol[1], pzSurf, iDir, &nKnot, &zKnot.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "gm_GetNbfKnots", kSrc, __LINE__);
    return iCode;
  }
  // The index comes from the record; the surface may have changed since the check.
  if (iIndex < 0 || iIndex + 1 >= nKnot) {
    ax_ReportError(kName, iCode, "Invalid segment index", kSrc, __LINE__);
    return iCode;
  }
  pdPair[0] = zKnot.Get()[iIndex];
  pdPair[1] = zKnot.Get()[iIndex + 1];
  return 0;
}

int st_GetInflectionOfPatch(_AX_TSUR* pzTSur, int iU, int iV, PatchInflection* pzOut) {
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
    return 1;
  }
  pzOut->nPoint = 0;
  NF_SURFACE* pzSurf = nullptr;
  if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
    ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
    return 11;
  }
  const CkPatchInflectionFunc pfFind = g_pfPatchInflection.load(std::memory_order_acquire);
  if (pfFind == nullptr) {
    ax_ReportError(kName, 21, "gm_GetNbfInflection not registered", kSrc, __LINE__);
    return 21;
  }
  if (const int iStatus =
          pfFind(adTol, pzSurf, iU, iV, &pzOut->nPoint, &pzOut->zWork.Ref(), &pzOut->zU.Ref(), &pzOut->zV.Ref());
      iStatus != 0 || pzOut->nPoint < 0 ||
      (pzOut->nPoint > 0 && (pzOut->zU.Get() == nullptr || pzOut->zV.Get() == nullptr))) {
    ax_ReportError(kName, iStatus, "gm_GetNbfInflection", kSrc, __LINE__);
    return 21;
  }
  if (const int iStatus = st_SpanOfDirection(adTol, pzSurf, 0, iU, 32, &pzOut->adBox[0]); iStatus != 0) return iStatus;
  return st_SpanOfDirection(adTol, pzSurf, 1, iV, 33, &pzOut->adBox[2]);
}
}  // namespace ck_WriteLogSurfaceInflection_cpp

void ck_SetPatchInflectionEntry(CkPatchInflectionFunc pfFunc) {
  ck_WriteLogSurfaceInflection_cpp::g_pfPatchInflection.store(pfFunc, std::memory_order_release);
}

int ck_WriteLogSurfaceInflection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceInflection_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int aiValue[5] = {0, -1, -1, 0, 0};
    if (const int iStatus = ck_GetErrorInfoSurfaceInflection(pzAttr, &pzTSur, &aiValue[0], &aiValue[1], &aiValue[2],
                                                             &aiValue[3], &aiValue[4]);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceInflection", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &lId); iStatus != 0) return iStatus;
    PatchInflection zPatch;
    if (const int iStatus = st_GetInflectionOfPatch(pzTSur, aiValue[1], aiValue[2], &zPatch); iStatus != 0) {
      ax_ReportError(kName, iStatus, "st_GetInflectionOfPatch", kSrc, __LINE__);
      return 13;
    }
    ck_WriteLogLine(pzFile, 4501, 1, "    Surface ID[%ld], Number of error patches[%ld]\n", lId,
                    static_cast<long>(aiValue[0]));
    ck_WriteLogLine(pzFile, 4502, 1, "        Ssegment that has maximum inflection points[%lf - %lf, %lf - %lf]\n",
                    zPatch.adBox[0], zPatch.adBox[1], zPatch.adBox[2], zPatch.adBox[3]);
    for (int i = 0; i < zPatch.nPoint; ++i)
      ck_WriteLogLine(pzFile, 4503, 1, "        inflection point is (%lf , %lf) \n", zPatch.zU.Get()[i],
                      zPatch.zV.Get()[i]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceInflection_cpp::kName, ck_WriteLogSurfaceInflection_cpp::kSrc)
}
