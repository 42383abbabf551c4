// Getters of a trimmed surface (TSur): the NURBS record of its surface (lent or
// copied), its mesh and its approximation flag.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_access/ax_MeshRecord.h"
#include "zuk_list/ax_ElementHandle.h"

// Plain frame, "NULL pointer": 1 null TSur, 2 null output; a failing callee
// returns its own code, reported with its name; 99 exception.

/// The record of the TSur's surface, lent as by ax_GetSurfGeometryPtr.
int ax_GetTSurGeometryPtr(_AX_TSUR* pzTSur, NF_SURFACE** ppzGeometry);
/// A new copy of that record (ax_CopySurfGeometry), the caller's.
int ax_CopyTSurGeometry(_AX_TSUR* pzTSur, NF_SURFACE** ppzGeometry);
/// The TSur's mesh, null when none; the TSur keeps it.
int ax_GetTSurMesh(_AX_TSUR* pzTSur, _AX_MESH** ppzMesh);
/// The approximation flag as stored. Status: 0; 99 ("NULL pointer" included).
int ax_GetTSurApxFlag(_AX_TSUR* pzTSur, int32_t* piValue);
