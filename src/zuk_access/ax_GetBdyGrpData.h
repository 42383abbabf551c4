// The contents of a body: its volumes, then its isolated shells, faces,
// trimmed surfaces, edges and vertices, each with its element type code.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The body's name (80-byte buffer, optional), the element count, and the type
/// codes (9, 8, 6, 4, 2, 0; one byte each) and elements in that order (both
/// optional, from ax_calloc, freed with ax_free). The type array is the
/// caller's as soon as it is filled, also when the element array then fails.
/// Status: 0; 1 "NULL Input" or "ax_GetBodyName"; 2 "ax_GetAllVolume"; 3
/// "ax_GetAllIsoShell"; 4 "ax_GetAllIsoFace"; 5 "ax_GetAllIsoTSur"; 6
/// "ax_GetAllIsoEdge"; 7 "ax_GetAllIsoVertex" or "ax_calloc" (elements); 11
/// "ax_calloc" (types).
int ax_GetBodyData(_AX_BODY* pzBody, char* acName, int* pnElement, uint8_t** paeType, void*** papElement);
