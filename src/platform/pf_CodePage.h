// Code-page conversion between narrow text and UTF-16. The "ANSI code page" is
// UTF-8 on this platform, so both narrow encodings convert alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Number of the UTF-8 code page.
constexpr int32_t kPfCodePageUtf8 = 65001;

/// The code page of the "ANSI" narrow encoding: always UTF-8 here.
int32_t pfGetAcp();

/// UTF-8 to UTF-16, the whole view (zero bytes included). Input that is not
/// UTF-8 is never refused: each maximal ill-formed piece (a stray continuation
/// byte, a sequence cut short, an overlong form, an encoded surrogate, a value
/// above U+10FFFF) becomes one U+FFFD.
std::u16string pfUtf8ToUtf16(std::string_view text);

/// UTF-16 to UTF-8, the whole view; a surrogate without its partner becomes U+FFFD.
std::string pfUtf16ToUtf8(std::u16string_view text);
