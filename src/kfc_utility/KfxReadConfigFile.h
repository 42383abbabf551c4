// Reads the values of a key in a named section of a text configuration file of
// "[section]" header lines, "key=value" lines and "#" comment lines.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_utility/KxuString.h"

namespace kfc {

// Matching is byte for byte and case-sensitive, after trailing blanks are cut
// from each line; the key is everything before the first "=" and the value
// everything after it, blanks included. Key lines before the first header
// never match; a section may occur several times. Lines may be of any length.
// Texts are in the default encoding; values come back in code 0 (ANSI).
//
// Status: 0 found; 1 file name null or empty; 2 the file cannot be opened;
// 3 section or key null, or no output; -1 no match in the whole file.
// Not for use while another thread converts text: the default encoding is
// switched to 0 for the duration of the call.

/// *pzValue takes the first match; it is left unchanged without one.
int32_t KfxReadConfigFile(const char* acFileName, const char* acSection, const char* acKey,
                          KxuString* pzValue);

/// Appends every match in file order; 0 when the vector is not empty at the end.
int32_t KfxReadConfigFileMultipleValue(const char* acFileName, const char* acSection,
                                       const char* acKey, std::vector<KxuString>* pvecValues);

}  // namespace kfc
