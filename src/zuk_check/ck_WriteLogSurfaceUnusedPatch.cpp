// The check-log lines of the SurfaceUnusedPatch category.
#include "zuk_check/ck_WriteLogSurfaceUnusedPatch.h"

#include <cstddef>
#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_check/ck_GetErrorInfoSurfaceUnusedPatch.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceUnusedPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceUnusedPatch";
constexpr const char* kName = "ck_WriteLogSurfaceUnusedPatch";
constexpr const char* kHead = "    Surface ID[%ld]\n";
constexpr const char* kURun = "        U : [%lf] - [%lf]\n";
constexpr const char* kVRun = "        V : [%lf] - [%lf]\n";

/// The runs of consecutive span indices of one direction as (first knot of
/// the run, last knot of the run) pairs in a new array of 2 * nSpan reals.
/// Status: 0 (no array for nSpan <= 0); 1 "NULL pointer"; 2 "ax_calloc"; 4, 5
/// the first, last knot of a run.
int st_GetPatchIdRegion(const NF_SURFACE* pzSurf, int iDir, int nSpan, const int* aiSpan, int* pnRun,
                        double** padRun) {
  constexpr const char* kRegion = "st_GetPatchIdRegion";
  if (pnRun == nullptr || padRun == nullptr) {
    ax_ReportError(kRegion, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pnRun = 0;
  if (nSpan <= 0) return 0;
  KutAutoPtr<double> zRun;
  if (ax_calloc(2 * static_cast<std::size_t>(nSpan), sizeof(double), &zRun.Ref()) != 0) {
    ax_ReportError(kRegion, 2, "ax_calloc", kSrc, __LINE__);
    return 2;
  }
  int nRun = 0;
  for (int i = 0; i < nSpan;) {
    int j = i;
    while (j + 1 < nSpan && aiSpan[j] != INT32_MAX && aiSpan[j + 1] == aiSpan[j] + 1) ++j;
    double* const ad = zRun.Get() + 2 * static_cast<std::ptrdiff_t>(nRun);
    if (const int iStatus = ac_GetNbfKnot(pzSurf, iDir, aiSpan[i], &ad[0]); iStatus != 0) {
      ax_ReportError(kRegion, iStatus, "ac_GetNbfKnot", kSrc, __LINE__);
      return 4;
    }
    // The index comes from the file: its successor must still be an int.
    if (aiSpan[j] == INT32_MAX || ac_GetNbfKnot(pzSurf, iDir, aiSpan[j] + 1, &ad[1]) != 0) {
      ax_ReportError(kRegion, 5, "ac_GetNbfKnot", kSrc, __LINE__);
      return 5;
    }
    ++nRun;
    i = j + 1;
  }
  *pnRun = nRun;
  *padRun = zRun.Release();
  return 0;
}

void st_WriteRuns(std::FILE* pzFile, int nRun, const double* adRun, int iFirstMsg, int iNextMsg,
                  const char* acDefault) {
  for (int i = 0; i < nRun; ++i)
    ck_WriteLogLine(pzFile, i == 0 ? iFirstMsg : iNextMsg, 1, acDefault, adRun[2 * i], adRun[2 * i + 1]);
}
}  // namespace ck_WriteLogSurfaceUnusedPatch_cpp

int ck_WriteLogSurfaceUnusedPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceUnusedPatch_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nU = 0;
    int nV = 0;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    if (const int iStatus = ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, &pzTSur, &nU, &zU.Ref(), &nV, &zV.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceUnusedPatch2", kSrc, __LINE__);
      return 21;
    }
    int iResult = 0;
    long iId = 0;
    if (ck_GetLogElementId(kName, kSrc, pzTSur, 22, &iId) != 0) {
      iId = 0;
      iResult = 22;
    }
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 23;
    }
    int anRun[2] = {0, 0};
    KutAutoPtr<double> azRun[2];
    const int anSpan[2] = {nU, nV};
    const int* const aaiSpan[2] = {zU.Get(), zV.Get()};
    for (int iDir = 0; iDir < 2; ++iDir) {
      if (const int iStatus =
              st_GetPatchIdRegion(pzSurf, iDir, anSpan[iDir], aaiSpan[iDir], &anRun[iDir], &azRun[iDir].Ref());
          iStatus != 0) {
        ax_ReportError("st_GetPatchIdRegionUV", iStatus, "st_GetPatchIdRegion", kSrc, __LINE__);
        ax_ReportError(kName, 23, "st_GetPatchIdRegionUV", kSrc, __LINE__);
        return 23;
      }
    }
    ck_WriteLogLine(pzFile, 6201, 1, kHead, iId);
    st_WriteRuns(pzFile, anRun[0], azRun[0].Get(), 6202, 6203, kURun);
    st_WriteRuns(pzFile, anRun[1], azRun[1].Get(), anRun[0] > 0 ? 6205 : 6204, 6205, kVRun);
    return iResult;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceUnusedPatch_cpp::kName, ck_WriteLogSurfaceUnusedPatch_cpp::kSrc)
}
