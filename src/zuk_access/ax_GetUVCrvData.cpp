// Geometry getters of a UV curve: the curves of its UV geometry, the 3D curve
// of its edge and the surface of its TSur, lent or copied, and the degenerate
// flag of its edge's curve.
#include "zuk_access/ax_GetUVCrvData.h"

#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetUVGeomData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetUVCrvData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetUVCrvData";
constexpr const char* kNullPointer = "NULL pointer";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Reads the geometry status into *piStatus and, when it is not 0, the UV
// geometry element into *ppzUvg (4 when there is none).
int UvGeometry(const char* acName, _AX_UVCRV* pzUvc, int32_t* piStatus, _AX_UVGEOM** ppzUvg) {
  int iGeomStatus = 0;
  const int iStatus = ax_GetUvcGeomStatus(pzUvc, &iGeomStatus);
  if (iStatus != 0) return Fail(acName, iStatus, "ax_GetUvcGeomStatus", __LINE__);
  *piStatus = iGeomStatus;
  if (iGeomStatus == 0) return 0;
  const int iGeom = ax_GetUvcGeom(pzUvc, ppzUvg);
  if (iGeom != 0) return Fail(acName, iGeom, "ax_GetUvcGeom", __LINE__);
  if (*ppzUvg == nullptr) return Fail(acName, 4, kNullPointer, __LINE__);
  return 0;
}

template <class Getter>
int Uvc2DCurve(const char* acName, _AX_UVCRV* pzUvc, int32_t* piStatus, NW_CURVE** ppzGeometry, Getter pfnGet,
               const char* acGetter) {
  if (pzUvc == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  if (piStatus == nullptr) return Fail(acName, 2, kNullPointer, __LINE__);
  if (ppzGeometry == nullptr) return Fail(acName, 3, kNullPointer, __LINE__);
  *ppzGeometry = nullptr;
  _AX_UVGEOM* pzUvg = nullptr;
  const int iStatus = UvGeometry(acName, pzUvc, piStatus, &pzUvg);
  if (iStatus != 0 || *piStatus == 0) return iStatus;
  const int iCurve = pfnGet(pzUvg, ppzGeometry);
  if (iCurve != 0) return Fail(acName, iCurve, acGetter, __LINE__);
  return 0;
}

// The plain checks, the UV curve's edge, then the edge getter given.
template <class Getter>
int EdgeCurve(const char* acName, _AX_UVCRV* pzUvc, NW_CURVE** ppzGeometry, Getter pfnGet, const char* acGetter) {
  if (pzUvc == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  if (ppzGeometry == nullptr) return Fail(acName, 2, kNullPointer, __LINE__);
  _AX_EDGE* pzEdge = nullptr;
  const int iEdge = ax_GetUvcEdge(pzUvc, &pzEdge);
  if (iEdge != 0) return Fail(acName, iEdge, "ax_GetUvcEdge", __LINE__);
  const int iCurve = pfnGet(pzEdge, ppzGeometry);
  if (iCurve != 0) return Fail(acName, iCurve, acGetter, __LINE__);
  return 0;
}
}  // namespace ax_GetUVCrvData_cpp

int ax_GetUvc2DCurveGeometryPtr(_AX_UVCRV* pzUvc, int32_t* piStatus, NW_CURVE** ppzGeometry) {
  return ax_GetUVCrvData_cpp::Uvc2DCurve("ax_GetUvc2DCurveGeometryPtr", pzUvc, piStatus, ppzGeometry,
                                         &ax_GetUvgGeometryPtr, "ax_GetUvgGeometryPtr");
}

int ax_CopyUvc2DCurveGeometry(_AX_UVCRV* pzUvc, int32_t* piStatus, NW_CURVE** ppzGeometry) {
  return ax_GetUVCrvData_cpp::Uvc2DCurve("ax_CopyUvc2DCurveGeometry", pzUvc, piStatus, ppzGeometry,
                                         &ax_CopyUvgGeometry, "ax_CopyUvgGeometry");
}

int ax_GetUvcUVGeomDataPtr(_AX_UVCRV* pzUvc, int32_t* piStatus, NW_CURVE** ppz2DGeometry,
                           NW_CURVE** ppz3DGeometry) {
  using namespace ax_GetUVCrvData_cpp;
  constexpr const char* kName = "ax_GetUvcUVGeomDataPtr";
  if (pzUvc == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (piStatus == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  if (ppz2DGeometry != nullptr) *ppz2DGeometry = nullptr;
  if (ppz3DGeometry != nullptr) *ppz3DGeometry = nullptr;
  _AX_UVGEOM* pzUvg = nullptr;
  const int iStatus = UvGeometry(kName, pzUvc, piStatus, &pzUvg);
  if (iStatus != 0 || *piStatus == 0) return iStatus;
  if (ppz2DGeometry != nullptr) {
    const int iCurve = ax_GetUvgGeometryPtr(pzUvg, ppz2DGeometry);
    if (iCurve != 0) return Fail(kName, iCurve, "ax_GetUvgGeometryPtr", __LINE__);
  }
  if (ppz3DGeometry != nullptr) {
    const int iCurve = ax_GetUvg3DGeometryPtr(pzUvg, ppz3DGeometry);
    if (iCurve != 0) return Fail(kName, iCurve, "ax_GetUvg3DGeometryPtr", __LINE__);
  }
  return 0;
}

int ax_GetUvc3DCurveGeometryPtr(_AX_UVCRV* pzUvc, NW_CURVE** ppzGeometry) {
  return ax_GetUVCrvData_cpp::EdgeCurve("ax_GetUvc3DCurveGeometryPtr", pzUvc, ppzGeometry, &ax_GetEdgeGeometryPtr,
                                        "ax_GetEdgeGeometryPtr");
}

int ax_GetUvc3DCurveGeometry(_AX_UVCRV* pzUvc, NW_CURVE** ppzGeometry) {
  return ax_GetUVCrvData_cpp::EdgeCurve("ax_GetUvc3DCurveGeometry", pzUvc, ppzGeometry, &ax_CopyEdgeGeometry,
                                        "ax_CopyEdgeGeometry");
}

int ax_GetUvcSurfaceGeometryPtr(_AX_UVCRV* pzUvc, NF_SURFACE** ppzGeometry) {
  using namespace ax_GetUVCrvData_cpp;
  constexpr const char* kName = "ax_GetUvcSurfaceGeometryPtr";
  if (pzUvc == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (ppzGeometry == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  // The loop only checks that the UV curve is in use; the surface is its own TSur's.
  _AX_LOOP* pzLoop = nullptr;
  const int iLoop = ax_GetUvcLoop(pzUvc, &pzLoop);
  if (iLoop != 0) return Fail(kName, iLoop, "ax_GetUvcLoop", __LINE__);
  if (pzLoop == nullptr) return Fail(kName, 3, kNullPointer, __LINE__);
  _AX_TSUR* pzTSur = nullptr;
  const int iTSur = ax_GetUvcTSur(pzUvc, &pzTSur);
  if (iTSur != 0) return Fail(kName, iTSur, "ax_GetUvcTSur", __LINE__);
  const int iSurface = ax_GetTSurGeometryPtr(pzTSur, ppzGeometry);
  if (iSurface != 0) return Fail(kName, iSurface, "ax_GetTSurGeometryPtr", __LINE__);
  return 0;
}

int ax_GetUvcSurfaceGeometry(_AX_UVCRV* pzUvc, NF_SURFACE** ppzGeometry) {
  using namespace ax_GetUVCrvData_cpp;
  constexpr const char* kName = "ax_GetUvcSurfaceGeometry";
  if (pzUvc == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (ppzGeometry == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  _AX_TSUR* pzTSur = nullptr;
  const int iTSur = ax_GetUvcTSur(pzUvc, &pzTSur);
  if (iTSur != 0) return Fail(kName, iTSur, "ax_GetUvcTSur", __LINE__);
  const int iSurface = ax_CopyTSurGeometry(pzTSur, ppzGeometry);
  if (iSurface != 0) return Fail(kName, iSurface, "ax_CopyTSurGeometry", __LINE__);
  return 0;
}

int ax_GetUvcCurveDegenFlag(_AX_UVCRV* pzUvc, int32_t* piValue) {
  using namespace ax_GetUVCrvData_cpp;
  constexpr const char* kName = "ax_GetUvcCurveDegenFlag";
  if (pzUvc == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (piValue == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  _AX_EDGE* pzEdge = nullptr;
  const int iEdge = ax_GetUvcEdge(pzUvc, &pzEdge);
  if (iEdge != 0) return Fail(kName, iEdge, "ax_GetUvcEdge", __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  const int iCurve = ax_GetEdgeCurve(pzEdge, &pzCurve);
  if (iCurve != 0) return Fail(kName, iCurve, "ax_GetEdgeCurve", __LINE__);
  const int iFlag = ax_GetCurveDegenFlag(pzCurve, piValue);
  if (iFlag != 0) return Fail(kName, iFlag, "ax_GetCurveDegenFlag", __LINE__);
  return 0;
}
