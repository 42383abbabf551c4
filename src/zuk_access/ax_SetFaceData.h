// Setters of a face: its status values (the trim status that the surface
// trimming keeps, the create status that records how the face was made), its
// modification numbers, its display properties and its tessellation mesh.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_access/ax_MeshRecord.h"
#include "zuk_list/ax_ElementHandle.h"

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

/// Modification number := 0 (notified). Status: 0; 1 "NULL pointer"; 99.
int ax_ResetFaceModification(_AX_FACE* pzFace);
/// Both modification numbers := 0 (notified). Status: 0; 1 "NULL pointer"; 99.
int ax_ResetFaceAllModification(_AX_FACE* pzFace);
/// Dummy slot iIndex (0 or 1) := iValue. Status: 0; 99 "NULL pointer",
/// "Index is out of range".
int ax_SetFaceDummy(_AX_FACE* pzFace, int32_t iIndex, int32_t iValue);
/// Removes the mesh held (ax_RemoveFaceMesh), then stores pzMesh, which then
/// belongs to the face. Status: 0; 1 "ax_RemoveFaceMesh"; 2 "ax_SetFaceMesh".
int ax_UpdateFaceMesh(_AX_FACE* pzFace, _AX_MESH* pzMesh);

/// "$Layer" := iLayer; a negative layer removes it. Status: 0; 99.
int ax_SetFaceLayer(_AX_FACE* pzFace, int32_t iLayer);
/// "$LayerText" := acText; null removes it. Status: 0; 99.
int ax_SetFaceLayerText(_AX_FACE* pzFace, const char* acText);
/// "$Name" := acName. Status: 0; 99 "NULL pointer" (face or name).
int ax_SetFaceName(_AX_FACE* pzFace, const char* acName);
/// "$Color" := the whole record. Status: 0; 99 "NULL pointer",
/// "ax_SetElementMaterialColorProperty".
int ax_SetFaceMaterialColor(_AX_FACE* pzFace, const kfc::KxmMaterialColorDefinition* pzColor);
/// Removes "$Color". Status: 0; 99.
int ax_RemoveFaceMaterialColor(_AX_FACE* pzFace);
/// Display attribute by index, as ax_GetFaceDispAttr numbers them: 0 layer, 1
/// display, 2 pick, 3 line type (negative values refused: "Invalid display
/// value", "Invalid pick value", "Invalid font value"), 4 colour id and 5
/// transparency (the other one of the pair is kept; both negative removes
/// "$Color"), 6 and 7 accepted without effect. Status: 0; 99 (also "Invalid
/// index" above 7). A refused value changes nothing.
int ax_SetFaceDispAttr(_AX_FACE* pzFace, int32_t iIndex, int32_t iValue);
