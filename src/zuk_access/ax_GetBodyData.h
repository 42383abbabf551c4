// Getters of the body record: its data-model links, tolerances, units, preview
// facets, reserve slots, neighbours and index tables.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_IndexTable.h"

namespace kfc {
class KxmBody;
class KxmCompRep;
class KxmOccurrence;
class KxmPolygonVolume;
}  // namespace kfc

// Guarded frame (0, or 99 after the report).

/// Preconditions "pzBody != 0", "ppzKxmBody != 0".
int ax_GetBodyKxmBody(const _AX_BODY* pzBody, kfc::KxmSmartPtr<kfc::KxmBody>* ppzKxmBody);
/// The linked body's paired occurrence; a deleted one is unpaired and null is
/// returned. "pzBody != 0", "ppzOcc != 0", "!pzKxmBody.IsNull()".
int ax_GetBodyYrf3Occurrence(const _AX_BODY* pzBody, kfc::KxmSmartPtr<kfc::KxmOccurrence>* ppzOcc);
/// The linked body's paired representation; a deleted one is unpaired and null
/// is returned. "pzBody != 0", "ppzRep != 0", "!pzKxmBody.IsNull()".
int ax_GetBodyYrf3CompRep(const _AX_BODY* pzBody, kfc::KxmSmartPtr<kfc::KxmCompRep>* ppzRep);
/// "$LengthUnit", "$WeightUnit", "$MinCurveLen", "$OrgCoincTol" of the body's
/// property owner; -1 and status 0 when absent.
int ax_GetBodyOrgUnit(const _AX_BODY* pzBody, double* pdValue);
int ax_GetBodyWeightUnit(const _AX_BODY* pzBody, double* pdValue);
int ax_GetBodyShortestCurve(const _AX_BODY* pzBody, double* pdValue);
int ax_GetBodyTolCoincOrg(const _AX_BODY* pzBody, double* pdValue);
/// "pzBody != 0", "pbRequire != 0".
int ax_IsBodyRequireToCnvAttributeToV2(const _AX_BODY* pzBody, int* pbRequire);

// Plain frame, "NULL pointer": 1 null body, 2 null output.
int ax_GetBodyTolCoinc(const _AX_BODY* pzBody, double* pdTol);
int ax_GetBodyTolZero(const _AX_BODY* pzBody, double* pdTol);
int ax_GetBodyTolFit(const _AX_BODY* pzBody, double* pdTol);
int ax_GetBodyTolLen(const _AX_BODY* pzBody, double* pdTol);
int ax_GetBodyPreviewFacetNum(const _AX_BODY* pzBody, int* pnFacet);
/// -1 "Out of Range" for an index outside 0..9.
int ax_GetBodyPreviewFacet(const _AX_BODY* pzBody, int iIndex, void** ppFacet);
/// 1 null body, 2 index outside 0 and 1; no report.
int ax_GetBodyDummy(const _AX_BODY* pzBody, int iIndex, int* piValue);
/// The neighbours in the model's body list; null at the ends, for a null body
/// and after a failed list call (reported).
_AX_BODY* ax_GetBodyNext(const _AX_BODY* pzBody);
_AX_BODY* ax_GetBodyPrev(const _AX_BODY* pzBody);

// Index tables, plain frame, "NULL input"/"NULL output": 1 null owner, 2 null
// output; the tables stay owned by the record.
int ax_GetBodyVertexIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyEdgeIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyTSurIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyLoopIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyFaceIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyShellIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyVolumeIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyAttrIndex(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyVertexIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyEdgeIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyTSurIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyLoopIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyFaceIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyShellIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyVolumeIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
int ax_GetBodyAttrIndexStored(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex);
/// The live (stored) table of the element type (low byte of iType): -1
/// "Invalid type" for a type without one; the kind number 1..8 when the
/// chosen getter fails.
int ax_GetElementIndexTable(_AX_BODY* pzBody, int iType, _AX_INDEX_TABLE** ppzIndex);
int ax_GetElementIndexTableStored(_AX_BODY* pzBody, int iType, _AX_INDEX_TABLE** ppzIndex);
/// Entries of the map plus elements of the set; 0 for a table that is not available.
int ax_GetIndexElementNumber(const _AX_INDEX_TABLE* pzIndex, int* pnElement);
int ax_GetIndexMaxIndex(const _AX_INDEX_TABLE* pzIndex, int* piMax);
/// The recorded largest index of the stored table, 0 when the table is empty.
int ax_GetBodyMaxElementIndexStored(_AX_BODY* pzBody, int iType, int* piMax);
/// The largest index in an owner's table (model, body, assembly); read from the
/// element itself when the recorded maximum is not above 0.
int ax_GetMaxElementIndexOwner(void* pOwner, int iType, int* piMax);
/// The element of largest index (the last under it), else the last unindexed
/// element; null for an empty or unavailable table.
int ax_GetMaxElementIndexPointerOwner(void* pOwner, int iType, void** ppElement);
int ax_GetBodyMaxElementIndexPointer(_AX_BODY* pzBody, int iType, void** ppElement);

/// The body's mesh: the polygon volume among the child elements of its B-rep
/// representation's scope, handed out raw (the scope keeps it alive); null
/// when there is none or the representation is not of the B-rep type.
/// Several volumes are first merged into one, which this kernel cannot do
/// yet: that case fails with 99 and changes nothing. Status: 0; 1 null body,
/// 2 null output ("NULL pointer"); 3 "ax_GetBodyYrf3CompRep"; 99 after an
/// exception ("!pzCompRep.IsNull()" for a body without representation).
int ax_GetBodyMeshN(const _AX_BODY* pzBody, kfc::KxmPolygonVolume** ppzMesh);
