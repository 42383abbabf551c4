// The index listing shared by the polygon sets and the multi polyline: a run of
// consecutive indices written by the two-call protocol.
#pragma once

#include <cstdint>

namespace kfc {

class KxmPolygonIndexUtil {
 public:
  /// Writes iBegin, iBegin + 1, ... for min(nAllocatedIndex, iEnd - iBegin)
  /// entries and returns iEnd - iBegin (0 when iEnd is not above iBegin).
  /// Throws "nAllocatedIndex == 0 || aiIndex != NULL".
  static uint64_t FillSequentialIndex(int64_t iBegin, int64_t iEnd, uint64_t nAllocatedIndex, int64_t* aiIndex);
};

}  // namespace kfc
