// Moving a vertex (its point's coordinates and the gap marks that depend on
// them) and merging one vertex into another that stands for the same point.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Gives the vertex's point the coordinates adPoint, then re-measures the
/// vertex's gap marks. Status: 0; 1 the point cannot be read (a null vertex or
/// a vertex without point); 2 ax_SetPointGeometry failed (a null adPoint
/// included); 3 ax_UpdateVertexGapAttr failed. Each failure is reported.
int ax_ReplaceVertexGeometry(_AX_VERTEX* pzVertex, const double adPoint[3]);

/// ax_ReplaceVertexGeometry on the point's vertex. Status: 0; 1 the vertex
/// cannot be read (a null point or a point without vertex); 2 the vertex
/// replacement failed (reported naming "ax_ReplaceVertexGeometry").
int ax_ReplacePointGeometry(_AX_POINT* pzPoint, const double adPoint[3]);

/// Merges *ppzVertex (V) into pzKept (K): V's uses are appended to K's ring in
/// V's ring order, K takes V's coordinate when V ends an edge with a degenerate
/// curve (else K keeps its own), V's non-assembly attributes are copied onto K,
/// V is deleted and *ppzVertex set to null, K's modification counter is raised
/// and its status set to 0. Distances are not looked at: the caller decides
/// that the two coincide. The same vertex twice: 0, nothing done.
/// Status: 0; 1 "NULL pointer" (nothing done); 11 the walk over V's uses
/// failed; 12 V's coordinate cannot be read; 13 K cannot be moved; the code of
/// the failed list call while V's uses move; the code of ax_delvtx, of
/// ax_IncrementVertexModification or of ax_SetVertexStatus. A failure ends the
/// merge and leaves what was done.
int ax_mrgvtx(_AX_VERTEX* pzKept, _AX_VERTEX** ppzVertex);
