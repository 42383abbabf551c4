// The check-log lines of the SurfacePatchSmallArea category.
#include "zuk_check/ck_WriteLogSurfacePatchSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchSmallArea.h"
#include "zuk_check/ck_SurfaceDefectLocation.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacePatchSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacePatchSmallArea";
constexpr const char* kName = "ck_WriteLogSurfacePatchSmallArea";

// The mode-2 line: at the middle of the first patch, with the count and its area.
int st_WriteLocated(std::FILE* pzFile, _AX_TSUR* pzTSur, const NF_SURFACE* pzSurf, int nCount, const int* aiU,
                    const int* aiV, const double* adArea) {
  double adTol[3] = {0.0, 0.0, 0.0};
  char acIdent[kCkIdentificationSize] = {};
  if (const int iStatus = ck_GetSurfaceDefectName(kName, kSrc, pzTSur, 20, adTol, acIdent); iStatus != 0)
    return iStatus;
  if (nCount <= 0) {
    kfx_fprintf(pzFile, ",,,,,,,,,,\n");
    return 0;
  }
  constexpr int kKnotCodes[4] = {23, 24, 25, 26};
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ck_GetPatchMidPoint(kName, kSrc, pzSurf, adTol, aiU[0], aiV[0], kKnotCodes, 28, adPoint);
      iStatus != 0)
    return iStatus;
  kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
  kfx_fprintf(pzFile, "Found %ld small area patch(es) in V ( %lf [mm^2], ... ). ", static_cast<long>(nCount),
              adArea[0]);
  kfx_fprintf(pzFile, "\n");
  return 0;
}
}  // namespace ck_WriteLogSurfacePatchSmallArea_cpp

int ck_WriteLogSurfacePatchSmallArea(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacePatchSmallArea_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nCount = 0;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    KutAutoPtr<double> zArea;
    if (const int iStatus =
            ck_GetErrorInfoSurfacePatchSmallArea(pzAttr, &pzTSur, &nCount, &zU.Ref(), &zV.Ref(), &zArea.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacePatchSmallArea", kSrc, __LINE__);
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
    char acIdent[kCkIdentificationSize] = {};
    if (iMode == 2) return st_WriteLocated(pzFile, pzTSur, pzSurf, nCount, zU.Get(), zV.Get(), zArea.Get());
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 6701, 0, "    Surface ID[%ld], Number of small patch = (%ld) \n", lId,
                      static_cast<long>(nCount));
    } else {
      ck_GetIdentificationText(pzTSur, acIdent);
      // The detail line ends after the count: no fourth value exists for it.
      kfx_fprintf(pzFile, ",,%ld,%s,%ld\n", lId, acIdent, static_cast<long>(nCount));
    }
    constexpr int kKnotCodes[4] = {32, 33, 34, 35};
    for (int i = 0; i < nCount; ++i) {
      double adKnot[4] = {0.0, 0.0, 0.0, 0.0};
      if (const int iStatus = ck_GetPatchKnots(kName, kSrc, pzSurf, zU.Get()[i], zV.Get()[i], kKnotCodes, adKnot);
          iStatus != 0)
        return iStatus;
      ck_WriteLogLine(pzFile, i == 0 ? 6702 : 6703, 0, "        Patch : U (%lf)-(%lf), V (%lf)-(%lf) \n", adKnot[0],
                      adKnot[1], adKnot[2], adKnot[3]);
      ck_WriteLogLine(pzFile, 6704, 1, "        Area  : (%lf) \n", zArea.Get()[i]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfacePatchSmallArea_cpp::kName, ck_WriteLogSurfacePatchSmallArea_cpp::kSrc)
}
