// The polygon-set stream reader: parses the stream through its hooks into a
// default polygon set, renumbering every index on the way.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace kfc {

class KxmDefaultPolygonSet;
struct _fw_vec;

/// The target hands out new indices 1, 2, 3 ... in reading order; the maps
/// take each stream index to its target index. On failure the target keeps
/// what was read before; nothing is rolled back.
class KxmPolygonSetReader {
 public:
  using IndexMap = std::map<int64_t, int64_t>;

  /// Array codes of the stream.
  static constexpr uint32_t kVertexArray = 10120;
  static constexpr uint32_t kVectorArray = 10130;
  static constexpr uint32_t kPolygonArray = 10140;
  static constexpr uint32_t kPolygonGroupArray = 10150;
  static constexpr uint32_t kTriStripArray = 10170;
  static constexpr uint32_t kTriFanArray = 10180;
  static constexpr uint32_t kEndOfArray = 9;
  static constexpr uint32_t kEndOfPolygonSet = 99;

  KxmPolygonSetReader() = default;
  KxmPolygonSetReader(const KxmPolygonSetReader&) = delete;
  KxmPolygonSetReader& operator=(const KxmPolygonSetReader&) = delete;
  virtual ~KxmPolygonSetReader();

  virtual void ReadPolygonSetHeader(int32_t& eNormalVectorMode, int32_t& eDataType, int32_t& nRequiredIndexSize) = 0;
  virtual void ReadExpectedEndCode(uint32_t iCode) = 0;
  /// False at the end of the polygon set.
  virtual bool ParseArrayTitle(uint32_t& iCode, uint64_t& nCount) = 0;
  virtual void ParseVertex(int64_t& iVertex, _fw_vec& zCoord) = 0;
  virtual void ParseVector(int64_t& iVector, _fw_vec& zVector) = 0;
  virtual void ParsePolygonTitle(int64_t& iPolygon, int32_t& iKind, uint64_t& n) = 0;
  virtual void ParsePolygonArrayOfVertexNumInLoop(uint64_t nLoop, std::vector<int64_t>& vecCount) = 0;
  virtual void ParsePolygonTVertexArrayForOneLoop(uint64_t nCount, std::vector<int64_t>& vecVertex) = 0;
  virtual void ParsePolygonTVertexNormalVectorArrayForOneLoop(uint64_t nCount, std::vector<int64_t>& vecVector) = 0;
  virtual void SkipLastOfPolygon() = 0;
  virtual void ParsePolygonGroup(int64_t& iGroup, std::vector<int64_t>& vecPolygon) = 0;
  virtual void ParseStrip(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange) = 0;
  virtual void ParseFan(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange) = 0;
  virtual void SkipArrayItem() = 0;

  /// Replaces the target's content by one whole stream. Throws
  /// "pzPolySet != NULL" and, for a required index size of 64 or more,
  /// "This polygon model is too large and this program cannot open it.".
  void ReadPolygonSet(KxmDefaultPolygonSet* pzPolySet);
  /// The arrays and the end code into the target; pzPolygonGroupMap receives
  /// stream group index to target group index.
  void ReadPolygonSetGeometry(KxmDefaultPolygonSet* pzPolySet, IndexMap* pzPolygonGroupMap);
  void ReadArrayInPolygonSet(uint32_t iCode, uint64_t nCount);
  void ReadVertex();
  void ReadVector();
  void ReadPolygon();
  void ReadPolygonGroup();
  void ReadStrip();
  void ReadFan();
  /// Throws "itFound != zIndexMap.end()" for an index the map lacks.
  static void ModifyIndexToMappedIndex(std::vector<int64_t>& vecIndex, const IndexMap& zIndexMap);

 private:
  void ReserveFor(uint32_t iCode, uint64_t nCount);
  void ClearMaps();

  KxmDefaultPolygonSet* m_pzPolySet = nullptr;
  IndexMap m_zVertexIndexMap;
  IndexMap m_zVectorIndexMap;
  IndexMap m_zPolygonIndexMap;
  IndexMap* m_pzPolygonGroupMap = nullptr;
};

}  // namespace kfc
