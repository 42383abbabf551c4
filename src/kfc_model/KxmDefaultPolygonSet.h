// The general polygon set: vertices, vectors, parameters and polygons in
// growable arrays, loops and corners in compressed-row form.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kfc_model/KxmPolygonSet.h"

namespace kfc {

/// Every container starts with one reserved entry, so that index 0 never names
/// a real element; index spaces start at 1. The loops of polygon p run from
/// m_zPolygonLoopBegin[p] to the next polygon's first loop, the corners
/// (T-vertices) of loop l from m_zLoopTVertexBegin[l] to the next loop's first.
///
/// Here the part the property values and their users need so far:
/// construction, Clear, the clone, the transform and the vertex and vector
/// store; the polygon building and listing operations come with the polygon
/// classes.
class KxmDefaultPolygonSet : public KxmPolygonSet {
 public:
  /// Stores the modes (untested), builds every container and clears them.
  KxmDefaultPolygonSet(KxmNormalVectorMode eNormalVectorMode, KxmUvParameterMode eUvParameterMode);
  KxmDefaultPolygonSet(const KxmDefaultPolygonSet&) = delete;
  KxmDefaultPolygonSet& operator=(const KxmDefaultPolygonSet&) = delete;
  ~KxmDefaultPolygonSet() override;

  KxmPolygonSetDataType GetDataType() const override { return m_eDataType; }
  KxmNormalVectorMode GetNormalVectorMode() const override { return m_eNormalVectorMode; }
  KxmUvParameterMode GetUvParameterMode() const override { return m_eUvParameterMode; }
  /// Points with translation, vectors without (not rescaled). A mirroring
  /// matrix also reverses the corner order of every loop and drops the strips
  /// and fans. dTolerance is not used.
  void Transform(double dTolerance, const double adXform[16]) override;

  /// Every container back to its reserved entry; the data type becomes
  /// KXM_POLYGON_SET_TYPE_TRIANGULATED; the modes stay.
  void Clear();
  /// A new set owned by the caller with both modes, the data type and every
  /// container but the strips and fans, whose triangles stay as plain polygons.
  std::unique_ptr<KxmDefaultPolygonSet> CreateClone() const;

  /// Appends a vertex coordinate; its index (the new size - 1).
  int64_t AddVertex(const _fw_vec& zCoord);
  /// Appends a normal vector; its index.
  int64_t AddVector(const _fw_vec& zVector);
  /// Entry i (0 gives the reserved entry); outside fails with the range error.
  _fw_vec GetVertexCoord(int64_t iVertex) const;
  _fw_vec GetVector(int64_t iVector) const;

 private:
  using IndexRange = std::pair<int64_t, int64_t>;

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
  /// (first polygon, end polygon) per strip or fan.
  std::vector<IndexRange> m_zStrips;
  std::vector<IndexRange> m_zFans;
};

}  // namespace kfc
