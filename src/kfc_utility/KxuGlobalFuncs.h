// Free functions of the data-model library used across modules: the lexical cast
// between numbers and text, file copy, CSV quoting, folder listing, text cutting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuLexicalCastUtil.h"

namespace KxuGlobalFuncs_h {
constexpr const char* kSrc = "src/kfc_utility/KxuGlobalFuncs";
constexpr int32_t kLineEmpty = 52;
constexpr int32_t kLineBoundary = 55;
}  // namespace KxuGlobalFuncs_h

namespace kfc {

/// Converts source to Target through its text in the classic "C" locale
/// (KfxLexicalCast<uint64_t>("42"), KfxLexicalCast<std::string>(-1)).
/// Throws KxuRuntimeError when the value cannot be written, its text is empty,
/// or the text is not exactly one value of Target (white space aside).
template <class Target, class Source>
Target KfxLexicalCast(const Source& source) {
  using namespace KxuGlobalFuncs_h;
  constexpr const char* kName = "KfxLexicalCast";
  try {
    const std::string strValue = KxuLexicalCast<std::string>::Convert(source);
    if (strValue.empty()) throw KxuRuntimeError("!strValue.empty()", kSrc, kLineEmpty);
    return KxuLexicalCast<Target>::Convert(strValue);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, kLineBoundary)
}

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
