// Reading one control row or column of a surface into a curve of the matching
// order and count, and writing it back, as the extension and row-editing
// algorithms do.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// The curve's homogeneous points (a planar curve reads z 0 and, non-rational,
// w 1) replace the row's, and for index 0 its knots replace the surface's
// knots of that direction; every value is a tracked write. Failures push
// ("(own name)", code, message). Status: 0; 1 null surface; 2 null curve;
// 3 the curve's order or count differs from the direction's; 4 the index lies
// outside the net.

/// Row j: the points (i, j) along u, the u knots.
int ap_usetcp(int32_t j, NF_SURFACE* surface, const NW_CURVE* curve);
/// Column i: the points (i, j) along v, the v knots.
int ap_vsetcp(int32_t i, NF_SURFACE* surface, const NW_CURVE* curve);

// The reading direction: the row's homogeneous points go into the curve in the
// curve's own storage (a planar curve keeps x·w, y·w and, rational, w), then the
// direction's knots; every value is a tracked write. Failures push ("(own
// name)", code, message). Status: 0; 1 null surface or curve; 2 the index lies
// outside the net; 3 the curve's order or count differs from the direction's.

/// Row j: the points (i, j) along u, the u knots.
int ap_ugetcv(int32_t j, const NF_SURFACE* surface, NW_CURVE* curve);
/// Column i: the points (i, j) along v, the v knots.
int ap_vgetcv(int32_t i, const NF_SURFACE* surface, NW_CURVE* curve);

/// direction 0: ap_ugetcv of row index; 1: ap_vgetcv of column index; their
/// status. Any other direction: 1 "Invalid UV", reported under
/// "(nfGetIsoCurveCptData)".
int nfGetIsoCurveCptData(int32_t direction, int32_t index, const NF_SURFACE* surface,
                         NW_CURVE* curve);
