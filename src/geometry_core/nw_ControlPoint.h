// Raw access to one stored control point of a curve in the logical homogeneous
// form (x·w, y·w, z·w, w), whatever the record's planar layout.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// Neither checks anything: the curve must exist and i lie in [0, ncpnt - 1].

/// out := point i as (x·w, y·w, z·w, w); a planar curve gives z = 0 and, when
/// non-rational, w = 1. Always 0.
int nwGtXYZW(const NW_CURVE* curve, int32_t i, double out[4]);

/// Stores point i from (x·w, y·w, z·w, w) through the record's tracker; a
/// planar curve drops z, and w when non-rational. Always 0.
int nwStXYZW(NW_CURVE* curve, int32_t i, const double value[4]);
