// Getters of the two mesh forms: the N-gon mesh (a polygon volume holding a
// mesh-N set) and the triangle mesh record that faces and trimmed surfaces use.
#pragma once

#include <cstdint>

#include "zuk_access/ax_MeshNRecord.h"
#include "zuk_access/ax_MeshRecord.h"

// N-gon getters. Every one reports its own checks (ax_ReportError) and returns
// 99 after an exception, among them "pzMeshNPolygonSet != 0" for a volume with
// another kind of set. Code 1 is always "NULL Mesh pointer". Counts are stored
// apart from their arrays and not trusted: every index test is bounded by the
// array's allocated length as well. Borrowed arrays stay the set's; copies
// come from ax_calloc and go back with ax_free.

/// Status: 0; 1; 2 "NULL output pointer"; 99.
int ax_GetMeshNTol(kfc::KxmPolygonVolume* pzMesh, double adTol[2]);
/// Status: 0; 1; 2 "NULL output pointer"; 99.
int ax_GetMeshNNumPnt(kfc::KxmPolygonVolume* pzMesh, int32_t* pnPoint);
/// The set's coordinate, normal and parameter arrays (borrowed) for each
/// non-null output. Status: 0; 1; 99.
int ax_GetMeshNPointArray(kfc::KxmPolygonVolume* pzMesh, double** ppdPoint, double** ppdNormal, double** ppdUV);
/// Copies point i into each asked output; a normal or parameter array that is
/// absent or too short for i is skipped. Status: 0; 1; 2 "Invalid index"
/// (outside the count, or beyond the coordinate array); 11 "No mesh point data
/// exists" (coordinates asked, none held); 99.
int ax_GetMeshNPoint(kfc::KxmPolygonVolume* pzMesh, int32_t iPoint, double adPoint[3], double adNormal[3],
                     double adUV[2]);
/// Status: 0; 1; 2 "NULL output pointer"; 99.
int ax_GetMeshNNumPoly(kfc::KxmPolygonVolume* pzMesh, int32_t* pnPolygon);
/// The polygon array (borrowed; null when none). Status: 0; 1; 2 "NULL output pointer"; 99.
int ax_GetMeshNPolygon(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_POLYGON** ppzPolygon);
/// Status: 0; 1; 2 "NULL output pointer"; 3 "No polygon data exists"; 4 "Invalid
/// Polygon index"; 5 "Invalid Attribute index" (slot other than 0 to 7); 99.
int ax_GetMeshNPolyAttr(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iAttr, int32_t* piValue);
/// Status: 0; 1; 2 "NULL output pointer"; 3 "No polygon data exists"; 4 "Invalid Polygon index"; 99.
int ax_GetMeshNNumLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t* pnLoop);
/// The polygon's loop array (borrowed); codes as ax_GetMeshNNumLoop.
int ax_GetMeshNLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, _AX_MESHN_LOOP** ppzLoop);
/// The loop's vertex count and a new copy of its indices, each output optional.
/// With both outputs null, 0 after the index checks; with no array output or a
/// count of 0, 0 after storing the count. Status: 0; 1; 2 "No polygon data
/// exists"; 3 "Invalid Polygon index"; 4 "No loop data exists"; 5 "Invalid Loop
/// index"; 6 "No vertex data exists" (or the count exceeds the index array);
/// 7 "ax_calloc"; 99. After 6 or 7 the count output already holds the count.
int ax_GetMeshNPolyVertex(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop, int32_t* pnVertex,
                          int32_t** ppiVertex);
/// The vertex index at position v of the loop, then ax_GetMeshNPoint for it with
/// the three point outputs (all four optional). Status: 0; 1; 2 to 6 as
/// ax_GetMeshNPolyVertex; 7 "Invalid Vertex index"; 11 "ax_GetMeshNPoint"
/// (the index output already holds the index); 99.
int ax_GetMeshNVertex(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop, int32_t iVertex,
                      int32_t* piIndex, double adPoint[3], double adNormal[3], double adUV[2]);
/// Status: 0; 1; 2 "NULL output pointer"; 99.
int ax_GetMeshNNumFace(kfc::KxmPolygonVolume* pzMesh, int32_t* pnFace);
/// The face array (borrowed). Status: 0; 1; 2 "NULL output pointer"; 99.
int ax_GetMeshNFace(kfc::KxmPolygonVolume* pzMesh, _AX_MESHN_FACE** ppzFace);
/// The face's polygon count and a new copy of its indices, as ax_GetMeshNPolyVertex.
/// Status: 0; 1; 2 "No face data exists"; 3 "Invalid Face index"; 6 "No polygon
/// data exists" (or the count exceeds the index array); 7 "ax_calloc"; 99.
int ax_GetMeshNFacePolygon(kfc::KxmPolygonVolume* pzMesh, int32_t iFace, int32_t* pnPolygon, int32_t** ppiPolygon);
/// All polygons flattened: counts of polygons, loops and vertices (required),
/// and optionally the loop count of each polygon, the vertex count of each loop
/// and every vertex index, loops in order. Arrays not asked for are freed; on
/// failure nothing is handed over. One change notice per call.
/// Status: 0; 1 "NULL output pointer" or "ax_GetMeshNNumPoly"; 2, 4, 6
/// "ax_calloc"; 3 "ax_GetMeshNNumLoop"; 5, 7 "ax_GetMeshNPolyVertex"; 99.
int ax_GetMeshNPolygonArray(kfc::KxmPolygonVolume* pzMesh, int32_t* pnPolygon, int32_t* pnLoop, int32_t* pnVertex,
                            int32_t** ppiLoopCount, int32_t** ppiVertexCount, int32_t** ppiVertex);

// Triangle mesh record: report, no catch. Code 1 is "NULL Mesh pointer".

/// Status: 0; 1; 2 "NULL output pointer".
int ax_GetMeshTol(const _AX_MESH* pzMesh, double adTol[2]);
/// Status: 0; 1; 2 "NULL output pointer".
int ax_GetMeshNumPnt(const _AX_MESH* pzMesh, int32_t* pnPoint);
/// Status: 0; 1; 2 "NULL output pointer".
int ax_GetMeshNumPoly(const _AX_MESH* pzMesh, int32_t* pnTriangle);
/// Copies point i of each asked array; an asked array the record lacks leaves
/// its output untouched. Status: 0; 1; 2 "Invalid index".
int ax_GetMeshPoint(const _AX_MESH* pzMesh, int32_t iPoint, double adPoint[3], double adNormal[3], double adUV[2]);
/// The three point indices of triangle t (output optional; untouched without
/// a triangle array). Status: 0; 1; 2 "Invalid index".
int ax_GetMeshPolygon(const _AX_MESH* pzMesh, int32_t iTriangle, int32_t aiVertex[3]);
