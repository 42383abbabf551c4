// The polygon-set stream reader: array dispatch, the item readers and the
// renumbering into the target set.
#include "kfc_model/KxmPolygonSetReader.h"

#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_utility/KxuException.h"

namespace KxmPolygonSetReader_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonSetReader";
// Indices and counts travel as 64-bit values: a set that needs more bits cannot be held.
constexpr uint32_t kMaxRequiredIndexSize = 64;

// A strip or fan read as (first, last) becomes the target's (first, end)
// entry. Its ends must be polygons of the stream, in order, and it must start
// after the previous entry: anything else would leave an entry that the set's
// look-up cannot find and that no writer can store again.
std::pair<int64_t, int64_t> st_MapRun(const kfc::KxmPolygonSetReader::IndexMap& zMap,
                                      const std::pair<int64_t, int64_t>& zRange,
                                      const std::vector<std::pair<int64_t, int64_t>>& vecRuns) {
  const auto itFirst = zMap.find(zRange.first);
  const auto itLast = zMap.find(zRange.second);
  if (itFirst == zMap.end() || itLast == zMap.end())
    throw kfc::KxuRuntimeError("itFound != zIndexMap.end()", kSrc, __LINE__);
  const int64_t iFirst = itFirst->second;
  const int64_t iEnd = itLast->second + 1;
  if (!(iFirst < iEnd)) throw kfc::KxuRuntimeError("iFirst < iEnd", kSrc, __LINE__);
  if (!(vecRuns.back().first < iFirst)) throw kfc::KxuRuntimeError("zRuns.back().first < iFirst", kSrc, __LINE__);
  return {iFirst, iEnd};
}
}  // namespace KxmPolygonSetReader_cpp

namespace kfc {

KxmPolygonSetReader::~KxmPolygonSetReader() = default;

void KxmPolygonSetReader::ReadPolygonSet(KxmDefaultPolygonSet* pzPolySet) {
  using namespace KxmPolygonSetReader_cpp;
  try {
    if (pzPolySet == nullptr) throw KxuRuntimeError("pzPolySet != NULL", kSrc, __LINE__);
    int32_t eNormalVectorMode = 0;
    int32_t eDataType = 0;
    int32_t nRequiredIndexSize = 0;
    ReadPolygonSetHeader(eNormalVectorMode, eDataType, nRequiredIndexSize);
    if (static_cast<uint32_t>(nRequiredIndexSize) >= kMaxRequiredIndexSize)
      throw KxuRuntimeError("This polygon model is too large and this program cannot open it.", kSrc, __LINE__);
    pzPolySet->Initialize(static_cast<KxmNormalVectorMode>(eNormalVectorMode));
    IndexMap zGroupMap;
    ReadPolygonSetGeometry(pzPolySet, &zGroupMap);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadPolygonSet", kSrc)
}

void KxmPolygonSetReader::ClearMaps() {
  m_zVertexIndexMap.clear();
  m_zVectorIndexMap.clear();
  m_zPolygonIndexMap.clear();
}

void KxmPolygonSetReader::ReadPolygonSetGeometry(KxmDefaultPolygonSet* pzPolySet, IndexMap* pzPolygonGroupMap) {
  using namespace KxmPolygonSetReader_cpp;
  try {
    if (pzPolySet == nullptr) throw KxuRuntimeError("pzPolySet != NULL", kSrc, __LINE__);
    if (pzPolygonGroupMap == nullptr) throw KxuRuntimeError("pzPolygonGroupMap != NULL", kSrc, __LINE__);
    m_pzPolySet = pzPolySet;
    m_pzPolygonGroupMap = pzPolygonGroupMap;
    ClearMaps();
    pzPolygonGroupMap->clear();
    // The target and the caller's map are left behind on every exit.
    struct Reset {
      KxmPolygonSetReader* p;
      ~Reset() {
        p->ClearMaps();
        p->m_pzPolySet = nullptr;
        p->m_pzPolygonGroupMap = nullptr;
      }
    } zReset{this};
    uint32_t iCode = 0;
    uint64_t nCount = 0;
    while (ParseArrayTitle(iCode, nCount)) ReadArrayInPolygonSet(iCode, nCount);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadPolygonSetGeometry", kSrc)
}

// The parse hooks have checked nCount against the bytes the stream still
// holds, so the reservation is bounded by the input's own size.
void KxmPolygonSetReader::ReserveFor(uint32_t iCode, uint64_t nCount) {
  KxmDefaultPolygonSet& zSet = *m_pzPolySet;
  const std::size_t n = static_cast<std::size_t>(nCount) + 1;
  switch (iCode) {
    case kVertexArray: zSet.m_zCoordinates.reserve(zSet.m_zCoordinates.size() + n); break;
    case kVectorArray: zSet.m_zVectors.reserve(zSet.m_zVectors.size() + n); break;
    case kPolygonArray:
      zSet.m_zTVertexVertexIndex.reserve(zSet.m_zTVertexVertexIndex.size() + 3 * n);
      zSet.m_zLoopTVertexBegin.reserve(zSet.m_zLoopTVertexBegin.size() + n);
      zSet.m_zPolygonLoopBegin.reserve(zSet.m_zPolygonLoopBegin.size() + n);
      break;
    case kPolygonGroupArray: zSet.m_zPolygonGroups.reserve(zSet.m_zPolygonGroups.size() + n); break;
    case kTriStripArray: zSet.m_zStrips.reserve(zSet.m_zStrips.size() + n); break;
    case kTriFanArray: zSet.m_zFans.reserve(zSet.m_zFans.size() + n); break;
    default: break;
  }
}

void KxmPolygonSetReader::ReadArrayInPolygonSet(uint32_t iCode, uint64_t nCount) {
  using namespace KxmPolygonSetReader_cpp;
  try {
    void (KxmPolygonSetReader::*pfnItem)() = nullptr;
    switch (iCode) {
      case kVertexArray: pfnItem = &KxmPolygonSetReader::ReadVertex; break;
      case kVectorArray: pfnItem = &KxmPolygonSetReader::ReadVector; break;
      case kPolygonArray: pfnItem = &KxmPolygonSetReader::ReadPolygon; break;
      case kPolygonGroupArray: pfnItem = &KxmPolygonSetReader::ReadPolygonGroup; break;
      case kTriStripArray: pfnItem = &KxmPolygonSetReader::ReadStrip; break;
      case kTriFanArray: pfnItem = &KxmPolygonSetReader::ReadFan; break;
      default: pfnItem = &KxmPolygonSetReader::SkipArrayItem; break;
    }
    ReserveFor(iCode, nCount);
    for (uint64_t i = 0; i < nCount; ++i) (this->*pfnItem)();
    ReadExpectedEndCode(kEndOfArray);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadArrayInPolygonSet", kSrc)
}

void KxmPolygonSetReader::ReadVertex() {
  using namespace KxmPolygonSetReader_cpp;
  try {
    int64_t iVertex = 0;
    _fw_vec zCoord{0.0, 0.0, 0.0};
    ParseVertex(iVertex, zCoord);
    m_zVertexIndexMap[iVertex] = m_pzPolySet->AddVertex(zCoord);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadVertex", kSrc)
}

void KxmPolygonSetReader::ReadVector() {
  using namespace KxmPolygonSetReader_cpp;
  try {
    int64_t iVector = 0;
    _fw_vec zVector{0.0, 0.0, 0.0};
    ParseVector(iVector, zVector);
    m_zVectorIndexMap[iVector] = m_pzPolySet->AddVector(zVector);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadVector", kSrc)
}

void KxmPolygonSetReader::ReadPolygon() {
  using namespace KxmPolygonSetReader_cpp;
  try {
    int64_t iPolygon = 0;
    int32_t iKind = 0;
    uint64_t n = 0;
    ParsePolygonTitle(iPolygon, iKind, n);
    std::vector<int64_t> vecLoopSize;
    if ((iKind & 2) == 0)
      vecLoopSize.assign(1, static_cast<int64_t>(n));
    else
      ParsePolygonArrayOfVertexNumInLoop(n, vecLoopSize);
    const bool bNormals = (iKind & 1) != 0;
    std::vector<int64_t> vecVertex;
    std::vector<int64_t> vecVector;
    for (std::size_t i = 0; i < vecLoopSize.size(); ++i) {
      const auto nSize = static_cast<uint64_t>(vecLoopSize[i]);
      ParsePolygonTVertexArrayForOneLoop(nSize, vecVertex);
      ModifyIndexToMappedIndex(vecVertex, m_zVertexIndexMap);
      if (bNormals) {
        ParsePolygonTVertexNormalVectorArrayForOneLoop(nSize, vecVector);
        ModifyIndexToMappedIndex(vecVector, m_zVectorIndexMap);
      }
      // An empty loop still passes a buffer, holding INDEX_NONE.
      if (vecVertex.empty()) vecVertex.assign(1, KxmDefaultPolygonSet::INDEX_NONE);
      if (bNormals && vecVector.empty()) vecVector.assign(1, KxmDefaultPolygonSet::INDEX_NONE);
      const int64_t* const aiNormal = bNormals ? vecVector.data() : nullptr;
      if (i == 0)
        m_zPolygonIndexMap[iPolygon] = m_pzPolySet->AddPolygon(nSize, vecVertex.data(), aiNormal, nullptr);
      else
        m_pzPolySet->AddInnerLoopToLastPolygon(nSize, vecVertex.data(), aiNormal, nullptr);
    }
    SkipLastOfPolygon();
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadPolygon", kSrc)
}

void KxmPolygonSetReader::ReadPolygonGroup() {
  using namespace KxmPolygonSetReader_cpp;
  try {
    int64_t iOldIndex = 0;
    std::vector<int64_t> vecPolygon;
    ParsePolygonGroup(iOldIndex, vecPolygon);
    ModifyIndexToMappedIndex(vecPolygon, m_zPolygonIndexMap);
    const int64_t iGroup = m_pzPolySet->AddPolygonGroup(vecPolygon);
    (*m_pzPolygonGroupMap)[iOldIndex] = iGroup;
    if (iGroup != iOldIndex) throw KxuRuntimeError("iGroup == iOldIndex", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadPolygonGroup", kSrc)
}

void KxmPolygonSetReader::ReadStrip() {
  using namespace KxmPolygonSetReader_cpp;
  try {
    int64_t iOrdinal = 0;
    std::pair<int64_t, int64_t> zRange(0, 0);
    ParseStrip(iOrdinal, zRange);
    m_pzPolySet->m_zStrips.push_back(st_MapRun(m_zPolygonIndexMap, zRange, m_pzPolySet->m_zStrips));
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadStrip", kSrc)
}

void KxmPolygonSetReader::ReadFan() {
  using namespace KxmPolygonSetReader_cpp;
  try {
    int64_t iOrdinal = 0;
    std::pair<int64_t, int64_t> zRange(0, 0);
    ParseFan(iOrdinal, zRange);
    m_pzPolySet->m_zFans.push_back(st_MapRun(m_zPolygonIndexMap, zRange, m_pzPolySet->m_zFans));
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ReadFan", kSrc)
}

void KxmPolygonSetReader::ModifyIndexToMappedIndex(std::vector<int64_t>& vecIndex, const IndexMap& zIndexMap) {
  using namespace KxmPolygonSetReader_cpp;
  try {
    for (int64_t& iIndex : vecIndex) {
      const auto itFound = zIndexMap.find(iIndex);
      if (itFound == zIndexMap.end()) throw KxuRuntimeError("itFound != zIndexMap.end()", kSrc, __LINE__);
      iIndex = itFound->second;
    }
  }
  KXU_CATCH_RETHROW("KxmPolygonSetReader::ModifyIndexToMappedIndex", kSrc)
}

}  // namespace kfc
