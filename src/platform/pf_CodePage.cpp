// UTF-8 <-> UTF-16 by hand, because bad input must become U+FFFD (one per
// maximal ill-formed subsequence) where iconv would stop with an error.
#include "platform/pf_CodePage.h"

namespace pf_CodePage_cpp {
constexpr char32_t kReplacement = 0xFFFD;

void st_AppendUtf16(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
    return;
  }
  cp -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

void st_AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool st_IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool st_IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Decoder state of one sequence in progress. The allowed range of the next
// continuation byte is narrowed after E0, ED, F0 and F4, which is what rules out
// overlong forms, surrogates and values above U+10FFFF at the earliest byte.
struct Utf8Sequence {
  char32_t cp = 0;
  int needed = 0;
  int seen = 0;
  unsigned char lower = 0x80;
  unsigned char upper = 0xBF;

  void Reset() { *this = Utf8Sequence(); }

  // Starts a sequence at lead byte b; false when b cannot start one.
  bool Start(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) {
      needed = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      if (b == 0xE0) lower = 0xA0;
      if (b == 0xED) upper = 0x9F;
      needed = 2;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      if (b == 0xF0) lower = 0x90;
      if (b == 0xF4) upper = 0x8F;
      needed = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    return true;
  }
};
}  // namespace pf_CodePage_cpp

int32_t pfGetAcp() { return kPfCodePageUtf8; }

std::u16string pfUtf8ToUtf16(std::string_view text) {
  using namespace pf_CodePage_cpp;
  std::u16string out;
  out.reserve(text.size());
  Utf8Sequence seq;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (seq.needed == 0) {
      ++i;
      if (b < 0x80) {
        out.push_back(b);
      } else if (!seq.Start(b)) {
        out.push_back(kReplacement);
      }
      continue;
    }
    if (b < seq.lower || b > seq.upper) {
      // The piece so far is ill-formed; b is looked at again as a lead byte.
      seq.Reset();
      out.push_back(kReplacement);
      continue;
    }
    ++i;
    seq.lower = 0x80;
    seq.upper = 0xBF;
    seq.cp = (seq.cp << 6) | (b & 0x3F);
    if (++seq.seen == seq.needed) {
      st_AppendUtf16(seq.cp, out);
      seq.Reset();
    }
  }
  if (seq.needed != 0) out.push_back(kReplacement);  // cut short by the end
  return out;
}

std::string pfUtf16ToUtf8(std::u16string_view text) {
  using namespace pf_CodePage_cpp;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (st_IsHighSurrogate(unit) && i + 1 < text.size() && st_IsLowSurrogate(text[i + 1])) {
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                          (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      st_AppendUtf8(cp, out);
      ++i;
    } else if (st_IsHighSurrogate(unit) || st_IsLowSurrogate(unit)) {
      st_AppendUtf8(kReplacement, out);
    } else {
      st_AppendUtf8(unit, out);
    }
  }
  return out;
}
