// The range walk over one list: a step on each member from a first to a last
// element of the same owner's list.
#pragma once

#include "zuk_list/KliListInterface.h"

/// Calls pfFunc(element, pUserData) from pFirst to pLast along the list of
/// iListType (ending after pLast, or when the walk comes back to pFirst). A
/// positive result is reported; with bStop any non-zero result ends the walk
/// and is returned. Status: 0; the stopping result; 99 for a list type without
/// list object ("ax_GetListInterface", reported with its code) or a failure
/// inside (first and last of different owners among them).
int ax_DoForRange(void* pFirst, void* pLast, int iListType, zuk::KliElementFunc pfFunc, int bStop, void* pUserData);
