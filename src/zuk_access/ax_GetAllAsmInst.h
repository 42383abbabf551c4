// Every assembly instance in the assembly structure of the current model,
// gathered into a flat caller-owned array.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Per top assembly: the instances placing it, then its child instances, then
/// depth-first those of each child assembly; each once. The count is written
/// only on success; the array as for ax_GetAllAssembly. Status: 0; 1 "NULL
/// Pointer"; 2 "ax_calloc"; 3 "ax_DoForAllWithData"; 4 "st_AvoidDuplicateTable".
int ax_GetAllAsmInst(int* pnInstance, _AX_INSTANCE*** papInstance);
