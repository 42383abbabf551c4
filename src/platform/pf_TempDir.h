// The system's temporary folder, private per-process directories below it and
// the process id that names them.
#pragma once

#include <cstdint>
#include <string>

/// The temporary folder: the first non-empty of TMPDIR, TMP and TEMP, else
/// "/tmp"; always ending with '/'. Status: 0 ok; 1 null argument.
int32_t pfGetTempPath(std::string* pstrPath);

/// Creates a new directory acPrefix + six random characters, mode 0700, that no
/// other process can have made or foreseen, and puts its path in *pstrPath.
/// Status: 0 ok; 1 null argument; 2 failed (*pstrPath unchanged).
int32_t pfMakePrivateDirectory(const char* acPrefix, std::string* pstrPath);

/// The id of the calling process.
int32_t pfGetCurrentProcessId();
