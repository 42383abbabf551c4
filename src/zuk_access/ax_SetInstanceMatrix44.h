// The writer of a kernel instance's 4 x 4 placement, shared by the instance
// setters and the assembly passes that flatten, unscale or straighten placements.
#pragma once

#include "zuk_access/ax_AssemblyRecord.h"

/// Stores the 16 values, row-major as the data model keeps them, on the
/// instance's KxmAsmInst (and the original occurrence instance of its pair).
/// Status: 0; 99 ("pzInstance != 0", "adMatrix != 0", or a failure inside).
int ax_SetInstanceMatrix44(_AX_INSTANCE* pzInstance, const double adMatrix[16]);
