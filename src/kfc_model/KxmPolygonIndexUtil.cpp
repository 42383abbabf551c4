// The shared sequential index listing.
#include "kfc_model/KxmPolygonIndexUtil.h"

#include <algorithm>

#include "kfc_utility/KxuException.h"

namespace KxmPolygonIndexUtil_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonIndexUtil";
}  // namespace KxmPolygonIndexUtil_cpp

namespace kfc {

uint64_t KxmPolygonIndexUtil::FillSequentialIndex(int64_t iBegin, int64_t iEnd, uint64_t nAllocatedIndex,
                                                  int64_t* aiIndex) {
  using namespace KxmPolygonIndexUtil_cpp;
  if (nAllocatedIndex != 0 && aiIndex == nullptr)
    throw KxuRuntimeError("nAllocatedIndex == 0 || aiIndex != NULL", kSrc, __LINE__);
  const uint64_t nCount = iEnd > iBegin ? static_cast<uint64_t>(iEnd - iBegin) : 0;
  const uint64_t nWrite = std::min(nCount, nAllocatedIndex);
  for (uint64_t i = 0; i < nWrite; ++i) aiIndex[i] = iBegin + static_cast<int64_t>(i);
  return nCount;
}

}  // namespace kfc
