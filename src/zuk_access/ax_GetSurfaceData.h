// Getters of a surface element, the untrimmed geometry under a TSur: its NURBS
// surface record, lent or copied, and its TSur.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// The record the surface holds (null when none). The surface keeps it: do not
/// free it, nor use it once the geometry is replaced. The access is announced
/// to the data model as a possible change. Status: 0; 99 "NULL pointer" (null
/// surface or output) or a handle of another kind.
int ax_GetSurfGeometryPtr(_AX_SURFACE* pzSurface, NF_SURFACE** ppzGeometry);
/// A new copy of the record (nfCpyNbf), the caller's to free with nfFreNbf;
/// null when the surface holds none. Status: 0; 99 as above, or a failed copy.
int ax_CopySurfGeometry(_AX_SURFACE* pzSurface, NF_SURFACE** ppzGeometry);
/// The handle of the TSur that uses the surface, null when none. Status: 0; 99
/// "NULL pointer" (null surface or output) or a handle of another kind.
int ax_GetSurfTSur(_AX_SURFACE* pzSurface, _AX_TSUR** ppzTSur);
/// The surface's own modification number. Status: 0; 99 "NULL pointer" (null
/// surface or output) or a handle of another kind.
int ax_GetSurfModifyNum(_AX_SURFACE* pzSurface, int32_t* piValue);
/// The surface's all-modification number. Status: 0; 99 as above.
int ax_GetSurfAllModifyNum(_AX_SURFACE* pzSurface, int32_t* piValue);
/// Dummy slot 0 or 1. Status: 0; 99 "NULL pointer", "Index is out of range".
int ax_GetSurfDummy(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t* piValue);
/// The analytic type of the held record. Status: 0; 99 "NULL pointer",
/// "ax_GetSurfGeometryPtr", "ac_GetNbfType" (a surface without record too).
int ax_GetSurfType(_AX_SURFACE* pzSurface, int32_t* piType);
/// The faces on the surface's TSur: the count, and the array (ax_free) when
/// papzFace is given. Status: 0; 1 "ax_GetSurfTSur"; 2 "ax_GetTSurfAllFace"
/// (also for a surface without TSur). Nothing is handed out on failure.
int ax_GetSurfFaceNum(_AX_SURFACE* pzSurface, int32_t* pnFace, _AX_FACE*** papzFace);
