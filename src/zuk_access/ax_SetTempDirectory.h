// Setting the global model's temporary directory text.
#pragma once

/// acName in the default encoding, stored in the ANSI code page; no access test.
/// Status: 0; 99 for a null text, a text of 260 bytes or more ("Too long file
/// name"), a failed conversion or a kernel not started (stored text unchanged).
int ax_SetTempDirectory(const char* acName);
