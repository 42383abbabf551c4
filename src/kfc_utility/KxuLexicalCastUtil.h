// Conversions between numbers and text in the classic "C" locale, whatever the
// process or global C++ locale says: numbers written here read back everywhere.
#pragma once

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

#include "kfc_utility/KxuBasicOStringStream.h"
#include "kfc_utility/KxuException.h"

namespace KxuLexicalCastUtil_h {
constexpr const char* kSrc = "src/kfc_utility/KxuLexicalCastUtil";
constexpr int32_t kLineWrite = 28;
constexpr int32_t kLineRead = 40;

// An unsigned extraction would take "-1" as the largest value; that is not a
// value of the type, and sizes read from files come through here.
inline bool st_StartsWithMinus(const std::string& text) {
  for (const char c : text) {
    if (c == '-') return true;
    if (!std::isspace(c, std::locale::classic())) return false;
  }
  return false;
}
}  // namespace KxuLexicalCastUtil_h

namespace kfc {

/// KxuLexicalCast<T>::Convert(text): exactly one value of T, white space around
/// it allowed; anything else throws KxuRuntimeError "!!iss && iss.eof()".
/// KxuLexicalCast<std::string>::Convert(value): the value as the stream writes
/// it with default formatting; throws "!!oss" when the stream fails.
template <class Target>
struct KxuLexicalCast {
  static Target Convert(const std::string& text) {
    using namespace KxuLexicalCastUtil_h;
    std::istringstream iss(text);
    iss.imbue(std::locale::classic());
    Target value{};
    iss >> value;
    if (!iss.eof()) iss >> std::ws;
    bool ok = !!iss && iss.eof();
    if constexpr (std::is_integral_v<Target> && std::is_unsigned_v<Target>)
      ok = ok && !st_StartsWithMinus(text);
    if (!ok) throw KxuRuntimeError("!!iss && iss.eof()", kSrc, kLineRead);
    return value;
  }
};

template <>
struct KxuLexicalCast<std::string> {
  static std::string Convert(const std::string& text) { return text; }

  template <class Source>
  static std::string Convert(const Source& value) {
    using namespace KxuLexicalCastUtil_h;
    KxuBasicOStringStream oss;
    oss << value;
    if (!oss) throw KxuRuntimeError("!!oss", kSrc, kLineWrite);
    return oss.str();
  }
};

}  // namespace kfc
