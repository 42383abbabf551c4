// Version numbers of the running operating system, from uname's release text,
// standing in for the native version query that the kernel's version call uses.
#pragma once

#include <cstdint>

/// Major, minor and build number of the system. A release text has no service
/// packs; their numbers, where the kernel asks for them, are 0.
struct PfOsVersion {
  int32_t iMajor = 0;
  int32_t iMinor = 0;
  int32_t iBuild = 0;  ///< the third number of the release ("6.1.0-28" gives 0)
};

/// Parses a release text of the form "major[.minor[.build]]" followed by
/// anything: "6.1.0-28-amd64" gives 6, 1, 0; "5.10" gives 5, 10, 0. A number that
/// is missing, or not made of digits right after its point, is 0.
/// Status: 0 ok; 1 a null argument; 2 no leading number, or a number beyond the
/// 32-bit range. *pzOut is unchanged on failure.
int32_t pfParseOsRelease(const char* acRelease, PfOsVersion* pzOut);

/// The running system's version from uname().
/// Status: 0 ok; 1 pzOut null; 2 uname failed; 3 its release cannot be parsed.
/// *pzOut is unchanged on failure.
int32_t pfGetOsVersion(PfOsVersion* pzOut);
