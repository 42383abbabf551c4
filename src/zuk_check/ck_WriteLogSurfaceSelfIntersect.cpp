// The check-log lines of the SurfaceSelfIntersect category.
#include "zuk_check/ck_WriteLogSurfaceSelfIntersect.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSelfIntersect.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceSelfIntersect";
constexpr const char* kName = "ck_WriteLogSurfaceSelfIntersect";
constexpr const char* kHead = ",,%ld,%ld";
constexpr const char* kPair = ",%lf,%lf,%lf,%lf\n";

int st_WriteByIdentification(std::FILE* pzFile, _AX_TSUR* pzTSur, long nPair, const double* adParam) {
  if (nPair <= 0) {
    kfx_fprintf(pzFile, ",,,,,,,\n");
    return 0;
  }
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
  char acIdent[kCkIdentificationSize];
  ck_GetIdentificationText(pFace, acIdent);
  NF_SURFACE* pzSurf = nullptr;
  if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
    ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
    return 22;
  }
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_sfvect(adTol, 0, adParam[0], adParam[1], pzSurf, adPoint, nullptr, nullptr);
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_sfvect", kSrc, __LINE__);
    return 23;
  }
  kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Found %ld intersection(s)\n", acIdent, adPoint[0],
              adPoint[1], adPoint[2], nPair);
  return 0;
}
}  // namespace ck_WriteLogSurfaceSelfIntersect_cpp

int ck_WriteLogSurfaceSelfIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceSelfIntersect_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nPair = 0;
    KutAutoPtr<double> zParam;
    if (const int iStatus = ck_GetErrorInfoSurfaceSelfIntersect(pzAttr, &pzTSur, &nPair, &zParam.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceSelfIntersect", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    const int iFlag = ch_GetFlagWriteIdentification();
    if (iFlag == 2) return st_WriteByIdentification(pzFile, pzTSur, nPair, zParam.Get());
    if (iFlag == 0) {
      ck_WriteLogLine(pzFile, 1401, 0, kHead, iId, static_cast<long>(nPair));
    } else if (iFlag == 1) {
      char acIdent[kCkIdentificationSize];
      ck_GetIdentificationText(pzTSur, acIdent);
      kfx_fprintf(pzFile, ",,%ld,%s,%ld", iId, acIdent, static_cast<long>(nPair));
    } else {
      ax_ReportError(kName, 29, "invalid flag", kSrc, __LINE__);
      return 29;
    }
    for (int i = 0; i < nPair; ++i) {
      const double* const ad = zParam.Get() + 4 * static_cast<std::ptrdiff_t>(i);
      ck_WriteLogLine(pzFile, i == 0 ? 1402 : 1403, 1, kPair, ad[0], ad[1], ad[2], ad[3]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceSelfIntersect_cpp::kName, ck_WriteLogSurfaceSelfIntersect_cpp::kSrc)
}
