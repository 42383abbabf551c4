// Name and version numbers of the operating system in the manner of POSIX
// uname, as the object archive's head and the result-log header record them.
#pragma once

#include <cstdint>

/// Writes the system name "WINNT" into acName, which must hold at least 6
/// characters, and the system's major, minor and build numbers into the number
/// outputs that are not null. The name is the one the archive format and the
/// result logs have always carried; only the numbers come from the running system.
/// Status: 0 ok; 1 acName null; otherwise the status of
/// kfx_GetWindowsOSVersionInfo (99). No output is changed on failure.
int32_t kfx_uname(char* acName, int32_t* piMajor, int32_t* piMinor, int32_t* piBuild);

/// The running system's major, minor and build numbers, and its service-pack
/// numbers (always 0 here), into the outputs that are not null.
/// Status: 0 ok (also when every output is null); 99 the version cannot be read
/// (logged, and the error stack printed and cleared) or an exception was caught.
int32_t kfx_GetWindowsOSVersionInfo(int32_t* piMajor, int32_t* piMinor, int32_t* piBuild,
                                    int32_t* piServicePackMajor, int32_t* piServicePackMinor);
