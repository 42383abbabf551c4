// Setters of a trimmed surface (TSur): its tessellation mesh, which the TSur
// points to without owning it until the remove function frees it.
#pragma once

#include "zuk_access/ax_MeshRecord.h"
#include "zuk_list/ax_ElementHandle.h"

/// Mesh := pzMesh, without freeing the mesh held before.
/// Status: 0; 1 "NULL pointer"; 99.
int ax_SetTSurMesh(_AX_TSUR* pzTSur, _AX_MESH* pzMesh);
/// Frees the TSur's mesh and leaves it without one. Status: 0; 1
/// "ax_GetTSurMesh"; 2 "ax_FreeMeshData"; 3 "ax_SetTSurMesh". A failing step
/// leaves what the steps before it did.
int ax_RemoveTSurMesh(_AX_TSUR* pzTSur);
