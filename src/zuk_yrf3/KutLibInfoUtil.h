// The kernel's library entry in the lib-info table of a binary archive: the
// schema of the kernel's data-model classes.
#pragma once

#include <cstdint>

#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_model/KxmVersion.h"
#include "zuk_yrf3/KutVersionInfo.h"

namespace zuk {

constexpr const char* kZukLibraryName = "ZUK";
constexpr int32_t kZukLibraryVersion = 1;
constexpr uint32_t kZukCurrentSchema = 0x80000014;

class KutLibInfoUtil {
 public:
  /// The table a comp rep of a YRF3 file of that version is archived with:
  /// "KFC" 1 for exactly 3.3, 2 after it; "ZUK" 1. Throws
  /// "KutVersionInfo(3, 3) <= zFileVersion" for a file older than 3.3.
  static kfc::KxmLibInfoTable GetLibInfoTableForYrf(const KutVersionInfo& zFileVersion);
  /// The schema of the kernel's classes for the table; throws
  /// "cit != zLibInfoTable.end()" when the table has no "ZUK" entry.
  static uint32_t GetSchemaFromLibInfoTable(const kfc::KxmLibInfoTable& zLibInfoTable);
};

}  // namespace zuk

/// KXM_IMPLEMENT_RUNTIME_CLASS for a class of the kernel ("ZUK", version 1).
#define KUT_IMPLEMENT_ZUK_RUNTIME_CLASS(Class, Base, Factory)                                  \
  KXM_IMPLEMENT_RUNTIME_CLASS(Class, Base, Factory, ::zuk::kZukCurrentSchema,                  \
                              ::zuk::kZukLibraryName, ::zuk::kZukLibraryVersion,               \
                              &::zuk::KutLibInfoUtil::GetSchemaFromLibInfoTable)
