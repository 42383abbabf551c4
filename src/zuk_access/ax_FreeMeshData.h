// Release of a whole triangle mesh record (for the faces and trimmed surfaces
// that drop their mesh) and of the N-gon mesh's arrays.
#pragma once

#include <cstdint>

#include "zuk_access/ax_MeshNRecord.h"
#include "zuk_access/ax_MeshRecord.h"

/// Frees points, normals, parameters and triangles (ax_free), then the record,
/// and nulls *ppzMesh; a null record is nothing to free. Status: 0.
int ax_FreeMeshData(_AX_MESH** ppzMesh);

// Release of the N-gon mesh's arrays, level by level. A null mesh pushes code 1
// "NULL pointer" onto the error stack; 99 after an exception (also a volume
// whose set is not a mesh-N set). Each frees exactly the array it names (the
// arrays its records point to stay) and sets the matching count to 0. Walks
// over all polygons, loops or faces stop at the arrays' allocated lengths.

/// Coordinates, normals and parameters; point count 0. Status: 0; 1; 99.
int ax_FreeMeshNPoint(kfc::KxmPolygonVolume* pzMesh);
/// The polygon array. Status: 0; 1; 99.
int ax_FreeMeshNPolygon(kfc::KxmPolygonVolume* pzMesh);
/// The loop array of polygon p. Status: 0; 1; 2 "Invalid Polygon index" (also
/// without a polygon array); 99.
int ax_FreeMeshNLoopInOnePolygon(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon);
/// Every polygon's loop array. Status: 0; 1; 11 "NULL pointer" (polygons counted,
/// no array) or "Polygon count exceeds polygon data"; 12 "ax_FreeMeshNLoopInOnePolygon"; 99.
int ax_FreeMeshNLoopAll(kfc::KxmPolygonVolume* pzMesh);
/// The index array of loop l of polygon p. Status: 0; 1; 2 "NULL pointer" (no
/// polygon array); 3 "Invalid Polygon index"; 4 "NULL pointer" (no loop array);
/// 5 "Invalid Loop index"; 99.
int ax_FreeMeshNVertexInOneLoop(kfc::KxmPolygonVolume* pzMesh, int32_t iPolygon, int32_t iLoop);
/// Every loop's index array. Status: 0; 1; 12 "NULL pointer" (polygons counted,
/// no array) or "Polygon count exceeds polygon data"; 13 "NULL pointer" (loops
/// counted, no loop array) or "Loop count exceeds loop data"; 14
/// "ax_FreeMeshNVertexInOneLoop"; 99. A count past its array frees what the
/// array holds before the excess is reported.
int ax_FreeMeshNVertexAll(kfc::KxmPolygonVolume* pzMesh);
/// The face array. Status: 0; 1; 99.
int ax_FreeMeshNFace(kfc::KxmPolygonVolume* pzMesh);
/// The polygon index array of face f. Status: 0; 1; 2 "NULL pointer" (no face
/// array); 3 "Invalid Face index"; 4 "NULL pointer" (polygons counted, no
/// index array); 99.
int ax_FreeMeshNPolygonInOneFace(kfc::KxmPolygonVolume* pzMesh, int32_t iFace);
/// Every face's index array. Status: 0; 1; 11 "NULL pointer" (faces counted,
/// no array) or "Face count exceeds face data"; 12 "ax_FreeMeshNPolygonInOneFace"; 99.
int ax_FreeMeshNFacePolygonAll(kfc::KxmPolygonVolume* pzMesh);
/// Frees everything, inner arrays first (results ignored), then drops the
/// kernel's lock on the volume, which the data model deletes with its last
/// reference; *ppzMesh is left as it was. Status: 0 (also for a null handle);
/// 99 "ax_UnlockAllElement".
int ax_FreeMeshNData(kfc::KxmPolygonVolume** ppzMesh);
