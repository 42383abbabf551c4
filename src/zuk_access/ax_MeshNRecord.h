// The N-gon mesh as the access functions see it: the polygon volume is the
// handle, its mesh-N polygon set holds the records below.
#pragma once

#include "kfc_model/KxmMeshNPolygonSet.h"
#include "kfc_model/KxmPolygonVolume.h"

using _AX_MESHN_POLYGON = kfc::KxmMeshNPolygonRecord;
using _AX_MESHN_LOOP = kfc::KxmMeshNLoopRecord;
using _AX_MESHN_FACE = kfc::KxmMeshNFaceRecord;

/// The volume's mesh-N set. Reaching it announces a change of the volume, so
/// each public call casts once and its inner steps work on the set.
/// Throws "pzMeshNPolygonSet != 0" when the volume holds another kind of set.
kfc::KxmMeshNPolygonSet& ax_GetMeshNSetOf(kfc::KxmPolygonVolume* pzMesh);
