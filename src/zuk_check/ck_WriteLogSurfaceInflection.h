// The check-log lines of the SurfaceInflection category, which finds the
// inflection points of the worst patch again when it writes.
#pragma once

#include <cstdio>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// The inflection points of one patch (U and V segment indices among the
/// distinct knots) of a NURBS surface: their number and their u and v
/// parameters in new arrays, with a work array, all for the caller to free
/// (ax_free). 0 or a failure status. The surface quality tests fill it.
using CkPatchInflectionFunc = int (*)(const double* adTol, const NF_SURFACE* pzSurf, int iU, int iV, int* pnPoint,
                                      int** paiWork, double** padU, double** padV);

/// Fills (or, with null, empties) the entry that finds a patch's inflection points.
void ck_SetPatchInflectionEntry(CkPatchInflectionFunc pfFunc);

/// The surface and number of error patches (4501), the worst patch's box
/// (4502), one line per inflection point of that patch (4503).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13
/// "st_GetInflectionOfPatch" (also while the entry is empty, or for a stored
/// segment index outside the surface's distinct knots).
int ck_WriteLogSurfaceInflection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
