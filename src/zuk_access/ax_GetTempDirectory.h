// Reading the global model's temporary directory text.
#pragma once

/// Copies the stored directory, converted to the default encoding, into the
/// caller's 260-byte buffer (cut at a character boundary when longer).
/// Status: 0; 99 for a null buffer ("acName != 0"), a failed copy
/// ("ax_CopyMbcsString") or a kernel not started.
int ax_GetTempDirectory(char* acName);
