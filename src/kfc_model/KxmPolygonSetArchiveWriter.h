// The polygon-set stream on a binary archive: the writer's hooks as compact
// counts, doubles and sized blocks, and the archive's operators that store a set.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kfc_model/KxmPolygonSetWriter.h"

namespace kfc {

class KxmArchive;
class KxmDefaultPolygonSet;

/// Record sizes of the fixed vertex and vector records (three doubles).
constexpr int32_t PSAF_VERTEX_SIZE = 24;
constexpr int32_t PSAF_VECTOR_SIZE = 24;

/// Lives on the stack around one WritePolygonSet. Every count and index is a
/// compact count (c32 or c64); polygons and groups travel in sized blocks,
/// which memento archives leave out.
class KxmPolygonSetArchiveWriter : public KxmPolygonSetWriter {
 public:
  explicit KxmPolygonSetArchiveWriter(KxmArchive& ar) : m_ar(ar) {}

  /// c32 1, then the mode, data type and index size; the no-set flag is not stored.
  void WritePolygonSetHeader(int32_t iNoSet, int32_t eNormalVectorMode, int32_t eDataType,
                             int32_t nRequiredIndexSize) override;
  void BeginVertexArray(uint64_t nCount) override;
  /// Throws "m_ar.GetStoringPositionInFile() - nBeginPos == PSAF_VERTEX_SIZE".
  void WriteVertex(int64_t iVertex, const _fw_vec& zCoord) override;
  void BeginVectorArray(uint64_t nCount) override;
  void WriteVector(int64_t iVector, const _fw_vec& zVector) override;
  void BeginPolygonArray(uint64_t nCount) override;
  void WritePolygon(const KxmPolygonSet& zSet, int64_t iPolygon) override;
  void BeginPolygonGroupArray(uint64_t nCount) override;
  void WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vecPolygon) override;
  void BeginTriStripArray(uint64_t nCount) override;
  void WriteTriStrip(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange) override;
  void BeginTriFanArray(uint64_t nCount) override;
  void WriteTriFan(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange) override;
  /// c32 99.
  void EndPolygonSet() override;
  /// c32 9.
  void EndArray() override;

  void WriteIndex(uint64_t nIndex);
  /// The count as c64 when bWithCount, then every value as c64.
  void WriteIndexArray(bool bWithCount, const std::vector<int64_t>& vecIndex);

 private:
  void BeginArray(uint32_t iCode, int32_t nBytePerRecord, uint64_t nCount);
  void WritePoint(int64_t iIndex, const _fw_vec& zPoint, bool bVector);
  void WriteRun(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange);

  KxmArchive& m_ar;
  // Scratch reused from polygon to polygon.
  std::vector<int64_t> m_zLoopIndex;
  std::vector<int64_t> m_zTVertexNumInLoop;
  std::vector<int64_t> m_zTVertexIndex;
};

/// The polygon-set stream of any polygon set (a default set comes back as one
/// from operator>>).
KxmArchive& operator<<(KxmArchive& ar, const KxmPolygonSet& zSet);
KxmArchive& operator<<(KxmArchive& ar, const KxmDefaultPolygonSet& zSet);

}  // namespace kfc
