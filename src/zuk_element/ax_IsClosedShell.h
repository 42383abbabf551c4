// Whether a shell is closed by its topology alone: every edge of its faces,
// degenerate ones apart, is used by exactly two trimmed faces of the shell.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *piResult := 1 closed, 0 open. Status: 0; 99 after a reported failure
/// ("piResult != 0"; a failed step under "st_ContinueIfCloseInTFace"), with
/// *piResult -1 when it could be set.
int ax_IsClosedShellFromTopology(_AX_SHELL* pzShell, int* piResult);
