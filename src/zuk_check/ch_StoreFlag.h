// Folder-local helper of the check option setters: stores a value in its legal
// range or reports the setter's failure and keeps the old value.
#pragma once

#include <atomic>

#include "zuk_utility/ax_ErrorUtil.h"

/// Stores iValue when it lies in 0..iMax (compared unsigned, so negatives fail)
/// and returns 0; otherwise reports code 1 with acMessage under acName and returns 1.
inline int ch_StoreFlag(std::atomic<int>* piFlag, int iMax, int iValue, const char* acName,
                        const char* acMessage, const char* acSrc, int iLine) {
  if (static_cast<unsigned>(iValue) > static_cast<unsigned>(iMax)) {
    ax_ReportError(acName, 1, acMessage, acSrc, iLine);
    return 1;
  }
  // Set by one thread before checks run; workers only read.
  piFlag->store(iValue, std::memory_order_relaxed);
  return 0;
}
