// Per-thread numeric locale through newlocale/uselocale: setlocale would change
// the numbers of every thread in the process at once.
#include "platform/pf_Locale.h"

#include <langinfo.h>
#include <locale.h>

namespace pf_Locale_cpp {
constexpr const char* kC = "C";

locale_t st_ToLocale(void* handle) { return static_cast<locale_t>(handle); }
}  // namespace pf_Locale_cpp

const char* pfGetThreadNumericLocaleName() {
  const locale_t current = uselocale(static_cast<locale_t>(nullptr));
  const char* name = nullptr;
  if (current == LC_GLOBAL_LOCALE) {
    name = setlocale(LC_NUMERIC, nullptr);
  } else {
    name = nl_langinfo_l(_NL_LOCALE_NAME(LC_NUMERIC), current);
  }
  return name != nullptr ? name : pf_Locale_cpp::kC;
}

PfNumericLocaleSwitch::~PfNumericLocaleSwitch() { End(); }

bool PfNumericLocaleSwitch::Start() {
  if (IsOpen()) return false;
  const locale_t previous = uselocale(static_cast<locale_t>(nullptr));
  // duplocale accepts LC_GLOBAL_LOCALE in glibc and takes a snapshot of it.
  const locale_t base = duplocale(previous);
  if (base == static_cast<locale_t>(nullptr)) return false;
  const locale_t numericC = newlocale(LC_NUMERIC_MASK, pf_Locale_cpp::kC, base);
  if (numericC == static_cast<locale_t>(nullptr)) {
    freelocale(base);  // newlocale consumes its base only on success
    return false;
  }
  uselocale(numericC);
  m_pPrevious = previous;
  m_pC = numericC;
  return true;
}

void PfNumericLocaleSwitch::UsePrevious() const {
  if (IsOpen()) uselocale(pf_Locale_cpp::st_ToLocale(m_pPrevious));
}

void PfNumericLocaleSwitch::UseC() const {
  if (IsOpen()) uselocale(pf_Locale_cpp::st_ToLocale(m_pC));
}

void PfNumericLocaleSwitch::End() {
  if (!IsOpen()) return;
  uselocale(pf_Locale_cpp::st_ToLocale(m_pPrevious));
  freelocale(pf_Locale_cpp::st_ToLocale(m_pC));
  m_pPrevious = nullptr;
  m_pC = nullptr;
}
