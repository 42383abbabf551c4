// The faces that use an edge: one entry per parameter curve of the edge, with
// the curves themselves when asked for.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pnFace is the number of parameter curves of the edge (list type 1); when
/// papFace is not null it gets one face per curve, in list order (a seam edge
/// used twice by a face gives that face twice), and papUvc the curves. Arrays
/// are the caller's (ax_free); for no curves they are null. Status: 1 null edge
/// or count ("NULL pointer"); else a failing callee's code, reported with its
/// name ("ax_GetAllElement", "ax_calloc", "ax_GetUvcLoop", "ax_GetLoopFace"),
/// and nothing handed over.
int ax_gtfueg(_AX_EDGE* pzEdge, int* pnFace, _AX_UVCRV*** papUvc, _AX_FACE*** papFace);
