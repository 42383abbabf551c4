// The check-log lines of the CurveInflection category.
#include "zuk_check/ck_WriteLogCurveInflection.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoCurveInflection.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetNbcKnots.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurveInflection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurveInflection";
constexpr const char* kHead = "    Edge ID[%ld], Number of Error Segments[%ld]\n";
constexpr const char* kSegment = "      Seg [%.5lf-%.5lf], Number of inflection points[%ld]\n";
constexpr const char* kParameter = "        parameter [%lf]\n";
}  // namespace ck_WriteLogCurveInflection_cpp

int ck_WriteLogCurveInflection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurveInflection_cpp;
  constexpr const char* kName = "ck_WriteLogCurveInflection";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int nSeg = 0;
    int nRow = 0;
    KutAutoPtr<int> zSeg;
    KutAutoPtr<double> zParam;
    if (const int iStatus = ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, &nSeg, &nRow, &zSeg.Ref(), &zParam.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveInflection", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &lId); iStatus != 0) return iStatus;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 13;
    }
    NW_CURVE* pzCurve = nullptr;
    if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
      return 14;
    }
    int32_t nKnot = 0;
    KutAutoPtr<double> zKnot;
    if (const int iStatus = gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &zKnot.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "gm_GetNbcKnots", kSrc, __LINE__);
      return 15;
    }
    ck_WriteLogLine(pzFile, 3601, 0, kHead, lId, static_cast<long>(nSeg));
    for (int j = 0; j < nSeg; ++j) {
      const int iKnot = zSeg.Get()[2 * j];
      const int nPoint = zSeg.Get()[2 * j + 1];
      // The curve may have changed since the check: a segment must still lie between two knots.
      if (iKnot < 0 || iKnot + 1 >= nKnot) {
        ax_ReportError(kName, 16, "Invalid segment index", kSrc, __LINE__);
        return 16;
      }
      ck_WriteLogLine(pzFile, 3602, 0, kSegment, zKnot.Get()[iKnot], zKnot.Get()[iKnot + 1], static_cast<long>(nPoint));
      for (int i = 0; i < nPoint; ++i)
        ck_WriteLogLine(pzFile, 3603, j == nSeg - 1 ? 1 : 0, kParameter,
                        zParam.Get()[static_cast<std::size_t>(j) * nRow + i]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
