// Skeleton copies of single B-rep elements: a new element of the source's
// kind in the current body, on geometry the caller supplies, nothing more.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// A new surface element holding a copy of pzNbfNew and a new trimmed
/// surface on it, with the next trimmed-surface id of the current body.
/// Status: 0; 1 "pzTSurOrg == NULL"; 2 "pzNbfNew == NULL"; 4 the source's
/// surface could not be read; 5 "pzSurfOrg == NULL"; 21 ax_CreateSurface2;
/// 31 ax_mxtsid2; 32 ax_cretsr. *ppzTSurNew (when given) only on success.
int ax_CopyTSurAndSurfaceSkeleton(_AX_TSUR* pzTSurOrg, const NF_SURFACE* pzNbfNew, _AX_TSUR** ppzTSurNew);

/// A new face on pzTSur with the source's layer, display, pick, font, material
/// colour (the default one when the source has none) and named properties,
/// the next face id of the current body, in no shell and with no loops.
/// Status: 0; 1 "pzFaceOrg == NULL"; 2 ax_mxfcid2; 11 layer or display
/// attributes; 12 colour; 13 default colour; 14 ax_addfac3; 15 properties
/// (the new face stays). *ppzFaceNew (when given) from ax_addfac3's output on.
int ax_CopyFaceSkeleton(_AX_FACE* pzFaceOrg, _AX_TSUR* pzTSur, _AX_FACE** ppzFaceNew);
/// ax_CopyFaceSkeleton for a face of the current body, with the face's
/// non-assembly attributes copied onto the new face when bCopyAttribute is set.
/// Status: 0; the body queries' codes; 3 "pzFaceOrg isn't in the current
/// body."; ax_CopyFaceSkeleton's code; the attribute copy's code (reported 5).
int ax_CopyFaceSkeletonInBody(_AX_FACE* pzFaceOrg, _AX_TSUR* pzTSur, int32_t bCopyAttribute, _AX_FACE** ppzFaceNew);
