// Parameter curves of 3D curves that lie on a surface edge: a two-point line
// along the edge over the curve's parameter range, the edge parameters of the
// curve's ends, and the map back from a normalised surface copy.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// *out := the order-2 line along edge b (1, 2 the first, last u knot; 3, 4 the
/// first, last v knot) between the edge parameters of the curve's ends, knots
/// (c0, c0, c1, c1) of the curve. Status: 0; 1 no surface; 2 no curve (or
/// out); 3 b outside 1..4; 4 nfEdgeCv; 5 ap_CheckOpnCls; 6, 7 the range; 8 nwAlcNbs2.
int uvUVEdge(NF_SURFACE* surface, const NW_CURVE* curve, int32_t b, NW_CURVE** out);

/// The older form: open edges from the end projections (which must lie
/// within 20 × the fitting tolerance), *accuracy the larger when above the
/// fitting tolerance. Status: 0; 1 to 4 as uvUVEdge; 5 to 42 a step (see the
/// implementation).
int uvUVEdg2(NF_SURFACE* surface, const NW_CURVE* curve, int32_t b, NW_CURVE** out, double* accuracy);

/// *out := the parameter curve mapped from [0, 1]² onto the surface's full knot
/// ranges, with weight 1. Status: 0; 1 no surface; 2 no curve (or out); 3 nwAlcNbs2.
int uvInvCTP(const NF_SURFACE* surface, const NW_CURVE* uvCurve, NW_CURVE** out);

/// Switches the extra local re-projection of curve ends on closed edges.
/// Status: 0; 1 a value other than 0 and 1 (nothing stored).
int uvSetEdgeEndReprojection(int32_t value);
