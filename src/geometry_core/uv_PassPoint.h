// The passing-point table of the parameter-curve pipeline: points of a 3D
// curve with their surface parameters and pole and seam marks.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// One passing point.
struct UvPassPoint {
  double t;         // parameter on the 3D curve
  double fitParam;  // parameter the UV curve takes here
  double point[3];  // the 3D point on the curve
  double u, v;      // its surface parameters
  double savedU, savedV;
  double dist;       // |point − S(u, v)|
  double savedDist;  // dist before the last recovery pass; -1 when the pass did not reach it
  int32_t useCount;    // entries this one yields in a refined table: 1, or 2 with a midpoint after it
  int32_t insertMark;  // interval to the next: 1 settled, 0 to be refined, -1 inserted by the refinement
  int32_t seamFlag;    // 0 inside the seam margins; 1, 2 below, above the u seam range; 3, 4 in v
  int32_t poleFlag;    // 0; 1, 2 in the pole area at the u start, end; 3, 4 at the v start, end
  int32_t poleEdge;    // 0; 1 inserted where the curve enters a pole area, 2 where it leaves
  int32_t polePart;    // 0 ZERO, 1 START, 2 MIDDLE, 3 END; -1..-3 the skipped points of such a part
};

/// Header of the table; the entries follow it in the same block (uvAlcPassTable).
struct alignas(8) UvPassPointTable {
  int32_t count;  // entries in use
  NF_SURFACE* surface;
  const NW_CURVE* curve;  // null in tables without a 3D curve
  int32_t uPoleCond;      // 0 none, 1 the u-start boundary is a pole, 2 the u end, 3 both
  int32_t vPoleCond;
  int32_t straightLine;  // not 0: the fitting makes straight UV segments
  double uNonPolarMin, uNonPolarMax;
  double vNonPolarMin, vNonPolarMax;
  int32_t uSeam;  // 1 closed in u
  int32_t vSeam;
  double uSeamMin, uSeamMax;
  double vSeamMin, vSeamMax;
  int32_t capacity;     // entries the block holds
  UvPassPoint* points;  // the entries, right after the header
};

/// A zero-filled table of capacity entries (at least 4) in one block, released
/// with one free; null when out of memory or capacity is too large.
UvPassPointTable* uvAlcPassTable(int32_t capacity);

/// Pole and seam flags: the surface-point kinds of the points.
constexpr int32_t kUvPolePartZero = 0;
constexpr int32_t kUvPolePartStart = 1;
constexpr int32_t kUvPolePartMiddle = 2;
constexpr int32_t kUvPolePartEnd = 3;
