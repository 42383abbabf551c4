// Scans of the check-error attributes that one check category left on a body:
// running a repair on each of them, or deleting them all.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// A repair of one check-error attribute; its result is not looked at.
using AxRepairErrorFunc = int (*)(_AX_ATTRIBUTE* pzAttr);

/// Runs pfRepair on every attribute of the category's type (the category id)
/// held by the body, in the body's order; nothing when the category's check
/// switch is off. An attribute that an earlier repair removed from the body is
/// skipped. Status: 0; 1 "ck_GetCheckSwitch" (also a null repair, "NULL
/// pointer"); 2 "ax_GetAllAttributeTypeOwner"; 3 "ax_calloc".
int ax_ScanErrorInBody(_AX_BODY* pzBody, int iCategory, AxRepairErrorFunc pfRepair);

/// Deletes every attribute of the category's type held by the body, whatever
/// the check switch. A deletion that fails is reported and the rest go on.
/// Status: 0; 2 "ax_GetAllAttributeTypeOwner".
int ax_CleanErrorInBody(_AX_BODY* pzBody, int iCategory);
