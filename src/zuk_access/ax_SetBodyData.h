// Setters of the body record: its data-model links, name, tolerances, units,
// attribute-conversion flag and preview facets.
#pragma once

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_BodyRecord.h"

namespace kfc {
class KxmBody;
class KxmCompRep;
class KxmOccurrence;
class KxmPolygonVolume;
}  // namespace kfc

// Guarded frame (0, or 99 after the report); "pzBody != 0" first.

/// The held body is released and the new one taken when they differ.
int ax_SetBodyKxmBody(_AX_BODY* pzBody, const kfc::KxmSmartPtr<kfc::KxmBody>& pzKxmBody);
/// Pairs the linked body with the representation (null unpairs).
int ax_SetBodyYrf3CompRep(_AX_BODY* pzBody, const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzCompRep);
/// Pairs the linked body with the occurrence's tree (null unpairs).
int ax_SetBodyYrf3Occurrence(_AX_BODY* pzBody, const kfc::KxmSmartPtr<kfc::KxmOccurrence>& pzOccurrence);
/// A negative value removes the property; otherwise it is stored.
int ax_SetBodyOrgUnit(_AX_BODY* pzBody, double dValue);
int ax_SetBodyWeightUnit(_AX_BODY* pzBody, double dValue);
int ax_SetBodyShortestCurve(_AX_BODY* pzBody, double dValue);
int ax_SetBodyRequireToCnvAttributeToV2(_AX_BODY* pzBody, int bRequire);

/// 1 "NULL pointer" for a null body; a null name is replaced by "Body%ld" of a
/// process-wide counter (first 1); 99 after an exception.
int ax_SetBodyName(_AX_BODY* pzBody, const char* acName);

// Plain frame, "NULL pointer": 1 null body; no range checks.
int ax_SetBodyTolCoinc(_AX_BODY* pzBody, double dTol);
int ax_SetBodyTolZero(_AX_BODY* pzBody, double dTol);
int ax_SetBodyTolFit(_AX_BODY* pzBody, double dTol);
int ax_SetBodyTolLen(_AX_BODY* pzBody, double dTol);
/// -1 "Out of Range" for a count above 10.
int ax_SetBodyPreviewFacetNum(_AX_BODY* pzBody, unsigned int nFacet);
/// -1 "Out of Range" for an index outside 0..9; the body owns the stored block.
int ax_SetBodyPreviewFacet(_AX_BODY* pzBody, int iIndex, void* pFacet);
/// Frees every slot's block and sets the count to 0. Status: 0; 1 "NULL
/// pointer"; 5 "ax_GetBodyPreviewFacet"; 15 "ax_SetBodyPreviewFacetNum".
int ax_FreePreviewInBody(_AX_BODY* pzBody);

// The body's mesh (a polygon volume among the child elements of its
// representation's scope); see ax_GetBodyMeshN.

/// Adds the volume to the representation's scope (no test for a mesh already
/// there: the next read merges), then unlocks it. Status: 0; 1 null body
/// ("NULL pointer"); 2 "ax_GetBodyYrf3CompRep"; 3 "ax_UnlockElement" (the
/// volume stays attached); 99 after an exception ("!pzCompRep.IsNull()").
int ax_SetBodyMeshN(_AX_BODY* pzBody, kfc::KxmPolygonVolume* pzMesh);
/// Deletes the body's mesh as an element; no mesh is no error.
/// Status: 0; 1 "ax_GetBodyMeshN"; 99 after an exception.
int ax_RemoveBodyMeshN(_AX_BODY* pzBody);
/// ax_RemoveBodyMeshN, then ax_SetBodyMeshN. Status: 0; 1 "ax_RemoveBodyMeshN";
/// 2 "ax_SetBodyMeshN"; 99 after an exception.
int ax_UpdateBodyMeshN(_AX_BODY* pzBody, kfc::KxmPolygonVolume* pzMesh);
