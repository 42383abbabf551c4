// Dropping the parameter-space (2D) geometry of an edge's parameter curves
// when the edge's curve has changed.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// ax_RemoveUvc2DGeometry on every parameter curve of the edge (list type 1),
/// from the first round to it again; the edge and its curve stay. The first
/// failure ends the walk and is returned, reported naming
/// "ax_RemoveUvc2DGeometry"; a null edge gives the list walk's failure code.
int ax_RemoveEdgeUvGeometry(_AX_EDGE* pzEdge);
