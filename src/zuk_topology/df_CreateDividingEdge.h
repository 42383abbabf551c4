// The edge along the dividing iso-line of a face division with its two uvcs,
// one per new face, and the clean-up of what a failed division made.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_topology/df_CreateLoopDataTable.h"

/// A new edge (next free edge id) on pzCurve3D with two uvcs on pzTSur, both
/// carrying pzCurveUv: the first in the edge's direction for iDirection 1,
/// against it otherwise, the second the opposite way. Status: 0; 1 on any
/// failure (a missing output included).
int df_CreateDividingEdge(int32_t iDirection, _AX_TSUR* pzTSur, const NW_CURVE* pzCurve3D, const NW_CURVE* pzCurveUv,
                          _AX_EDGE** ppzEdge, _AX_UVCRV** ppzUvc1, _AX_UVCRV** ppzUvc2);

/// A uvc of pzEdge on pzTSur with direction flag iDirFlag, boundary flag -1
/// and pzCurveUv as its 2D curve. Status: 0; 2 creation; 22 attaching.
int st_CreateUvcFromGeometry(_AX_TSUR* pzTSur, _AX_EDGE* pzEdge, const NW_CURVE* pzCurveUv, int32_t iDirFlag,
                             _AX_UVCRV** ppzUvc);

/// Clamps the control points of pzCurveUv into the parameter range of
/// pzSurface. Status: 0; 1 tolerance; 11 range; 12 count; 21 point; 22 weight;
/// 23 write.
int st_AvoidUvcExceedSurfParam(const NF_SURFACE* pzSurface, NW_CURVE* pzCurveUv);

/// Deletes every uvc listed; failures are only reported.
void st_DeleteAllUvcsInLoopData(DF_LOOP_DATA* pLoopData);
/// Takes the uvcs of the edge with id iEdgeId out of their loops and deletes
/// the edge. Status: 0 or the failing step's code.
int st_ForceToRemveEdge(int32_t iEdgeId);
/// Deletes the edge with id iEdgeId when no uvc uses it; failures only reported.
void st_DeleteWireEdge(int32_t iEdgeId);
