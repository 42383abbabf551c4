// The check-log lines of the SurfaceNarrowPatch category.
#include "zuk_check/ck_WriteLogSurfaceNarrowPatch.h"

#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_SurfEval.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceNarrowPatch.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceNarrowPatch";
constexpr const char* kName = "ck_WriteLogSurfaceNarrowPatch";

struct Rows {
  int nU = 0;
  int nV = 0;
  KutAutoPtr<int> zUKnot, zVKnot;
  KutAutoPtr<double> zUWidth, zVWidth;
};

/// Knots iIndex and iIndex + 1 of direction iDir; iCode, iCode + 1 when either
/// cannot be had (the index comes from the file).
int st_Interval(const NF_SURFACE* pzSurf, int iDir, int iIndex, int iCode, double* pdStart, double* pdEnd) {
  if (ac_GetNbfKnot(pzSurf, iDir, iIndex, pdStart) != 0) {
    ax_ReportError(kName, iCode, "ac_GetNbfKnot", kSrc, __LINE__);
    return iCode;
  }
  if (iIndex == INT32_MAX || ac_GetNbfKnot(pzSurf, iDir, iIndex + 1, pdEnd) != 0) {
    ax_ReportError(kName, iCode + 1, "ac_GetNbfKnot", kSrc, __LINE__);
    return iCode + 1;
  }
  return 0;
}

int st_WriteByIdentification(std::FILE* pzFile, _AX_TSUR* pzTSur, const NF_SURFACE* pzSurf, const Rows& z) {
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
    return 20;
  }
  void* pFace = nullptr;
  if (const int iStatus = ax_GetTSurFirstFace(pzTSur, &pFace); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetTSurFirstFace", kSrc, __LINE__);
    return 21;
  }
  char acFace[kCkIdentificationSize] = {};
  if (pFace != nullptr) ck_GetIdentificationText(pFace, acFace);
  if (z.nU <= 0 && z.nV <= 0) {
    kfx_fprintf(pzFile, ",,,,,,,,,,\n");
    return 0;
  }
  double adRange[4] = {0.0, 0.0, 0.0, 0.0};  // u start, u end, v start, v end
  if (const int iStatus = gm_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]);
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "gm_GetSurfParamRange", kSrc, __LINE__);
    return 22;
  }
  if (z.nU > 0) {
    if (const int iCode = st_Interval(pzSurf, 0, z.zUKnot.Get()[0], 23, &adRange[0], &adRange[1]); iCode != 0)
      return iCode;
  } else if (const int iCode = st_Interval(pzSurf, 1, z.zVKnot.Get()[0], 25, &adRange[2], &adRange[3]); iCode != 0) {
    return iCode;
  }
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = nfGtPtVc(adTol, 0, (adRange[0] + adRange[1]) * 0.5, (adRange[2] + adRange[3]) * 0.5, pzSurf,
                                   adPoint, nullptr, nullptr);
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "nfGtPtVc", kSrc, __LINE__);
    return 28;
  }
  kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acFace, adPoint[0], adPoint[1], adPoint[2]);
  if (z.nU > 0)
    kfx_fprintf(pzFile, "Found %ld narrow patch(es) in U ( %lf [mm], ... ). ", static_cast<long>(z.nU),
                z.zUWidth.Get()[0]);
  if (z.nV > 0)
    kfx_fprintf(pzFile, "Found %ld narrow patch(es) in V ( %lf [mm], ... ). ", static_cast<long>(z.nV),
                z.zVWidth.Get()[0]);
  kfx_fprintf(pzFile, "\n");
  return 0;
}
}  // namespace ck_WriteLogSurfaceNarrowPatch_cpp

int ck_WriteLogSurfaceNarrowPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceNarrowPatch_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    Rows z;
    if (const int iStatus = ck_GetErrorInfoSurfaceNarrowPatch(pzAttr, &pzTSur, &z.nU, &z.zUKnot.Ref(),
                                                              &z.zUWidth.Ref(), &z.nV, &z.zVKnot.Ref(),
                                                              &z.zVWidth.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceNarrowPatch", kSrc, __LINE__);
      return 11;
    }
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 12;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 13, &iId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    if (iMode == 2) return st_WriteByIdentification(pzFile, pzTSur, pzSurf, z);
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 2001, 0, ",,%ld,%ld,%ld", iId, static_cast<long>(z.nU), static_cast<long>(z.nV));
    } else {
      char acTSur[kCkIdentificationSize];
      ck_GetIdentificationText(pzTSur, acTSur);
      kfx_fprintf(pzFile, ",,%ld,%s,%ld,%ld", iId, acTSur, static_cast<long>(z.nU), static_cast<long>(z.nV));
    }
    char acFormat[kAxMessageFormatSize] = {};
    ck_GetLogFormat(2002, 0, ",%lf,%lf,%lf", acFormat);
    const int anRow[2] = {z.nU, z.nV};
    const int* const aaiKnot[2] = {z.zUKnot.Get(), z.zVKnot.Get()};
    const double* const aadWidth[2] = {z.zUWidth.Get(), z.zVWidth.Get()};
    for (int iDir = 0; iDir < 2; ++iDir) {
      for (int i = 0; i < anRow[iDir]; ++i) {
        double dStart = 0.0;
        double dEnd = 0.0;
        if (const int iCode = st_Interval(pzSurf, iDir, aaiKnot[iDir][i], 31 + 2 * iDir, &dStart, &dEnd); iCode != 0)
          return iCode;
        kfx_fprintf(pzFile, acFormat, dStart, dEnd, aadWidth[iDir][i]);
      }
    }
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceNarrowPatch_cpp::kName, ck_WriteLogSurfaceNarrowPatch_cpp::kSrc)
}
