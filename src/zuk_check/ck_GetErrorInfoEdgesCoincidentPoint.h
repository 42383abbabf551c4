// Reading back the EdgesCoincidentPoint check-error attribute (type 127).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The two edges, and when any of the last three outputs is given the number
/// of meeting points and arrays of their parameters on the first and on the
/// second curve (ax_calloc, freed by the caller with ax_free; handed out only
/// on success). Every output may be null.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22, 23, 26 "Illegal related element!" (not two,
/// the same twice, not an edge); 25 "ax_GetElementType"; 31
/// "ax_GetAttrDataLen"; 32 "ax_calloc"; 33 "ax_GetAttrData" or "ax_sscanf".
int ck_GetErrorInfoEdgesCoincidentPoint(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzFirst, _AX_EDGE** ppzSecond,
                                        int* pnPoint, double** padFirst, double** padSecond);
