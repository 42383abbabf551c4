// Reading back the LoopDirection check-error attribute (type 156).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The loop, found again as the loop of the related face that uses the first
/// related edge that still belongs to that face.
/// Status: 0; 1 "NULL pointer" (ppzLoop); 11 "ax_GetAttrType"; 12 "Illegal
/// attribute type!"; 21 "ax_GetAttrAllElements"; 22 "Illegal related
/// element!" (fewer than a face and an edge); 23 "ax_GetElementType"; 24 the
/// first is not a face; 31 "ax_GetElementType" (later elements); 40 "Invalid
/// relation" (no edge leads to a loop of the face).
int ck_GetErrorInfoLoopDirection(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop);
