// The crease test of NURBS surfaces: the C0 knots at which a surface bends by
// more than the model's crease angle, where callers cut the surface.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Creases of pzSurf in u, then in v, with the crease angle (degrees) of model
/// tolerance 3 and adTol = {point, zero, distance} tolerances; the distance
/// tolerance is the shortest control-polygon leg that counts. bSimple not 0
/// scans the control net row by row, 0 samples the rows' curves. bLargest not 0
/// records per knot the largest angle found, 0 the first. Per direction:
/// *plCount crease knots, their parameters (increasing) and their angles in
/// degrees (0 for a parameter-speed jump at a boundary row, found only when the
/// switch DIVIDE_CREASE_SRF is 2). With that switch 2, a surface of aspect
/// class 1 (2) also gets u (v) cuts without a crease: at relatively narrow
/// patches next to C0 knots, at 0.5 when its longer boundary along u (v) turns
/// back by more than 135 degrees, and near a collapsed end that would leave a
/// long thin strip; these have angle 0, the scan's angles stay beside their
/// parameters. Each array has room for at least the control-point count of its
/// direction and is handed over when its pointer is not null (the caller frees
/// it with ax_free). *plAspect (optional) is the aspect class of
/// ax_CheckAspectOfSurface, 0 when the switch CHK_DVD_SRF_ASPCT is 0.
/// Status: 0; 1 a null count, tolerance or surface ("NULL pointer"); else the
/// failing callee's status, with nothing handed over and both counts 0.
int ax_CheckSurfaceCrease2(const double adTol[3], NF_SURFACE* pzSurf, int32_t bSimple,
                           int32_t bLargest, int32_t* plUCount, double** ppdUParam,
                           double** ppdUAngle, int32_t* plVCount, double** ppdVParam,
                           double** ppdVAngle, int32_t* plAspect);

/// Aspect class of pzSurf by the lengths of its boundary curves (1 u start,
/// 2 u end, both running in v; 3 v start, 4 v end, running in u): 0 none, 1
/// much longer in u than in v, 2 much longer in v. A direction with poles at
/// both ends gives 0; a collapsed extent gives the class of the other one only
/// when that is longer than model tolerance 0. Uses the current model's
/// calculation tolerances. Every output is optional; *plAspect is 0 on failure.
/// Status: 0; 1 a null surface ("NULL pointer"); else the failing callee's.
int ax_CheckAspectOfSurface(NF_SURFACE* pzSurf, int32_t* plAspect, double* pdLen1,
                            double* pdLen2, double* pdLen3, double* pdLen4);

/// *pbSkinny := 1 when the strip of pzSurf between the parameters dP and dQ of
/// direction lDir (0 u, 1 v) is at most 5 × model tolerance 6 wide at both
/// ends of the other direction, else 0.
/// Status: 0; 1 lDir not 0 or 1 ("Illegal flag") or a null argument; else the
/// failing callee's status.
int st_CheckSkinnySurface(NF_SURFACE* pzSurf, int32_t lDir, double dP, double dQ,
                          int32_t* pbSkinny);

/// *pbAllowed := 1 when a cut at t in direction lDir leaves no skinny strip
/// beside its neighbours in the ascending list adParam of nCount cuts (the
/// range ends of lDir when the list is empty); only neighbours nearer than 0.1
/// in parameter are tested.
/// Status: 0; 1 a null argument ("NULL pointer"); else st_CheckSkinnySurface's.
int st_CheckInsertion(NF_SURFACE* pzSurf, int32_t lDir, int32_t nCount, const double* adParam,
                      double t, int32_t* pbAllowed);

/// Ascending order of two doubles for std::qsort: -1, 0 or 1.
int st_CompareDouble(const void* pA, const void* pB);

/// Relatively narrow patches of pzSurf in u, judged along boundaries 3 and 4
/// (2V: in v, along boundaries 1 and 2): at a knot group, a span whose length
/// along a boundary is below the zero tolerance, or dRatio times shorter than
/// the span on the other side of the knot. A boundary of the other direction
/// that has collapsed is not asked; both collapsed: nothing found. bC0Only
/// limits the scan to knots of multiplicity at least order - 1;
/// bInsertCheck refuses a knot whose cut would leave a skinny strip beside the
/// listed parameters. With plPatch, appends the index of the knot starting the
/// narrow span (once per patch); else, with pdParam, appends the knot value and
/// keeps pdParam sorted. *plCount comes in with the entries already listed;
/// the caller's arrays must have room for one more entry per knot group.
/// Status: 0; 1 null count ("NULL pointer"); 2 gm_SetNbfPoleFlag; 3
/// ac_GetNbfPoleFlag; 11, 12 the first, the second boundary; 13 nfGetInt;
/// 21 a knot; 22 nfSchMnt2; in u 23, 24 the knots beside the group, 31, 32
/// and 41, 42 the lengths along the first and second boundary, 51
/// st_CheckInsertion; in v 23, 24 and 25, 26 the lengths, 26 st_CheckInsertion.
/// Entries appended before a failure stay.
int gm_CheckRelativelyNarrowPatch2U(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                    int32_t bInsertCheck, int32_t bC0Only, int32_t* plCount,
                                    double* pdParam, int32_t* plPatch);
int gm_CheckRelativelyNarrowPatch2V(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                    int32_t bInsertCheck, int32_t bC0Only, int32_t* plCount,
                                    double* pdParam, int32_t* plPatch);
