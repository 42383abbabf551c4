// Geometry getters of an edge: the NURBS record of its curve (lent or copied),
// the curve's type code and the edge's approximation flag.
#include "zuk_access/ax_GetEdgeData.h"

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetEdgeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetEdgeData";
constexpr const char* kNullPointer = "NULL pointer";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// The plain checks, then the record through the curve getter given.
template <class Getter>
int CurveRecord(const char* acName, _AX_EDGE* pzEdge, NW_CURVE** ppzGeometry, Getter pfnGet, const char* acGetter) {
  if (pzEdge == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  if (ppzGeometry == nullptr) return Fail(acName, 2, kNullPointer, __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  const int iEdge = ax_GetEdgeCurve(pzEdge, &pzCurve);
  if (iEdge != 0) return Fail(acName, iEdge, "ax_GetEdgeCurve", __LINE__);
  const int iCurve = pfnGet(pzCurve, ppzGeometry);
  if (iCurve != 0) return Fail(acName, iCurve, acGetter, __LINE__);
  return 0;
}
}  // namespace ax_GetEdgeData_cpp

int ax_GetEdgeGeometryPtr(_AX_EDGE* pzEdge, NW_CURVE** ppzGeometry) {
  return ax_GetEdgeData_cpp::CurveRecord("ax_GetEdgeGeometryPtr", pzEdge, ppzGeometry, &ax_GetCurveGeometryPtr,
                                         "ax_GetCurveGeometryPtr");
}

int ax_getcrv(_AX_EDGE* pzEdge, NW_CURVE** ppzGeometry) { return ax_GetEdgeGeometryPtr(pzEdge, ppzGeometry); }

int ax_CopyEdgeGeometry(_AX_EDGE* pzEdge, NW_CURVE** ppzGeometry) {
  return ax_GetEdgeData_cpp::CurveRecord("ax_CopyEdgeGeometry", pzEdge, ppzGeometry, &ax_CopyCurveGeometry,
                                         "ax_CopyCurveGeometry");
}

int ax_GetEdgeCurveType(_AX_EDGE* pzEdge, int32_t* piValue) {
  using namespace ax_GetEdgeData_cpp;
  constexpr const char* kName = "ax_GetEdgeCurveType";
  if (pzEdge == nullptr || piValue == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) return Fail(kName, 1, "ax_GetEdgeCurve Error", __LINE__);
  if (ax_GetCurveType(pzCurve, piValue) != 0) return Fail(kName, 2, "ax_GetCurveType Error", __LINE__);
  return 0;
}

int ax_GetEdgeCurveTypeAx(_AX_EDGE* pzEdge, int32_t* piValue) {
  using namespace ax_GetEdgeData_cpp;
  constexpr const char* kName = "ax_GetEdgeCurveTypeAx";
  if (pzEdge == nullptr || piValue == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) return Fail(kName, 1, "ax_GetEdgeCurve Error", __LINE__);
  if (ax_GetCurveTypeAx(pzCurve, piValue) != 0) return Fail(kName, 2, "ax_GetCurveTypeAx Error", __LINE__);
  return 0;
}

int ax_GetEdgeApxFlag(_AX_EDGE* pzEdge, int32_t* piValue) {
  using namespace ax_GetEdgeData_cpp;
  constexpr const char* kName = "ax_GetEdgeApxFlag";
  try {
    if (pzEdge == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (piValue == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    *piValue = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepEdge>(pzEdge, kSrc, __LINE__).GetApproximationFlag();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
