// Merging of coincident vertices within one face. Each loop's parameter curves
// are kept as records (curve, edge, the vertex where the curve starts in its
// loop and its point) so that the pairs compare stored points, and every record
// that touches a merged vertex is read again after the merge.
#include "zuk_topology/ax_MergeVertexInFace.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "gr_geometry/gr_GetNbcTerminals.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetLoopAllUVc.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/KelElementMarkerAttr.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_cklpid.h"
#include "zuk_element/ax_mrgvtx.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_IsPointOnSeam.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_topology/ax_brkedg.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_MergeVertexInFace_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_MergeVertexInFace";
constexpr const char* kNullPointer = "null pointer";
constexpr int kFaceLoopList = 4;
constexpr int kIgnoreVertexMark = 1000047;

/// One parameter curve of a loop, as the pair test reads it.
struct UvcData {
  _AX_UVCRV* pzUvc = nullptr;
  _AX_EDGE* pzEdge = nullptr;
  uint8_t bEdgeFixed = 0;
  uint8_t bVertexIgnored = 0;
  _AX_VERTEX* pzVertex = nullptr;  // where the curve starts in loop direction
  double adPoint[3] = {0.0, 0.0, 0.0};
  int iTerminal = 0;  // 1 the vertex is the edge's start, 2 its end
};

/// A loop's records with the index of each curve's record, ordered by handle.
struct LoopUvcTable {
  std::vector<UvcData> vecData;
  std::map<_AX_UVCRV*, std::size_t> mapIndex;
};

int Fail(const char* acName, int iCode, const char* acMsg, int iLine) {
  ax_ReportError(acName, iCode, acMsg, kSrc, iLine);
  return iCode;
}

/// Fills *pData from the curve. Status: 0; 1 "null pointer"; 2 "ax_GetUvcEdge";
/// 3 "ax_getdir"; 4, 5 edge start, end vertex; 6 "Cannot get direction flag of
/// UVC"; 7 "ax_GetVertexGeometry". The ignore-mark test throws on failure.
int st_SetUVcData(_AX_UVCRV* pzUvc, UvcData* pData) {
  constexpr const char* kName = "st_SetUVcData";
  if (pzUvc == nullptr || pData == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  UvcData zData;
  zData.pzUvc = pzUvc;
  if (ax_GetUvcEdge(pzUvc, &zData.pzEdge) != 0 || zData.pzEdge == nullptr)
    return Fail(kName, 2, "ax_GetUvcEdge", __LINE__);
  zData.bEdgeFixed = ax_EdgeIsForbidChangeType1(zData.pzEdge) ? 1 : 0;
  int32_t iDir = 0;
  if (ax_getdir(pzUvc, &iDir) != 0) return Fail(kName, 3, "ax_getdir", __LINE__);
  if (iDir == 1) {
    if (ax_GetEdgeStartVertex(zData.pzEdge, &zData.pzVertex) != 0)
      return Fail(kName, 4, "ax_GetEdgeStartVertex", __LINE__);
    zData.iTerminal = 1;
  } else if (iDir == -1) {
    if (ax_GetEdgeEndVertex(zData.pzEdge, &zData.pzVertex) != 0)
      return Fail(kName, 5, "ax_GetEdgeEndVertex", __LINE__);
    zData.iTerminal = 2;
  } else {
    return Fail(kName, 6, "Cannot get direction flag of UVC", __LINE__);
  }
  if (ax_GetVertexGeometry(zData.pzVertex, zData.adPoint) != 0)
    return Fail(kName, 7, "ax_GetVertexGeometry", __LINE__);
  // The calling process merges regardless of the ignore marks it left.
  if (ax_GetFlagCallingProcess(ax_GetModel()) == 0)
    zData.bVertexIgnored = KelElementMarkerAttr::IsMarkedElement(zData.pzVertex, kIgnoreVertexMark) ? 1 : 0;
  *pData = zData;
  return 0;
}

/// The records of the loop's curves in loop order. Status: 0; 1
/// "ax_GetLoopAllUVc"; 3 "st_SetUVcData" (codes as the caller offsets them).
int st_BuildTable(_AX_LOOP* pzLoop, LoopUvcTable* pTable) {
  KutAutoPtr<_AX_UVCRV*> apUvc;
  int nUvc = 0;
  if (ax_GetLoopAllUVc(pzLoop, &nUvc, &apUvc.Ref()) != 0) return 1;
  pTable->vecData.resize(static_cast<std::size_t>(nUvc));
  for (int i = 0; i < nUvc; ++i) {
    if (st_SetUVcData(apUvc[i], &pTable->vecData[static_cast<std::size_t>(i)]) != 0) return 3;
    pTable->mapIndex[apUvc[i]] = static_cast<std::size_t>(i);
  }
  return 0;
}

/// Every parameter curve of every edge at the vertex (edges with repeats kept,
/// curves in edge order). Status: 0; 1 "null pointer"; 2 "ax_GetVertexAllEdge";
/// 3 "ax_GetEdgeAllUvc".
int st_GetVertexAllUvc(_AX_VERTEX* pzVertex, std::vector<_AX_UVCRV*>* pvecUvc) {
  constexpr const char* kName = "st_GetVertexAllUvc";
  if (pzVertex == nullptr || pvecUvc == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  pvecUvc->clear();
  KutAutoPtr<_AX_EDGE*> apEdge;
  int nEdge = 0;
  if (ax_GetVertexAllEdge2NoVxe(pzVertex, &nEdge, &apEdge.Ref()) != 0)
    return Fail(kName, 2, "ax_GetVertexAllEdge", __LINE__);
  for (int i = 0; i < nEdge; ++i) {
    KutAutoPtr<_AX_UVCRV*> apUvc;
    int nUvc = 0;
    if (ax_GetEdgeAllUvc(apEdge[i], &nUvc, &apUvc.Ref()) != 0) return Fail(kName, 3, "ax_GetEdgeAllUvc", __LINE__);
    pvecUvc->insert(pvecUvc->end(), apUvc.Get(), apUvc.Get() + nUvc);
  }
  return 0;
}

bool IsClosedFlag(int32_t lFlag) { return lFlag == 1 || lFlag == 2; }

/// *pbBothSides := 1 when the two curve ends (each at its terminal: 1 the
/// edge's start, 2 its end) lie on the two different sides of a seam of their
/// common closed surface, tested against pdPointB. Status: 0; 11
/// "ax_GetUvcSurfaceGeometryPtr"; 12 "gm_CheckNbfOpnCls"; 13
/// "ax_GetUvc2DCurveGeometryPtr"; 14 "gm_GetNbcTerminals"; 15 "gm_IsPointOnSeam".
int st_IsPointOnSeamBothSide(const double* pdTol, const double* pdPointB, _AX_UVCRV* pzUvcB, int iTerminalB,
                             _AX_UVCRV* pzUvcA, int iTerminalA, int* pbBothSides) {
  constexpr const char* kName = "st_IsPointOnSeamBothSide";
  *pbBothSides = 0;
  NF_SURFACE* pzSurfA = nullptr;
  NF_SURFACE* pzSurfB = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvcA, &pzSurfA) != 0 || ax_GetUvcSurfaceGeometryPtr(pzUvcB, &pzSurfB) != 0)
    return Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  if (pzSurfA != pzSurfB) return 0;
  int32_t lClsU = 0;
  int32_t lClsV = 0;
  if (gm_CheckNbfOpnCls(pdTol, pdTol[0], pzSurfA, &lClsU, &lClsV) != 0)
    return Fail(kName, 12, "gm_CheckNbfOpnCls", __LINE__);
  if (!IsClosedFlag(lClsU) && !IsClosedFlag(lClsV)) return 0;
  const int32_t lDir = IsClosedFlag(lClsU) ? 0 : 1;
  const std::pair<_AX_UVCRV*, int> aEnd[2] = {{pzUvcB, iTerminalB}, {pzUvcA, iTerminalA}};
  NW_CURVE* apCurve[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    int32_t iKind = 0;
    if (ax_GetUvc2DCurveGeometryPtr(aEnd[k].first, &iKind, &apCurve[k]) != 0)
      return Fail(kName, 13, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
    if (iKind != 1 || apCurve[k] == nullptr) return 0;
  }
  int32_t alSide[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    double adUv[3] = {0.0, 0.0, 0.0};
    const bool bStart = aEnd[k].second == 1;
    if (gr_GetNbcTerminals(pdTol, apCurve[k], 0, bStart ? adUv : nullptr, bStart ? nullptr : adUv, nullptr,
                           nullptr) != 0)
      return Fail(kName, 14, "gm_GetNbcTerminals", __LINE__);
    if (gm_IsPointOnSeam(pdTol, pzSurfA, lDir, adUv, pdPointB, &alSide[k]) != 0)
      return Fail(kName, 15, "gm_IsPointOnSeam", __LINE__);
    if (alSide[k] == 0) return 0;
  }
  *pbBothSides = alSide[0] != alSide[1] ? 1 : 0;
  return 0;
}

bool WithinCube(const double* a, const double* b, double dTol) {
  return std::fabs(a[0] - b[0]) <= dTol && std::fabs(a[1] - b[1]) <= dTol && std::fabs(a[2] - b[2]) <= dTol;
}

double Distance(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

/// Reads again the record of each curve that is in one of the tables.
int RefreshRecords(const std::vector<_AX_UVCRV*>& vecUvc, LoopUvcTable* pTableA, LoopUvcTable* pTableB) {
  for (_AX_UVCRV* pzUvc : vecUvc) {
    for (LoopUvcTable* pTable : {pTableA, pTableB}) {
      const auto it = pTable->mapIndex.find(pzUvc);
      if (it == pTable->mapIndex.end()) continue;
      if (st_SetUVcData(pzUvc, &pTable->vecData[it->second]) != 0) return 1;
    }
  }
  return 0;
}

/// Merges the vertex of record B into that of record A when they are within
/// dTol and may be merged; *pbMerged := 1 then. Status: 0; 1 "null pointer";
/// 2 "st_IsPointOnSeamBothSide"; 11, 12 "st_GetVertexAllUvc" (A, B); 13
/// "ax_mrgvtx"; 14 "st_SetUVcData"; 99 exception.
int st_CheckAndMergeVertexOfUvcPair(const double* pdTol, double dTol, std::size_t iA, std::size_t iB,
                                    LoopUvcTable* pTableA, LoopUvcTable* pTableB, int* pbMerged) {
  constexpr const char* kName = "st_CheckAndMergeVertexOfUvcPair";
  try {
    if (pbMerged == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    *pbMerged = 0;
    // Copies: the merge below rebuilds the records in place.
    const UvcData zA = pTableA->vecData[iA];
    const UvcData zB = pTableB->vecData[iB];
    if (zA.bEdgeFixed != 0 || zB.bEdgeFixed != 0) return 0;
    if (zA.bVertexIgnored != 0 || zB.bVertexIgnored != 0) return 0;
    if (zA.pzVertex == zB.pzVertex) return 0;
    if (!WithinCube(zA.adPoint, zB.adPoint, dTol) || Distance(zA.adPoint, zB.adPoint) > dTol) return 0;
    int bBothSides = 0;
    if (st_IsPointOnSeamBothSide(pdTol, zB.adPoint, zB.pzUvc, zB.iTerminal, zA.pzUvc, zA.iTerminal, &bBothSides) != 0)
      return Fail(kName, 2, "st_IsPointOnSeamBothSide", __LINE__);
    if (bBothSides != 0) return 0;
    std::vector<_AX_UVCRV*> vecUvcA;
    std::vector<_AX_UVCRV*> vecUvcB;
    if (st_GetVertexAllUvc(zA.pzVertex, &vecUvcA) != 0) return Fail(kName, 11, "st_GetVertexAllUvc", __LINE__);
    if (st_GetVertexAllUvc(zB.pzVertex, &vecUvcB) != 0) return Fail(kName, 12, "st_GetVertexAllUvc", __LINE__);
    _AX_VERTEX* pzMerged = zB.pzVertex;
    if (ax_mrgvtx(zA.pzVertex, &pzMerged) != 0) return Fail(kName, 13, "ax_mrgvtx", __LINE__);
    // Every record that named B's vertex must be read again, in whichever loop
    // it is: one left naming the deleted vertex would be merged later.
    if (RefreshRecords(vecUvcA, pTableA, pTableB) != 0 || RefreshRecords(vecUvcB, pTableA, pTableB) != 0)
      return Fail(kName, 14, "st_SetUVcData", __LINE__);
    *pbMerged = 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
}  // namespace ax_MergeVertexInFace_cpp

int ax_MergeVertexIn2Loop(_AX_LOOP* pzLoopA, _AX_LOOP* pzLoopB) {
  using namespace ax_MergeVertexInFace_cpp;
  constexpr const char* kName = "ax_MergeVertexIn2Loop";
  try {
    if (pzLoopA == nullptr || pzLoopB == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    int iIdA = 0;
    if (ax_getidx(pzLoopA, &iIdA) != 0) return Fail(kName, 2, "ax_getidx", __LINE__);
    double adTol[3];
    if (ax_GetTol(adTol) != 0) return Fail(kName, 3, "ax_GetTol", __LINE__);
    double dTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0) return Fail(kName, 4, "ax_GetModelTolerance", __LINE__);

    LoopUvcTable zTableA;
    if (const int rc = st_BuildTable(pzLoopA, &zTableA); rc != 0)
      return Fail(kName, 10 + rc, rc == 1 ? "ax_GetLoopAllUVc" : "st_SetUVcData", __LINE__);
    if (zTableA.vecData.empty()) return 0;
    const bool bSame = pzLoopA == pzLoopB;
    LoopUvcTable zTableB;
    if (!bSame) {
      if (const int rc = st_BuildTable(pzLoopB, &zTableB); rc != 0)
        return Fail(kName, 13 + rc, rc == 1 ? "ax_GetLoopAllUVc" : "st_SetUVcData", __LINE__);
      if (zTableB.vecData.empty()) return 0;
    }
    LoopUvcTable* const pTableB = bSame ? &zTableA : &zTableB;

    const std::size_t nA = zTableA.vecData.size();
    const std::size_t nB = pTableB->vecData.size();
    for (std::size_t k = 0; k < nA; ++k) {
      for (std::size_t l = bSame ? k : 0; l < nB; ++l) {
        int bMerged = 0;
        if (st_CheckAndMergeVertexOfUvcPair(adTol, dTol, k, l, &zTableA, pTableB, &bMerged) != 0)
          ax_ReportCalleeError(kName, 0, "st_CheckAndMergeVertexOfUvcPair", kSrc, __LINE__);
      }
    }
    // Refining the merged vertices' positions and fitting the edge ends to them
    // (hl_RefineVertexCod, hl_FitEdgeTermsToVertex) is not in this kernel yet: a
    // merged vertex keeps the surviving vertex's point, within the tolerance of
    // every edge end that now meets it.

    _AX_LOOP* pzFound = nullptr;
    if (ax_cklpid(iIdA, &pzFound) != 0 || pzFound == nullptr) return -1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_MergeVertexInFace(_AX_FACE* pzFace) {
  using namespace ax_MergeVertexInFace_cpp;
  constexpr const char* kName = "ax_MergeVertexInFace";
  if (pzFace == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  KutAutoPtr<_AX_LOOP*> apLoop;
  int nLoop = 0;
  if (ax_GetAllElement(pzFace, kFaceLoopList, &nLoop, reinterpret_cast<void***>(&apLoop.Ref())) != 0)
    return Fail(kName, 2, "ax_GetAllElement", __LINE__);
  for (int i = 1; i < nLoop; ++i) {
    if (ax_MergeVertexIn2Loop(apLoop[0], apLoop[i]) != 0) {
      ax_ReportCalleeError(kName, 3, "ax_MergeVertexIn2Loop", kSrc, __LINE__);
      return 3;
    }
  }
  return 0;
}
