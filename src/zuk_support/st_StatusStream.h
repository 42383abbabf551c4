// The process-wide status file stream and its locked primitives: lines from
// several threads never interleave, and the stream is never used while closing.
#pragma once

#include <cstdint>
#include <cstdio>

// Two locks, always taken in this order: the status-file lock around opening,
// closing and writing, and the inner pointer lock around every change of the
// stream pointer. Reading the pointer takes no lock.

/// Opens acPath with acMode and, when it opened, makes it the status stream (a
/// stream set before is not closed). A failed open leaves the stream as it was.
/// Returns the opened stream or null.
std::FILE* st_OpenStatusStream(const char* acPath, const char* acMode);

/// Closes the status stream's file and clears the stream; nothing without one.
/// The stream is cleared even when closing reports a failure, since a closed
/// stream must never be written again.
/// Status: 0 closed or nothing to close; 1 closing reported a failure.
int st_CloseStatusStream();

/// Makes pzStream (standard output, or null to forget the stream) the status
/// stream without opening or closing anything.
void st_SetStatusStream(std::FILE* pzStream);

/// The status stream, or null.
std::FILE* st_GetStatusStream();

/// Writes "%s: %s\n" with the label of iKind ("STATUS ", "INFO   ", "WARNING",
/// "ERROR  " for 0 to 3, else "UNKNOWN") and acText (null: empty), and flushes when
/// the write succeeded; whatever the debug level. Nothing without a status stream.
void st_WriteStatusLine(int32_t iKind, const char* acText);

/// st_WriteStatusLine, but nothing when iLevel is above the debug level.
void grPrintLog(int32_t iLevel, int32_t iKind, const char* acText);
