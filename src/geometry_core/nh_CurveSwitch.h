// Per-thread switches and continuation states that curve and parameter-curve
// routines of other families read; these only store into the calling thread's record.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// The switch that makes the pass-point routine recompute its points on
/// self-intersecting surfaces.
void nhSetPassPntSelfIntSwitch(int32_t value);

/// The switch (0 or 1) that makes the parameter-range routine refine its range
/// ends by extra projections; 0 when the thread has no record.
int32_t nhGetRangeRefineSwitch();

/// The surface of the continued call of the boundary parameter-curve maker.
void nhSetUvEdgeNextSurf(const NF_SURFACE* surface);

/// The surface of the continued call of the sampled-point parameter-curve maker.
void nhSetRecoverNextSurf(const NF_SURFACE* surface);
