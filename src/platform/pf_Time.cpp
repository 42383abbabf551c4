// Broken-down local time over localtime_r.
#include "platform/pf_Time.h"

#include <time.h>

int32_t pfGetLocalTime(std::time_t tTime, std::tm* pzOut) {
  if (pzOut == nullptr) return 1;
  if (localtime_r(&tTime, pzOut) == nullptr) {
    *pzOut = std::tm{};
    return 2;
  }
  return 0;
}
