// Folder-local reading of curve control points through the logical (x, y, z, w)
// access, for the accessors, flags and dumps that walk a curve's points.
#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry_core/nw_Curve.h"

namespace ac_CurvePoint_h {

/// Stored doubles per point: dim 2 keeps (x, y) or, rational, (x, y, w); any
/// other dim keeps (x, y, z, w).
inline int32_t StoredComponents(const NW_CURVE* c) {
  if (c->dim != 2) return 4;
  return c->ratflg == 0 ? 2 : 3;
}

/// Logical component comp (0 x, 1 y, 2 z, 3 w) of point i: a planar curve reads
/// z as 0 and, when non-rational, w as 1.
inline double Component(const NW_CURVE* c, std::size_t i, int comp) {
  const int32_t ncomp = StoredComponents(c);
  const double* p = c->cpnt + i * static_cast<std::size_t>(ncomp);
  if (ncomp == 4 || comp < 2) return p[comp];
  if (comp == 3) return ncomp == 3 ? p[2] : 1.0;
  return 0.0;
}

/// The four logical components of point i.
inline void Point4(const NW_CURVE* c, std::size_t i, double out[4]) {
  for (int k = 0; k < 4; ++k) out[k] = Component(c, i, k);
}

/// An undecided flag (-1) counts as rational.
inline bool IsRational(const NW_CURVE* c) { return c->ratflg != 0; }

}  // namespace ac_CurvePoint_h
