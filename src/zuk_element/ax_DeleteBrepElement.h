// Deletion of single B-rep elements of a body: each deletion checks that the
// element is no longer used, takes it out of its lists and frees it. Deleting
// the last member of an owner can delete the owner too, unless a keep flag
// leaves it for a caller that rebuilds it.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// A handle passed by its address is null after a success. A failure after the
// first list removal leaves the deletion half done: the element may be out of
// some lists or have lost its attributes, but its record is not freed. Failing
// callees are reported under the deletion's name, and their status returned.

/// Deletes the point element; a null point is nothing to delete.
/// Status: 0; 1 "NULL input" (no address); 99 (a handle that is no element).
int ax_delpnt(_AX_POINT** ppzPoint);

/// Frees the curve's geometry (ax_FreeCurveGeometry), then deletes the curve.
/// Status: 0; 1 "NULL input" (no address); ax_FreeCurveGeometry's code (1 for
/// a null curve); 99.
int ax_delcrv(_AX_CURVE** ppzCurve);

/// Deletes an isolated vertex with its point: out of its body's vertex list
/// (8) and id table, its dependent attributes and references to it removed.
/// Status: 0; 1 "NULL pointer" (no address); 1 "Vertex is not isolated", the
/// vertex untouched; else the failed callee's code.
int ax_delvtx(_AX_VERTEX** ppzVertex);

/// Deletes an edge that no parameter curve uses, with its curve and its two
/// vertex uses (ax_dlvxeg: a vertex left without uses goes too). Unless the
/// curve is degenerate, both end vertices get vertex status 0. With the switch
/// WRITE_REMOVED_ATTR above 1 a removed-element record is left in the body
/// (and deleted again when the deletion fails).
/// Status: 0; 1 "NULL pointer" (no address); 1 without report: a parameter
/// curve remains, the edge untouched; else the failed callee's code.
int ax_deledg(_AX_EDGE** ppzEdge);

/// Deletes a trimmed surface that carries no face, with its mesh and its
/// surface (geometry and element). A trimmed surface with a face is left
/// alone: 0 without report. Status: 0; 1 "NULL pointer"; else the failed
/// callee's code ("ax_RemoveTSurMesh", " ax_RemoveFromList", ...); 99.
int ax_deltsr(_AX_TSUR* pzTSur);

/// Deletes the face with its face uses, its loops (with their parameter
/// curves) and its mesh. Its trimmed surface goes too when this was its last
/// face and bKeepTSur is 0; otherwise it stays, unlocked. With the switch
/// WRITE_REMOVED_ATTR above 0 a removed-element record is left in the body
/// (and deleted again when the deletion fails). The edges stay.
/// Status: 0; 1 "NULL pointer"; else the failed callee's code.
int ax_delfac(int bKeepTSur, _AX_FACE* pzFace);

/// ax_delfac, then every edge of the face that no parameter curve uses any
/// more (found again by id) with those of its end vertices left without uses.
/// Status: 0; 1 "NULL pointer"; the code of ax_eginfc2 or ax_delfac; the first
/// failing ax_deledg or ax_delvtx ends the walk with its code.
int ax_dlfcal(int bKeepTSur, _AX_FACE* pzFace);

/// Deletes the loop with its parameter curves; its face goes too when this was
/// its last loop and bKeepFace is 0 (ax_delfac keeping nothing).
/// Status: 0; 1 "NULL pointer"; else the failed callee's code.
int ax_dellop(int bKeepFace, _AX_LOOP* pzLoop);

/// Deletes the parameter curve with its 2D geometry; its edge stays, unlocked.
/// Its loop goes too (ax_dellop keeping nothing) when this was its last curve
/// and bKeepLoop is 0. Status: 0; 1 "NULL pointer"; else the failed callee's
/// code (a failure to leave the edge's ring leaves the curve not freed).
int ax_deluvc(int bKeepLoop, _AX_UVCRV* pzUvc);

/// As ax_deluvc, but an emptied loop goes through ax_dellop with bKeepFace. A
/// curve without edge is reported ("No edge corresponds to UVCurve") and freed
/// after leaving its loop; the call then returns 0.
/// Status: 0; 1 "NULL pointer"; else the failed callee's code.
int ax_deluv2(int bKeepLoop, int bKeepFace, _AX_UVCRV* pzUvc);

/// ax_deluv2, then the curve's edge when no parameter curve is left on it and
/// bKeepEdge is 0 (ax_dlega2). Status: 0; 1 the edge cannot be read; 2
/// ax_deluv2; 3 the edge's first curve; 4 ax_dlega2.
int ax_DeleteUvc3(int bKeepLoop, int bKeepFace, int bKeepEdge, _AX_UVCRV* pzUvc);

/// Deletes the parameter curve's 2D geometry (its curves and its element),
/// marks the edge's 3D gap as unchecked and sets the geometry status to 0. A
/// curve without 2D geometry is left alone. Status: 0; the failed callee's
/// code; 99.
int ax_RemoveUvc2DGeometry(_AX_UVCRV* pzUvc);

/// The first two steps of every element's deletion: the attributes that depend
/// on the element go (a failure ends the deletion with its status), then the
/// references to it held elsewhere (a failure is only reported). Reported
/// under acName, the deletion's name. Status: 0, or the first step's.
int ax_CleanElementBeforeDeletion(const char* acName, void* pElement);
