// Skeleton copies of single B-rep elements: a new element of the source's
// kind in the current body, on geometry the caller supplies, nothing more.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "zuk_env/ax_ElementHandle.h"

/// A new surface element holding a copy of pzNbfNew and a new trimmed
/// surface on it, with the next trimmed-surface id of the current body.
/// Status: 0; 1 "pzTSurOrg == NULL"; 2 "pzNbfNew == NULL"; 4 the source's
/// surface could not be read; 5 "pzSurfOrg == NULL"; 21 ax_CreateSurface2;
/// 31 ax_mxtsid2; 32 ax_cretsr. *ppzTSurNew (when given) only on success.
int ax_CopyTSurAndSurfaceSkeleton(_AX_TSUR* pzTSurOrg, const NF_SURFACE* pzNbfNew, _AX_TSUR** ppzTSurNew);
