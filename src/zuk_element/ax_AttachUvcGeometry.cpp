// Giving a UV curve its 2D geometry, and reading (or settling) the direction of
// a UV curve against its edge.
#include "zuk_element/ax_AttachUvcGeometry.h"

#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"
#include "zuk_element/ax_UpdateUvgGeometry.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_AttachUvcGeometry_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_AttachUvcGeometry";
constexpr int32_t kUvCurve = 0;

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// A new UV geometry holding a copy of pzCurve2D, related to the UV curve.
void AttachNewUvGeom(_AX_UVCRV* pzUvc, const NW_CURVE* pzCurve2D) {
  kfc::KxmSmartPtr<kfc::KxmBrepUVGeom> pzUvg;
  if (ax_AllocateUVGeom(&pzUvg) != 0 || pzUvg.IsNull())
    throw kfc::KxuRuntimeErrorWithMsg("ax_AllocateUVGeom", kSrc, __LINE__);
  NW_CURVE* pzCopy = nullptr;
  if (nwCpyNbs(pzCurve2D, &pzCopy) != 0) throw kfc::KxuRuntimeErrorWithMsg("nwCpyNbs", kSrc, __LINE__);
  pzUvg->ModifyCurve(kUvCurve).Attach(pzCopy);
  ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTEdge>(pzUvc, kSrc, __LINE__).SetUVGeom(pzUvg);
}

/// Direction from the vertices this curve's edge shares with its neighbours'.
int DetermineDirection(_AX_UVCRV* pzUvc, int32_t* piDir) {
  constexpr const char* kName = "st_DetermineDirection";
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzNext = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0) return Fail(kName, 11, "ax_GetUvcPrevInLoop", __LINE__);
  if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) return Fail(kName, 12, "ax_GetUvcNextInLoop", __LINE__);
  if (pzPrev == pzNext) return -1;
  auto Ends = [](_AX_UVCRV* pz, _AX_VERTEX** ppzS, _AX_VERTEX** ppzE) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pz, &pzEdge) != 0 || pzEdge == nullptr) return 1;
    if (ax_GetEdgeStartVertex(pzEdge, ppzS) != 0 || ax_GetEdgeEndVertex(pzEdge, ppzE) != 0) return 1;
    return 0;
  };
  _AX_VERTEX *pzS = nullptr, *pzE = nullptr, *pzPS = nullptr, *pzPE = nullptr;
  if (Ends(pzUvc, &pzS, &pzE) != 0) return Fail(kName, 13, "ax_GetUvcEdge", __LINE__);
  if (Ends(pzPrev, &pzPS, &pzPE) != 0) return Fail(kName, 14, "ax_GetUvcEdge", __LINE__);
  if (pzS == pzPS || pzS == pzPE) {
    if ((pzS == pzPS ? pzPE : pzPS) != pzE) {
      *piDir = 1;
      return 0;
    }
  } else {
    if (pzE == pzPS || pzE == pzPE) {
      *piDir = -1;
      return 0;
    }
    return 1;
  }
  _AX_VERTEX *pzNS = nullptr, *pzNE = nullptr;
  if (Ends(pzNext, &pzNS, &pzNE) != 0) return Fail(kName, 15, "ax_GetUvcEdge", __LINE__);
  if (pzS == pzNS || pzS == pzNE) {
    if ((pzS == pzNS ? pzNE : pzNS) == pzE) return -1;
    *piDir = -1;
    return 0;
  }
  if (pzE == pzNS || pzE == pzNE) {
    *piDir = 1;
    return 0;
  }
  return 1;
}
}  // namespace ax_AttachUvcGeometry_cpp

int ax_AttachUvcGeometry(_AX_UVCRV* pzUvc, const NW_CURVE* pzCurve2D, int32_t iStatus) {
  using namespace ax_AttachUvcGeometry_cpp;
  constexpr const char* kName = "ax_AttachUvcGeometry";
  try {
    int iOld = 0;
    if (ax_GetUvcGeomStatus(pzUvc, &iOld) != 0) return Fail(kName, 1, "ax_GetUvcGeomStatus", __LINE__);
    _AX_UVGEOM* pzUvg = nullptr;
    if (iOld != 0 && ax_GetUvcGeom(pzUvc, &pzUvg) != 0) return Fail(kName, 2, "ax_GetUvcGeom", __LINE__);
    if (pzUvg != nullptr) {
      if (ax_UpdateUvgGeometry(pzUvg, pzCurve2D) != 0) return Fail(kName, 3, "ax_UpdateUvgGeometry", __LINE__);
      if (ax_SetGapUv3dViaUvc(pzUvc, -1) != 0) return Fail(kName, 4, "ax_SetGapUv3dViaUvc", __LINE__);
    } else {
      AttachNewUvGeom(pzUvc, pzCurve2D);
    }
    if (ax_SetUvcGeomStatus(pzUvc, iStatus) != 0) return Fail(kName, 6, "ax_SetUvcGeomStatus", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_getdir(_AX_UVCRV* pzUvc, int32_t* piDir) {
  using namespace ax_AttachUvcGeometry_cpp;
  constexpr const char* kName = "ax_getdir";
  if (piDir == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  int iFlag = 0;
  const int iRead = ax_GetUvcDirectionFlag(pzUvc, &iFlag);
  if (iRead != 0) return Fail(kName, iRead, "ax_GetUvcDirectionFlag", __LINE__);
  if (iFlag == 1 || iFlag == -1) {
    *piDir = iFlag;
    return 0;
  }
  if (iFlag != 0) return 1;
  int32_t iDir = 0;
  const int iDecide = DetermineDirection(pzUvc, &iDir);
  if (iDecide < 0) return -1;
  if (iDecide > 0) return Fail(kName, iDecide, "st_DetermineDirection", __LINE__);
  *piDir = iDir;
  return ax_SetUvcDirectionFlag(pzUvc, iDir);
}
