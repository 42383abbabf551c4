// Free functions of the data-model library used across modules: the lexical
// cast between numbers and text.
#pragma once

#include <cstdint>
#include <string>

#include "kfc_utility/KxuException.h"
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

}  // namespace kfc
