// Folder-local checks of the geometry records: block sizes in size_t with
// overflow checks, count invariants, and the validity of knots and weights.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace nh_RecordSize_h {

/// *out := a × b; false when the product does not fit in size_t.
inline bool Mul(std::size_t a, std::size_t b, std::size_t* out) {
  return !__builtin_mul_overflow(a, b, out);
}

/// *out := a + b; false when the sum does not fit in size_t.
inline bool Add(std::size_t a, std::size_t b, std::size_t* out) {
  return !__builtin_add_overflow(a, b, out);
}

/// *bytes := headerBytes + nDoubles doubles; false on overflow.
inline bool BlockBytes(std::size_t headerBytes, std::size_t nDoubles, std::size_t* bytes) {
  std::size_t arrayBytes = 0;
  return Mul(nDoubles, sizeof(double), &arrayBytes) && Add(headerBytes, arrayBytes, bytes);
}

/// A direction's order and control-point count are usable: at least 2 points,
/// no fewer points than the order, and an order of at least 1 (a smaller one
/// would size the knot vector below the point count).
inline bool CountsValid(int32_t ord, int32_t ncpnt) {
  return ord >= 1 && ncpnt >= 2 && ncpnt >= ord;
}

/// ord + ncpnt as a size; the sum of two int32 counts never overflows here.
inline std::size_t KnotCount(int32_t ord, int32_t ncpnt) {
  return static_cast<std::size_t>(static_cast<int64_t>(ord) + static_cast<int64_t>(ncpnt));
}

/// The knot count also fits the int32 that getters hand out.
inline bool KnotCountFitsInt32(int32_t ord, int32_t ncpnt) {
  return static_cast<int64_t>(ord) + static_cast<int64_t>(ncpnt) <=
         std::numeric_limits<int32_t>::max();
}

/// Knots from outside are finite and never decrease.
inline bool KnotsValid(const double* knot, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(knot[i])) return false;
    if (i > 0 && knot[i] < knot[i - 1]) return false;
  }
  return true;
}

/// Every weight (the fourth of each 4-double point) is positive and finite.
inline bool WeightsValid(const double* cpnt, std::size_t npoints) {
  for (std::size_t i = 0; i < npoints; ++i) {
    const double w = cpnt[i * 4 + 3];
    if (!(std::isfinite(w) && w > 0.0)) return false;
  }
  return true;
}

}  // namespace nh_RecordSize_h
