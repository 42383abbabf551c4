// Removal of a face that collapses onto a curve or a point within a tolerance.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// ax_RemoveDegeneratedFace2 with the larger of model tolerances 6 and 0 and
/// depth 0. Callers set *pbRemoved to 0 first: a face of creation status 3
/// leaves it untouched. Status: 0; 11, 21 "ax_GetModelTolerance" (6, 0);
/// 31 "ax_RemoveDegeneratedFace2".
int ax_RemoveDegeneratedFace(_AX_FACE* pzFace, int* pbRemoved);

/// Removes the face when it is degenerate under dTol (ax_RemoveSliverFace2);
/// a face of creation status 3 is never touched. With iDepth above 0 the faces
/// around what the removal changed are examined in turn with iDepth - 1.
/// Status: 0; 51 "ax_GetFaceCreateStatus"; 61 "ax_RemoveSliverFace2"; 81
/// "st_SetupModifiedFaces"; 91 "ax_RemoveDegeneratedFace2" (nested call).
int ax_RemoveDegeneratedFace2(double dTol, _AX_FACE* pzFace, int iDepth, int* pbRemoved);

/// *pbRemoved (required) := 1 when the face was degenerate and is gone. The
/// optional outputs hand out the edges whose geometry was adjusted around the
/// closed gap and the ids of the faces around a single removed edge; an array
/// goes out only with its count (caller frees with ax_free). Status: 0; 1
/// "NULL pointer"; 10 "ax_GetTol"; 20 "st_RemoveSkinnyFace".
int ax_RemoveSliverFace2(double dTol, _AX_FACE* pzFace, int* pbRemoved, int* pnEdge, _AX_EDGE*** papzEdge,
                         int* pnFace, int** paiFaceId);
