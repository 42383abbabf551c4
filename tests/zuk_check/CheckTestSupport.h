// Test helper for the check modules: records reports on an empty error stack for
// the length of a test and gives the newest entry.
#pragma once

#include <string>

#include "support/ErTestSupport.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace test {

/// Switches report recording on over a fresh error record; restores both.
class ScopedReports {
 public:
  ScopedReports() : m_iSavedLogOn(ax_ErrorUtil_h::bErLogOn.exchange(1)) {}
  ~ScopedReports() { ax_ErrorUtil_h::bErLogOn.store(m_iSavedLogOn); }
  ScopedReports(const ScopedReports&) = delete;
  ScopedReports& operator=(const ScopedReports&) = delete;

  int Count() { return m_zRecord.Get().nNumEntry; }
  /// The newest entry's "name code comment"; empty when the stack is empty.
  std::string Last() {
    const ErRecord& z = m_zRecord.Get();
    if (z.nNumEntry == 0) return "";
    const ErEntry& e = z.azEntry[z.nNumEntry - 1];
    return std::string(e.szFuncName) + " " + std::to_string(e.iCode) + " " + e.szComment;
  }
  /// Empties the stack, which holds at most 50 entries.
  void Clear() { m_zRecord.Get().nNumEntry = 0; }
  /// The newest entry's "code comment", for names longer than the name field.
  std::string LastMessage() {
    const ErRecord& z = m_zRecord.Get();
    if (z.nNumEntry == 0) return "";
    const ErEntry& e = z.azEntry[z.nNumEntry - 1];
    return std::to_string(e.iCode) + " " + e.szComment;
  }

 private:
  ScopedEnvVar m_zOutFile{"ER_OUTFILE", std::nullopt};
  ScopedErrorRecord m_zRecord;
  int m_iSavedLogOn;
};

}  // namespace test
