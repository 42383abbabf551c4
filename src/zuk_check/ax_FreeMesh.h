// Release of single arrays of a triangle mesh record: normals, points,
// triangles or surface parameters, each freed and its pointer cleared.
#pragma once

#include "zuk_access/ax_MeshRecord.h"

// Each frees one array of pzMesh with ax_free and clears its pointer; the counts
// stay. Status: 0 ok; 1 pzMesh null (an entry "NULL pointer" is pushed on the
// geometry core's error stack under the function's name).
int ax_FreeMeshNormal(_AX_MESH* pzMesh);
int ax_FreeMeshPoint(_AX_MESH* pzMesh);
int ax_FreeMeshPolygon(_AX_MESH* pzMesh);
int ax_FreeMeshUV(_AX_MESH* pzMesh);
