// Trimming a face's base surface to a parameter box: the face moves onto a
// trimmed surface of its own whose surface is the normalised piece, and its
// parameter curves follow into the new parameter space.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// Trims the face's surface to [dUmin, dUmax] x [dVmin, dVmax] and moves the
/// face onto it; the face's trim status becomes 1. pdTol: the calculation
/// tolerances. Status: 0, or the failed step's own code (surface geometry,
/// ax_GetTrimmedSurface, ax_ReplaceSurfaceOfFace, trim status).
int ax_TrimSurfaceByParameter(const double* pdTol, _AX_FACE* pzFace, double dUmin, double dUmax, double dVmin,
                              double dVmax);

/// When the face's trimmed surface carries two or more faces, the face gets a
/// trimmed surface of its own on a copy of its whole surface. *ppzTSur (when
/// given) receives the face's trimmed surface afterwards.
/// Status: 0; 1 trimmed surface; 2 face count; 11 surface geometry;
/// 12 parameter ranges; 13 tolerances; 14 trimming; 15 the new trimmed surface.
int ax_UnshareBaseSurface(_AX_FACE* pzFace, _AX_TSUR** ppzTSur);

/// *ppzOut := the piece of pzSurf in the box, its knots mapped onto [0, 1],
/// with the analytic type of pzSurf. The caller owns it; on failure nothing is
/// handed out. Status: 0, or the failed call's code (gm_TrimSurface,
/// ax_NormalizeSurface, ac_GetNbfType, ac_SetNbfType).
int ax_GetTrimmedSurface(const double* pdTol, const NF_SURFACE* pzSurf, double dUmin, double dUmax,
                         double dVmin, double dVmax, NF_SURFACE** ppzOut);

/// Moves the face onto a new trimmed surface carrying a copy of pzNew (whose
/// flags are set from the face's old surface) and maps its parameter curves
/// from the box onto [0, 1]. The caller keeps pzNew. iMode 2 and 3 check
/// first that no parameter curve leaves the box (ax_CheckUVMinMax, in 3D for
/// mode 3); one that does gives -1 "Parameter is out of range" and nothing
/// changes; any other mode checks nothing.
/// Status: 0; -1 out of range; 11 tolerances; 12 trimmed surface; 13 surface element;
/// 21 range check; 22 face surface; 25 closed flags; 31 pole flags;
/// 32 copying flags; 33 new trimmed surface; 41 list removal; 42 deleting
/// the old trimmed surface; 43 appending the face; 51 rescaling;
/// 53 keeping degenerate control points or the outer loop; 54 seam flags.
int ax_ReplaceSurfaceOfFace(_AX_FACE* pzFace, NF_SURFACE* pzNew, int32_t iMode, double dUmin, double dUmax,
                            double dVmin, double dVmax);

/// *pbOutside := 1 when the 2D box of some parameter curve of the face leaves
/// the box by more than the model's UV tolerance of index 0, else 0. A curve
/// whose box cannot be computed is passed over. With bCheck3D such a curve is
/// forgiven when both its end points lie within model tolerance 0 of the box
/// in 3D (measured on the face's surface from the point to its clamp into the box).
/// Status: 0; 1 "NULL pointer"; else the failed call's code.
int ax_CheckUVMinMax(_AX_FACE* pzFace, double dUmin, double dUmax, double dVmin, double dVmax, int32_t bCheck3D,
                     int32_t* pbOutside);
