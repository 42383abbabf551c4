// The polygon-set stream read from a binary archive, and the archive's
// operator that reads a default polygon set.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kfc_model/KxmPolygonSetReader.h"

namespace kfc {

class KxmArchive;

/// Lives on the stack around one ReadPolygonSet. Every count read is checked
/// against the bytes the stream still holds before it sizes anything, so a
/// truncated or damaged stream ends with an exception (mostly the archive's
/// endOfFile), never with an allocation the input cannot back.
class KxmPolygonSetArchiveReader : public KxmPolygonSetReader {
 public:
  explicit KxmPolygonSetArchiveReader(KxmArchive& ar) : m_ar(ar) {}

  /// Four c32; the first is not compared with anything.
  void ReadPolygonSetHeader(int32_t& eNormalVectorMode, int32_t& eDataType, int32_t& nRequiredIndexSize) override;
  /// Throws "iCode == iValue".
  void ReadExpectedEndCode(uint32_t iCode) override;
  bool ParseArrayTitle(uint32_t& iCode, uint64_t& nCount) override;
  void ParseVertex(int64_t& iVertex, _fw_vec& zCoord) override;
  void ParseVector(int64_t& iVector, _fw_vec& zVector) override;
  void ParsePolygonTitle(int64_t& iPolygon, int32_t& iKind, uint64_t& n) override;
  void ParsePolygonArrayOfVertexNumInLoop(uint64_t nLoop, std::vector<int64_t>& vecCount) override;
  void ParsePolygonTVertexArrayForOneLoop(uint64_t nCount, std::vector<int64_t>& vecVertex) override;
  void ParsePolygonTVertexNormalVectorArrayForOneLoop(uint64_t nCount, std::vector<int64_t>& vecVector) override;
  /// Skips what a later format may have added to the polygon's block.
  void SkipLastOfPolygon() override;
  void ParsePolygonGroup(int64_t& iGroup, std::vector<int64_t>& vecPolygon) override;
  void ParseStrip(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange) override;
  void ParseFan(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange) override;
  void SkipArrayItem() override;

  int64_t ReadIndex();
  /// A c64 count, then that many c64 values.
  void ReadIndexArray(std::vector<int64_t>& vecIndex);
  /// Skips the rest of a fixed record. Throws "nByteRead <= m_nBytePerRecord".
  void SkipUnreadRecord(int32_t nByteRead);
  /// Throws "nRead != 0" when the stream ends first.
  void SkipData(int32_t nCount);

 private:
  // The archive exception endOfFile when nCount entries of at least one byte
  // each cannot be left in the stream.
  void CheckCount(uint64_t nCount) const;
  void ReadIndices(uint64_t nCount, std::vector<int64_t>& vecIndex);
  void ParseRun(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange);

  int32_t m_nBytePerRecord = 0;
  int32_t m_nPolygonSerialSize = 0;
  int64_t m_nPolygonHeadPos = 0;
  KxmArchive& m_ar;
};

/// Replaces the set's content by the polygon-set stream read.
KxmArchive& operator>>(KxmArchive& ar, KxmDefaultPolygonSet& zSet);

}  // namespace kfc
