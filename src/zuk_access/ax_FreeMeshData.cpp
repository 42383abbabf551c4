// Release of a whole triangle mesh record and of the N-gon mesh's arrays.
#include "zuk_access/ax_FreeMeshData.h"

#include <algorithm>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_FreeMeshData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_FreeMeshData";
constexpr const char* kNullPointer = "NULL pointer";

using kfc::KxmMeshNPolygonSet;

int Push(const char* acName, int iCode, const char* acMessage) {
  erPush(acName, iCode, acMessage);
  return iCode;
}

bool st_InRange(int32_t i, uint64_t nLimit) { return i >= 0 && static_cast<uint64_t>(i) < nLimit; }

// The bodies of the single frees on a set already reached, so that the walks
// over every polygon or face announce one change in all.
int st_FreeLoopInOnePolygon(KxmMeshNPolygonSet& zSet, int32_t iPolygon) {
  // Also refuses a missing polygon array: its limit is 0.
  if (!st_InRange(iPolygon, zSet.GetPolygonLimit()))
    return Push("ax_FreeMeshNLoopInOnePolygon", 2, "Invalid Polygon index");
  zSet.ClearLoopData(iPolygon);
  return 0;
}

int st_FreeVertexInOneLoop(KxmMeshNPolygonSet& zSet, int32_t iPolygon, int32_t iLoop) {
  constexpr const char* kName = "ax_FreeMeshNVertexInOneLoop";
  if (zSet.GetPolygonArray() == nullptr) return Push(kName, 2, kNullPointer);
  if (!st_InRange(iPolygon, zSet.GetPolygonLimit())) return Push(kName, 3, "Invalid Polygon index");
  const _AX_MESHN_POLYGON& zPolygon = zSet.GetPolygonArray()[iPolygon];
  if (zPolygon.pzLoop == nullptr) return Push(kName, 4, kNullPointer);
  if (!st_InRange(iLoop, KxmMeshNPolygonSet::Limit(zPolygon.nLoop, zPolygon.pzLoop)))
    return Push(kName, 5, "Invalid Loop index");
  zSet.ClearVertexIndexArray(iPolygon, iLoop);
  return 0;
}

int st_FreePolygonInOneFace(KxmMeshNPolygonSet& zSet, int32_t iFace) {
  constexpr const char* kName = "ax_FreeMeshNPolygonInOneFace";
  if (zSet.GetFaceArray() == nullptr) return Push(kName, 2, kNullPointer);
  if (!st_InRange(iFace, zSet.GetFaceLimit())) return Push(kName, 3, "Invalid Face index");
  const _AX_MESHN_FACE& zFace = zSet.GetFaceArray()[iFace];
  if (zFace.nPolygon > 0 && zFace.piPolygonIndex == nullptr) return Push(kName, 4, kNullPointer);
  zSet.ClearPolygonIndexArray(iFace);
  return 0;
}

// The entries a walk over nCount records visits: all of them, or those the
// array holds when the count runs past it; the walk frees those, then reports
// the excess, so that a bad count loses no memory.
uint64_t st_WalkLength(int32_t nCount, uint64_t nLimit) {
  return nCount > 0 ? std::min<uint64_t>(static_cast<uint64_t>(nCount), nLimit) : 0;
}
bool st_Exceeds(int32_t nCount, uint64_t nLimit) { return nCount > 0 && static_cast<uint64_t>(nCount) > nLimit; }

// The frame of each public free: the missing volume refused with code 1, the
// set reached once, and any throw turned into a status.
template <class Body>
int st_OnSet(const char* acName, kfc::KxmPolygonVolume* pzMesh, Body fBody) {
  try {
    if (pzMesh == nullptr) return Push(acName, 1, kNullPointer);
    return fBody(ax_GetMeshNSetOf(pzMesh));
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// The walk that frees entry by entry the nCount records of an array holding
// nLimit: code 11 for a missing array or a count past it, 12 naming acCallee
// when one entry fails.
template <class FreeOne>
int st_FreeEach(const char* acName, int32_t nCount, const void* pArray, uint64_t nLimit, const char* acCallee,
                const char* acExcess, FreeOne fFreeOne) {
  if (nCount > 0 && pArray == nullptr) return Push(acName, 11, kNullPointer);
  const uint64_t nWalk = st_WalkLength(nCount, nLimit);
  for (uint64_t i = 0; i < nWalk; ++i)
    if (fFreeOne(static_cast<int32_t>(i)) != 0) return Push(acName, 12, acCallee);
  if (st_Exceeds(nCount, nLimit)) return Push(acName, 11, acExcess);
  return 0;
}
}  // namespace ax_FreeMeshData_cpp

int ax_FreeMeshData(_AX_MESH** ppzMesh) {
  if (ppzMesh == nullptr || *ppzMesh == nullptr) return 0;
  _AX_MESH* const pzMesh = *ppzMesh;
  ax_free(&pzMesh->adPoint);
  ax_free(&pzMesh->adNormal);
  ax_free(&pzMesh->adUV);
  ax_free(&pzMesh->aiTriangle);
  ax_free(ppzMesh);
  return 0;
}

int ax_FreeMeshNPoint(kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_FreeMeshData_cpp;
  return st_OnSet("ax_FreeMeshNPoint", pzMesh, [](KxmMeshNPolygonSet& zSet) {
    zSet.ClearVertexData();
    zSet.ClearNormalVectorData();
    zSet.ClearUVData();
    zSet.SetVertexCount(0);
    return 0;
  });
}

int ax_FreeMeshNPolygon(kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_FreeMeshData_cpp;
  return st_OnSet("ax_FreeMeshNPolygon", pzMesh, [](KxmMeshNPolygonSet& zSet) {
    zSet.ClearPolygonData();
    return 0;
  });
}

int ax_FreeMeshNLoopInOnePolygon(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon) {
  using namespace ax_FreeMeshData_cpp;
  return st_OnSet("ax_FreeMeshNLoopInOnePolygon", pzMesh,
                  [&](KxmMeshNPolygonSet& zSet) { return st_FreeLoopInOnePolygon(zSet, iPolygon); });
}

int ax_FreeMeshNLoopAll(kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_FreeMeshData_cpp;
  constexpr const char* kName = "ax_FreeMeshNLoopAll";
  return st_OnSet(kName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
    return st_FreeEach(kName, zSet.GetPolygonCount(), zSet.GetPolygonArray(), zSet.GetPolygonLimit(),
                       "ax_FreeMeshNLoopInOnePolygon", "Polygon count exceeds polygon data",
                       [&](int32_t p) { return st_FreeLoopInOnePolygon(zSet, p); });
  });
}

int ax_FreeMeshNVertexInOneLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop) {
  using namespace ax_FreeMeshData_cpp;
  return st_OnSet("ax_FreeMeshNVertexInOneLoop", pzMesh,
                  [&](KxmMeshNPolygonSet& zSet) { return st_FreeVertexInOneLoop(zSet, iPolygon, iLoop); });
}

int ax_FreeMeshNVertexAll(kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_FreeMeshData_cpp;
  constexpr const char* kName = "ax_FreeMeshNVertexAll";
  return st_OnSet(kName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
    const int32_t nPolygon = zSet.GetPolygonCount();
    if (nPolygon > 0 && zSet.GetPolygonArray() == nullptr) return Push(kName, 12, kNullPointer);
    int iExcess = 0;
    const uint64_t nWalk = st_WalkLength(nPolygon, zSet.GetPolygonLimit());
    for (uint64_t p = 0; p < nWalk; ++p) {
      const _AX_MESHN_POLYGON& zPolygon = zSet.GetPolygonArray()[p];
      if (zPolygon.nLoop > 0 && zPolygon.pzLoop == nullptr) return Push(kName, 13, kNullPointer);
      const uint64_t nLimit = KxmMeshNPolygonSet::Limit(zPolygon.nLoop, zPolygon.pzLoop);
      for (uint64_t l = 0; l < st_WalkLength(zPolygon.nLoop, nLimit); ++l)
        if (st_FreeVertexInOneLoop(zSet, static_cast<int32_t>(p), static_cast<int32_t>(l)) != 0)
          return Push(kName, 14, "ax_FreeMeshNVertexInOneLoop");
      if (iExcess == 0 && st_Exceeds(zPolygon.nLoop, nLimit)) iExcess = 13;
    }
    if (st_Exceeds(nPolygon, zSet.GetPolygonLimit())) return Push(kName, 12, "Polygon count exceeds polygon data");
    if (iExcess != 0) return Push(kName, iExcess, "Loop count exceeds loop data");
    return 0;
  });
}

int ax_FreeMeshNFace(kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_FreeMeshData_cpp;
  return st_OnSet("ax_FreeMeshNFace", pzMesh, [](KxmMeshNPolygonSet& zSet) {
    zSet.ClearFaceData();
    return 0;
  });
}

int ax_FreeMeshNPolygonInOneFace(kfc::KxmPolygonVolume* pzMesh, int32_t iFace) {
  using namespace ax_FreeMeshData_cpp;
  return st_OnSet("ax_FreeMeshNPolygonInOneFace", pzMesh,
                  [&](KxmMeshNPolygonSet& zSet) { return st_FreePolygonInOneFace(zSet, iFace); });
}

int ax_FreeMeshNFacePolygonAll(kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_FreeMeshData_cpp;
  constexpr const char* kName = "ax_FreeMeshNFacePolygonAll";
  return st_OnSet(kName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
    return st_FreeEach(kName, zSet.GetFaceCount(), zSet.GetFaceArray(), zSet.GetFaceLimit(),
                       "ax_FreeMeshNPolygonInOneFace", "Face count exceeds face data",
                       [&](int32_t f) { return st_FreePolygonInOneFace(zSet, f); });
  });
}

int ax_FreeMeshNData(kfc::KxmPolygonVolume** ppzMesh) {
  using namespace ax_FreeMeshData_cpp;
  constexpr const char* kName = "ax_FreeMeshNData";
  try {
    if (ppzMesh == nullptr || *ppzMesh == nullptr) return 0;
    kfc::KxmPolygonVolume* const pzMesh = *ppzMesh;
    // Inner arrays before the arrays that hold them, so nothing is left behind;
    // a volume without a mesh-N set fails each step and is still unlocked.
    ax_FreeMeshNFacePolygonAll(pzMesh);
    ax_FreeMeshNFace(pzMesh);
    ax_FreeMeshNVertexAll(pzMesh);
    ax_FreeMeshNLoopAll(pzMesh);
    ax_FreeMeshNPolygon(pzMesh);
    ax_FreeMeshNPoint(pzMesh);
    const kfc::KxmSmartPtr<kfc::KxmObject> pzElement(pzMesh);
    if (ax_UnlockAllElement(pzElement) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_UnlockAllElement", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
