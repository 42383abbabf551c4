// The kernel's entry that makes sure a surface's pole flags are known and its
// poles exact.
#pragma once

#include "geometry_core/nf_Surface.h"

/// gr_SetNbfPoleFlag2 with its default tolerance -1: undecided pole flags of
/// pzSurf are decided and stored, and pole boundaries collapsed.
/// Status: that of gr_SetNbfPoleFlag2.
int gm_SetNbfPoleFlag(const double* pdTol, NF_SURFACE* pzSurf);
