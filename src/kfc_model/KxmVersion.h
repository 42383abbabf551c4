// The library's identity and schema rules for archives, and the rules attached to
// attribute type numbers with the one-line text form of attribute properties.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kfc_model/KxmAttributeYrf2PropertyUtil.h"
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
  /// Types 31 and 33.
  bool IsLogAttribute() const;
  /// Whether an attribute of the type depends on the elements it is attached
  /// to; *pbFlag (optional) is cleared for the types whose dependency does not
  /// carry over (18, 52, 53, 60, 502, 516, ...) and set otherwise.
  bool IsDependentOnElement(bool* pbFlag) const;

 private:
  int32_t m_iType;
};

}  // namespace kfc
