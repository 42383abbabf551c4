// Accessors of the surface record's cached parts that are made on demand: the
// boundary curves and the rough triangle mesh.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// Conventions of the surface accessors: one entry (own name, code, message)
// per failure; what is handed out stays owned by the surface.

/// Makes boundary curve `side` (1 u start, 2 u end, 3 v start, 4 v end) in the
/// surface's cache (nfEdgeCv) and, when out is not null, hands it out.
/// Status: 0; 1 null surface ("NULL pointer") or another side ("Invalid
/// boundary flag", checked before anything is built); 11 nfEdgeCv failed.
int ac_GetNbfBndCrv(NF_SURFACE* surface, int32_t side, NW_CURVE** out);

/// Makes sure the surface holds its rough mesh (nfSetRoughMesh); a mesh it
/// holds already stays. Status: 0; 11 ac_CheckNbfMesh (a null surface);
/// 13 nfSetRoughMesh. The entry carries the callee's code.
int ac_PrepareNbfRoughMesh(NF_SURFACE* surface);
