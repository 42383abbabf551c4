// The N-gon mesh as the access functions see it: the polygon volume is the
// handle, its mesh-N polygon set holds the records below.
#pragma once

#include "kfc_model/KxmMeshNPolygonSet.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

using _AX_MESHN_POLYGON = kfc::KxmMeshNPolygonRecord;
using _AX_MESHN_LOOP = kfc::KxmMeshNLoopRecord;
using _AX_MESHN_FACE = kfc::KxmMeshNFaceRecord;

/// The volume's mesh-N set. Reaching it announces a change of the volume, so
/// each public call casts once and its inner steps work on the set.
/// Throws "pzMeshNPolygonSet != 0" when the volume holds another kind of set.
kfc::KxmMeshNPolygonSet& ax_GetMeshNSetOf(kfc::KxmPolygonVolume* pzMesh);

/// The frame of the public N-gon mesh getters and setters: a missing volume is
/// refused with code 1 "NULL Mesh pointer" reported under acName and acSrc, and
/// a throw from fBody becomes a status.
template <class Body>
int ax_MeshNCall(const char* acName, const char* acSrc, kfc::KxmPolygonVolume* pzMesh, Body fBody) {
  try {
    if (pzMesh == nullptr) {
      ax_ReportError(acName, 1, "NULL Mesh pointer", acSrc, __LINE__);
      return 1;
    }
    return fBody();
  }
  KXU_CATCH_STATUS(acName, acSrc)
}
