// The data model's access to the change tracker of a curve or surface record:
// who owns the record, and whether its next change is to be reported.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// The owner is stored as given; any non-zero flag is stored as true ("already
// reported, no report wanted"), 0 arms the next report. A null record does
// nothing. Nothing is reported.
void nwSetTrackerOwner(NW_CURVE* curve, void* owner);
void nwSetTrackerReported(NW_CURVE* curve, int32_t flag);
void nfSetTrackerOwner(NF_SURFACE* surface, void* owner);
void nfSetTrackerReported(NF_SURFACE* surface, int32_t flag);
