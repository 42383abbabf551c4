// Free functions shared across modules: copying one file object into another,
// quoting CSV fields, listing a folder, and cutting or cleaning narrow text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_utility/KxuFile.h"

namespace kfc {

/// Copies pzSource from its position to its end into pzDestination at its
/// position, in pieces of 1,024 bytes; neither file is rewound, flushed or
/// closed. Returns 0. Throws "pzSource != NULL", "pzDestination != NULL", and
/// whatever the files throw (what was written stays written).
int32_t KfxCopyFile(KxuFile* pzSource, KxuFile* pzDestination);

/// The text (up to its first zero byte) as a CSV field: unchanged unless
/// bAlways or it holds a comma, double quote, CR or LF; then enclosed in double
/// quotes with every double quote doubled.
std::string KfxEscapeTextForCsvField(const std::string& strText, bool bAlways);

/// Appends the names of the files and folders in acFolder (default encoding),
/// never "." or "..", without recursion, after what the vector holds. A folder
/// that cannot be read appends nothing; a name that the default encoding cannot
/// hold exactly is left out rather than altered. Throws "pvecFileList != NULL",
/// and for a folder name the ANSI code page cannot hold exactly.
void KfxGetFileListInFolder(const char* acFolder, std::vector<std::string>* pvecFileList);

/// Cuts acStr in place to at most nMaximum bytes on a character boundary and
/// drops the blanks (ASCII non-graphic characters) that end the whole text.
/// Blanks that only become trailing through the cut stay. Throws "acStr != NULL".
void KfxStrRightCut(uint64_t nMaximum, char* acStr);

/// Overwrites, byte for byte, every character of acText that occurs in
/// acInvalid with cMod; the byte length never changes. Throws "NULL char*" for
/// a null text and "only ASCII character is supported (cMod)" for cMod above 127.
void KfxStrValidate(const char* acInvalid, int cMod, char* acText);

}  // namespace kfc
