// Decides the pole flags of a NURBS surface whose flags are still unknown and
// makes its poles exact.
#pragma once

#include "geometry_core/nf_Surface.h"

/// When a pole flag of pzSurf is undecided (-1), decides it from the widths of
/// the direction's boundaries (dTol above pdTol[2] also counts narrow,
/// collapsed control polygons) and stores it; then collapses every pole
/// boundary. Flags already decided are left alone, and so is the surface.
/// Status: 0; 11, 12 reading the u, v flag; 13 the parameter ranges; 21
/// deciding u; 22 storing u; 31 deciding v; 32 storing v; 41
/// gr_MaintainDegenCpt. A flag stored before a failure stays.
int gr_SetNbfPoleFlag2(const double* pdTol, double dTol, NF_SURFACE* pzSurf);
