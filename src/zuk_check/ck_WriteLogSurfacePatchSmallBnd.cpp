// The check-log lines of the SurfaceSmallBndPatch category.
#include "zuk_check/ck_WriteLogSurfacePatchSmallBnd.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchSmallBnd.h"
#include "zuk_check/ck_SmallBoundarySideText.h"
#include "zuk_check/ck_SurfaceDefectLocation.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacePatchSmallBnd_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacePatchSmallBnd";
constexpr const char* kName = "ck_WriteLogSurfacePatchSmallBnd";

// The mode-2 line: at the middle of the first patch, with the count; a failure
// after the identification writes nothing of the line.
int st_WriteLocated(std::FILE* pzFile, _AX_TSUR* pzTSur, const NF_SURFACE* pzSurf, int nPatch, const int* aiSpan) {
  double adTol[3] = {0.0, 0.0, 0.0};
  char acIdent[kCkIdentificationSize] = {};
  if (const int iStatus = ck_GetSurfaceDefectName(kName, kSrc, pzTSur, 20, adTol, acIdent); iStatus != 0)
    return iStatus;
  if (nPatch <= 0) {
    kfx_fprintf(pzFile, ",,,,,,,,,,\n");
    return 0;
  }
  constexpr int kKnotCodes[4] = {23, 24, 25, 26};
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (const int iStatus =
          ck_GetPatchMidPoint(kName, kSrc, pzSurf, adTol, aiSpan[0], aiSpan[1], kKnotCodes, 28, adPoint);
      iStatus != 0)
    return iStatus;
  kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
  kfx_fprintf(pzFile, "Found %ld small boundary patch(es). ", static_cast<long>(nPatch));
  kfx_fprintf(pzFile, "\n");
  return 0;
}
}  // namespace ck_WriteLogSurfacePatchSmallBnd_cpp

int ck_WriteLogSurfacePatchSmallBnd(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacePatchSmallBnd_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nPatch = 0;
    KutAutoPtr<int> zSpan;
    KutAutoPtr<int> zFlags;
    if (const int iStatus =
            ck_GetErrorInfoSurfacePatchSmallBnd(pzAttr, &pzTSur, &nPatch, &zSpan.Ref(), nullptr, &zFlags.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacePatchSmallBnd", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &lId); iStatus != 0) return iStatus;
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 13;
    }
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iStatus != 0) return iStatus;
    if (iMode == 2) return st_WriteLocated(pzFile, pzTSur, pzSurf, nPatch, zSpan.Get());
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 6901, 0, "    Tsur ID[%ld] Number of Degenerate Edge = %ld\n", lId,
                      static_cast<long>(nPatch));
    } else {
      char acIdent[kCkIdentificationSize] = {};
      ck_GetIdentificationText(pzTSur, acIdent);
      kfx_fprintf(pzFile, ",,%ld,%s,%d\n", lId, acIdent, nPatch);
    }
    for (int i = 0; i < nPatch; ++i)
      ck_WriteLogLine(pzFile, i == 0 ? 6902 : 6903, 1, "        Patch ID[%ld, %ld]  Degen = %s\n",
                      static_cast<long>(zSpan.Get()[2 * i]), static_cast<long>(zSpan.Get()[2 * i + 1]),
                      ck_SmallBoundarySideText(zFlags.Get()[2 * i], zFlags.Get()[2 * i + 1]).c_str());
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfacePatchSmallBnd_cpp::kName, ck_WriteLogSurfacePatchSmallBnd_cpp::kSrc)
}
