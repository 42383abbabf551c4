// Setters of the two mesh forms. N-gon arrays handed over become the set's
// (polygon, loop and face arrays from their allocators, the rest from
// ax_calloc); replacing an array frees the old one at that level only.
#pragma once

#include <cstdint>

#include "zuk_access/ax_MeshNRecord.h"
#include "zuk_access/ax_MeshRecord.h"

// N-gon setters: report, 99 after an exception (also "pzMeshNPolygonSet != 0").
// Code 1 is always "NULL Mesh pointer". Counts are stored as given; the
// getters bound them by the arrays' allocated lengths.

/// Copies both tolerances; a null pair changes nothing. Status: 0; 1; 99.
int ax_SetMeshNTol(kfc::KxmPolygonVolume* pzMesh, const double adTol[2]);
/// Status: 0; 1; 99.
int ax_SetMeshNNumPnt(kfc::KxmPolygonVolume* pzMesh, int32_t nPoint);
/// Hands each non-null array to the set. Status: 0; 1; 2 "NULL input pointer"
/// (all three null); 99.
int ax_SetMeshNPointArray(kfc::KxmPolygonVolume* pzMesh, double* adPoint, double* adNormal, double* adUV);
/// Status: 0; 1; 99.
int ax_SetMeshNNumPoly(kfc::KxmPolygonVolume* pzMesh, int32_t nPolygon);
/// Frees an old polygon array (not its loops), the count becomes 0, then takes
/// the new one. Status: 0; 1; 2 "NULL input pointer"; 99.
int ax_SetMeshNPolygon(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_POLYGON* pzPolygon);
/// Status: 0; 1; 2 "No polygon data exists"; 3 "Invalid Polygon index"; 4
/// "Invalid Attribute index"; 99.
int ax_SetMeshNPolyAttr(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iAttr, int32_t iValue);
/// Status: 0; 1; 2 "No polygon data exists"; 3 "Invalid Polygon index"; 99.
int ax_SetMeshNNumLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t nLoop);
/// Frees an old loop array (not its index arrays), the loop count becomes 0,
/// then takes the new one (null accepted). Codes as ax_SetMeshNNumLoop.
int ax_SetMeshNLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, _AX_MESHN_LOOP* pzLoop);
/// Frees an old index array; the loop then holds the given array and count.
/// Status: 0; 1; 2 "No polygon data exists"; 3 "Invalid Polygon index"; 4 "No
/// loop data exists"; 5 "Invalid Loop index"; 99.
int ax_SetMeshNPolyVertex(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop, int32_t nVertex,
                          int32_t* piVertex);
/// Status: 0; 1; 99.
int ax_SetMeshNNumFace(kfc::KxmPolygonVolume* pzMesh, int32_t nFace);
/// Frees an old face array (not its index arrays), the count becomes 0, then
/// takes the new one. Status: 0; 1; 2 "NULL input pointer"; 99.
int ax_SetMeshNFace(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_FACE* pzFace);
/// Frees an old index array; the face then holds the given array and count.
/// Status: 0; 1; 2 "No face data exists"; 3 "Invalid Face index"; 99.
int ax_SetMeshNFacePolygon(kfc::KxmPolygonVolume* pzMesh, int32_t iFace, int32_t nPolygon, int32_t* piPolygon);

// Triangle mesh record: report, no catch; code 1 "NULL Mesh pointer". The
// pointer setters store what they are given and free nothing: a producer that
// replaces an array frees the old one itself.

/// Status: 0; 1; 2 "NULL input pointer".
int ax_SetMeshTol(_AX_MESH* pzMesh, const double adTol[2]);
int ax_SetMeshNumPnt(_AX_MESH* pzMesh, int32_t nPoint);
int ax_SetMeshNumPoly(_AX_MESH* pzMesh, int32_t nTriangle);
int ax_SetMeshPoint(_AX_MESH* pzMesh, double* adPoint, double* adNormal, double* adUV);
int ax_SetMeshPolygon(_AX_MESH* pzMesh, int32_t* aiTriangle);
