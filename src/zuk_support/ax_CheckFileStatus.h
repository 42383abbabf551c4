// The file-status test the kernel runs before it opens or removes a file: does
// the path exist, and is it a directory.
#pragma once

/// Examines acFilePath (default encoding of KxuString).
/// Status: 0 exists and is no directory; 1 cannot be examined (missing or not
/// accessible); 2 a directory; 99 null path or another error (reported).
int ax_CheckFileStatus(const char* acFilePath);
