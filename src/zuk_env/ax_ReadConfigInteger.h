// An integer setting of the configuration file, read by section and key.
#pragma once

/// Reads the value of acKey in section acSection as an integer (text that is
/// not a number reads as 0) into *piValue.
/// Status: 0; 22 piValue null; -2 the value is empty; else the non-zero status
/// of ax_ReadConfigFileTextBuffer (1 no configuration file, -1 no such key, ...),
/// *piValue then unchanged.
int ax_ReadConfigInteger(const char* acSection, const char* acKey, int* piValue);
