// Whether an edge is shorter than a length tolerance.
#include "zuk_element/ax_CheckShortCurve.h"

#include <algorithm>
#include <cmath>

#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_geometry/ax_clcvln.h"
#include "zuk_geometry/ax_gtcvep.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CheckShortCurve_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CheckShortCurve";
constexpr const char* kName = "ax_CheckShortCurve3";

int Fail(int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

// The two points the chord runs between: the vertices when asked and both exist,
// else the curve's ends.
int st_GetChordEnds(_AX_EDGE* pzEdge, _AX_CURVE* pzCurve, int32_t bCurveEnds, double adStart[3], double adEnd[3]) {
  if (bCurveEnds == 0) {
    _AX_VERTEX* pzStart = nullptr;
    _AX_VERTEX* pzEnd = nullptr;
    int iRc = ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd);
    if (iRc != 0) return Fail(iRc, "ax_GetEdgeVertices", __LINE__);
    if (pzStart != nullptr && pzEnd != nullptr) {
      if ((iRc = ax_gtcdvx(pzStart, adStart)) != 0 || (iRc = ax_gtcdvx(pzEnd, adEnd)) != 0)
        return Fail(iRc, "ax_gtcdvx", __LINE__);
      return 0;
    }
  }
  const int iRc = ax_gtcvep(pzCurve, adStart, adEnd);
  if (iRc != 0) return Fail(iRc, "ax_gtcvep", __LINE__);
  return 0;
}
}  // namespace ax_CheckShortCurve_cpp

int ax_CheckShortCurve3(double dTol, _AX_EDGE* pzEdge, int32_t bCurveEnds, int32_t* pbShort, double* pdLength) {
  using namespace ax_CheckShortCurve_cpp;
  if (pbShort == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbShort = 0;
  if (pdLength != nullptr) *pdLength = -1.0;
  _AX_CURVE* pzCurve = nullptr;
  int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve);
  if (iRc != 0) return Fail(iRc, "ax_GetEdgeCurve", __LINE__);
  double adStart[3] = {};
  double adEnd[3] = {};
  if ((iRc = st_GetChordEnds(pzEdge, pzCurve, bCurveEnds, adStart, adEnd)) != 0) return iRc;
  const double dChord = std::hypot(adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]);
  if (pdLength != nullptr) *pdLength = dChord;
  if (dChord > dTol) return 0;
  // A closed curve has a zero chord whatever its size: only its length tells.
  double dLength = 0.0;
  if ((iRc = ax_clcvln(pzCurve, &dLength)) != 0) return Fail(iRc, "ax_clcvln", __LINE__);
  if (pdLength != nullptr) *pdLength = dLength;
  if (dLength < dTol) *pbShort = 1;
  return 0;
}

int ax_CheckShortCurve2(double dTol, _AX_EDGE* pzEdge, int32_t bCurveEnds, int32_t* pbShort) {
  return ax_CheckShortCurve3(dTol, pzEdge, bCurveEnds, pbShort, nullptr);
}

int ax_CheckShortCurve(_AX_EDGE* pzEdge, int32_t bCurveEnds, int32_t* pbShort) {
  using namespace ax_CheckShortCurve_cpp;
  double dTol0 = 0.0;
  double dTol5 = 0.0;
  int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0);
  if (iRc == 0) iRc = ax_GetModelTolerance(ax_GetModel(), 5, &dTol5);
  if (iRc != 0) {
    ax_ReportCalleeError("ax_CheckShortCurve", iRc, "ax_GetModelTolerance", kSrc, __LINE__);
    return iRc;
  }
  return ax_CheckShortCurve2(std::max(dTol0, dTol5), pzEdge, bCurveEnds, pbShort);
}
