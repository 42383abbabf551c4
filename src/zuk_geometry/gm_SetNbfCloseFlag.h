// The kernel's entry that makes sure a surface's closed flags are known.
#pragma once

#include "geometry_core/nf_Surface.h"

/// When either closed flag of pzSurf is still undetermined (-1), both are
/// decided by the core (nfStClsF with pdTol[0..1]) and stored; known flags,
/// periodic ones included, stay. Status: 0; 1 reading a flag; the core's
/// status.
int gm_SetNbfCloseFlag(const double* pdTol, NF_SURFACE* pzSurf);
