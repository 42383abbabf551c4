// The log writer that each check category's record of the check control table
// holds, looked up by category id when the table is filled.
#pragma once

#include "zuk_check/ck_ControlEnvironment.h"

/// The category's log writer; null for an id without one (yet).
fpWriteLog ck_GetCategoryLogWriter(int iId);
