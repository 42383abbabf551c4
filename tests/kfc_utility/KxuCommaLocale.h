// Test helper: makes the process use a decimal comma (global C++ locale and, when
// installed, the C numeric locale) for one scope, to show that output does not follow it.
#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace kxu_test {

class CommaNumpunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaLocale {
 public:
  CommaLocale()
      : m_old(std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct))),
        m_oldC(std::setlocale(LC_NUMERIC, nullptr)) {
    m_bCLocaleSet = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, m_oldC.c_str());
    std::locale::global(m_old);
  }

  /// Whether the C library's numeric locale uses a comma too (the locale may be missing).
  bool CLocaleSet() const { return m_bCLocaleSet; }

 private:
  std::locale m_old;
  std::string m_oldC;
  bool m_bCLocaleSet = false;
};

}  // namespace kxu_test
