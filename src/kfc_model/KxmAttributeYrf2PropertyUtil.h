// Conversions of attribute property texts between the neutral file's form (a
// header line with key and line count, then lines of 80 bytes) and memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_utility/KxuString.h"

namespace kfc {

/// Version-2 property keys are at most this many bytes.
constexpr std::size_t KXMKW_KW_MAX_LEN = 20;

class KxmAttributeYrf2PropertyUtil {
 public:
  using LineIterator = std::vector<std::string>::const_iterator;

  /// Mode 0: the text in pieces of 80 bytes, each without line feeds or
  /// trailing spaces, joined by line feeds (ANSI code page). Mode 1: line feeds
  /// become spaces and trailing spaces go (default encoding). Other modes: a copy.
  static KxuString Convert1LineToMemory(const KxuString& strText, int32_t iMode);
  /// The pieces between line feeds joined without separator; with bPad each
  /// piece shorter than 80 bytes is padded with spaces to 80. Default encoding.
  static KxuString ConvertMemoryTo1line(const KxuString& strText, bool bPad);

  /// Replaces *pvecstrAcpYrf2Data by the property's lines: the header (key in
  /// 20 columns, line count in 8), then the value split at its line feeds, or,
  /// without any, into pieces of 80 bytes whose line feeds become blanks.
  /// Throws "pvecstrAcpYrf2Data != NULL", then "Too long key" before the
  /// output is touched.
  static void ConvertMemoryToAcpAttrData(const KxuString& strKey, const KxuString& strValue,
                                         std::vector<std::string>* pvecstrAcpYrf2Data);
  /// Reads one property from *pit and moves *pit past it. The line count of the
  /// header must be read, not negative, and no more than the lines left; the
  /// lines are joined with line feeds when bJoinWithLF. Either output may be
  /// null. Throws "it != itEnd", "strAcpLine.size() > KXMKW_KW_MAX_LEN",
  /// "iRcF == 1" and "nLine >= 0"; *pit is left where it was on a failure.
  static void ConvertAcpAttrDataToMemory(LineIterator* pit, LineIterator itEnd, bool bJoinWithLF, KxuString* pstrKey,
                                         KxuString* pstrValue);

  /// A copy with every line feed turned into a blank.
  static std::string ReplaceLFToSpace(std::string strText);
  /// A copy without trailing blanks (only code 32; tabs stay).
  static std::string CutOffRightSpace(const std::string& strText);
};

}  // namespace kfc
