// Setting the global model's parameter file name.
#pragma once

/// acFileName in the default encoding, stored in the ANSI code page.
/// Status: 0; 99 for a null name, a name of 260 bytes or more ("Too long file
/// name"), a failed conversion or a kernel not started (stored name unchanged).
int ax_SetParamFileName(const char* acFileName);
