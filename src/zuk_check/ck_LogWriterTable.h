// Folder-local table of the categories' check-log writers, which the check
// control table hands to the body-level dispatcher.
#pragma once

#include "zuk_check/ck_ControlEnvironment.h"

/// The log writer of category iId; null when the category has none yet.
fpWriteLog ck_GetCategoryLogWriter(int iId);
