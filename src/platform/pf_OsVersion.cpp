// Operating-system version over uname(2).
#include "platform/pf_OsVersion.h"

#include <sys/utsname.h>

#include <limits>

namespace pf_OsVersion_cpp {

bool st_IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Reads the decimal number at *pc into *piValue and moves *pc past it.
/// false when there is no digit or the number leaves the 32-bit range.
bool st_ReadNumber(const char** pc, int32_t* piValue) {
  const char* c = *pc;
  if (!st_IsDigit(*c)) return false;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; st_IsDigit(*c); ++c) {
    value = value * 10 + (*c - '0');
    if (value > kMax) return false;
  }
  *pc = c;
  *piValue = static_cast<int32_t>(value);
  return true;
}

/// Reads ".number" when it follows; leaves *piValue at 0 otherwise.
/// false only for a number beyond the 32-bit range.
bool st_ReadPart(const char** pc, int32_t* piValue) {
  *piValue = 0;
  if (**pc != '.' || !st_IsDigit((*pc)[1])) return true;
  ++*pc;
  return st_ReadNumber(pc, piValue);
}

}  // namespace pf_OsVersion_cpp

int32_t pfParseOsRelease(const char* acRelease, PfOsVersion* pzOut) {
  using namespace pf_OsVersion_cpp;
  if (acRelease == nullptr || pzOut == nullptr) return 1;
  const char* c = acRelease;
  PfOsVersion version;
  if (!st_ReadNumber(&c, &version.iMajor)) return 2;
  if (!st_ReadPart(&c, &version.iMinor)) return 2;
  if (!st_ReadPart(&c, &version.iBuild)) return 2;
  *pzOut = version;
  return 0;
}

int32_t pfGetOsVersion(PfOsVersion* pzOut) {
  if (pzOut == nullptr) return 1;
  struct utsname zName {};
  if (uname(&zName) != 0) return 2;
  // The fields are terminated on every system we know; make sure of it anyway.
  zName.release[sizeof zName.release - 1] = '\0';
  return pfParseOsRelease(zName.release, pzOut) == 0 ? 0 : 3;
}
