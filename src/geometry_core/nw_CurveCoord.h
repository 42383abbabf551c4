// Folder-local tracked writes of whole homogeneous control points and knots of a
// curve record, for the routines that build refined, reversed or cut records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_Curve.h"

namespace nw_CurveCoord_h {

/// Writes (w·x, w·y, w·z, w) into point i through the record's tracker; the
/// components a planar record does not store are dropped.
inline void WritePoint4(NW_CURVE* c, std::size_t i, const double p[4]) {
  const int32_t ncomp = ac_CurvePoint_h::StoredComponents(c);
  double* q = c->cpnt + i * static_cast<std::size_t>(ncomp);
  nhTrackedSet(&c->tracker, &q[0], p[0]);
  nhTrackedSet(&c->tracker, &q[1], p[1]);
  if (ncomp == 4) {
    nhTrackedSet(&c->tracker, &q[2], p[2]);
    nhTrackedSet(&c->tracker, &q[3], p[3]);
  } else if (ncomp == 3) {
    nhTrackedSet(&c->tracker, &q[2], p[3]);
  }
}

/// Knot k through the record's tracker.
inline void WriteKnot(NW_CURVE* c, std::size_t k, double value) {
  nhTrackedSet(&c->tracker, &c->knot[k], value);
}

/// Number of knots of the record.
inline std::size_t KnotCount(const NW_CURVE* c) {
  return static_cast<std::size_t>(c->mord) + static_cast<std::size_t>(c->ncpnt);
}

}  // namespace nw_CurveCoord_h
