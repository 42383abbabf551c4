// Deleting an edge together with all its parameter curves, and the variant that
// afterwards merges the edge's two end vertices when both still meet other edges.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Deletes the edge's parameter curves (ax_deluvc keep-loop 0, so that a loop
/// left without curves goes too), then the edge (ax_deledg).
/// Status: 0; otherwise the failed callee's own code, reported under
/// "ax_dlegal" with the failed step (1 "NULL pointer" for a null edge). Curves
/// deleted before a failure stay deleted.
int ax_dlegal(_AX_EDGE* pzEdge);

/// Deletes the edge's parameter curves with ax_deluv2 (bKeepEmptyLoop, and
/// iLoopArgument handed on to ax_dellop when an emptied loop goes), then the
/// edge. When each end vertex had at least two vertex uses before, and the id
/// search (ax_ckvxid, in the current body) still finds these same two
/// vertices, the end vertex is merged into the start vertex (ax_mrgvtx).
/// Status: 0; otherwise the failed callee's own code, reported under
/// "ax_dlega2" with the failed step (1 "NULL pointer" for a null edge).
int ax_dlega2(int bKeepEmptyLoop, int iLoopArgument, _AX_EDGE* pzEdge);
