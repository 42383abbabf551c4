// The polygon-set stream writer: walks any polygon set through the read
// interface and hands the header, the arrays and the end code to its hooks.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kfc_model/KxmPolygonSet.h"

namespace kfc {

/// The stream: a header, the non-empty arrays (vertices, vectors, polygons,
/// polygon groups, strips, fans), each opened by a Begin hook and closed by
/// EndArray, then EndPolygonSet. Indices are the set's own; nothing is
/// renumbered. uv parameters and data columns are not part of the stream.
class KxmPolygonSetWriter {
 public:
  /// Kind bits of a written polygon.
  static constexpr int32_t kKindTVertexNormals = 1;
  static constexpr int32_t kKindSeveralLoops = 2;

  KxmPolygonSetWriter() = default;
  KxmPolygonSetWriter(const KxmPolygonSetWriter&) = delete;
  KxmPolygonSetWriter& operator=(const KxmPolygonSetWriter&) = delete;
  virtual ~KxmPolygonSetWriter();

  virtual void WritePolygonSetHeader(int32_t iNoSet, int32_t eNormalVectorMode, int32_t eDataType,
                                     int32_t nRequiredIndexSize) = 0;
  virtual void BeginVertexArray(uint64_t nCount) = 0;
  virtual void WriteVertex(int64_t iVertex, const _fw_vec& zCoord) = 0;
  virtual void BeginVectorArray(uint64_t nCount) = 0;
  virtual void WriteVector(int64_t iVector, const _fw_vec& zVector) = 0;
  virtual void BeginPolygonArray(uint64_t nCount) = 0;
  virtual void WritePolygon(const KxmPolygonSet& zSet, int64_t iPolygon) = 0;
  virtual void BeginPolygonGroupArray(uint64_t nCount) = 0;
  virtual void WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vecPolygon) = 0;
  virtual void BeginTriStripArray(uint64_t nCount) = 0;
  /// First and last polygon of the strip.
  virtual void WriteTriStrip(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange) = 0;
  virtual void BeginTriFanArray(uint64_t nCount) = 0;
  virtual void WriteTriFan(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange) = 0;
  virtual void EndPolygonSet() = 0;
  virtual void EndArray() = 0;

  /// The whole stream; a null set writes the header of an absent set
  /// (-1, -1, 0, 0) and the end code.
  void WritePolygonSet(const KxmPolygonSet* pzSet);
  /// The arrays of the set (everything between header and end code).
  void WritePolygonSetGeometry(const KxmPolygonSet& zSet);

 private:
  void WriteRuns(const KxmPolygonSet& zSet, bool bFan);
};

}  // namespace kfc
