// Every assembly of the current model, and every assembly below one assembly,
// gathered into flat caller-owned arrays.
#pragma once

#include "zuk_access/ax_AssemblyRecord.h"

/// Each assembly once, in the order first met (every top assembly, then its
/// subtree depth-first). *pnAssembly is 0 first. With papAssembly the caller
/// frees the array (ax_free), also for a count of 0; without it only the count
/// is returned. Status: 0; 1 "NULL Pointer"; 2 "ax_calloc"; 3
/// "ax_DoForAllWithData"; 4 "st_AvoidDuplicateTable".
int ax_GetAllAssembly(int* pnAssembly, _AX_ASSEMBLY*** papAssembly);
/// Every assembly below pzAssembly, each once, without pzAssembly itself.
/// Status: 0; 1 "invalid pointer"; 2 "ax_calloc"; 3
/// "ax_GetAssemblyChildInstance"; 4 "ax_GetContent"; 5 "st_CollectAssembly";
/// 6 "st_AvoidDuplicateTable".
int ax_GetAllDescendantAssembly(_AX_ASSEMBLY* pzAssembly, int* pnAssembly, _AX_ASSEMBLY*** papAssembly);
