// Installation of a NURBS surface record in a surface element: the element
// takes a copy, may keep the flags the old record knew, and counts the change.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// The surface element holds a copy of pzNbf (the caller keeps pzNbf). With
/// bKeepFlags non-zero and a record held before, each of type, closed, pole
/// and rational flags (u, v) that the copy leaves at -1 takes the old value.
/// A replaced (not a first) record counts as a modification of the faces on
/// the element's trimmed surface.
/// Status: 0; 3 "NULL pointer" when no record is held afterwards; 99 the copy
/// failed (the old record stays); else the failed getter's code.
int ax_UpdateSurfGeometryWithOrgUv2(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf, int32_t bKeepFlags);
/// ax_UpdateSurfGeometryWithOrgUv2 keeping flags exactly when the element
/// holds a record. Status: 0; 1 null surface, 2 null record ("NULL pointer");
/// else the failed callee's code.
int ax_UpdateSurfGeometryWithOrgUv(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf);
