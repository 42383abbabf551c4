// The status log: an append-mode text file named by HOX_STATUS_FILE in which
// the kernel names each body it starts to process.
#pragma once

/// Opens the file named by HOX_STATUS_FILE for appending, sets the status-log
/// flag and installs the current-body hook. A log that is open already stays.
/// Status: 0 open; 1 the variable is unset or empty; 2 the file cannot be opened.
int ax_OpenStatusLog();

/// Closes the file if open, removes the hook and forgets the last body shown.
void ax_CloseStatusLog();

/// The status-log flag: set while the log is open, switched off for a time by
/// writers that must not be named in it.
int ax_GetStatusLogFlag();
void ax_SetStatusLogFlag(int bFlag);

/// Writes "Processing Body [name (part number)] Index=(id)" (the short form
/// "Processing Body [name] Index=(id)" without part number) and flushes, when
/// the log is open and its flag set. A failed name or number lookup leaves that
/// text empty; CR and LF in them become blanks so that one body stays one line.
void ax_ShowCurrentBodyInStatusLog(void* pBody);

/// Appends "  Processing Volume [name]" (the name in the ANSI code page) when
/// the log is open and its flag set; flushes whenever the log is open. A
/// failure is reported (99, "unknown exception") and not passed on.
void ax_ShowCurrentVolumeInStatusLog(const char* acVolumeName);
