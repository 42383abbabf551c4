// The seam edges of a loop (edges it uses as the seam of a closed surface) and
// the table of their ids that the UV-curve calculation looks edges up in.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// *pnEdge := the seam edges of pzLoop, one per UV curve, in loop order; with
/// bCheckBoundary only those within 10 c2 of a surface side. *papzEdge (may be
/// null) receives them (ax_free) when there is one. Status: 0; 1 "NULL
/// pointer"; 2 ax_GetTol; 3 counting; 4 first UV curve; 5 surface; 8
/// ax_CheckIfConsecutiveSeamIsAllowed; 11 ax_CheckIfCurveIsSeam; 12 edge; 13
/// edge curve; 14 gm_SearchBoundary; 20 ax_calloc; 21 next UV curve.
int ax_CollectSeamEdgesInLoop(_AX_LOOP* pzLoop, int32_t iSeamMode, int32_t bCheckBoundary, int32_t bSurfaceReadOnly,
                              int* pnEdge, _AX_EDGE*** papzEdge);
int ax_CollectSeamEdgesInLoop(_AX_LOOP* pzLoop, int32_t iSeamMode, int32_t bCheckBoundary, int* pnEdge,
                              _AX_EDGE*** papzEdge);

/// The ids of the seam edges of pzLoop; *paiTable (may be null) receives them
/// (ax_free) when the count is positive. Status: 0; 1 "NULL pointer"; 11
/// collecting; 21 ax_calloc.
int ax_CreateSeamIndexTable3(_AX_LOOP* pzLoop, int32_t iSeamMode, int32_t bSurfaceReadOnly, int* pnSeam,
                             int** paiTable);
int ax_CreateSeamIndexTable2(_AX_LOOP* pzLoop, int32_t iSeamMode, int* pnSeam, int** paiTable);
int ax_CreateSeamIndexTable(_AX_LOOP* pzLoop, int* pnSeam, int** paiTable);

/// *pbFound := 1 when iId is among the first nSeam entries of aiTable. Status 0.
int ax_CheckSeamID(int iId, int nSeam, const int* aiTable, int* pbFound);

/// The surface side (1 to 4, not degenerate) nearest to pzCurve by the sum of
/// three distances, and its largest distance. Status: 0; 1, 2 null surface,
/// curve; 3, 5, 7, 9 nfEdgeCv; 4, 6, 8, 10 ap_CheckApxDist; 11 every side
/// degenerate.
int gm_SearchBoundary(const double adTol[3], NF_SURFACE* pzSurf, const NW_CURVE* pzCurve, int32_t* piSide,
                      double* pdDist);

/// Sum and largest of the distances from pzBnd of pzCurve's start, middle and
/// end points. Status: 0; 1, 2 null outputs; 3 nfSetTol; 4, 5 start, end
/// parameter; 6 nwGtPtVc; 7 nwCvPrp0.
int ap_CheckApxDist(const double adTol[3], const NW_CURVE* pzCurve, const NW_CURVE* pzBnd, double* pdSum,
                    double* pdMax);
