// Reading back the EdgePassPole check-error attribute (type 117).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The parameter curve; *pnPass (when given) the number of passes; when
/// padParam or paiPole is given, arrays of the passes' parameters and pole ids
/// (ax_calloc, freed by the caller with ax_free; handed out only on success).
/// An item that does not scan leaves zeros in its place.
/// Status: 0; 1 "NULL pointer" (ppzUvc); 11, 12, 21 to 24 as every getter; 31
/// "ax_GetAttrDataLen"; 32, 33 "ax_calloc"; 34 "ax_GetAttrData".
int ck_GetErrorInfoEdgePassPole(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, int* pnPass, double** padParam,
                                int** paiPole);
