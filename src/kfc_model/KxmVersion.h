// The library's identity and schema rules for archives, and the rules attached to
// attribute type numbers with the one-line text form of attribute properties.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kfc_utility/KxuString.h"

namespace kfc {

/// Library name to the library's format version, as an archive records it.
using KxmLibInfoTable = std::map<std::string, uint32_t>;

constexpr const char* kKfcLibraryName = "KFC";
constexpr int32_t kKfcLibraryVersion = 2;
/// Versionable (top bit) schema 60, the schema of every class of this library.
constexpr uint32_t kKfcCurrentSchema = 0x8000003C;
/// Schema 41: what an archive of library version 0 or 1 carries.
constexpr uint32_t kKfcVersion1Schema = 0x80000029;
/// The schema of classes that cannot be serialised.
constexpr uint32_t kKxmNotSerializableSchema = 0xFFFF;

/// The schema of this library's classes for an archive's table: 41 when its
/// "KFC" entry is 0 or 1, else 60. Throws "cit != zLibInfoTable.end()" when the
/// table has no "KFC" entry.
uint32_t KfxGetSchemaFromLibInfoTable(const KxmLibInfoTable& zLibInfoTable);

/// One attribute type number with the rules the neutral-file code attaches to it.
class KxmEnumAttributeType {
 public:
  explicit KxmEnumAttributeType(int32_t iType) : m_iType(iType) {}
  virtual ~KxmEnumAttributeType() = default;

  int32_t GetValue() const { return m_iType; }

  /// Base data length in the neutral file, -1 for a type without one; a type
  /// above 100000 has the length of the type 100000 lower.
  int32_t GetYrf2DataLenBase() const;
  /// 0 for types 7, 25 and 35, else 1.
  int32_t GetYrf2PropertyRightCutFlag() const;
  bool HasMeaningIndependently() const;
  bool IsHiddenAttribute() const;
  bool IsKeep1LineLengthOfAttributeProperty() const;

 private:
  int32_t m_iType;
};

/// Conversions of attribute property texts between the neutral file's lines of
/// 80 bytes and the in-memory form with line feeds.
class KxmAttributeYrf2PropertyUtil {
 public:
  /// Mode 0: the text in pieces of 80 bytes, each without line feeds or
  /// trailing spaces, joined by line feeds (ANSI code page). Mode 1: line feeds
  /// become spaces and trailing spaces go (default encoding). Other modes: a copy.
  static KxuString Convert1LineToMemory(const KxuString& strText, int32_t iMode);
  /// The pieces between line feeds joined without separator; with bPad each
  /// piece shorter than 80 bytes is padded with spaces to 80. Default encoding.
  static KxuString ConvertMemoryTo1line(const KxuString& strText, bool bPad);

  static void ReplaceLFToSpace(std::string& strText);
  static void CutOffRightSpace(std::string& strText);
};

}  // namespace kfc
