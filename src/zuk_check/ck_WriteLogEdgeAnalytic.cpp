// The check-log line of the EdgeAnalytic category.
#include "zuk_check/ck_WriteLogEdgeAnalytic.h"

#include <cstdint>

#include "geometry_core/ac_CurveAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeAnalytic.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeAnalytic_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeAnalytic";
constexpr const char* kLine = "   Edge ID[%ld], type[%s]\n";

/// The name of an analytical curve type; null for any other code.
const char* st_CurveTypeName(int32_t iType) {
  switch (iType) {
    case 1: return "Line";
    case 3: return "Circle";
    case 4: return "Ellipse";
    case 5: return "Parabola";
    case 6: return "Hyperbola";
    default: return nullptr;
  }
}
}  // namespace ck_WriteLogEdgeAnalytic_cpp

int ck_WriteLogEdgeAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeAnalytic_cpp;
  constexpr const char* kName = "ck_WriteLogEdgeAnalytic";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ck_GetErrorInfoEdgeAnalytic(pzAttr, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeAnalytic", kSrc, __LINE__);
      return 11;
    }
    NW_CURVE* pzCurve = nullptr;
    if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
      return 12;
    }
    int32_t iType = 0;
    if (const int iStatus = ax_GetNbcType(pzCurve, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetNbcType", kSrc, __LINE__);
      return 12;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 13, &iId); iStatus != 0) return iStatus;
    const char* acType = st_CurveTypeName(iType);
    if (acType == nullptr) {
      ax_ReportCalleeError(kName, 0, "invalid curve type", kSrc, __LINE__);
      acType = "Unknown type (internal error)";
    }
    ck_WriteLogLine(pzFile, 8501, 1, kLine, iId, acType);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
