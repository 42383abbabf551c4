// Reading the global model's model and body file extensions.
#pragma once

/// Copy the extension into the caller's 260-byte buffer.
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetModel" when the kernel is not started.
int ax_GetFileExtension(char* acExtension);
int ax_GetFileExtensionForBody(char* acExtension);
