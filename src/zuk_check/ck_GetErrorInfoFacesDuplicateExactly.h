// Reading back the FacesDuplicateExactly check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The number of related elements (count-out set to 0 first) and, when papElement is given, their array (caller-
/// owned); neither number nor types are tested. Status: 0; 1 "NULL pointer"; 11 "ax_GetAttrType"; 12 "Illegal
/// attribute type!"; 21 "ax_GetAttrAllElements".
int ck_GetErrorInfoFacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement);
