// Getters of a face: the NURBS record of the surface under its TSur (lent or
// copied), the face's mesh and its trim and create statuses.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_access/ax_MeshRecord.h"
#include "zuk_list/ax_ElementHandle.h"

/// The record of the face's TSur, lent as by ax_GetTSurGeometryPtr. No checks
/// of its own: the TSur lookup's code (reported as "ax_GetFaceTSur"), then
/// ax_GetTSurGeometryPtr's code (1 for a face without TSur).
int ax_GetFaceSurfGeometryPtr(_AX_FACE* pzFace, NF_SURFACE** ppzGeometry);
/// A new copy of that record (ax_CopyTSurGeometry), the caller's. Codes as above.
int ax_CopyFaceSurfGeometry(_AX_FACE* pzFace, NF_SURFACE** ppzGeometry);
/// The face's mesh, null when none; the face keeps it. Plain frame, "NULL
/// pointer": 1 null face, 2 null output; 99 exception.
int ax_GetFaceMesh(_AX_FACE* pzFace, _AX_MESH** ppzMesh);
/// The face's trim status (0 untrimmed, 1 surface cut to the face's box, 2 cut
/// and the outer loop's boundary flags settled). Status: 0; 1 null face, 2 null
/// output, each "NULL pointer" on the core's error stack; 99 exception.
int ax_GetFaceTrimStatus(_AX_FACE* pzFace, int32_t* piStatus);
/// The face's create status (how the face was made). Codes as ax_GetFaceTrimStatus.
int ax_GetFaceCreateStatus(_AX_FACE* pzFace, int32_t* piStatus);
