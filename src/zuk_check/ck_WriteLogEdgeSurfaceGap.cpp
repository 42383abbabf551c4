// The check-log lines of the EdgeSurfaceGap category.
#include "zuk_check/ck_WriteLogEdgeSurfaceGap.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_CategoryLogSteps.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeSurfaceGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeSurfaceGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeSurfaceGap";
constexpr const char* kName = "ck_WriteLogEdgeSurfaceGap";
}  // namespace ck_WriteLogEdgeSurfaceGap_cpp

int ck_WriteLogEdgeSurfaceGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeSurfaceGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    _AX_FACE* pzFace = nullptr;
    double dT = 0.0, dU = 0.0, dV = 0.0, dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoEdgeSurfaceGap(pzAttr, &pzEdge, &pzFace, &dT, &dU, &dV, &dGap);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeSurfaceGap", kSrc, __LINE__);
      return 11;
    }
    long iEdgeId = 0;
    long iFaceId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 21, &iEdgeId); iCode != 0) return iCode;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzFace, 22, &iFaceId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 39, &iMode); iCode != 0) return iCode;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 601, 1, ",,%ld,%ld,%lf,%lf,%lf,%lf\n", iEdgeId, iFaceId, dGap, dT, dU, dV);
      return 0;
    }
    char acEdge[kCkIdentificationSize];
    char acFace[kCkIdentificationSize];
    ck_GetIdentificationText(pzEdge, acEdge);
    ck_GetIdentificationText(pzFace, acFace);
    if (iMode == 1) {
      kfx_fprintf(pzFile, ",,%ld,%ld,%s,%s,%lf,%lf,%lf,%lf\n", iEdgeId, iFaceId, acEdge, acFace, dGap, dT, dU, dV);
      return 0;
    }
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (const int iCode = ck_GetEdgePointAt(kName, kSrc, pzEdge, dT, 30, adPoint); iCode != 0) return iCode;
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,Gap: %lf [mm]\n", acEdge, acFace, adPoint[0], adPoint[1],
                adPoint[2], dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgeSurfaceGap_cpp::kName, ck_WriteLogEdgeSurfaceGap_cpp::kSrc)
}
