// The general polygon set: vertices, vectors, parameters and polygons in
// growable arrays, loops and corners in compressed-row form.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kfc_model/KxmPolygonSet.h"

namespace kfc {

class KxmPolygonSetReader;

/// Every container starts with one reserved entry, so that index 0
/// (INDEX_NONE) never names a real element; index spaces start at 1. The loops
/// of polygon p run from m_zPolygonLoopBegin[p] to the next polygon's first
/// loop, the corners (T-vertices) of loop l from m_zLoopTVertexBegin[l] to the
/// next loop's first. Loop and T-vertex indices are global to the set.
///
/// Building: vertices (and, per mode, vectors and parameters) first, then the
/// polygons that use them; polygons, loops and corners are only appended.
/// A failed add leaves the set as it was.
///
/// Failures throw KxuRuntimeError; an index outside its container fails with
/// "invalid vector<T> subscript".
class KxmDefaultPolygonSet : public KxmPolygonSet {
 public:
  static constexpr int64_t INDEX_NONE = 0;

  /// Stores the modes (untested), builds every container and clears them.
  KxmDefaultPolygonSet(KxmNormalVectorMode eNormalVectorMode, KxmUvParameterMode eUvParameterMode);
  KxmDefaultPolygonSet(const KxmDefaultPolygonSet&) = delete;
  /// Copies the modes, the data type and every container but the strips and
  /// fans, which stay the target's own.
  KxmDefaultPolygonSet& operator=(const KxmDefaultPolygonSet& zOther);
  ~KxmDefaultPolygonSet() override;

  // ---- The polygon-set interface ----

  /// Bit length of the largest container size (reserved entries included).
  uint32_t GetRequiredIndexSize() const override;
  KxmPolygonSetDataType GetDataType() const override { return m_eDataType; }
  KxmNormalVectorMode GetNormalVectorMode() const override { return m_eNormalVectorMode; }
  KxmUvParameterMode GetUvParameterMode() const override { return m_eUvParameterMode; }
  uint64_t GetAllPolygonIndex(uint64_t nAllocatedIndex, int64_t* aiPolygon) const override;
  uint64_t GetAllLoopIndexInPolygon(int64_t iPolygon, uint64_t nAllocatedIndex, int64_t* aiLoop) const override;
  uint64_t GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, uint64_t nAllocatedIndex,
                                    int64_t* aiTVertex) const override;
  int64_t GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
  int64_t GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
  int64_t GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const override;
  int64_t GetVertexNormalVectorIndex(int64_t iVertex) const override;
  uint64_t GetAllVertexIndex(uint64_t nAllocatedIndex, int64_t* aiVertex) const override;
  uint64_t GetAllVectorIndex(uint64_t nAllocatedIndex, int64_t* aiVector) const override;
  uint64_t GetAllParameterIndex(uint64_t nAllocatedIndex, int64_t* aiParameter) const override;
  uint64_t GetAllTriStripIndex(uint64_t nAllocatedIndex, int64_t* aiTriStrip) const override;
  uint64_t GetTriStrip(int64_t iTriStrip, uint64_t nAllocatedIndex, int64_t* aiVertex,
                       int64_t* aiNormal) const override;
  uint64_t GetTriStripPolygon(int64_t iTriStrip, uint64_t nAllocatedIndex, int64_t* aiPolygon) const override;
  uint64_t GetAllTriFanIndex(uint64_t nAllocatedIndex, int64_t* aiTriFan) const override;
  uint64_t GetTriFan(int64_t iTriFan, uint64_t nAllocatedIndex, int64_t* aiVertex, int64_t* aiNormal) const override;
  uint64_t GetTriFanPolygon(int64_t iTriFan, uint64_t nAllocatedIndex, int64_t* aiPolygon) const override;
  /// No data columns: false.
  bool GetPolygonDataKey(const char*, int32_t*, int32_t*) const override { return false; }
  bool GetPolygonData(int64_t, int32_t, void*) const override { return false; }
  bool GetVertexDataKey(const char*, int32_t*, int32_t*) const override { return false; }
  bool GetVertexData(int64_t, int32_t, void*) const override { return false; }
  /// Entry i (0 gives the reserved entry).
  _fw_vec GetVertexCoord(int64_t iVertex) const override;
  _fw_vec GetVector(int64_t iVector) const override;
  _fw_vec2 GetParameter(int64_t iParameter) const override;
  uint64_t GetAllPolygonGroupIndex(uint64_t nAllocatedIndex, int64_t* aiGroup) const override;
  /// Group 0 is the empty reserved group.
  uint64_t GetAllPolygonIndexInPolygonGroup(int64_t iGroup, uint64_t nAllocatedIndex,
                                            int64_t* aiPolygon) const override;
  /// Points with translation, vectors without (not rescaled). A mirroring
  /// matrix also reverses the corner order of every loop and drops the strips
  /// and fans. dTolerance is not used.
  void Transform(double dTolerance, const double adXform[16]) override;
  /// Only in KXM_UV_PARAM_MODE_PER_VERTEX: the vertex index itself.
  int64_t GetVertexUvParameterIndex(int64_t iVertex) const;

  // ---- Building ----

  /// Every container back to its reserved entry; the data type becomes
  /// KXM_POLYGON_SET_TYPE_TRIANGULATED; the modes stay.
  void Clear();
  /// Checks and stores the normal-vector mode, then clears; the uv mode stays.
  /// Throws "IsSupportedNormalVectorMode(eNormalVectorMode)".
  void Initialize(KxmNormalVectorMode eNormalVectorMode);
  /// A new set owned by the caller with both modes, the data type and every
  /// container but the strips and fans, whose triangles stay as plain polygons.
  std::unique_ptr<KxmDefaultPolygonSet> CreateClone() const;

  /// Each appends and returns the new index (the new size - 1).
  int64_t AddVertex(const _fw_vec& zCoord);
  int64_t AddVector(const _fw_vec& zVector);
  int64_t AddParameter(const _fw_vec2& zParameter);
  /// A new polygon with one (outer) loop of n corners. aiNormalVector is used
  /// in KXM_NORM_VEC_MODE_PER_TVERTEX, aiUvParameter in
  /// KXM_UV_PARAM_MODE_PER_TVERTEX; each may be null otherwise.
  int64_t AddPolygon(uint64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector, const int64_t* aiUvParameter);
  /// An inner loop of the last polygon; a strip or fan that ends with that
  /// polygon stops being one. Throws "GetPolygonIndexBegin() < GetPolygonIndexEnd()".
  int64_t AddInnerLoopToLastPolygon(uint64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                                    const int64_t* aiUvParameter);
  /// A group of valid polygon indices (repeats kept); its index.
  int64_t AddPolygonGroup(const std::vector<int64_t>& vecPolygon);
  int64_t AddPolygonGroup(uint64_t n, const int64_t* aiPolygon);
  /// n triangles from the sequence aiVertex[n + 2] (aiNormal alike in
  /// per-T-vertex normal mode); the first triangle's polygon index.
  int64_t AddTriStrip(uint64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal);
  int64_t AddTriFan(uint64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal);

  // ---- Navigation and checks ----

  int64_t GetPolygonIndexBegin() const { return 1; }
  int64_t GetPolygonIndexEnd() const { return static_cast<int64_t>(m_zPolygonLoopBegin.size()); }
  int64_t GetPolygonLoopIndexBegin(int64_t iPolygon) const;
  int64_t GetPolygonLoopIndexEnd(int64_t iPolygon) const;
  int64_t GetLoopTVertexIndexBegin(int64_t iPolygon, int64_t iLoop) const;
  int64_t GetLoopTVertexIndexEnd(int64_t iPolygon, int64_t iLoop) const;
  bool IsValidVertexIndex(int64_t i) const { return 0 < i && i < static_cast<int64_t>(m_zCoordinates.size()); }
  bool IsValidVectorIndex(int64_t i) const { return 0 < i && i < static_cast<int64_t>(m_zVectors.size()); }
  bool IsValidParameterIndex(int64_t i) const { return 0 < i && i < static_cast<int64_t>(m_zParameters.size()); }
  bool IsValidPolygonIndex(int64_t i) const { return 0 < i && i < GetPolygonIndexEnd(); }
  bool IsValidPolygonGroupIndex(int64_t i) const { return 0 < i && i < static_cast<int64_t>(m_zPolygonGroups.size()); }
  bool IsValidLoopIndex(int64_t iPolygon, int64_t iLoop) const;
  bool IsValidTVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const;
  static bool IsSupportedNormalVectorMode(int32_t eMode) { return static_cast<uint32_t>(eMode) < 3; }
  static bool IsSupportedUvParameterMode(int32_t eMode) { return static_cast<uint32_t>(eMode) < 3; }

 private:
  using IndexRange = std::pair<int64_t, int64_t>;
  // The archive reader fills strips and fans by their stored ranges and sizes
  // the containers from each array's announced count.
  friend class KxmPolygonSetReader;

  int64_t AddLoop(uint64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector, const int64_t* aiUvParameter);
  void CheckLoop(uint64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                 const int64_t* aiUvParameter) const;
  int64_t AddTriangleRun(bool bFan, uint64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal);
  // The first polygon of every strip (or fan), by the two-call protocol.
  uint64_t GetAllRunHead(const std::vector<IndexRange>& vecRuns, uint64_t nAllocatedIndex, int64_t* aiHead) const;
  // The checks on a strip or fan number that come before its look-up.
  void CheckRunHead(const std::vector<IndexRange>& vecRuns, int64_t iHead) const;
  uint64_t GetRun(const std::vector<IndexRange>& vecRuns, int64_t iHead, uint64_t nAllocatedIndex, int64_t* aiVertex,
                  int64_t* aiNormal) const;
  uint64_t GetRunPolygon(const std::vector<IndexRange>& vecRuns, int64_t iHead, uint64_t nAllocatedIndex,
                         int64_t* aiPolygon) const;
  // The entry that starts at iHead, null when none.
  static const IndexRange* FindRun(const std::vector<IndexRange>& vecRuns, int64_t iHead);
  // Corner 0, 1 or 2 of a single-loop triangle; false when the polygon is not one.
  bool GetTriangleCorners(int64_t iPolygon, int64_t aiTVertex[3]) const;
  void ReverseLoopCorners();

  KxmNormalVectorMode m_eNormalVectorMode;
  KxmUvParameterMode m_eUvParameterMode;
  KxmPolygonSetDataType m_eDataType = KXM_POLYGON_SET_TYPE_TRIANGULATED;
  std::vector<_fw_vec> m_zCoordinates;
  std::vector<_fw_vec> m_zVectors;
  std::vector<_fw_vec2> m_zParameters;
  std::vector<int64_t> m_zTVertexVertexIndex;
  std::vector<int64_t> m_zTVertexNormalIndex;
  std::vector<int64_t> m_zTVertexUvIndex;
  std::vector<int64_t> m_zLoopTVertexBegin;
  std::vector<int64_t> m_zPolygonLoopBegin;
  std::vector<std::vector<int64_t>> m_zPolygonGroups;
  /// (first polygon, end polygon) per strip or fan, ascending by first.
  std::vector<IndexRange> m_zStrips;
  std::vector<IndexRange> m_zFans;
};

}  // namespace kfc
