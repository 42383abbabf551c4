// Locale-safe standard functions: each runs under a numeric-locale guard so
// that number texts written here read back everywhere.
#include "kfc_utility/KxuStandardCFuncs.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuExactFileName.h"
#include "kfc_utility/KxuString.h"

namespace KxuStandardCFuncs_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuStandardCFuncs";

int32_t st_SaturateToInt32(long long value) {
  constexpr long long kMin = std::numeric_limits<int32_t>::min();
  constexpr long long kMax = std::numeric_limits<int32_t>::max();
  if (value < kMin) {
    errno = ERANGE;
    return static_cast<int32_t>(kMin);
  }
  if (value > kMax) {
    errno = ERANGE;
    return static_cast<int32_t>(kMax);
  }
  return static_cast<int32_t>(value);
}

// strtoll with the guard; a null text reads as no number.
long long st_ParseLongLong(const char* acText, char** ppcEnd, int32_t iBase) {
  if (ppcEnd != nullptr) *ppcEnd = nullptr;
  if (acText == nullptr) return 0;
  const kfc::KxuAutoRestoreLocale guard;
  return std::strtoll(acText, ppcEnd, iBase);
}

bool st_HasMinusSign(const char* acText) {
  while (std::isspace(static_cast<unsigned char>(*acText)) != 0) ++acText;
  return *acText == '-';
}

bool st_IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool st_IsSingleByteCode(int iCode) { return iCode >= 0 && iCode < 0x80; }

int st_VScan(const char* acText, const char* acFormat, va_list args) {
  if (acText == nullptr || acFormat == nullptr) return EOF;
  const kfc::KxuAutoRestoreLocale guard;
  return std::vsscanf(acText, acFormat, args);
}

// The name as the system sees it. A name that would reach the system altered
// (bytes invalid in its encoding, a character the code page lacks) is refused
// rather than opening or removing some other file.
std::string st_ExactAcpName(const char* acFileName) {
  std::string strName;
  if (!kfc::KfxGetExactAcpName(kfc::KxuString(acFileName, kfc::KxuString::GetDefaultEncoding()),
                               &strName))
    kfc::KfxThrowFileException(kfc::KxuFileException::badPath, acFileName);
  return strName;
}
}  // namespace KxuStandardCFuncs_cpp

double kfx_atof(const char* acText) { return kfx_strtod(acText, nullptr); }

int32_t KxuStdAtoi(const char* acText) { return kfx_strtol(acText, nullptr, 10); }

int32_t kfx_atol(const char* acText) { return kfx_strtol(acText, nullptr, 10); }

int64_t kfx_atoi64(const char* acText) {
  return KxuStandardCFuncs_cpp::st_ParseLongLong(acText, nullptr, 10);
}

double kfx_strtod(const char* acText, char** ppcEnd) {
  if (ppcEnd != nullptr) *ppcEnd = nullptr;
  if (acText == nullptr) return 0.0;
  const kfc::KxuAutoRestoreLocale guard;
  return std::strtod(acText, ppcEnd);
}

int32_t kfx_strtol(const char* acText, char** ppcEnd, int32_t iBase) {
  using namespace KxuStandardCFuncs_cpp;
  return st_SaturateToInt32(st_ParseLongLong(acText, ppcEnd, iBase));
}

uint32_t kfx_strtoul(const char* acText, char** ppcEnd, int32_t iBase) {
  if (ppcEnd != nullptr) *ppcEnd = nullptr;
  if (acText == nullptr) return 0;
  unsigned long long value = 0;
  {
    const kfc::KxuAutoRestoreLocale guard;
    errno = 0;
    value = std::strtoull(acText, ppcEnd, iBase);
  }
  // strtoull has negated a leading '-' in 64 bits; judge the range on the
  // magnitude and negate again in 32 bits.
  const bool bNegative = KxuStandardCFuncs_cpp::st_HasMinusSign(acText);
  const unsigned long long magnitude = bNegative ? 0 - value : value;
  constexpr unsigned long long kMax = std::numeric_limits<uint32_t>::max();
  if (errno == ERANGE || magnitude > kMax) {
    errno = ERANGE;
    return static_cast<uint32_t>(kMax);
  }
  const uint32_t result = static_cast<uint32_t>(magnitude);
  return bNegative ? 0u - result : result;
}

namespace KxuStandardCFuncs_h {

int st_VFormatUnbounded(char* acBuffer, const char* acFormat, va_list args) {
  if (acBuffer == nullptr || acFormat == nullptr) return -1;
  const kfc::KxuAutoRestoreLocale guard;
  const int count = std::vsprintf(acBuffer, acFormat, args);
  return count < 0 ? -1 : count;
}

int st_VFormatBounded(char* acBuffer, std::size_t nSize, const char* acFormat, va_list args) {
  if (acBuffer == nullptr || nSize == 0) return -1;
  acBuffer[0] = '\0';
  if (acFormat == nullptr) return -1;
  const kfc::KxuAutoRestoreLocale guard;
  const int count = std::vsnprintf(acBuffer, nSize, acFormat, args);
  if (count < 0) {
    acBuffer[0] = '\0';
    return -1;
  }
  return static_cast<std::size_t>(count) < nSize ? count : -1;
}

}  // namespace KxuStandardCFuncs_h

int kfx_snprintf(char* acBuffer, std::size_t nSize, const char* acFormat, ...) {
  va_list args;
  va_start(args, acFormat);
  const int count = KxuStandardCFuncs_h::st_VFormatBounded(acBuffer, nSize, acFormat, args);
  va_end(args);
  return count;
}

int kfx_fprintf(std::FILE* pzStream, const char* acFormat, ...) {
  if (pzStream == nullptr || acFormat == nullptr) return -1;
  va_list args;
  va_start(args, acFormat);
  int count = -1;
  {
    const kfc::KxuAutoRestoreLocale guard;
    count = std::vfprintf(pzStream, acFormat, args);
  }
  va_end(args);
  return count;
}

int kfx_printf(const char* acFormat, ...) {
  if (acFormat == nullptr) return -1;
  va_list args;
  va_start(args, acFormat);
  int count = -1;
  {
    const kfc::KxuAutoRestoreLocale guard;
    count = std::vprintf(acFormat, args);
  }
  va_end(args);
  return count;
}

// Every member forwards all the pointers it was given; the format attribute on
// the declarations checks them against the format at each call.
#define KXU_DEFINE_SSCANF_(n)                                                 \
  int kfx_sscanf##n(const char* acText, const char* acFormat, ...) {          \
    va_list args;                                                             \
    va_start(args, acFormat);                                                 \
    const int count = KxuStandardCFuncs_cpp::st_VScan(acText, acFormat, args); \
    va_end(args);                                                             \
    return count;                                                             \
  }
KXU_DEFINE_SSCANF_(1)
KXU_DEFINE_SSCANF_(2)
KXU_DEFINE_SSCANF_(3)
KXU_DEFINE_SSCANF_(4)
KXU_DEFINE_SSCANF_(5)
KXU_DEFINE_SSCANF_(6)
KXU_DEFINE_SSCANF_(7)
KXU_DEFINE_SSCANF_(8)
KXU_DEFINE_SSCANF_(9)
KXU_DEFINE_SSCANF_(10)
KXU_DEFINE_SSCANF_(11)
KXU_DEFINE_SSCANF_(16)
KXU_DEFINE_SSCANF_(17)
#undef KXU_DEFINE_SSCANF_

const char* kfx_strchr(const char* acText, int iCode) {
  using namespace KxuStandardCFuncs_cpp;
  if (acText == nullptr || !st_IsSingleByteCode(iCode)) return nullptr;
  return std::strchr(acText, iCode);
}

const char* kfx_strrchr(const char* acText, int iCode) {
  using namespace KxuStandardCFuncs_cpp;
  if (acText == nullptr || !st_IsSingleByteCode(iCode)) return nullptr;
  return std::strrchr(acText, iCode);
}

const char* kfx_strstr(const char* acText, const char* acPattern) {
  if (acText == nullptr || acPattern == nullptr) return nullptr;
  return std::strstr(acText, acPattern);
}

const char* kfx_strinc(const char* pcCurrent) {
  using namespace KxuStandardCFuncs_cpp;
  try {
    if (pcCurrent == nullptr) throw kfc::KxuRuntimeError("pcCurrent != NULL", kSrc, __LINE__);
    const int32_t iEncoding = kfc::KxuString::GetDefaultEncoding();
    if (iEncoding != kfc::kKxuEncodingAcp && iEncoding != kfc::kKxuEncodingUTF8) {
      throw kfc::KxuRuntimeError("invalid character set mode", kSrc, __LINE__);
    }
    const char* pcNext = pcCurrent + 1;
    while (st_IsContinuationByte(*pcNext)) ++pcNext;
    return pcNext;
  }
  KXU_CATCH_LOG_FLUSH("kfx_strinc", kSrc, "unexpected exception")
  return pcCurrent == nullptr ? nullptr : pcCurrent + 1;
}

std::size_t kfx_GetAcpStringLength(const char* acText) {
  if (acText == nullptr) return 0;
  return kfc::KxuString(acText, kfc::KxuString::GetDefaultEncoding()).GetAcpString().size();
}

std::FILE* kfx_fopen(const char* acFileName, const char* acMode) {
  using namespace KxuStandardCFuncs_cpp;
  try {
    if (acFileName == nullptr) throw kfc::KxuRuntimeError("acFileName != NULL", kSrc, __LINE__);
    if (acMode == nullptr) throw kfc::KxuRuntimeError("acMode != NULL", kSrc, __LINE__);
    const std::string strName = st_ExactAcpName(acFileName);
    return std::fopen(strName.c_str(), acMode);
  }
  KXU_CATCH_RETURN("kfx_fopen", kSrc, nullptr)
}

int kfx_remove(const char* acFileName) {
  using namespace KxuStandardCFuncs_cpp;
  try {
    if (acFileName == nullptr) throw kfc::KxuRuntimeError("acFileName != NULL", kSrc, __LINE__);
    const std::string strName = st_ExactAcpName(acFileName);
    return std::remove(strName.c_str());
  }
  KXU_CATCH_RETURN("kfx_remove", kSrc, -1)
}

int kfx_fclose(std::FILE* pzStream) { return pzStream == nullptr ? EOF : std::fclose(pzStream); }
