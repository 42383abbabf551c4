// Scope guards of the numeric locale: "C" numerics for the library's own number
// texts, and the user's numerics back for the length of a call into the host.
#pragma once

#include <cstdint>

#include "platform/pf_Locale.h"

namespace kfc {

/// Makes number formatting and parsing of the standard C functions use "C"
/// conventions (decimal point '.') for its scope; the outermost guard switches,
/// nested guards only count, and the outermost puts the user's numerics back.
///
///   { KxuAutoRestoreLocale guard; std::snprintf(buf, n, "%g", 1.5); }  // "1.5"
///
/// The switch is made for the calling thread only (never through setlocale), so
/// guards may be open on several threads at once without disturbing each other
/// or the host; the nesting count is per thread. Guards end in scope order.
class KxuAutoRestoreLocale {
 public:
  KxuAutoRestoreLocale();
  KxuAutoRestoreLocale(const KxuAutoRestoreLocale&) = delete;
  KxuAutoRestoreLocale& operator=(const KxuAutoRestoreLocale&) = delete;
  virtual ~KxuAutoRestoreLocale();

  /// How many guards are open on the calling thread (0 inside a
  /// KxuTempRollbackLocale).
  static int32_t GetNestingCount();

 private:
  bool m_bSwitched;                             // this guard changed the locale
  bool m_bOutermost;                            // opened at nesting count 0
  PfNumericLocaleSwitch m_zSwitch;              // open while m_bSwitched
  const PfNumericLocaleSwitch* m_pOuterSwitch;  // the thread's switch before this guard
};

/// Inside a KxuAutoRestoreLocale scope, gives the user's numerics back for its
/// own scope (a host callback must never see "C"), then "C" again with the
/// nesting count as before. Outside any guard it changes nothing. Per thread,
/// like the guard.
class KxuTempRollbackLocale {
 public:
  KxuTempRollbackLocale();
  KxuTempRollbackLocale(const KxuTempRollbackLocale&) = delete;
  KxuTempRollbackLocale& operator=(const KxuTempRollbackLocale&) = delete;
  virtual ~KxuTempRollbackLocale();

 private:
  int32_t m_iRememberedCount;
  const PfNumericLocaleSwitch* m_pSwitch;  // switch rolled back, null when none
};

}  // namespace kfc
