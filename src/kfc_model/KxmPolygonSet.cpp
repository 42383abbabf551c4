// The polygon-set interface: its destructor and the one listing operation it
// answers itself, the polygons outside strips and fans.
#include "kfc_model/KxmPolygonSet.h"

#include <algorithm>
#include <vector>

#include "kfc_utility/KxuException.h"

namespace KxmPolygonSet_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonSet";
}  // namespace KxmPolygonSet_cpp

namespace kfc {

KxmPolygonSet::~KxmPolygonSet() = default;

void KxmPolygonSet::CollectRunPolygons(uint64_t (KxmPolygonSet::*pfnList)(uint64_t, int64_t*) const,
                                       uint64_t (KxmPolygonSet::*pfnPolygons)(int64_t, uint64_t, int64_t*) const,
                                       std::vector<int64_t>& vecExcluded) const {
  // Work arrays of at least one entry, so that the second call never meets a
  // null array with a capacity.
  std::vector<int64_t> vecHeads(1);
  const uint64_t nHeads = (this->*pfnList)(0, nullptr);
  vecHeads.resize(std::max<uint64_t>(nHeads, 1));
  (this->*pfnList)(nHeads, vecHeads.data());
  std::vector<int64_t> vecPolygons(1);
  for (uint64_t i = 0; i < nHeads; ++i) {
    const uint64_t nPolygons = (this->*pfnPolygons)(vecHeads[i], 0, nullptr);
    vecPolygons.resize(std::max<uint64_t>(nPolygons, 1));
    (this->*pfnPolygons)(vecHeads[i], nPolygons, vecPolygons.data());
    vecExcluded.insert(vecExcluded.end(), vecPolygons.begin(),
                       vecPolygons.begin() + static_cast<std::ptrdiff_t>(nPolygons));
  }
}

uint64_t KxmPolygonSet::GetAllExclusivePolygonIndex(uint32_t nFlags, uint64_t nAllocatedIndex,
                                                    int64_t* aiPolygon) const {
  using namespace KxmPolygonSet_cpp;
  constexpr const char* kName = "KxmPolygonSet::GetAllExclusivePolygonIndex";
  try {
    if (nAllocatedIndex != 0 && aiPolygon == nullptr)
      throw KxuRuntimeError("nAllocatedIndex == 0 || aiPolygon != NULL", kSrc, __LINE__);
    if (nFlags == 0) return GetAllPolygonIndex(nAllocatedIndex, aiPolygon);
    const uint64_t nPolygons = GetAllPolygonIndex(0, nullptr);
    if (nPolygons == 0) return 0;
    std::vector<int64_t> vecAll(nPolygons);
    GetAllPolygonIndex(nPolygons, vecAll.data());
    std::vector<int64_t> vecExcluded;
    if ((nFlags & KXM_EXCLUSIVE_TRI_STRIP) != 0)
      CollectRunPolygons(&KxmPolygonSet::GetAllTriStripIndex, &KxmPolygonSet::GetTriStripPolygon, vecExcluded);
    if ((nFlags & KXM_EXCLUSIVE_TRI_FAN) != 0)
      CollectRunPolygons(&KxmPolygonSet::GetAllTriFanIndex, &KxmPolygonSet::GetTriFanPolygon, vecExcluded);
    if (vecExcluded.empty()) return GetAllPolygonIndex(nAllocatedIndex, aiPolygon);
    std::sort(vecExcluded.begin(), vecExcluded.end());
    uint64_t nKept = 0;
    for (const int64_t iPolygon : vecAll) {
      if (std::binary_search(vecExcluded.begin(), vecExcluded.end(), iPolygon)) continue;
      if (nKept < nAllocatedIndex) aiPolygon[nKept] = iPolygon;
      ++nKept;
    }
    return nKept;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
