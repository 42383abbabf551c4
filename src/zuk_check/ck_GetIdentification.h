// The identification texts of a parameter curve's edge and face, as the log
// writers of the UV3D categories print them.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The identification text of the curve's edge into acEdgeId (256 bytes);
/// empty when the edge has none. Status: 0; 99 (a null argument,
/// "ax_GetUvcEdge", or a failing "ax_GetIdentification"), logged.
int ck_GetUvcEdgeIdentification(_AX_UVCRV* pzUvc, char* acEdgeId);

/// The same for the curve's face into acFaceId.
int ck_GetUvcFaceIdentification(_AX_UVCRV* pzUvc, char* acFaceId);
