// The live walk that the body-level check entries share: one function over every
// element of one list of an owner, with progress reported into a range.
#pragma once

#include "zuk_list/KliListInterface.h"

/// st_DoForAllWithDataPB over pOwner's list of the type with load mode 0: the
/// function must not unlink the element it is given. Progress only for
/// 0 <= iProgressStart < iProgressEnd. Result: that of the walk (0; the step
/// result the error mode stops at; 99 for a type without list object).
int ax_DoForAllWithDataPB(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                          int iProgressStart, int iProgressEnd);
