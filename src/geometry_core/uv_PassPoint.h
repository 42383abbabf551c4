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

/// A new table of passing points of curve on surface (*out, the caller frees
/// it with free): the curve sampled per knot span (spanFlag not 0) or as one
/// span, c = max(order + 1, 4) samples per span (×4 when rational, × multiplier
/// when it is 2 or more), samples within the coincident tolerance of the last
/// kept one dropped, at least 4 points; each projected onto the surface from
/// the previous point's (u, v), with the far-side candidates of closed surfaces
/// checked. nextCall 0 starts a chain on the surface (pole and seam data are
/// computed into the thread's surface condition), 1 continues it. *maxDist is
/// raised to the largest distance (a recovery may replace it by its own gap).
/// Status: 0; 1 nextCall not 0 or 1; 2 no surface; 3 no curve (or outputs);
/// 5 no memory for the knots; 6 no span (or a knot that is not a number);
/// 7 no memory for the table; 8 uvArctic; 9 uvCkSeam; 10 uvByPole;
/// 13 uvCnvtUV; 14 the closed-surface check; 21, 22 curve evaluation.
int uvMkPas2(int32_t nextCall, NF_SURFACE* surface, NW_CURVE* curve, int32_t spanFlag, int32_t multiplier,
             UvPassPointTable** out, double* maxDist);

/// Projects entries last..0 again, walking backwards from (u, v). uMode, vMode:
/// 0 no jump information, 1 a jump across the closed direction was seen, 2 no
/// jump (a result further than uJump from the entry's u is then redone from
/// the entry's u). With allowRestore the walk is undone when more than half of
/// the entries ended more than twice as far from the surface. *maxGap := the
/// largest distance of entries 0..last; *restored (may be null) := 1 when
/// undone. Status: 0; 1 null table or maxGap; 2 no distance; 11 uvCnvtUV.
int ap_RecoverResults(UvPassPointTable* table, int32_t last, double u, double v, int32_t uMode, int32_t vMode,
                      double uJump, double vJump, int32_t allowRestore, double* maxGap, int32_t* restored);

/// *maxGap := the largest distance between the curve point at t and S(u, v)
/// over the entries. Status: 0; 1 null argument; 2 an evaluation.
int uvClPpGp(const UvPassPointTable* table, double* maxGap);

/// The next projection of the chain starts from (u, v).
void uvSetNextRefParam(double u, double v);

/// Pole and seam flags: the surface-point kinds of the points.
constexpr int32_t kUvPolePartZero = 0;
constexpr int32_t kUvPolePartStart = 1;
constexpr int32_t kUvPolePartMiddle = 2;
constexpr int32_t kUvPolePartEnd = 3;
