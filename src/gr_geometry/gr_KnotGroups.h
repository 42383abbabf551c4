// Folder-private: grouping of a knot run into distinct values with their
// multiplicities, shared by the curve and the surface knot lists.
#pragma once

#include <cstdint>

#include "gr_geometry/gr_WorkMemory.h"

namespace gr_KnotGroups {

/// Appends knot lI (value dKnot) to the groups held in pdKnots/plMult (*plNum
/// entries so far, at least one). A knot more than dTol above the current
/// group's first value starts a group; otherwise it joins the last one, unless
/// bMayBreak is set and the group thereby reaches lOrder: then the group keeps
/// lOrder - 1 and the knot starts a new group, so that an inner knot of full
/// multiplicity shows as two entries of equal value.
inline void AddKnot(double dTol, int32_t lOrder, bool bMayBreak, double dKnot, double* pdGroup,
                    double* pdKnots, int32_t* plMult, int32_t* plNum) {
  const int32_t lLast = *plNum - 1;
  if (dKnot - *pdGroup > dTol) {
    pdKnots[*plNum] = dKnot;
    plMult[*plNum] = 1;
    ++*plNum;
    *pdGroup = dKnot;
    return;
  }
  ++plMult[lLast];
  if (bMayBreak && plMult[lLast] >= lOrder) {
    plMult[lLast] = lOrder - 1;
    pdKnots[*plNum] = dKnot;
    plMult[*plNum] = 1;
    ++*plNum;
    *pdGroup = dKnot;
  }
}

/// The knot and multiplicity blocks of a list being built: both are released
/// on every exit unless handed over.
struct Blocks {
  double* pdKnots = nullptr;
  int32_t* plMult = nullptr;
  Blocks() = default;
  Blocks(const Blocks&) = delete;
  Blocks& operator=(const Blocks&) = delete;
  ~Blocks() {
    ts_free(&pdKnots);
    ts_free(&plMult);
  }
  /// Each block goes to its out-pointer where that is not null; the other stays
  /// here to be released.
  void HandOver(double** ppdKnots, int32_t** pplMult) {
    if (ppdKnots != nullptr) {
      *ppdKnots = pdKnots;
      pdKnots = nullptr;
    }
    if (pplMult != nullptr) {
      *pplMult = plMult;
      plMult = nullptr;
    }
  }
};

}  // namespace gr_KnotGroups
