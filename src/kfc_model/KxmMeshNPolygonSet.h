// The N-gon polygon set: plain arrays of points, polygons with loops and eight
// attributes, and faces listing polygons, handed over by their producer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "kfc_model/KxmPolygonSet.h"
#include "platform/pf_BlockSize.h"

namespace kfc {

/// One loop of a polygon: nVertex positions (from 0) into the point arrays.
struct KxmMeshNLoopRecord {
  int32_t nVertex;
  int32_t* piVertexIndex;
};

/// One polygon: eight attributes the set groups by, and its loops, outer first.
struct KxmMeshNPolygonRecord {
  int32_t aiAttr[8];
  int32_t nLoop;
  KxmMeshNLoopRecord* pzLoop;
};

/// One face: the polygon numbers its producer gave, carried through unchanged.
struct KxmMeshNFaceRecord {
  int32_t nPolygon;
  int32_t* piPolygonIndex;
};

/// Every array is a KfxCallocMemory block that the set owns once handed over.
/// Counts are stored apart from their arrays and written by the producer, so
/// they are not trusted: every walk and every index test is bounded by
/// Limit(count, array), the count cut to the array's allocated length.
///
/// Interface indices start at 1: vertex i is position i - 1, polygon p record
/// p - 1, loop l of p record l - 1 of p's loops, T-vertex t entry t - 1 of the
/// loop; group g is the g-th list of polygons with equal attributes 4, 0, 2, 1, 3.
/// An index out of range throws "Index is out of range".
class KxmMeshNPolygonSet : public KxmPolygonSet {
 public:
  /// The mode is stored as given; data type triangulated; all else empty.
  explicit KxmMeshNPolygonSet(KxmNormalVectorMode eNormalVectorMode);
  KxmMeshNPolygonSet(const KxmMeshNPolygonSet&) = delete;
  KxmMeshNPolygonSet& operator=(const KxmMeshNPolygonSet&) = delete;
  ~KxmMeshNPolygonSet() override;

  static bool IsSupportedNormalVectorMode(KxmNormalVectorMode eMode);

  /// The entries of an array that a count may address: min(count, allocated
  /// length); 0 for a null array or a negative count.
  template <class T>
  static uint64_t Limit(int32_t nCount, const T* pArray) {
    if (pArray == nullptr || nCount <= 0) return 0;
    return std::min<uint64_t>(static_cast<uint64_t>(nCount), pfGetBlockSize(pArray) / sizeof(T));
  }

  // ---- Values the producer writes directly ----
  const double* GetTolerance() const { return m_adTol; }
  void SetTolerance(const double adTol[2]) { std::copy(adTol, adTol + 2, m_adTol); }
  int32_t GetVertexCount() const { return m_nVertex; }
  void SetVertexCount(int32_t n) { m_nVertex = n; }
  int32_t GetPolygonCount() const { return m_nPolygon; }
  void SetPolygonCount(int32_t n) { m_nPolygon = n; }
  int32_t GetFaceCount() const { return m_nFace; }
  void SetFaceCount(int32_t n) { m_nFace = n; }
  _fw_vec* GetVertexArray() const { return m_pzVertex; }
  _fw_vec* GetNormalVectorArray() const { return m_pzNormalVector; }
  _fw_vec2* GetUVArray() const { return m_pzUv; }
  KxmMeshNPolygonRecord* GetPolygonArray() const { return m_pzPolygon; }
  KxmMeshNFaceRecord* GetFaceArray() const { return m_pzFace; }
  /// The polygons and faces that may be addressed (Limit of count and array).
  uint64_t GetPolygonLimit() const { return Limit(m_nPolygon, m_pzPolygon); }
  uint64_t GetFaceLimit() const { return Limit(m_nFace, m_pzFace); }

  // ---- Handing arrays over (positions from 0). An array already held in
  // that place is released first through the matching Clear operation. ----
  void SetVertexData(_fw_vec* pzVertex);
  /// Also makes the mode per-vertex.
  void SetNormalVectorData(_fw_vec* pzNormal);
  void SetUVData(_fw_vec2* pzUv);
  void SetPolygonData(KxmMeshNPolygonRecord* pzPolygon);
  void SetLoopData(int32_t iPolygon, KxmMeshNLoopRecord* pzLoop);
  void SetVertexIndexArrayInLoop(int32_t iPolygon, int32_t iLoop, int32_t* piVertexIndex);
  void SetFaceData(KxmMeshNFaceRecord* pzFace);
  void SetPolygonIndexArrayInFace(int32_t iFace, int32_t* piPolygonIndex);
  /// Attribute k (0 to 7) of a polygon; empties the group list.
  void SetPolygonAttrData(int32_t iPolygon, int32_t iAttr, int32_t iValue);

  // ---- Releasing: each frees exactly the array it names, not the arrays its
  // records point to, and resets the matching count. ----
  /// The point count goes to 0 only when no other per-point array remains.
  void ClearVertexData();
  /// A per-vertex mode becomes no-normal.
  void ClearNormalVectorData();
  void ClearUVData();
  void ClearPolygonData();
  void ClearLoopData(int32_t iPolygon);
  void ClearVertexIndexArray(int32_t iPolygon, int32_t iLoop);
  void ClearFaceData();
  void ClearPolygonIndexArray(int32_t iFace);
  void ClearPolygonGroupList() { m_zPolygonGroupList.clear(); }

  /// A deep copy owned by the caller; on failure nothing stays allocated.
  std::unique_ptr<KxmMeshNPolygonSet> CreateClone() const;

  // ---- The polygon-set interface ----
  uint32_t GetRequiredIndexSize() const override;
  KxmPolygonSetDataType GetDataType() const override { return m_eDataType; }
  KxmNormalVectorMode GetNormalVectorMode() const override { return m_eNormalVectorMode; }
  KxmUvParameterMode GetUvParameterMode() const override { return KXM_UV_PARAM_MODE_NO_PARAM; }
  uint64_t GetAllPolygonIndex(uint64_t nAllocatedIndex, int64_t* aiPolygon) const override;
  uint64_t GetAllLoopIndexInPolygon(int64_t iPolygon, uint64_t nAllocatedIndex, int64_t* aiLoop) const override;
  uint64_t GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, uint64_t nAllocatedIndex,
                                    int64_t* aiTVertex) const override;
  int64_t GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
  /// "Invalid normal vector mode." unless per-vertex.
  int64_t GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
  /// "Not implemented for KxmMeshNPolygonSet."
  int64_t GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
  int64_t GetVertexNormalVectorIndex(int64_t iVertex) const override;
  uint64_t GetAllVertexIndex(uint64_t nAllocatedIndex, int64_t* aiVertex) const override;
  uint64_t GetAllVectorIndex(uint64_t nAllocatedIndex, int64_t* aiVector) const override;
  /// "Not implemented for KxmMeshNPolygonSet."
  uint64_t GetAllParameterIndex(uint64_t nAllocatedIndex, int64_t* aiParameter) const override;
  // No strips, fans or data columns: 0 entries, false.
  uint64_t GetAllTriStripIndex(uint64_t, int64_t*) const override { return 0; }
  uint64_t GetTriStrip(int64_t, uint64_t, int64_t*, int64_t*) const override { return 0; }
  uint64_t GetTriStripPolygon(int64_t, uint64_t, int64_t*) const override { return 0; }
  uint64_t GetAllTriFanIndex(uint64_t, int64_t*) const override { return 0; }
  uint64_t GetTriFan(int64_t, uint64_t, int64_t*, int64_t*) const override { return 0; }
  uint64_t GetTriFanPolygon(int64_t, uint64_t, int64_t*) const override { return 0; }
  bool GetPolygonDataKey(const char*, int32_t*, int32_t*) const override { return false; }
  bool GetPolygonData(int64_t, int32_t, void*) const override { return false; }
  bool GetVertexDataKey(const char*, int32_t*, int32_t*) const override { return false; }
  bool GetVertexData(int64_t, int32_t, void*) const override { return false; }
  _fw_vec GetVertexCoord(int64_t iVertex) const override;
  _fw_vec GetVector(int64_t iVector) const override;
  /// "Not implemented for KxmMeshNPolygonSet."
  _fw_vec2 GetParameter(int64_t iParameter) const override;
  /// Builds the group list when it is empty.
  uint64_t GetAllPolygonGroupIndex(uint64_t nAllocatedIndex, int64_t* aiGroup) const override;
  uint64_t GetAllPolygonIndexInPolygonGroup(int64_t iGroup, uint64_t nAllocatedIndex,
                                            int64_t* aiPolygon) const override;
  /// Points by M · (p, 1), normals by M · (v, 0); a mirroring matrix reverses
  /// every loop so that the polygons keep their outward side.
  void Transform(double dTolerance, const double adXform[16]) override;

 private:
  KxmMeshNPolygonRecord& PolygonAt(int64_t iPosition) const;
  KxmMeshNLoopRecord& LoopAt(int64_t iPolygonPosition, int64_t iLoopPosition) const;
  KxmMeshNFaceRecord& FaceAt(int64_t iPosition) const;
  // The entry at a 1-based index of the point arrays, bounded by the count and
  // the array's length.
  uint64_t PointLimit(const void* pArray, std::size_t nEntrySize) const;
  void BuildPolygonGroupList() const;
  void FreeAll();

  KxmNormalVectorMode m_eNormalVectorMode;
  KxmPolygonSetDataType m_eDataType = KXM_POLYGON_SET_TYPE_TRIANGULATED;
  double m_adTol[2] = {0.0, 0.0};
  int32_t m_nVertex = 0;
  _fw_vec* m_pzVertex = nullptr;
  _fw_vec* m_pzNormalVector = nullptr;
  _fw_vec2* m_pzUv = nullptr;
  int32_t m_nPolygon = 0;
  KxmMeshNPolygonRecord* m_pzPolygon = nullptr;
  int32_t m_nFace = 0;
  KxmMeshNFaceRecord* m_pzFace = nullptr;
  // A cache of the attribute groups, emptied whenever polygons or attributes change.
  mutable std::vector<std::vector<int32_t>> m_zPolygonGroupList;
};

}  // namespace kfc
