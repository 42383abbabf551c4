// The check-log lines of the patch-structure categories of trimmed surfaces.
#include "zuk_check/ck_WriteLogSurfacePatchShape.h"

#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchShape.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacePatchShape_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacePatchShape";

int st_GetTol(const char* acName, double adTol[3]) {
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTol", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

/// A format of its own buffer, fetched once.
struct Format {
  Format(int iMsgNo, int bKeepLineBreak, const char* acDefault) {
    ck_GetLogFormat(iMsgNo, bKeepLineBreak, acDefault, ac);
  }
  char ac[kAxMessageFormatSize] = {};
};
}  // namespace ck_WriteLogSurfacePatchShape_cpp

int ck_WriteLogSurfaceMaxNumPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceMaxNumPatch";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nU = 0, nV = 0, nTotal = 0;
    if (const int iStatus = ck_GetErrorInfoSurfaceMaxNumPatch(pzAttr, &pzTSur, &nU, &nV, &nTotal); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceMaxNumPatch", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 2201, 1, "   Surface ID[%ld], NumPatch[%ld = %ld * %ld]\n", iId, static_cast<long>(nTotal),
                    static_cast<long>(nU), static_cast<long>(nV));
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_WriteLogSurfacePatchShape_cpp::kSrc)
}

int ck_WriteLogSurfaceBadAspectPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceBadAspectPatch";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iCode = st_GetTol(kName, adTol); iCode != 0) return iCode;
    _AX_TSUR* pzTSur = nullptr;
    int nPatch = 0;
    KutAutoPtr<int> zU, zV, zDir;
    KutAutoPtr<double> zRatio;
    if (const int iStatus = ck_GetErrorInfoSurfaceBadAspectPatch(pzAttr, &pzTSur, &nPatch, &zU.Ref(), &zV.Ref(),
                                                                 &zDir.Ref(), &zRatio.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceBadAspectPatch", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 2301, 0, ",,%ld,%ld", iId, static_cast<long>(nPatch));
    const Format zKnots(2302, 0, ",%lf,%lf,%lf,%lf");
    const Format azDir[2] = {{2303, 0, ",U"}, {2304, 0, ",V"}};
    const Format azZero[2] = {{2305, 1, ",distance along U is almost zero\n"},
                              {2306, 1, ",distance along V is almost zero\n"}};
    const Format azAspect[2] = {{2307, 1, ",,%lf\n"}, {2308, 1, ",,,%lf\n"}};
    const Format zNextLine(2309, 0, ",,,");
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 22;
    }
    for (int i = 0; i < nPatch; ++i) {
      if (i > 0) kfx_fprintf(pzFile, zNextLine.ac);
      const int aiIndex[2] = {zU.Get()[i], zV.Get()[i]};
      double adKnot[4] = {0.0, 0.0, 0.0, 0.0};
      for (int k = 0; k < 4; ++k) {
        const int iDirKnot = k / 2;
        const long iIndex = static_cast<long>(aiIndex[iDirKnot]) + k % 2;
        // The index comes from the file; the accessor checks its range.
        if (iIndex > INT32_MAX || ac_GetNbfKnot(pzSurf, iDirKnot, static_cast<int32_t>(iIndex), &adKnot[k]) != 0) {
          ax_ReportError(kName, 22 + k, "ac_GetNbfKnot", kSrc, __LINE__);
          return 22 + k;
        }
      }
      kfx_fprintf(pzFile, zKnots.ac, adKnot[0], adKnot[1], adKnot[2], adKnot[3]);
      const int iDir = zDir.Get()[i] == 0 ? 0 : 1;
      kfx_fprintf(pzFile, azDir[iDir].ac);
      const double dRatio = zRatio.Get()[i];
      if (adTol[1] > dRatio)
        kfx_fprintf(pzFile, azZero[iDir].ac);
      else
        kfx_fprintf(pzFile, azAspect[iDir].ac, 1.0 / dRatio);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_WriteLogSurfacePatchShape_cpp::kSrc)
}

int ck_WriteLogSurfaceBadAspect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceBadAspect";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iCode = st_GetTol(kName, adTol); iCode != 0) return iCode;
    _AX_TSUR* pzTSur = nullptr;
    int iDirection = 0;
    double dRatio = 0.0;
    if (const int iStatus = ck_GetErrorInfoSurfaceBadAspect(pzAttr, &pzTSur, &iDirection, &dRatio); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceBadAspect", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    const bool bU = iDirection == 0;
    if (bU)
      ck_WriteLogLine(pzFile, 2401, 0, ",,%ld,U", iId);
    else
      ck_WriteLogLine(pzFile, 2402, 0, ",,%ld,V", iId);
    if (adTol[1] > dRatio) {
      if (bU)
        ck_WriteLogLine(pzFile, 2403, 1, ",distance along U is almost zero\n");
      else
        ck_WriteLogLine(pzFile, 2404, 1, ",distance along V is almost zero\n");
    } else if (bU) {
      ck_WriteLogLine(pzFile, 2405, 1, ",,%lf\n", 1.0 / dRatio);
    } else {
      ck_WriteLogLine(pzFile, 2406, 1, ",,,%lf\n", 1.0 / dRatio);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_WriteLogSurfacePatchShape_cpp::kSrc)
}
