// Collectors of a body's isolated elements: shells without a volume, and
// faces, trimmed surfaces, edges and vertices that the body holds directly.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// All take the body, the count (required) and an element array (optional,
// from ax_calloc, freed by the caller with ax_free; null when none). Status:
// 0; 1 "NULL Pointer" (count); 2 "ax_GetAllElement"; 3 "ax_calloc"; 4 a
// candidate without its element object (shells: "ax_GetShellVolume").
// Nothing is handed over on failure.

int ax_GetAllIsoShell(_AX_BODY* pzBody, int* pnElement, void*** papElement);
int ax_GetAllIsoFace(_AX_BODY* pzBody, int* pnElement, void*** papElement);
int ax_GetAllIsoSurf(_AX_BODY* pzBody, int* pnElement, void*** papElement);
int ax_GetAllIsoEdge(_AX_BODY* pzBody, int* pnElement, void*** papElement);
int ax_GetAllIsoVertex(_AX_BODY* pzBody, int* pnElement, void*** papElement);
