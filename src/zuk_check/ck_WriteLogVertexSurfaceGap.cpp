// The check-log lines of the VertexSurfaceGap category.
#include "zuk_check/ck_WriteLogVertexSurfaceGap.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoVertexSurfaceGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogVertexSurfaceGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogVertexSurfaceGap";
constexpr const char* kName = "ck_WriteLogVertexSurfaceGap";
}  // namespace ck_WriteLogVertexSurfaceGap_cpp

int ck_WriteLogVertexSurfaceGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogVertexSurfaceGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VERTEX* pzVertex = nullptr;
    _AX_FACE* pzFace = nullptr;
    double dU = 0.0, dV = 0.0, dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoVertexSurfaceGap(pzAttr, &pzVertex, &pzFace, &dU, &dV, &dGap);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoVertexSurfaceGap", kSrc, __LINE__);
      return 2;
    }
    long iVertexId = 0;
    long iFaceId = 0;
    long iTSurId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzVertex, 11, &iVertexId); iCode != 0) return iCode;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzFace, 12, &iFaceId); iCode != 0) return iCode;
    _AX_TSUR* pzTSur = nullptr;
    if (const int iStatus = ax_GetFaceTSur(pzFace, &pzTSur); iStatus != 0 || pzTSur == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetFaceTSur", kSrc, __LINE__);
      return 13;
    }
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 14, &iTSurId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 1101, 0, ",,%ld,%ld,%ld,%lf", iVertexId, iFaceId, iTSurId, dGap);
      ck_WriteLogLine(pzFile, 1102, 1, ",%lf,%lf\n", dU, dV);
      return 0;
    }
    char acFace[kCkIdentificationSize];
    ck_GetIdentificationText(pzFace, acFace);
    if (iMode == 1) {
      char acVertex[kCkIdentificationSize];
      char acTSur[kCkIdentificationSize];
      ck_GetIdentificationText(pzVertex, acVertex);
      ck_GetIdentificationText(pzTSur, acTSur);
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%lf\n", iVertexId, iFaceId, iTSurId, acVertex, acFace, acTSur,
                  dGap);
      return 0;
    }
    double adPoint[3] = {0.0, 0.0, 0.0};
    ax_GetVertexGeometry(pzVertex, adPoint);  // a vertex without a point is shown at the origin
    kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Gap: %lf [mm]\n", acFace, adPoint[0], adPoint[1], adPoint[2],
                dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogVertexSurfaceGap_cpp::kName, ck_WriteLogVertexSurfaceGap_cpp::kSrc)
}
