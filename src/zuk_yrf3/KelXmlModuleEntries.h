// The table through which the kernel calls the XML module (libzuk_xml.so), the
// one piece of the kernel that links Xerces-C; the module is loaded on first use.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

/// Raised whenever an entry is added or changes meaning, so that a stale module
/// next to the program is refused instead of called wrongly.
constexpr int32_t kKelXmlModuleVersion = 1;

/// The symbol the module exports; the only one it exports.
#define KEL_XML_MODULE_ENTRY "zuk_xml_GetEntries"

struct KelXmlModuleEntries {
  int32_t iVersion;  // kKelXmlModuleVersion of the module's build
  /// Initialises the Xerces-C platform with the locale. 0 ok; 1 the parser
  /// refused, its message (UTF-8, cut to fit, always terminated) in acMessage.
  int32_t (*pfInitialize)(const char* acLocale, char* acMessage, std::size_t nMessage);
  /// Undoes one initialisation.
  void (*pfTerminate)();
  /// 1 while the platform is initialised, else 0.
  int32_t (*pfIsInitialized)();
  /// Parses a local file as XML, with external entities and DTDs left unread,
  /// and reports whether it is well-formed. 0 ok; 1 not well-formed or unreadable,
  /// the parser's message in acMessage. The platform must be initialised.
  int32_t (*pfCheckFile)(const char* acPath, char* acMessage, std::size_t nMessage);
};

using KelXmlModuleGetEntries = const KelXmlModuleEntries* (*)();
}
