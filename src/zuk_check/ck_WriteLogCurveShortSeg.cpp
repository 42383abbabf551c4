// The check-log lines of the CurveShortSeg category.
#include "zuk_check/ck_WriteLogCurveShortSeg.h"

#include <cstdint>

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoCurveShortSeg.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurveShortSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurveShortSeg";
constexpr const char* kName = "ck_WriteLogCurveShortSeg";

/// Knot iIndex of the curve; the index comes from the file and is checked by
/// the accessor. iCode when it cannot be had.
int st_Knot(const NW_CURVE* pzCurve, long iIndex, int iCode, double* pdKnot) {
  if (iIndex < 0 || iIndex > INT32_MAX || ac_GetNbcKnot(pzCurve, static_cast<int32_t>(iIndex), pdKnot) != 0) {
    ax_ReportError(kName, iCode, "ac_GetNbcKnot", kSrc, __LINE__);
    return iCode;
  }
  return 0;
}
}  // namespace ck_WriteLogCurveShortSeg_cpp

int ck_WriteLogCurveShortSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurveShortSeg_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int nSeg = 0;
    KutAutoPtr<int> zKnot;
    KutAutoPtr<double> zLength;
    if (const int iStatus = ck_GetErrorInfoCurveShortSeg(pzAttr, &pzEdge, &nSeg, &zKnot.Ref(), &zLength.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveShortSeg", kSrc, __LINE__);
      return 11;
    }
    NW_CURVE* pzCurve = nullptr;
    if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
      return 12;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 13, &iId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    char acEdge[kCkIdentificationSize];
    if (iMode == 2) {
      double adTol[3] = {0.0, 0.0, 0.0};
      if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
        return 20;
      }
      ck_GetIdentificationText(pzEdge, acEdge);
      if (nSeg <= 0) {
        kfx_fprintf(pzFile, ",,,,,,,,\n");
        return 0;
      }
      double dStart = 0.0;
      if (const int iCode = st_Knot(pzCurve, zKnot.Get()[0], 21, &dStart); iCode != 0) return iCode;
      double adPoint[3] = {0.0, 0.0, 0.0};
      if (const int iStatus = ax_gtptvc(adTol, 0, dStart, pzCurve, adPoint, nullptr, nullptr); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_gtptvc", kSrc, __LINE__);
        return 22;
      }
      kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Found %ld error(s). ( %lf [mm], ... )\n", acEdge, adPoint[0],
                  adPoint[1], adPoint[2], static_cast<long>(nSeg), zLength.Get()[0]);
      return 0;
    }
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 1901, 0, ",,%ld,%ld", iId, static_cast<long>(nSeg));
    } else {
      ck_GetIdentificationText(pzEdge, acEdge);
      kfx_fprintf(pzFile, ",,%ld,%s,%ld", iId, acEdge, static_cast<long>(nSeg));
    }
    char acFormat[kAxMessageFormatSize] = {};
    ck_GetLogFormat(1902, 0, ",%lf,%lf", acFormat);
    for (int i = 0; i < nSeg; ++i) {
      double dStart = 0.0;
      double dEnd = 0.0;
      if (const int iCode = st_Knot(pzCurve, zKnot.Get()[i], 21, &dStart); iCode != 0) return iCode;
      if (const int iCode = st_Knot(pzCurve, zKnot.Get()[i] + 1L, 22, &dEnd); iCode != 0) return iCode;
      kfx_fprintf(pzFile, acFormat, dStart, dEnd);
    }
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogCurveShortSeg_cpp::kName, ck_WriteLogCurveShortSeg_cpp::kSrc)
}
