// Release of a caller-held array of NURBS curve records together with the
// records it holds.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Frees every non-null record among the first nCurve entries (nwFreNbs, its
/// status not looked at), then the array with ax_free, which nulls *papCurve.
/// A count of 0 or less, or a null array, frees nothing. Status: 0; 1 "NULL
/// pointer" for a null papCurve.
int ac_FreeNbcArray(int nCurve, NW_CURVE*** papCurve);

/// A curve array and its count as a callee hands them out, freed with
/// ac_FreeNbcArray when the holder goes unless `ap` was handed on (nulled).
struct AcNbcArrayHolder {
  int32_t n = 0;
  NW_CURVE** ap = nullptr;
  AcNbcArrayHolder() = default;
  AcNbcArrayHolder(const AcNbcArrayHolder&) = delete;
  AcNbcArrayHolder& operator=(const AcNbcArrayHolder&) = delete;
  ~AcNbcArrayHolder() { ac_FreeNbcArray(n, &ap); }
};
