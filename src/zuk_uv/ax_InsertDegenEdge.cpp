// Degenerate edges in loops: an edge collapsed into one point (a surface
// pole) inserted at a vertex, and the degenerate flag of a curve.
#include "zuk_uv/ax_InsertDegenEdge.h"

#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_element/ax_AddUvc.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CreateEdge.h"
#include "zuk_element/ax_ModifyUvcListInLoop.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_InsertDegenEdge_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_InsertDegenEdge";

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// The first edge in the vertex's use order whose curve is flagged degenerate
/// (null when there is none).
int st_SearchDegenEdge(_AX_VERTEX* pzVertex, _AX_EDGE** ppzEdge) {
  constexpr const char* kName = "st_SearchDegenEdge";
  *ppzEdge = nullptr;
  int nEdge = 0;
  _AX_EDGE** apEdge = nullptr;
  if (const int rc = ax_GetVertexAllEdge2(pzVertex, &nEdge, &apEdge, nullptr); rc != 0)
    return Fail(kName, rc, "ax_GetVertexAllEdge2", __LINE__);
  int rcOut = 0;
  for (int i = 0; i < nEdge && *ppzEdge == nullptr; ++i) {
    _AX_CURVE* pzCurve = nullptr;
    int32_t iDegen = 0;
    if (ax_GetEdgeCurve(apEdge[i], &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0) {
      rcOut = Fail(kName, 1, "ax_GetCurveDegenFlag", __LINE__);
      break;
    }
    if (iDegen == 1) *ppzEdge = apEdge[i];
  }
  ax_free(&apEdge);
  return rcOut;
}

/// A new edge whose curve is the point adPoint (order 2, two equal control
/// points), on the layer of pzNeighbour's curve, with pzVertex at both ends.
int st_CreateDegenEdge(_AX_EDGE* pzNeighbour, _AX_VERTEX* pzVertex, const double adPoint[3], _AX_EDGE** ppzEdge) {
  constexpr const char* kName = "st_CreateDegenEdge";
  int iMaxId = 0;
  if (const int rc = ax_mxegid2(&iMaxId); rc != 0) return Fail(kName, rc, "ax_mxegid2", __LINE__);
  _AX_CURVE* pzNeighbourCurve = nullptr;
  int32_t iLayer = 0;
  if (const int rc = ax_GetEdgeCurve(pzNeighbour, &pzNeighbourCurve); rc != 0)
    return Fail(kName, rc, "ax_GetEdgeCurve", __LINE__);
  if (const int rc = ax_GetCurveLayer(pzNeighbourCurve, &iLayer); rc != 0)
    return Fail(kName, rc, "ax_GetCurveLayer", __LINE__);
  const double adCpnt[8] = {adPoint[0], adPoint[1], adPoint[2], 1.0, adPoint[0], adPoint[1], adPoint[2], 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  NW_CURVE* pzRaw = nullptr;
  if (const int rc = nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzRaw); rc != 0) return Fail(kName, rc, "nwStNURB2", __LINE__);
  const NwCurvePtr pzPoint(pzRaw);
  _AX_EDGE* pzEdge = nullptr;
  if (const int rc = ax_AddEdge2(iMaxId + 1, iLayer, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0, nullptr, nullptr,
                                 pzPoint.get(), &pzEdge);
      rc != 0 || pzEdge == nullptr)
    return Fail(kName, rc != 0 ? rc : 1, "ax_AddEdge2", __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  if (const int rc = ax_GetEdgeCurve(pzEdge, &pzCurve); rc != 0) return Fail(kName, rc, "ax_GetEdgeCurve", __LINE__);
  if (const int rc = ax_SetCurveDegenFlag(pzCurve, 1); rc != 0) return Fail(kName, rc, "ax_SetCurveDegenFlag", __LINE__);
  if (const int rc = ax_AttachVertexToEdge(pzEdge, pzVertex, pzVertex); rc != 0)
    return Fail(kName, rc, "ax_AttachVertexToEdge", __LINE__);
  *ppzEdge = pzEdge;
  return 0;
}
}  // namespace ax_InsertDegenEdge_cpp

int ax_InsertDegenEdge(_AX_UVCRV* pzUvc, _AX_VERTEX* pzVertex, const double* adPoint, int32_t iBndFlag,
                       _AX_UVCRV** ppzNewUvc) {
  using namespace ax_InsertDegenEdge_cpp;
  constexpr const char* kName = "ax_InsertDegenEdge";
  try {
    if (ppzNewUvc != nullptr) *ppzNewUvc = nullptr;
    _AX_TSUR* pzTSur = nullptr;
    if (const int rc = ax_GetUvcTSur(pzUvc, &pzTSur); rc != 0 || pzTSur == nullptr)
      return Fail(kName, rc != 0 ? rc : 1, "ax_GetUvcTSur", __LINE__);
    _AX_EDGE* pzEdge = nullptr;
    if (const int rc = ax_GetUvcEdge(pzUvc, &pzEdge); rc != 0 || pzEdge == nullptr)
      return Fail(kName, rc != 0 ? rc : 1, "ax_GetUvcEdge", __LINE__);
    if (pzVertex == nullptr) {
      int32_t iDir = 0;
      if (const int rc = ax_getdir(pzUvc, &iDir); rc != 0) return Fail(kName, rc, "ax_getdir", __LINE__);
      const int rc = iDir == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex);
      if (rc != 0 || pzVertex == nullptr)
        return Fail(kName, rc != 0 ? rc : 1, iDir == 1 ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex", __LINE__);
    }
    double adVertex[3] = {0.0, 0.0, 0.0};
    if (adPoint == nullptr) {
      if (const int rc = ax_GetVertexGeometry(pzVertex, adVertex); rc != 0)
        return Fail(kName, rc, "ax_GetVertexGeometry", __LINE__);
      adPoint = adVertex;
    }
    _AX_EDGE* pzDegen = nullptr;
    if (const int rc = st_SearchDegenEdge(pzVertex, &pzDegen); rc != 0) return Fail(kName, rc, "st_SearchDegenEdge", __LINE__);
    if (pzDegen == nullptr) {
      if (const int rc = st_CreateDegenEdge(pzEdge, pzVertex, adPoint, &pzDegen); rc != 0)
        return Fail(kName, rc, "st_CreateDegenEdge", __LINE__);
    }
    _AX_UVCRV* pzNew = nullptr;
    if (const int rc = ax_adduv2(pzTSur, pzDegen, nullptr, 1, iBndFlag, 0, 0, 0, nullptr, nullptr, &pzNew);
        rc != 0 || pzNew == nullptr)
      return Fail(kName, rc != 0 ? rc : 1, "ax_adduv2", __LINE__);
    if (const int rc = ax_InsertBeforeUvc(pzNew, pzUvc); rc != 0) return Fail(kName, rc, "ax_InsertBeforeUvc", __LINE__);
    if (ppzNewUvc != nullptr) *ppzNewUvc = pzNew;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetCurveDegenFlag(_AX_CURVE* pzCurve, int32_t iFlag) {
  using namespace ax_InsertDegenEdge_cpp;
  constexpr const char* kName = "ax_SetCurveDegenFlag";
  try {
    if (pzCurve == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
    auto& zCurve = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepCurve>(pzCurve, kSrc, __LINE__);
    zCurve.SetDegenerateFlag(iFlag == 0 || iFlag == 1 ? iFlag : -1);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
