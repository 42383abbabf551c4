// The check-log line of the EdgeBadDir category.
#include "zuk_check/ck_WriteLogEdgeBadDir.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeBadDir.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeBadDir_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeBadDir";
constexpr const char* kName = "ck_WriteLogEdgeBadDir";
constexpr const char* kLine = ",,%ld,%ld,%ld\n";

/// The point of the edge's curve at the middle of its parameter range.
int st_MiddlePoint(_AX_EDGE* pzEdge, double adPoint[3]) {
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
    return 20;
  }
  NW_CURVE* pzCurve = nullptr;
  if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
    return 21;
  }
  double dStart = 0.0, dEnd = 0.0;
  if (const int iStatus = ac_GetNbcParamRange(pzCurve, &dStart, &dEnd); iStatus != 0) {
    ax_ReportError(kName, iStatus, "gm_GetCurveParamRange", kSrc, __LINE__);
    return 22;
  }
  if (const int iStatus = ax_gtptvc(adTol, 0, (dStart + dEnd) * 0.5, pzCurve, adPoint, nullptr, nullptr);
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_gtptvc", kSrc, __LINE__);
    return 23;
  }
  return 0;
}
}  // namespace ck_WriteLogEdgeBadDir_cpp

int ck_WriteLogEdgeBadDir(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeBadDir_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_LOOP* pzLoop = nullptr;
    _AX_EDGE* pzEdge = nullptr;
    _AX_EDGE* pzNext = nullptr;
    if (const int iStatus = ck_GetErrorInfoEdgeBadDir(pzAttr, &pzLoop, &pzEdge, &pzNext); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeBadDir", kSrc, __LINE__);
      return 11;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 12;
    }
    long iFaceId = 0, iEdgeId = 0, iNextId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 13, &iFaceId); iStatus != 0) return iStatus;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 31, &iEdgeId); iStatus != 0) return iStatus;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzNext, 31, &iNextId); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 19, &iMode); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 501, 1, kLine, iFaceId, iEdgeId, iNextId);
      return 0;
    }
    char acFace[kCkIdentificationSize];
    char acEdge[kCkIdentificationSize];
    char acNext[kCkIdentificationSize];
    ck_GetIdentificationText(pzFace, acFace);
    ck_GetIdentificationText(pzEdge, acEdge);
    ck_GetIdentificationText(pzNext, acNext);
    if (iMode == 1) {
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s\n", iFaceId, iEdgeId, iNextId, acFace, acEdge, acNext);
      return 0;
    }
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = st_MiddlePoint(pzEdge, adPoint); iStatus != 0) return iStatus;
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,\n", acFace, acEdge, acNext, adPoint[0], adPoint[1],
                adPoint[2]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgeBadDir_cpp::kName, ck_WriteLogEdgeBadDir_cpp::kSrc)
}
