// Reset of a record list's control: the owner forgets its members without
// touching them.
#pragma once

#include "zuk_list/AxListControl.h"

/// Sets the first member to pFirst and the count to 0. Status: 0; 1 "NULL
/// input" (pushed on the error stack) for a null control.
int ax_SetListType(AxListControl* pzList, void* pFirst);
