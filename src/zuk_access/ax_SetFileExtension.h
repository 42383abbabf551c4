// Setting the global model's model and body file extensions.
#pragma once

/// Text in the ANSI code page. Status: 0; 10 "NULL Input"; 1 "Extention is too
/// long" for 260 characters or more; 2 "ax_GetModel" when the kernel is not started.
int ax_SetFileExtension(const char* acExtension);
int ax_SetFileExtensionForBody(const char* acExtension);
