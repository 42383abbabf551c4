// Getters of the N-gon mesh and of the triangle mesh record.
#include "zuk_access/ax_GetMeshData.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetMeshData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetMeshData";
constexpr const char* kNullMesh = "NULL Mesh pointer";
constexpr const char* kNullOutput = "NULL output pointer";
constexpr const char* kInvalidIndex = "Invalid index";

using kfc::KxmMeshNPolygonSet;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

bool st_InRange(int32_t i, uint64_t nLimit) { return i >= 0 && static_cast<uint64_t>(i) < nLimit; }

// Polygon p of the set; iCode is the "no polygon data" code, iCode + 1 the index code.
int st_FindPolygon(const KxmMeshNPolygonSet& zSet, int32_t iPolygon, const char* acName, int iCode,
                   const _AX_MESHN_POLYGON** ppzPolygon) {
  if (zSet.GetPolygonArray() == nullptr) return Fail(acName, iCode, "No polygon data exists", __LINE__);
  if (!st_InRange(iPolygon, zSet.GetPolygonLimit())) return Fail(acName, iCode + 1, "Invalid Polygon index", __LINE__);
  *ppzPolygon = &zSet.GetPolygonArray()[iPolygon];
  return 0;
}

// Loop l of polygon p with the four codes 2 to 5 of the loop-level getters.
int st_FindLoop(const KxmMeshNPolygonSet& zSet, int32_t iPolygon, int32_t iLoop, const char* acName,
                const _AX_MESHN_LOOP** ppzLoop) {
  const _AX_MESHN_POLYGON* pzPolygon = nullptr;
  if (const int iStatus = st_FindPolygon(zSet, iPolygon, acName, 2, &pzPolygon); iStatus != 0) return iStatus;
  if (pzPolygon->pzLoop == nullptr) return Fail(acName, 4, "No loop data exists", __LINE__);
  if (!st_InRange(iLoop, KxmMeshNPolygonSet::Limit(pzPolygon->nLoop, pzPolygon->pzLoop)))
    return Fail(acName, 5, "Invalid Loop index", __LINE__);
  *ppzLoop = &pzPolygon->pzLoop[iLoop];
  return 0;
}

// The body of ax_GetMeshNPoint on a set already reached.
int st_GetPoint(const KxmMeshNPolygonSet& zSet, int32_t iPoint, double adPoint[3], double adNormal[3],
                double adUV[2]) {
  constexpr const char* kName = "ax_GetMeshNPoint";
  const int32_t nPoint = zSet.GetVertexCount();
  if (iPoint < 0 || iPoint >= nPoint) return Fail(kName, 2, kInvalidIndex, __LINE__);
  const auto i = static_cast<uint64_t>(iPoint);
  if (adPoint != nullptr) {
    const kfc::_fw_vec* const pzVertex = zSet.GetVertexArray();
    if (pzVertex == nullptr) return Fail(kName, 11, "No mesh point data exists", __LINE__);
    if (i >= KxmMeshNPolygonSet::Limit(nPoint, pzVertex)) return Fail(kName, 2, kInvalidIndex, __LINE__);
    adPoint[0] = pzVertex[i].x;
    adPoint[1] = pzVertex[i].y;
    adPoint[2] = pzVertex[i].z;
  }
  const kfc::_fw_vec* const pzNormal = zSet.GetNormalVectorArray();
  if (adNormal != nullptr && i < KxmMeshNPolygonSet::Limit(nPoint, pzNormal)) {
    adNormal[0] = pzNormal[i].x;
    adNormal[1] = pzNormal[i].y;
    adNormal[2] = pzNormal[i].z;
  }
  const kfc::_fw_vec2* const pzUV = zSet.GetUVArray();
  if (adUV != nullptr && i < KxmMeshNPolygonSet::Limit(nPoint, pzUV)) {
    adUV[0] = pzUV[i].u;
    adUV[1] = pzUV[i].v;
  }
  return 0;
}

// The count-and-copy tail shared by ax_GetMeshNPolyVertex and
// ax_GetMeshNFacePolygon: a count output, then a copy of the index array.
int st_CountAndCopy(const char* acName, int32_t nCount, const int32_t* piSource, const char* acNoData,
                    int32_t* pnCount, int32_t** ppiCopy) {
  if (pnCount == nullptr && ppiCopy == nullptr) return 0;
  if (pnCount != nullptr) *pnCount = nCount;
  if (ppiCopy == nullptr || nCount <= 0) return 0;
  if (piSource == nullptr) return Fail(acName, 6, acNoData, __LINE__);
  const uint64_t nHeld = KxmMeshNPolygonSet::Limit(nCount, piSource);
  if (nHeld < static_cast<uint64_t>(nCount)) return Fail(acName, 6, "Count exceeds the index data", __LINE__);
  int32_t* piCopy = nullptr;
  if (ax_calloc(nHeld, sizeof(int32_t), &piCopy) != 0) return Fail(acName, 7, "ax_calloc", __LINE__);
  std::memcpy(piCopy, piSource, nHeld * sizeof(int32_t));
  *ppiCopy = piCopy;
  return 0;
}

// The arrays of ax_GetMeshNPolygonArray, freed unless handed over.
struct FlatArrays {
  int32_t* piLoopCount = nullptr;
  int32_t* piVertexCount = nullptr;
  int32_t* piVertex = nullptr;
  ~FlatArrays() {
    ax_free(&piLoopCount);
    ax_free(&piVertexCount);
    ax_free(&piVertex);
  }
};

void st_HandOver(int32_t** ppiOut, int32_t*& piHeld) {
  if (ppiOut == nullptr) return;
  *ppiOut = piHeld;
  piHeld = nullptr;
}

// The walk of ax_GetMeshNPolygonArray on a set already reached, so that the
// million inner steps announce no change each. Every count is checked against
// the array it counts before it sizes an allocation.
int st_FlattenPolygons(const KxmMeshNPolygonSet& zSet, int32_t* pnPolygon, int32_t* pnLoop, int32_t* pnVertex,
                       int32_t** ppiLoopCount, int32_t** ppiVertexCount, int32_t** ppiVertex) {
  constexpr const char* kName = "ax_GetMeshNPolygonArray";
  const uint64_t nPolygons = static_cast<uint64_t>(std::max(zSet.GetPolygonCount(), 0));
  if (nPolygons > zSet.GetPolygonLimit()) {
    const _AX_MESHN_POLYGON* pzUnused = nullptr;
    st_FindPolygon(zSet, static_cast<int32_t>(zSet.GetPolygonLimit()), "ax_GetMeshNNumLoop", 3, &pzUnused);
    ax_ReportCalleeError(kName, 3, "ax_GetMeshNNumLoop", kSrc, __LINE__);
    return 3;
  }
  FlatArrays zArrays;
  if (ax_calloc(nPolygons, sizeof(int32_t), &zArrays.piLoopCount) != 0) return Fail(kName, 2, "ax_calloc", __LINE__);
  const _AX_MESHN_POLYGON* const pzPolygons = zSet.GetPolygonArray();
  uint64_t nLoops = 0;
  for (uint64_t p = 0; p < nPolygons; ++p) {
    const _AX_MESHN_POLYGON& zPolygon = pzPolygons[p];
    const uint64_t nLoop = static_cast<uint64_t>(std::max(zPolygon.nLoop, 0));
    const uint64_t nHeld = KxmMeshNPolygonSet::Limit(zPolygon.nLoop, zPolygon.pzLoop);
    if (nLoop > nHeld) {
      const _AX_MESHN_LOOP* pzUnused = nullptr;
      st_FindLoop(zSet, static_cast<int32_t>(p), static_cast<int32_t>(nHeld), "ax_GetMeshNPolyVertex", &pzUnused);
      ax_ReportCalleeError(kName, 5, "ax_GetMeshNPolyVertex", kSrc, __LINE__);
      return 5;
    }
    zArrays.piLoopCount[p] = static_cast<int32_t>(nLoop);
    nLoops += nLoop;
  }
  if (nLoops > INT32_MAX || ax_calloc(nLoops, sizeof(int32_t), &zArrays.piVertexCount) != 0)
    return Fail(kName, 4, "ax_calloc", __LINE__);
  uint64_t nVertices = 0;
  uint64_t iSlot = 0;
  for (uint64_t p = 0; p < nPolygons; ++p) {
    const _AX_MESHN_POLYGON& zPolygon = pzPolygons[p];
    for (int32_t l = 0; l < zArrays.piLoopCount[p]; ++l) {
      const _AX_MESHN_LOOP& zLoop = zPolygon.pzLoop[l];
      const uint64_t nVertex = static_cast<uint64_t>(std::max(zLoop.nVertex, 0));
      if (nVertex > KxmMeshNPolygonSet::Limit(zLoop.nVertex, zLoop.piVertexIndex)) {
        ax_ReportError("ax_GetMeshNPolyVertex", 6,
                       zLoop.piVertexIndex == nullptr ? "No vertex data exists" : "Count exceeds the index data", kSrc,
                       __LINE__);
        ax_ReportCalleeError(kName, 7, "ax_GetMeshNPolyVertex", kSrc, __LINE__);
        return 7;
      }
      zArrays.piVertexCount[iSlot++] = static_cast<int32_t>(nVertex);
      nVertices += nVertex;
    }
  }
  if (nVertices > INT32_MAX || ax_calloc(nVertices, sizeof(int32_t), &zArrays.piVertex) != 0)
    return Fail(kName, 6, "ax_calloc", __LINE__);
  int32_t* piNext = zArrays.piVertex;
  for (uint64_t p = 0; p < nPolygons; ++p) {
    const _AX_MESHN_POLYGON& zPolygon = pzPolygons[p];
    for (int32_t l = 0; l < zArrays.piLoopCount[p]; ++l) {
      const _AX_MESHN_LOOP& zLoop = zPolygon.pzLoop[l];
      if (zLoop.nVertex <= 0) continue;
      piNext = std::copy_n(zLoop.piVertexIndex, zLoop.nVertex, piNext);
    }
  }
  *pnPolygon = static_cast<int32_t>(nPolygons);
  *pnLoop = static_cast<int32_t>(nLoops);
  *pnVertex = static_cast<int32_t>(nVertices);
  st_HandOver(ppiLoopCount, zArrays.piLoopCount);
  st_HandOver(ppiVertexCount, zArrays.piVertexCount);
  st_HandOver(ppiVertex, zArrays.piVertex);
  return 0;
}
}  // namespace ax_GetMeshData_cpp

// ---- N-gon mesh ----

int ax_GetMeshNTol(kfc::KxmPolygonVolume* pzMesh, double adTol[2]) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNTol";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    if (adTol == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    const double* const adHeld = ax_GetMeshNSetOf(pzMesh).GetTolerance();
    adTol[0] = adHeld[0];
    adTol[1] = adHeld[1];
    return 0;
  });
}

int ax_GetMeshNNumPnt(kfc::KxmPolygonVolume* pzMesh, int32_t* pnPoint) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNNumPnt";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    if (pnPoint == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    *pnPoint = ax_GetMeshNSetOf(pzMesh).GetVertexCount();
    return 0;
  });
}

int ax_GetMeshNPointArray(kfc::KxmPolygonVolume* pzMesh, double** ppdPoint, double** ppdNormal, double** ppdUV) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNPointArray";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    // The point records are plain runs of three (or two) doubles.
    if (ppdPoint != nullptr) *ppdPoint = reinterpret_cast<double*>(zSet.GetVertexArray());
    if (ppdNormal != nullptr) *ppdNormal = reinterpret_cast<double*>(zSet.GetNormalVectorArray());
    if (ppdUV != nullptr) *ppdUV = reinterpret_cast<double*>(zSet.GetUVArray());
    return 0;
  });
}

int ax_GetMeshNPoint(kfc::KxmPolygonVolume* pzMesh, int32_t iPoint, double adPoint[3], double adNormal[3],
                     double adUV[2]) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNPoint";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    return st_GetPoint(ax_GetMeshNSetOf(pzMesh), iPoint, adPoint, adNormal, adUV);
  });
}

int ax_GetMeshNNumPoly(kfc::KxmPolygonVolume* pzMesh, int32_t* pnPolygon) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNNumPoly";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    if (pnPolygon == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    *pnPolygon = ax_GetMeshNSetOf(pzMesh).GetPolygonCount();
    return 0;
  });
}

int ax_GetMeshNPolygon(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_POLYGON** ppzPolygon) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNPolygon";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    if (ppzPolygon == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    *ppzPolygon = ax_GetMeshNSetOf(pzMesh).GetPolygonArray();
    return 0;
  });
}

int ax_GetMeshNPolyAttr(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iAttr, int32_t* piValue) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNPolyAttr";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (piValue == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    const _AX_MESHN_POLYGON* pzPolygon = nullptr;
    if (const int iStatus = st_FindPolygon(zSet, iPolygon, kName, 3, &pzPolygon); iStatus != 0) return iStatus;
    if (static_cast<uint32_t>(iAttr) > 7) return Fail(kName, 5, "Invalid Attribute index", __LINE__);
    *piValue = pzPolygon->aiAttr[iAttr];
    return 0;
  });
}

int ax_GetMeshNNumLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t* pnLoop) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNNumLoop";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (pnLoop == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    const _AX_MESHN_POLYGON* pzPolygon = nullptr;
    if (const int iStatus = st_FindPolygon(zSet, iPolygon, kName, 3, &pzPolygon); iStatus != 0) return iStatus;
    *pnLoop = pzPolygon->nLoop;
    return 0;
  });
}

int ax_GetMeshNLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, _AX_MESHN_LOOP** ppzLoop) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNLoop";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (ppzLoop == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    const _AX_MESHN_POLYGON* pzPolygon = nullptr;
    if (const int iStatus = st_FindPolygon(zSet, iPolygon, kName, 3, &pzPolygon); iStatus != 0) return iStatus;
    *ppzLoop = pzPolygon->pzLoop;
    return 0;
  });
}

int ax_GetMeshNPolyVertex(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop, int32_t* pnVertex,
                          int32_t** ppiVertex) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNPolyVertex";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const _AX_MESHN_LOOP* pzLoop = nullptr;
    if (const int iStatus = st_FindLoop(ax_GetMeshNSetOf(pzMesh), iPolygon, iLoop, kName, &pzLoop); iStatus != 0)
      return iStatus;
    return st_CountAndCopy(kName, pzLoop->nVertex, pzLoop->piVertexIndex, "No vertex data exists", pnVertex, ppiVertex);
  });
}

int ax_GetMeshNVertex(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop, int32_t iVertex,
                      int32_t* piIndex, double adPoint[3], double adNormal[3], double adUV[2]) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNVertex";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    const _AX_MESHN_LOOP* pzLoop = nullptr;
    if (const int iStatus = st_FindLoop(zSet, iPolygon, iLoop, kName, &pzLoop); iStatus != 0) return iStatus;
    if (pzLoop->piVertexIndex == nullptr) return Fail(kName, 6, "No vertex data exists", __LINE__);
    if (!st_InRange(iVertex, KxmMeshNPolygonSet::Limit(pzLoop->nVertex, pzLoop->piVertexIndex)))
      return Fail(kName, 7, "Invalid Vertex index", __LINE__);
    if (piIndex == nullptr && adPoint == nullptr && adNormal == nullptr && adUV == nullptr) return 0;
    const int32_t iPointIndex = pzLoop->piVertexIndex[iVertex];
    if (piIndex != nullptr) *piIndex = iPointIndex;
    if (st_GetPoint(zSet, iPointIndex, adPoint, adNormal, adUV) != 0)
      return Fail(kName, 11, "ax_GetMeshNPoint", __LINE__);
    return 0;
  });
}

int ax_GetMeshNNumFace(kfc::KxmPolygonVolume* pzMesh, int32_t* pnFace) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNNumFace";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (pnFace == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    *pnFace = zSet.GetFaceCount();
    return 0;
  });
}

int ax_GetMeshNFace(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_FACE** ppzFace) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNFace";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (ppzFace == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
    *ppzFace = zSet.GetFaceArray();
    return 0;
  });
}

int ax_GetMeshNFacePolygon(kfc::KxmPolygonVolume* pzMesh, int32_t iFace, int32_t* pnPolygon, int32_t** ppiPolygon) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNFacePolygon";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    const KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (zSet.GetFaceArray() == nullptr) return Fail(kName, 2, "No face data exists", __LINE__);
    if (!st_InRange(iFace, zSet.GetFaceLimit())) return Fail(kName, 3, "Invalid Face index", __LINE__);
    const _AX_MESHN_FACE& zFace = zSet.GetFaceArray()[iFace];
    return st_CountAndCopy(kName, zFace.nPolygon, zFace.piPolygonIndex, "No polygon data exists", pnPolygon,
                           ppiPolygon);
  });
}

int ax_GetMeshNPolygonArray(kfc::KxmPolygonVolume* pzMesh, int32_t* pnPolygon, int32_t* pnLoop, int32_t* pnVertex,
                            int32_t** ppiLoopCount, int32_t** ppiVertexCount, int32_t** ppiVertex) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNPolygonArray";
  try {
    if (pnPolygon == nullptr || pnLoop == nullptr || pnVertex == nullptr) return Fail(kName, 1, kNullOutput, __LINE__);
    if (pzMesh == nullptr) {
      Fail("ax_GetMeshNNumPoly", 1, kNullMesh, __LINE__);
      ax_ReportCalleeError(kName, 1, "ax_GetMeshNNumPoly", kSrc, __LINE__);
      return 1;
    }
    return st_FlattenPolygons(ax_GetMeshNSetOf(pzMesh), pnPolygon, pnLoop, pnVertex, ppiLoopCount, ppiVertexCount,
                              ppiVertex);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

// ---- Triangle mesh record ----

int ax_GetMeshTol(const _AX_MESH* pzMesh, double adTol[2]) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshTol";
  if (pzMesh == nullptr) return Fail(kName, 1, kNullMesh, __LINE__);
  if (adTol == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
  adTol[0] = pzMesh->adTolerance[0];
  adTol[1] = pzMesh->adTolerance[1];
  return 0;
}

int ax_GetMeshNumPnt(const _AX_MESH* pzMesh, int32_t* pnPoint) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNumPnt";
  if (pzMesh == nullptr) return Fail(kName, 1, kNullMesh, __LINE__);
  if (pnPoint == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
  *pnPoint = pzMesh->nPoint;
  return 0;
}

int ax_GetMeshNumPoly(const _AX_MESH* pzMesh, int32_t* pnTriangle) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshNumPoly";
  if (pzMesh == nullptr) return Fail(kName, 1, kNullMesh, __LINE__);
  if (pnTriangle == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
  *pnTriangle = pzMesh->nTriangle;
  return 0;
}

int ax_GetMeshPoint(const _AX_MESH* pzMesh, int32_t iPoint, double adPoint[3], double adNormal[3], double adUV[2]) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshPoint";
  if (pzMesh == nullptr) return Fail(kName, 1, kNullMesh, __LINE__);
  if (iPoint < 0 || iPoint >= pzMesh->nPoint) return Fail(kName, 2, kInvalidIndex, __LINE__);
  const auto i = static_cast<std::size_t>(iPoint);
  if (adPoint != nullptr && pzMesh->adPoint != nullptr) std::copy_n(pzMesh->adPoint + 3 * i, 3, adPoint);
  if (adNormal != nullptr && pzMesh->adNormal != nullptr) std::copy_n(pzMesh->adNormal + 3 * i, 3, adNormal);
  if (adUV != nullptr && pzMesh->adUV != nullptr) std::copy_n(pzMesh->adUV + 2 * i, 2, adUV);
  return 0;
}

int ax_GetMeshPolygon(const _AX_MESH* pzMesh, int32_t iTriangle, int32_t aiVertex[3]) {
  using namespace ax_GetMeshData_cpp;
  constexpr const char* kName = "ax_GetMeshPolygon";
  if (pzMesh == nullptr) return Fail(kName, 1, kNullMesh, __LINE__);
  if (iTriangle < 0 || iTriangle >= pzMesh->nTriangle) return Fail(kName, 2, kInvalidIndex, __LINE__);
  if (aiVertex != nullptr && pzMesh->aiTriangle != nullptr)
    std::copy_n(pzMesh->aiTriangle + 3 * static_cast<std::size_t>(iTriangle), 3, aiVertex);
  return 0;
}
