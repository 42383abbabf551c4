// The check-log lines of the SurfaceSmall category.
#include "zuk_check/ck_WriteLogSurfaceSmall.h"

#include "geometry_core/nf_SurfEval.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmall.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceSmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceSmall";
// Identification texts are built in zeroed buffers of this size.
constexpr int kIdentificationBufferSize = 1024;
constexpr const char* kHeader = "    Tsur ID[%ld]\n";
constexpr const char* kSmallInU = "        Small in U, width = (%lf)\n";
constexpr const char* kSmallInV = "        Small in V, width = (%lf)\n";

// The mode-2 line of a narrow surface: the first face's identification and the
// point at the middle of the parameter ranges. Status as the writer's 20..28.
int st_WriteSmallByIdentification(const char* acName, std::FILE* pzFile, _AX_TSUR* pzTSur,
                                  const NF_SURFACE* pzSurf, int bNarrowU, int bNarrowV, double dWidthU,
                                  double dWidthV) {
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTol", kSrc, __LINE__);
    return 20;
  }
  void* pFace = nullptr;
  if (const int iStatus = ax_GetTSurFirstFace(pzTSur, &pFace); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTSurFirstFace", kSrc, __LINE__);
    return 21;
  }
  char acIdent[kIdentificationBufferSize] = {};
  if (pFace != nullptr) ax_GetIdentification(pFace, acIdent);
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
  if (const int iStatus = gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1); iStatus != 0) {
    ax_ReportError(acName, iStatus, "gm_GetSurfParamRange", kSrc, __LINE__);
    return 22;
  }
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = nfGtPtVc(adTol, 0, (dU0 + dU1) * 0.5, (dV0 + dV1) * 0.5, pzSurf, adPoint, nullptr,
                                   nullptr);
      iStatus != 0) {
    ax_ReportError(acName, iStatus, "nfGtPtVc", kSrc, __LINE__);
    return 28;
  }
  kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
  if (bNarrowU != 0) kfx_fprintf(pzFile, "Surface is narrow in U ( %lf [mm] ). ", dWidthU);
  if (bNarrowV != 0) kfx_fprintf(pzFile, "Surface is narrow in V ( %lf [mm] ). ", dWidthV);
  kfx_fprintf(pzFile, "\n");
  return 0;
}
}  // namespace ck_WriteLogSurfaceSmall_cpp

int ck_WriteLogSurfaceSmall(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceSmall_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceSmall";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int bNarrowU = 0;
    int bNarrowV = 0;
    double dWidthU = 0.0;
    double dWidthV = 0.0;
    if (const int iStatus = ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, &bNarrowU, &bNarrowV, &dWidthU, &dWidthV);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceSmall", kSrc, __LINE__);
      return 11;
    }
    int iId = 0;
    if (const int iStatus = ax_getidx(pzTSur, &iId); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
      return 12;
    }
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 13;
    }
    const int iFlag = ch_GetFlagWriteIdentification();
    if (iFlag == 2)
      return st_WriteSmallByIdentification(kName, pzFile, pzTSur, pzSurf, bNarrowU, bNarrowV, dWidthU, dWidthV);
    if (iFlag == 0) {
      ck_WriteLogLine(pzFile, 4001, 0, kHeader, static_cast<long>(iId));
    } else if (iFlag == 1) {
      char acIdent[kIdentificationBufferSize] = {};
      ax_GetIdentification(pzTSur, acIdent);
      kfx_fprintf(pzFile, ",,%ld,%s\n", static_cast<long>(iId), acIdent);
    } else {
      ax_ReportError(kName, 29, "invalid flag", kSrc, __LINE__);
      return 29;
    }
    if (bNarrowU != 0) ck_WriteLogLine(pzFile, 4002, bNarrowV == 0 ? 1 : 0, kSmallInU, dWidthU);
    if (bNarrowV != 0) ck_WriteLogLine(pzFile, 4003, 1, kSmallInV, dWidthV);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
