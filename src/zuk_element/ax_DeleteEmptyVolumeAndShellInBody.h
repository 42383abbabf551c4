// Clean-up after operations that emptied shells and volumes: shells without face
// uses go first, then volumes without shells.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Deletes every shell of the body without face uses (ax_delshl), then every
/// volume without shells (ax_delvlm), so that a volume whose shells were all
/// empty goes as well. The shell pass runs over the body's shells (list 13),
/// the volume pass over its volumes (list 14, each found again by its id).
/// Status: 0; 1 "NULL pointer" for a null body; otherwise the first failing
/// visit's code, logged as "ax_DoForAllByTable"; the volume pass does not run
/// after a failed shell pass.
int ax_DeleteEmptyVolumeAndShellInBody(_AX_BODY* pzBody);

