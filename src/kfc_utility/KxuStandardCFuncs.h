// Locale-safe wrappers of the standard C functions that format or parse numbers
// (always with a decimal point), and text and file functions of the default encoding.
#pragma once

#include <concepts>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Each numeric wrapper runs its standard function inside one KxuAutoRestoreLocale
// and returns its result. A null text reads as no number (0, end pointer null); a
// null buffer, stream or format gives -1 (scans: EOF). Results that do not fit
// the 32-bit result saturate at its limits with errno ERANGE, as on the platform
// whose formats these are, instead of being cut to their low bits.

double kfx_atof(const char* acText);
/// The leading decimal integer of the text; 0 when there is none (also for the
/// values of environment variables that are not numbers).
int32_t KxuStdAtoi(const char* acText);
int32_t kfx_atol(const char* acText);
int64_t kfx_atoi64(const char* acText);
double kfx_strtod(const char* acText, char** ppcEnd);
int32_t kfx_strtol(const char* acText, char** ppcEnd, int32_t iBase);
/// A leading '-' negates in 32 bits ("-1" gives 0xFFFFFFFF), like strtoul.
uint32_t kfx_strtoul(const char* acText, char** ppcEnd, int32_t iBase);

namespace KxuStandardCFuncs_h {
// Unbounded: the caller sizes acBuffer. Count written or -1.
int st_VFormatUnbounded(char* acBuffer, const char* acFormat, va_list args);
// Count written, or -1 when formatting fails or the text does not fit; a text
// that does not fit is cut and zero-terminated.
int st_VFormatBounded(char* acBuffer, std::size_t nSize, const char* acFormat, va_list args);
}  // namespace KxuStandardCFuncs_h

/// sprintf into a buffer that the caller has sized; count written or -1.
/// Prefer the array form or kfx_snprintf wherever the buffer's size is known.
template <class P>
  requires std::same_as<P, char*>
__attribute__((format(printf, 2, 3))) int kfx_sprintf(P acBuffer, const char* acFormat, ...) {
  va_list args;
  va_start(args, acFormat);
  const int count = KxuStandardCFuncs_h::st_VFormatUnbounded(acBuffer, acFormat, args);
  va_end(args);
  return count;
}

/// sprintf into a fixed array, bounded by its size: count written, or -1 when
/// the text does not fit (the array then holds it cut and zero-terminated).
/// Chosen over the pointer form whenever the argument is an array.
template <std::size_t N>
__attribute__((format(printf, 2, 3))) int kfx_sprintf(char (&acBuffer)[N], const char* acFormat,
                                                      ...) {
  va_list args;
  va_start(args, acFormat);
  const int count = KxuStandardCFuncs_h::st_VFormatBounded(acBuffer, N, acFormat, args);
  va_end(args);
  return count;
}

/// Bounded sprintf for a buffer of nSize bytes: count written, or -1 when
/// formatting fails or the text does not fit (then cut and zero-terminated).
__attribute__((format(printf, 3, 4))) int kfx_snprintf(char* acBuffer, std::size_t nSize,
                                                       const char* acFormat, ...);

__attribute__((format(printf, 2, 3))) int kfx_fprintf(std::FILE* pzStream, const char* acFormat,
                                                      ...);
__attribute__((format(printf, 1, 2))) int kfx_printf(const char* acFormat, ...);

// sscanf under "C" numerics; the number in the name is the count of output
// pointers that follow the format. Result: fields assigned, or EOF.
__attribute__((format(scanf, 2, 3))) int kfx_sscanf1(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf2(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf3(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf4(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf5(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf6(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf7(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf8(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf9(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf10(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf11(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf16(const char* acText, const char* acFormat, ...);
__attribute__((format(scanf, 2, 3))) int kfx_sscanf17(const char* acText, const char* acFormat, ...);

// Text functions of the default encoding. The ANSI code page is UTF-8 on this
// platform, so encodings 0 and 1 step over the same multi-byte characters: a
// byte below 0x80 is always a whole character, a code of 0x80 and above is
// never one (null). A null text gives null.

const char* kfx_strchr(const char* acText, int iCode);
const char* kfx_strrchr(const char* acText, int iCode);
const char* kfx_strstr(const char* acText, const char* acPattern);
/// The next character after pcCurrent: one byte on, then past every UTF-8
/// continuation byte (never past the terminating zero). A null pointer or a
/// default encoding other than 0 and 1 is logged and flushed under "kfx_strinc";
/// the result is then pcCurrent + 1, or null for a null pointer.
const char* kfx_strinc(const char* pcCurrent);

// The same on modifiable text: the result points into the caller's own buffer.
inline char* kfx_strchr(char* acText, int iCode) {
  return const_cast<char*>(kfx_strchr(static_cast<const char*>(acText), iCode));
}
inline char* kfx_strrchr(char* acText, int iCode) {
  return const_cast<char*>(kfx_strrchr(static_cast<const char*>(acText), iCode));
}
inline char* kfx_strstr(char* acText, const char* acPattern) {
  return const_cast<char*>(kfx_strstr(static_cast<const char*>(acText), acPattern));
}
inline char* kfx_strinc(char* pcCurrent) {
  return const_cast<char*>(kfx_strinc(static_cast<const char*>(pcCurrent)));
}

/// Byte length of the text (in the default encoding) once in the ANSI code
/// page; 0 for null. Throws what the conversion throws.
std::size_t kfx_GetAcpStringLength(const char* acText);

// Files named in the default encoding. kfx_fopen and kfx_remove log every
// exception under their own names and then give null or -1; a failure of the
// standard call itself is returned without a log line.

std::FILE* kfx_fopen(const char* acFileName, const char* acMode);
int kfx_remove(const char* acFileName);
/// fclose; EOF for a null stream.
int kfx_fclose(std::FILE* pzStream);
