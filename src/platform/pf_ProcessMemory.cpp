// Memory use of the running process from the kernel's process status file.
#include "platform/pf_ProcessMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace pf_ProcessMemory_cpp {
// Parses "Key:   1234 kB" into bytes; false when the line is not the key's.
bool st_ReadKibLine(const char* acLine, const char* acKey, uint64_t* pnBytes) {
  const std::size_t nKey = std::strlen(acKey);
  if (std::strncmp(acLine, acKey, nKey) != 0 || acLine[nKey] != ':') return false;
  char* pEnd = nullptr;
  const unsigned long long nKib = std::strtoull(acLine + nKey + 1, &pEnd, 10);
  if (pEnd == acLine + nKey + 1) return false;
  if (nKib > std::numeric_limits<uint64_t>::max() / 1024) return false;
  *pnBytes = static_cast<uint64_t>(nKib) * 1024;
  return true;
}
}  // namespace pf_ProcessMemory_cpp

int32_t pfGetProcessMemory(PfProcessMemory* pzOut) {
  using namespace pf_ProcessMemory_cpp;
  if (pzOut == nullptr) return 1;
  *pzOut = PfProcessMemory{};
  std::FILE* pFile = std::fopen("/proc/self/status", "re");
  if (pFile == nullptr) return 2;
  PfProcessMemory zRead{};
  int nFound = 0;
  char acLine[256];
  while (std::fgets(acLine, sizeof acLine, pFile) != nullptr) {
    if (st_ReadKibLine(acLine, "VmRSS", &zRead.nWorkingSet) ||
        st_ReadKibLine(acLine, "VmHWM", &zRead.nPeakWorkingSet) ||
        st_ReadKibLine(acLine, "VmSize", &zRead.nPagefileUsage) ||
        st_ReadKibLine(acLine, "VmPeak", &zRead.nPeakPagefileUsage))
      ++nFound;
  }
  std::fclose(pFile);
  if (nFound != 4) return 2;
  *pzOut = zRead;
  return 0;
}
