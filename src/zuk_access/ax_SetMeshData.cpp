// Setters of the N-gon mesh and of the triangle mesh record.
#include "zuk_access/ax_SetMeshData.h"

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetMeshData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetMeshData";
constexpr const char* kNullMesh = "NULL Mesh pointer";
constexpr const char* kNullInput = "NULL input pointer";

using kfc::KxmMeshNPolygonSet;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

bool st_InRange(int32_t i, uint64_t nLimit) { return i >= 0 && static_cast<uint64_t>(i) < nLimit; }

// Checks polygon p with the codes 2 ("No polygon data exists") and 3.
int st_CheckPolygon(const KxmMeshNPolygonSet& zSet, int32_t iPolygon, const char* acName) {
  if (zSet.GetPolygonArray() == nullptr) return Fail(acName, 2, "No polygon data exists", __LINE__);
  if (!st_InRange(iPolygon, zSet.GetPolygonLimit())) return Fail(acName, 3, "Invalid Polygon index", __LINE__);
  return 0;
}
}  // namespace ax_SetMeshData_cpp

// ---- N-gon mesh ----

int ax_SetMeshNTol(kfc::KxmPolygonVolume* pzMesh, const double adTol[2]) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNTol";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (adTol != nullptr) zSet.SetTolerance(adTol);
    return 0;
  });
}

int ax_SetMeshNNumPnt(kfc::KxmPolygonVolume* pzMesh, int32_t nPoint) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNNumPnt";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    ax_GetMeshNSetOf(pzMesh).SetVertexCount(nPoint);
    return 0;
  });
}

int ax_SetMeshNPointArray(kfc::KxmPolygonVolume* pzMesh, double* adPoint, double* adNormal, double* adUV) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNPointArray";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    if (adPoint == nullptr && adNormal == nullptr && adUV == nullptr) return Fail(kName, 2, kNullInput, __LINE__);
    KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    // Runs of three (two) doubles per point are the set's point records.
    if (adPoint != nullptr) zSet.SetVertexData(reinterpret_cast<kfc::_fw_vec*>(adPoint));
    if (adNormal != nullptr) zSet.SetNormalVectorData(reinterpret_cast<kfc::_fw_vec*>(adNormal));
    if (adUV != nullptr) zSet.SetUVData(reinterpret_cast<kfc::_fw_vec2*>(adUV));
    return 0;
  });
}

int ax_SetMeshNNumPoly(kfc::KxmPolygonVolume* pzMesh, int32_t nPolygon) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNNumPoly";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    ax_GetMeshNSetOf(pzMesh).SetPolygonCount(nPolygon);
    return 0;
  });
}

int ax_SetMeshNPolygon(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_POLYGON* pzPolygon) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNPolygon";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    if (pzPolygon == nullptr) return Fail(kName, 2, kNullInput, __LINE__);
    ax_GetMeshNSetOf(pzMesh).SetPolygonData(pzPolygon);
    return 0;
  });
}

int ax_SetMeshNPolyAttr(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iAttr, int32_t iValue) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNPolyAttr";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (const int iStatus = st_CheckPolygon(zSet, iPolygon, kName); iStatus != 0) return iStatus;
    if (static_cast<uint32_t>(iAttr) > 7) return Fail(kName, 4, "Invalid Attribute index", __LINE__);
    zSet.SetPolygonAttrData(iPolygon, iAttr, iValue);
    return 0;
  });
}

int ax_SetMeshNNumLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t nLoop) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNNumLoop";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (const int iStatus = st_CheckPolygon(zSet, iPolygon, kName); iStatus != 0) return iStatus;
    zSet.GetPolygonArray()[iPolygon].nLoop = nLoop;
    return 0;
  });
}

int ax_SetMeshNLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, _AX_MESHN_LOOP* pzLoop) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNLoop";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (const int iStatus = st_CheckPolygon(zSet, iPolygon, kName); iStatus != 0) return iStatus;
    zSet.SetLoopData(iPolygon, pzLoop);
    return 0;
  });
}

int ax_SetMeshNPolyVertex(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop, int32_t nVertex,
                          int32_t* piVertex) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNPolyVertex";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (const int iStatus = st_CheckPolygon(zSet, iPolygon, kName); iStatus != 0) return iStatus;
    _AX_MESHN_POLYGON& zPolygon = zSet.GetPolygonArray()[iPolygon];
    if (zPolygon.pzLoop == nullptr) return Fail(kName, 4, "No loop data exists", __LINE__);
    if (!st_InRange(iLoop, KxmMeshNPolygonSet::Limit(zPolygon.nLoop, zPolygon.pzLoop)))
      return Fail(kName, 5, "Invalid Loop index", __LINE__);
    zSet.SetVertexIndexArrayInLoop(iPolygon, iLoop, piVertex);
    zPolygon.pzLoop[iLoop].nVertex = nVertex;
    return 0;
  });
}

int ax_SetMeshNNumFace(kfc::KxmPolygonVolume* pzMesh, int32_t nFace) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNNumFace";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    ax_GetMeshNSetOf(pzMesh).SetFaceCount(nFace);
    return 0;
  });
}

int ax_SetMeshNFace(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_FACE* pzFace) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNFace";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    if (pzFace == nullptr) return Fail(kName, 2, kNullInput, __LINE__);
    ax_GetMeshNSetOf(pzMesh).SetFaceData(pzFace);
    return 0;
  });
}

int ax_SetMeshNFacePolygon(kfc::KxmPolygonVolume* pzMesh, int32_t iFace, int32_t nPolygon, int32_t* piPolygon) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshNFacePolygon";
  return ax_MeshNCall(kName, kSrc, pzMesh, [&] {
    KxmMeshNPolygonSet& zSet = ax_GetMeshNSetOf(pzMesh);
    if (zSet.GetFaceArray() == nullptr) return Fail(kName, 2, "No face data exists", __LINE__);
    if (!st_InRange(iFace, zSet.GetFaceLimit())) return Fail(kName, 3, "Invalid Face index", __LINE__);
    zSet.SetPolygonIndexArrayInFace(iFace, piPolygon);
    zSet.GetFaceArray()[iFace].nPolygon = nPolygon;
    return 0;
  });
}

// ---- Triangle mesh record ----

int ax_SetMeshTol(_AX_MESH* pzMesh, const double adTol[2]) {
  using namespace ax_SetMeshData_cpp;
  constexpr const char* kName = "ax_SetMeshTol";
  if (pzMesh == nullptr) return Fail(kName, 1, kNullMesh, __LINE__);
  if (adTol == nullptr) return Fail(kName, 2, kNullInput, __LINE__);
  pzMesh->adTolerance[0] = adTol[0];
  pzMesh->adTolerance[1] = adTol[1];
  return 0;
}

int ax_SetMeshNumPnt(_AX_MESH* pzMesh, int32_t nPoint) {
  using namespace ax_SetMeshData_cpp;
  if (pzMesh == nullptr) return Fail("ax_SetMeshNumPnt", 1, kNullMesh, __LINE__);
  pzMesh->nPoint = nPoint;
  return 0;
}

int ax_SetMeshNumPoly(_AX_MESH* pzMesh, int32_t nTriangle) {
  using namespace ax_SetMeshData_cpp;
  if (pzMesh == nullptr) return Fail("ax_SetMeshNumPoly", 1, kNullMesh, __LINE__);
  pzMesh->nTriangle = nTriangle;
  return 0;
}

int ax_SetMeshPoint(_AX_MESH* pzMesh, double* adPoint, double* adNormal, double* adUV) {
  using namespace ax_SetMeshData_cpp;
  if (pzMesh == nullptr) return Fail("ax_SetMeshPoint", 1, kNullMesh, __LINE__);
  pzMesh->adPoint = adPoint;
  pzMesh->adNormal = adNormal;
  pzMesh->adUV = adUV;
  return 0;
}

int ax_SetMeshPolygon(_AX_MESH* pzMesh, int32_t* aiTriangle) {
  using namespace ax_SetMeshData_cpp;
  if (pzMesh == nullptr) return Fail("ax_SetMeshPolygon", 1, kNullMesh, __LINE__);
  pzMesh->aiTriangle = aiTriangle;
  return 0;
}
