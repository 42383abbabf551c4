// Folder-local view of a surface's control net as lines of one direction, so
// that row (u) and column (v) algorithms are written once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "geometry_core/nf_Surface.h"

namespace nf_SurfaceLines_h {

/// Direction dir (0 u, 1 v) of a surface: its order, count and knots, and
/// nlines lines along it (rows for u, columns for v). Point i of line j is
/// stored point j·lineStride + i·pointStride (4 doubles each).
struct Lines {
  int32_t ord;
  int32_t cnt;
  int32_t nlines;
  std::size_t pointStride;
  std::size_t lineStride;
};

inline Lines LinesOf(const NF_SURFACE* s, int32_t dir) {
  const std::size_t ucpnt = static_cast<std::size_t>(s->ucpnt);
  return dir == 0 ? Lines{s->uord, s->ucpnt, s->vcpnt, 1, ucpnt}
                  : Lines{s->vord, s->vcpnt, s->ucpnt, ucpnt, 1};
}

inline double* KnotsOf(NF_SURFACE* s, int32_t dir) { return dir == 0 ? s->uknot : s->vknot; }
inline const double* KnotsOf(const NF_SURFACE* s, int32_t dir) {
  return dir == 0 ? s->uknot : s->vknot;
}

inline std::size_t PointIndex(const Lines& l, int32_t line, int32_t i) {
  return static_cast<std::size_t>(line) * l.lineStride +
         static_cast<std::size_t>(i) * l.pointStride;
}

/// Copies line `line` of direction dir into out (cnt × 4 doubles).
inline void GetLine(const NF_SURFACE* s, int32_t dir, int32_t line, double* out) {
  const Lines l = LinesOf(s, dir);
  for (int32_t i = 0; i < l.cnt; ++i) {
    std::memcpy(out + static_cast<std::size_t>(i) * 4, s->cpnt + PointIndex(l, line, i) * 4,
                4 * sizeof(double));
  }
}

/// Copies cnt × 4 doubles into line `line` of direction dir (plain writes: for
/// new records, whose tracker reports nothing).
inline void SetLine(NF_SURFACE* s, int32_t dir, int32_t line, const double* in) {
  const Lines l = LinesOf(s, dir);
  for (int32_t i = 0; i < l.cnt; ++i) {
    std::memcpy(s->cpnt + PointIndex(l, line, i) * 4, in + static_cast<std::size_t>(i) * 4,
                4 * sizeof(double));
  }
}

}  // namespace nf_SurfaceLines_h
