// The kernel's one configuration file: its path, and the text of a key read out
// of it by section into a caller's buffer.
#pragma once

#include <cstdint>

/// Makes acPath (default text encoding) the configuration file; null forgets it.
/// At most the first 1023 bytes are kept. Status: 0; 1 the path cannot be
/// converted ("Exception while converting character set"), the path set before stays.
int ax_SetConfigFile(const char* acPath);

/// Reads the value of acKey in section acSection into the nBuffer bytes at
/// acBuffer, cut at a character boundary when it does not fit. When nBuffer > 0
/// the buffer is emptied first. Status: 0; 1 no configuration file; 3 null
/// section, key or buffer; the reader's 2 (cannot open) and -1 (no such entry);
/// -4 the value has nBuffer bytes or more (the buffer holds the cut value);
/// 99 nBuffer below 1 ("ax_CopyMbcsString") or an exception.
int ax_ReadConfigFileTextBuffer(const char* acSection, const char* acKey, int32_t nBuffer,
                                char* acBuffer);

/// ax_ReadConfigFileTextBuffer into 1024 bytes.
int ax_ReadConfigFileTextBuffer1024(const char* acSection, const char* acKey, char* acBuffer);
