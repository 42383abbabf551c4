// The polygon-set stream writer's walk over the read interface.
#include "kfc_model/KxmPolygonSetWriter.h"

#include "kfc_utility/KxuException.h"

namespace KxmPolygonSetWriter_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonSetWriter";

// All indices of one listing operation, by its two-call protocol.
template <class List>
std::vector<int64_t> st_List(List list) {
  const uint64_t nCount = list(0, nullptr);
  std::vector<int64_t> vecIndex(nCount);
  if (nCount > 0) list(nCount, vecIndex.data());
  return vecIndex;
}
}  // namespace KxmPolygonSetWriter_cpp

namespace kfc {

KxmPolygonSetWriter::~KxmPolygonSetWriter() = default;

void KxmPolygonSetWriter::WritePolygonSet(const KxmPolygonSet* pzSet) {
  using namespace KxmPolygonSetWriter_cpp;
  try {
    if (pzSet != nullptr)
      WritePolygonSetHeader(0, pzSet->GetNormalVectorMode(), pzSet->GetDataType(),
                            static_cast<int32_t>(pzSet->GetRequiredIndexSize()));
    else
      WritePolygonSetHeader(-1, -1, 0, 0);
    if (pzSet != nullptr) WritePolygonSetGeometry(*pzSet);
    EndPolygonSet();
  }
  KXU_CATCH_RETHROW("KxmPolygonSetWriter::WritePolygonSet", kSrc)
}

void KxmPolygonSetWriter::WritePolygonSetGeometry(const KxmPolygonSet& zSet) {
  using namespace KxmPolygonSetWriter_cpp;
  try {
    const std::vector<int64_t> vecVertex =
        st_List([&](uint64_t n, int64_t* a) { return zSet.GetAllVertexIndex(n, a); });
    if (!vecVertex.empty()) {
      BeginVertexArray(vecVertex.size());
      for (const int64_t iVertex : vecVertex) WriteVertex(iVertex, zSet.GetVertexCoord(iVertex));
      EndArray();
    }
    const std::vector<int64_t> vecVector =
        st_List([&](uint64_t n, int64_t* a) { return zSet.GetAllVectorIndex(n, a); });
    if (!vecVector.empty()) {
      BeginVectorArray(vecVector.size());
      for (const int64_t iVector : vecVector) WriteVector(iVector, zSet.GetVector(iVector));
      EndArray();
    }
    const std::vector<int64_t> vecPolygon =
        st_List([&](uint64_t n, int64_t* a) { return zSet.GetAllPolygonIndex(n, a); });
    if (!vecPolygon.empty()) {
      BeginPolygonArray(vecPolygon.size());
      for (const int64_t iPolygon : vecPolygon) WritePolygon(zSet, iPolygon);
      EndArray();
    }
    const std::vector<int64_t> vecGroup =
        st_List([&](uint64_t n, int64_t* a) { return zSet.GetAllPolygonGroupIndex(n, a); });
    if (!vecGroup.empty()) {
      BeginPolygonGroupArray(vecGroup.size());
      for (const int64_t iGroup : vecGroup)
        WritePolygonGroup(iGroup, st_List([&](uint64_t n, int64_t* a) {
                            return zSet.GetAllPolygonIndexInPolygonGroup(iGroup, n, a);
                          }));
      EndArray();
    }
    WriteRuns(zSet, false);
    WriteRuns(zSet, true);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetWriter::WritePolygonSetGeometry", kSrc)
}

// Strips or fans as (ordinal, first polygon, last polygon).
void KxmPolygonSetWriter::WriteRuns(const KxmPolygonSet& zSet, bool bFan) {
  using namespace KxmPolygonSetWriter_cpp;
  const std::vector<int64_t> vecHead = st_List(
      [&](uint64_t n, int64_t* a) { return bFan ? zSet.GetAllTriFanIndex(n, a) : zSet.GetAllTriStripIndex(n, a); });
  if (vecHead.empty()) return;
  if (bFan)
    BeginTriFanArray(vecHead.size());
  else
    BeginTriStripArray(vecHead.size());
  int64_t iOrdinal = 0;
  for (const int64_t iHead : vecHead) {
    const uint64_t nTriangle =
        bFan ? zSet.GetTriFanPolygon(iHead, 0, nullptr) : zSet.GetTriStripPolygon(iHead, 0, nullptr);
    const std::pair<int64_t, int64_t> zRange(iHead, iHead + static_cast<int64_t>(nTriangle) - 1);
    if (bFan)
      WriteTriFan(++iOrdinal, zRange);
    else
      WriteTriStrip(++iOrdinal, zRange);
  }
  EndArray();
}

}  // namespace kfc
