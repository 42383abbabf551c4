// Numeric-locale guards over a per-thread locale switch, so that a worker
// thread's number texts never change the numerics of the host or other threads.
#include "kfc_utility/KxuAutoRestoreLocale.h"

#include <cstring>

namespace KxuAutoRestoreLocale_cpp {
// Guards open on this thread; 0 inside a rollback scope.
thread_local int32_t t_iNestingCount = 0;
// The switch of the guard that opened the current nesting (null when that guard
// found "C" already); a rollback undoes it.
thread_local const PfNumericLocaleSwitch* t_pCurrentSwitch = nullptr;

bool st_IsNumericLocaleC() { return std::strcmp(pfGetThreadNumericLocaleName(), "C") == 0; }
}  // namespace KxuAutoRestoreLocale_cpp

namespace kfc {

KxuAutoRestoreLocale::KxuAutoRestoreLocale()
    : m_bSwitched(false),
      m_bOutermost(KxuAutoRestoreLocale_cpp::t_iNestingCount == 0),
      m_pOuterSwitch(KxuAutoRestoreLocale_cpp::t_pCurrentSwitch) {
  using namespace KxuAutoRestoreLocale_cpp;
  ++t_iNestingCount;
  if (!m_bOutermost) return;
  // A locale that cannot be made leaves the numerics as they are, like a
  // failing setlocale would.
  m_bSwitched = !st_IsNumericLocaleC() && m_zSwitch.Start();
  t_pCurrentSwitch = m_bSwitched ? &m_zSwitch : nullptr;
}

KxuAutoRestoreLocale::~KxuAutoRestoreLocale() {
  using namespace KxuAutoRestoreLocale_cpp;
  --t_iNestingCount;
  if (m_bSwitched) m_zSwitch.End();
  if (m_bOutermost) t_pCurrentSwitch = m_pOuterSwitch;
}

int32_t KxuAutoRestoreLocale::GetNestingCount() {
  return KxuAutoRestoreLocale_cpp::t_iNestingCount;
}

KxuTempRollbackLocale::KxuTempRollbackLocale()
    : m_iRememberedCount(KxuAutoRestoreLocale_cpp::t_iNestingCount), m_pSwitch(nullptr) {
  using namespace KxuAutoRestoreLocale_cpp;
  if (m_iRememberedCount <= 0) return;
  m_pSwitch = t_pCurrentSwitch;
  if (m_pSwitch != nullptr) m_pSwitch->UsePrevious();
  t_iNestingCount = 0;
}

KxuTempRollbackLocale::~KxuTempRollbackLocale() {
  using namespace KxuAutoRestoreLocale_cpp;
  if (m_iRememberedCount <= 0) return;
  if (m_pSwitch != nullptr) m_pSwitch->UseC();
  t_iNestingCount = m_iRememberedCount;
}

}  // namespace kfc
