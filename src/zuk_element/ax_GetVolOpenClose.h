// Whether a volume is closed: the closure of its first shell.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *piOpenClose: 1 closed, 0 open, -1 not known (a volume without shells too).
/// Status: 0; 1 null volume, 2 null output ("NULL pointer"); else the failing
/// callee's code, reported with its name ("ax_GetVolFirstShell",
/// "ax_GetShellOpenClose").
int ax_GetVolOpenClose(_AX_VOLUME* pzVolume, int* piOpenClose);
