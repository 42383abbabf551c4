// Setters of a face: its status values (the trim status that the surface
// trimming keeps, the create status that records how the face was made), its
// modification numbers and its tessellation mesh.
#pragma once

#include <cstdint>

#include "zuk_access/ax_MeshRecord.h"
#include "zuk_env/ax_ElementHandle.h"

// Both store the value unchanged, without notice and without a range test;
// a handle of another kind fails with 99.

/// Trim status := iStatus. Status: 0; 1 "NULL pointer"; 99.
int ax_SetFaceTrimStatus(_AX_FACE* pzFace, int32_t iStatus);
/// Create status := iStatus. Status: 0; 1 "NULL pointer"; 99.
int ax_SetFaceCreateStatus(_AX_FACE* pzFace, int32_t iStatus);

/// Both modification numbers +1 (notified), then the face-modify callbacks
/// (kind 6), whose result is ignored. Status: 0; 1 "NULL pointer"; 99.
int ax_IncrementFaceModification(_AX_FACE* pzFace);
/// Mesh := pzMesh, without freeing the mesh held before.
/// Status: 0; 1 "NULL pointer"; 99.
int ax_SetFaceMesh(_AX_FACE* pzFace, _AX_MESH* pzMesh);
/// Frees the face's mesh and leaves it without one. Status: 0; 1
/// "ax_GetFaceMesh"; 2 "ax_FreeMeshData"; 3 "ax_SetFaceMesh". A failing step
/// leaves what the steps before it did.
int ax_RemoveFaceMesh(_AX_FACE* pzFace);
