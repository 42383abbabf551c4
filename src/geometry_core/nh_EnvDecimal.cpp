// Environment switches read as decimal numbers.
#include "geometry_core/nh_EnvDecimal.h"

#include <cstdlib>
#include <limits>

namespace nh_EnvDecimal_cpp {
bool st_IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool st_IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace nh_EnvDecimal_cpp

int32_t nhParseDecimal(const char* text) {
  using namespace nh_EnvDecimal_cpp;
  if (text == nullptr) return 0;
  const char* p = text;
  while (st_IsBlank(*p)) ++p;
  bool bNegative = false;
  if (*p == '+' || *p == '-') {
    bNegative = (*p == '-');
    ++p;
  }
  // Accumulate as a magnitude in 64 bits and stop growing once past the range.
  constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  int64_t llValue = 0;
  for (; st_IsDigit(*p); ++p) {
    if (llValue <= kLimit) llValue = llValue * 10 + (*p - '0');
  }
  if (bNegative) {
    return llValue >= kLimit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-llValue);
  }
  return llValue >= kLimit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(llValue);
}

int32_t nhGetEnvDecimal(const char* name) {
  if (name == nullptr) return 0;
  return nhParseDecimal(std::getenv(name));
}
