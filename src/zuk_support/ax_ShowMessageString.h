// User messages of the kernel, to the host's callback or the status file, and
// the debug level that filters them and switches the recording of error reports.
#pragma once

#include <cstdint>

/// The host's message callback: (kind, level, text). Called without a lock, from
/// any thread that shows a message.
using AxShowMessageCallback = void (*)(int iKind, int iLevel, const char* acText);

/// Shows one message. iKind selects the label (0 status, 1 information, 2 warning,
/// 3 error); iLevel is the least debug level at which it reaches the status file;
/// acText is in the default encoding. With a callback installed the callback gets
/// the message, and the status file too only when the also-to-file flag is set
/// (HOX_ALWAYS_DEBUG_STAT_DIR, defined at all, sets it for good).
void ax_ShowMessageString(int iKind, int iLevel, const char* acText);

/// Installs the host's callback (null removes it); returns the one installed before.
AxShowMessageCallback ax_SetShowMessageCallback(AxShowMessageCallback pfnCallback);

/// Not 0: a message shown by the callback goes to the status file as well.
void ax_SetMessageToStatusFileFlag(int bFlag);

/// Sets the status file name used by the next ax_OpenStatusFile when AXSTATUS is
/// empty; null or "" restores the default "./axnut.stat".
/// Status: 0 ok; 1 longer than 259 bytes in the ANSI code page (nothing changes);
/// 99 exception.
int ax_SetStatusFileName(const char* acName);

/// The path chosen by the last opening, in a buffer that the next call overwrites;
/// "" before the first opening and after a conversion failure.
const char* ax_GetStatusFileName();

/// Chooses and opens the status stream: a numbered "axnut_%04ld.stat" file in
/// HOX_ALWAYS_DEBUG_STAT_DIR when that is not empty; else AXSTATUS, the set name or
/// "./axnut.stat", where "WINDOW" means standard output and a file is opened only
/// at a debug level other than 0 (standard output otherwise, and when it fails).
void ax_OpenStatusFile();

/// Closes the status stream (standard output is only forgotten); an empty
/// numbered status file is deleted.
void ax_CloseStatusFile();

/// Sets the debug level: HOX_ALWAYS_DEBUG_LEVEL above 0 replaces iLevel. Then
/// turns error reports on exactly when the stored level is above 0, together
/// with the calling thread's dump path ("./erutil.stat" or none) when the lowest
/// byte of bSetPath is not 0.
/// Status: 0 ok; 99 exception.
int st_stdbfg(int32_t iLevel, int bSetPath);

/// st_stdbfg with the dump path; used at start-up.
int ax_InitializeDebugLevel(int32_t iLevel);

/// st_stdbfg without touching the dump path; for hosts.
int ax_SetDebugLevel(int32_t iLevel);

/// The current debug level.
int32_t ax_GetDebugLevel();
