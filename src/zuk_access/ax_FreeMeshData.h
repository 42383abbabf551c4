// Release of a whole triangle mesh record: its four arrays and the record, for
// the faces and trimmed surfaces that drop their mesh.
#pragma once

#include "zuk_access/ax_MeshRecord.h"

/// Frees points, normals, parameters and triangles (ax_free), then the record,
/// and nulls *ppzMesh; a null record is nothing to free. Status: 0.
int ax_FreeMeshData(_AX_MESH** ppzMesh);
