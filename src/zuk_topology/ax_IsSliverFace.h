// Whether a face is degenerate: it collapses onto a curve or a point within a
// width tolerance, or it has no usable boundary at all.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// One piece of a sliver side, made by the pairing of the two sides.
struct _AX_TEMP_EDGE_DATA;

/// Mode 0 measures the edges' 3D curves, 1 and 2 3D images of the parameter
/// curves, 3 the parameter curves in parameter space (degenerate ones
/// included). Only faces of one loop (two with bAllowTwoLoops) are tested.
/// *pbDegen is required; the other outputs are optional and, except pbNoEdge,
/// allowed in mode 0 only. *pbNoEdge := 1 for a single loop without usable
/// edge; such a face is degenerate (*pnPiece 0) unless it is a whole closed
/// sphere or torus face. Status: 0; 1 "NULL pointer"; 2 "input error (Please
/// set NULL)"; 3 "ax_GetTol"; 11 "ax_GetAllElement"; 21
/// "ax_GetAllNonDegenUvcInLoop"; 22 "ax_GetEdgePointersFromUvcArray"; 23
/// "st_DoCheckEdgeGeometry".
int ax_IsDegeneratedFace(int iMode, int bAllowTwoLoops, double dWidthTol, _AX_FACE* pzFace, int* pbDegen,
                         int* pbNoEdge, int* pnPiece, _AX_TEMP_EDGE_DATA** ppzSide1, _AX_TEMP_EDGE_DATA** ppzSide2,
                         int* pnRelated, _AX_EDGE*** papzRelated);

/// The edges of the parameter curves (degenerate ones skipped when
/// bSkipDegenerate is set) with each curve's direction flag, in order; both
/// arrays for the caller (ax_free), null for none. Status: 0; 1 "NULL
/// pointer"; 2 "number of uvc is negative"; 11, 12 "ax_calloc"; 21
/// "ax_CheckUvcDegen"; 22 "ax_GetUvcEdge"; 23 "ax_getdir". On failure nothing
/// is handed out.
int ax_GetEdgePointersFromUvcArray(int nUvc, _AX_UVCRV* const* apUvc, int bSkipDegenerate, int* pnEdge,
                                   _AX_EDGE*** papEdge, int32_t** paiDir);
